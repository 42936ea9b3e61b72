#pragma once
// What the network ACL and security group tables share: the title row of a
// sub-table, the protocol cell of the rule lists and the protocol's rows of a
// rule detail.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "plugin/commands/frame.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

// A service call that hands nothing back (deletions), as a command result.
inline std::pair<Nothing, Error> noResult(Error e) { return {Nothing{}, std::move(e)}; }

// The text in lower case (ASCII letters only).
std::string lowerCase(std::string text);

// A word of a rule that takes one of a few values, in any letter case, and
// the message that refuses any other.
struct RuleWord {
  std::span<const std::string_view> values;
  std::string_view refusal;
};
inline constexpr std::string_view kRuleActions[] = {"allow", "deny"};
inline constexpr std::string_view kRuleDirections[] = {"ingress", "egress"};
inline constexpr std::string_view kRuleProtocols[] = {"all", "icmp", "tcp", "udp"};
inline constexpr RuleWord kAction{kRuleActions, i18n::msg::kAclInvalidAction};
inline constexpr RuleWord kDirection{kRuleDirections, i18n::msg::kRuleInvalidDirection};
inline constexpr RuleWord kProtocol{kRuleProtocols, i18n::msg::kRuleInvalidProtocol};
// Checks the words in order: the first that is none of its values fails
// with "FAILED" and that word's message, status 1. Where the words are
// options that may be left out, an empty text passes.
Error checkRuleWords(const Call& in, std::initializer_list<std::pair<RuleWord, std::string>> words,
                     bool emptyPasses = false);

// The four rule numbers a command hands on, -1 for each not given.
struct RuleNumberOptions {
  std::int64_t icmpType = -1;
  std::int64_t icmpCode = -1;
  std::int64_t portMin = -1;
  std::int64_t portMax = -1;
};
// Of a new rule: only those of its protocol (lower case), "icmp-type" and
// "icmp-code" for icmp, "port-min" and "port-max" for tcp and udp, none for all.
RuleNumberOptions newRuleOptions(const Call& in, const std::string& protocol);
// Of a changed rule: each option given, whatever the protocol.
RuleNumberOptions givenRuleOptions(const Call& in);

// The targeted resource group of the host as a creation body's
// `resource_group` {`id`}, when there is one.
template <class Body>
void setTargetedResourceGroup(const Call& in, Body& body) {
  if (std::string group = in.context.CurrentResourceGroup().GUID; !group.empty()) body.ResourceGroup.emplace().ID = group;
}

// "-" for an empty list, else the number of its entries.
template <class List>
std::string countCell(const List& list) {
  return list.empty() ? std::string("-") : utils::Itoa(static_cast<std::int64_t>(list.size()));
}


// A detail table of one title row with an empty value ("Rules", "Subnets").
void printTitleRow(const Call& in, std::string_view heading);

// The protocol cell of a rule list: "icmp Type=8,Code=0", "tcp Ports:Min=22,Max=22",
// "all" (the words translated).
std::string protocolCell(const std::string& protocol, const std::optional<std::int64_t>& type,
                         const std::optional<std::int64_t>& code, const std::optional<std::int64_t>& portMin,
                         const std::optional<std::int64_t>& portMax);

// The rows of a rule detail that its protocol carries: "ICMP Type" and
// "ICMP Code" for icmp, none for all, "Min Port" and "Max Port" for any
// other. Absent numbers show "-".
template <class Rule>
Cells<Rule> protocolRows(const std::string& protocol) {
  namespace msg = i18n::msg;
  if (protocol == "icmp") {
    return {{msg::kHeadingICMPType, [](const Rule& r) { return utils::PItoA(r.Type); }},
            {msg::kHeadingICMPCode, [](const Rule& r) { return utils::PItoA(r.Code); }}};
  }
  if (protocol == "all") return {};
  return {{msg::kHeadingMinPort, [](const Rule& r) { return utils::PItoA(r.PortMin); }},
          {msg::kHeadingMaxPort, [](const Rule& r) { return utils::PItoA(r.PortMax); }}};
}

// A detail table of the rows in order: the head, the protocol's rows, the tail.
template <class Rule>
void printRuleDetail(const Call& in, const Cells<Rule>& head, const std::string& protocol, const Cells<Rule>& tail,
                     const Rule& rule) {
  Cells<Rule> rows = head;
  for (auto& c : protocolRows<Rule>(protocol)) rows.push_back(std::move(c));
  rows.insert(rows.end(), tail.begin(), tail.end());
  printDetail(in.ui, rows, rule);
}

}  // namespace strato::plugin::commands::network
