/*
 * Prints network ACLs and their rules: an ACL detail table, then a titled rules section and a
 * titled subnets list, each only when non-empty. The cell sets are function-local statics built on
 * first use. Rules are first put in display order by orderNetworkACLRules, then split by direction
 * into an ingress table and an egress table, each preceded by a blank line and its title. A single
 * rule's detail puts fixed head and tail rows around the rows its protocol carries.
 */
#include "plugin/commands/network/network_acl_printers.h"

#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace msg = i18n::msg;
using utils::HumanizeDateTime;
using utils::HumanizeID;
using utils::HumanizeTags;

namespace {

using Rule = models::NetworkACLRule;

const Cells<models::NetworkACL>& aclDetail() {
  static const Cells<models::NetworkACL> cells{
      {msg::kHeadingID, [](const auto& a) { return a.ID; }},
      {msg::kHeadingName, [](const auto& a) { return a.Name; }},
      {msg::kHeadingCreated, [](const auto& a) { return HumanizeDateTime(a.CreatedAt); }},
      {msg::kHeadingResourceGroup, [](const auto& a) { return HumanizeID(a.ResourceGroup, false); }},
      {msg::kHeadingTags, [](const auto& a) { return HumanizeTags(a.Tags); }},
  };
  return cells;
}

const Cells<models::ResourceReference>& subnetList() {
  static const Cells<models::ResourceReference> cells{
      {msg::kHeadingID, [](const auto& s) { return s.ID; }},
      {msg::kHeadingName, [](const auto& s) { return s.Name; }},
  };
  return cells;
}

const Cells<Rule>& ruleList() {
  static const Cells<Rule> cells{
      {msg::kHeadingID, [](const Rule& r) { return r.ID; }},
      {msg::kHeadingName, [](const Rule& r) { return r.Name; }},
      {msg::kHeadingAction, [](const Rule& r) { return r.Action; }},
      {msg::kHeadingIPVersion, [](const Rule& r) { return utils::OrDash(r.IPVersion); }},
      {msg::kHeadingProtocol,
       [](const Rule& r) { return protocolCell(r.Protocol, r.Type, r.Code, r.PortMin, r.PortMax); }},
      {msg::kHeadingSource, [](const Rule& r) { return r.Source; }},
      {msg::kHeadingDestination, [](const Rule& r) { return r.Destination; }},
      {msg::kHeadingCreated, [](const Rule& r) { return HumanizeDateTime(r.CreatedAt); }},
  };
  return cells;
}

// The title is printed as given, untranslated, after an empty line, and the table follows even
// when it has no rules.
void printDirRules(const Call& in, std::string_view title, const NetworkACLRuleList& rules) {
  in.ui.Say("");
  in.ui.Say(std::string(title));
  printList<Rule>(in.ui, ruleList(), rules);
}

}  // namespace

// Worked example: A, then B with before A, then C give placed [C, A, B], returned as B, A, C. Each
// linked rule thus ends up just ahead of the rule it names.
NetworkACLRuleList orderNetworkACLRules(const NetworkACLRuleList& rules) {
  NetworkACLRuleList placed;
  placed.reserve(rules.size());
  for (const auto& rule : rules) {
    // Default position is the front. This applies to an absent rule, a rule without a before link,
    // and a link to a rule not yet placed or not present.
    auto at = placed.begin();
    if (rule && rule->Before) {
      for (auto it = placed.begin(); it != placed.end(); ++it) {
        if (*it && (*it)->ID == rule->Before->ID) {
          // Right after the named rule, which becomes right before it once the list is reversed.
          at = it + 1;
          break;
        }
      }
    }
    placed.insert(at, rule);
  }
  // Reading from last to first turns the front insertions into arrival order at the end.
  return NetworkACLRuleList(placed.rbegin(), placed.rend());
}

void printNetworkACLRules(const Call& in, const NetworkACLRuleList& rules) {
  NetworkACLRuleList ingress, egress;
  for (auto& rule : orderNetworkACLRules(rules)) {
    // Only the exact direction "ingress" goes first; an absent rule, another
    // spelling or an empty direction goes with egress.
    (rule && rule->Direction == "ingress" ? ingress : egress).push_back(std::move(rule));
  }
  // Both tables always print, titled with the literal direction words.
  printDirRules(in, "ingress", ingress);
  printDirRules(in, "egress", egress);
}

void printNetworkACL(const Call& in, const models::NetworkACL& acl) {
  printDetail(in.ui, aclDetail(), acl);
  // The rules title and both direction tables appear only when the ACL has rules. The same applies
  // to the subnets below.
  if (!acl.Rules.empty()) {
    printTitleRow(in, msg::kHeadingRules);
    printNetworkACLRules(in, acl.Rules);
  }
  if (!acl.Subnets.empty()) {
    printTitleRow(in, msg::kHeadingSubnets);
    printList<models::ResourceReference>(in.ui, subnetList(), acl.Subnets);
  }
}

void printNetworkACLRule(const Call& in, const models::NetworkACLRule& rule) {
  // The head and tail rows are built once. In this detail the IP version is shown as received,
  // while the list cell passes it through OrDash.
  static const Cells<Rule> head{
      {msg::kHeadingID, [](const Rule& r) { return r.ID; }},
      {msg::kHeadingName, [](const Rule& r) { return r.Name; }},
      {msg::kHeadingDirection, [](const Rule& r) { return r.Direction; }},
      {msg::kHeadingAction, [](const Rule& r) { return r.Action; }},
      {msg::kHeadingIPVersion, [](const Rule& r) { return r.IPVersion; }},
      {msg::kHeadingProtocol, [](const Rule& r) { return r.Protocol; }},
  };
  static const Cells<Rule> tail{
      {msg::kHeadingSource, [](const Rule& r) { return r.Source; }},
      {msg::kHeadingDestination, [](const Rule& r) { return r.Destination; }},
  };
  // The protocol rows depend on this rule's protocol, so they are chosen on each call between the
  // static head and tail.
  printRuleDetail(in, head, rule.Protocol, tail, rule);
}

}  // namespace strato::plugin::commands::network
