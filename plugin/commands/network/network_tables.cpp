/*
 * Implements the rule-word check and the lower-casing it relies on, the gathering of ICMP and port
 * numbers from options, and the title row and protocol cell used by the ACL and security group
 * tables.
 */
#include "plugin/commands/network/network_tables.h"

#include <algorithm>

namespace strato::plugin::commands::network {

std::string lowerCase(std::string text) {
  for (char& ch : text) {
    // Only ASCII capitals change. Other bytes stay as they are, and no locale is consulted.
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return text;
}

Error checkRuleWords(const Call& in, std::initializer_list<std::pair<RuleWord, std::string>> words,
                     bool emptyPasses) {
  for (const auto& [word, text] : words) {
    std::string value = lowerCase(text);
    // Without emptyPasses an empty text is checked like any other and fails, since no listed value
    // is empty.
    if (emptyPasses && value.empty()) continue;
    // Returns at the first failing word, so later words are never reported.
    if (std::find(word.values.begin(), word.values.end(), value) == word.values.end()) {
      return frame::fail(in, word.refusal);
    }
  }
  return nullptr;
}

namespace {

// -1 stands for an option that is not set.
std::int64_t givenInt(const Call& in, cli::OptionName name) { return in.c.IsSet(name) ? in.c.Int64(name) : -1; }

}  // namespace

RuleNumberOptions newRuleOptions(const Call& in, const std::string& protocol) {
  RuleNumberOptions n;
  // Options belonging to other protocols are ignored even when given. "all" or any other protocol
  // leaves all four numbers at -1.
  if (protocol == "icmp") {
    n.icmpType = givenInt(in, "icmp-type");
    n.icmpCode = givenInt(in, "icmp-code");
  } else if (protocol == "tcp" || protocol == "udp") {
    n.portMin = givenInt(in, "port-min");
    n.portMax = givenInt(in, "port-max");
  }
  return n;
}

RuleNumberOptions givenRuleOptions(const Call& in) {
  return {givenInt(in, "icmp-type"), givenInt(in, "icmp-code"), givenInt(in, "port-min"), givenInt(in, "port-max")};
}

void printTitleRow(const Call& in, std::string_view heading) {
  // Same layout as the interface detail, with translated empty headers over two columns.
  auto table = in.ui.Table({i18n::T(""), i18n::T("")});
  table->Add({i18n::T(heading), ""});
  table->Print();
}

std::string protocolCell(const std::string& protocol, const std::optional<std::int64_t>& type,
                         const std::optional<std::int64_t>& code, const std::optional<std::int64_t>& portMin,
                         const std::optional<std::int64_t>& portMax) {
  namespace msg = i18n::msg;
  using i18n::T;
  std::string cell = protocol;
  // "all" shows no numbers, even when the rule carries some.
  if (protocol == "all") return cell;
  // Each "=value" part appended to the cell itself.
  auto part = [&cell](char separator, const std::string& heading, std::int64_t value) {
    cell += separator;
    cell += heading;
    cell += '=';
    cell += std::to_string(value);
  };
  if (protocol == "icmp") {
    // Type 8 and code 0 give "icmp Type=8,Code=0", with the headings translated.
    if (type) part(' ', T(msg::kHeadingType), *type);
    if (code) part(',', T(msg::kHeadingCode), *code);
    return cell;
  }
  // Any protocol other than icmp and all gets port parts. Min 22 and max 22 give "tcp " + T(Ports)
  // + T(Min) + "=22," + T(Max) + "=22".
  if (portMin) part(' ', T(msg::kHeadingPorts) + T(msg::kHeadingMin), *portMin);
  if (portMax) part(',', T(msg::kHeadingMax), *portMax);
  return cell;
}

}  // namespace strato::plugin::commands::network
