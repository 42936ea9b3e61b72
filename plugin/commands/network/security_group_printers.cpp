/*
 * Formats security groups and their rules for the network commands. printSecurityGroup prints the
 * group's detail rows and then, when present, titled sections: one reuses printSecurityGroupRules
 * for the rules, the other is a small list of member interfaces. The protocol and remote cells
 * come from shared helpers, and remoteCell is exported for other tables as well.
 */
#include "plugin/commands/network/security_group_printers.h"

#include "plugin/commands/network/network_tables.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace msg = i18n::msg;
using utils::HumanizeDateTime;
using utils::HumanizeID;
using utils::HumanizeTags;
using Group = models::SecurityGroup;
using Rule = models::SecurityGroupRule;
using Member = models::SecurityGroupNetworkInterfacesItems;

namespace {

// An absent protocol becomes an empty string, so protocolCell and printRuleDetail always receive a
// string.
std::string protocolOf(const Rule& r) { return r.Protocol.value_or(""); }


}  // namespace

// The first non-empty value wins. For example, a remote carrying both an address and a CIDR block
// shows only the address.
std::string remoteCell(const std::optional<models::SecurityGroupRuleRemote>& remote, bool shortForm) {
  if (!remote) return "-";
  if (!remote->Address.empty()) return remote->Address;
  if (!remote->CidrBlock.empty()) return remote->CidrBlock;
  // With neither an address nor a CIDR block, the remote is shown by its ID and name in the
  // requested form.
  return utils::HumanizeIDHelper(remote->ID, remote->Name, shortForm);
}

void printSecurityGroupRules(const Call& in, const SecurityGroupRuleList& rules) {
  // Unlike the rule detail, the list turns an empty IP version into a dash. It also packs type,
  // code and both port bounds into the single protocol column through protocolCell.
  static const Cells<Rule> cells{
      {msg::kHeadingID, [](const Rule& r) { return r.ID; }},
      {msg::kHeadingDirection, [](const Rule& r) { return r.Direction; }},
      {msg::kHeadingIPVersion, [](const Rule& r) { return r.IPVersion.empty() ? std::string("-") : r.IPVersion; }},
      {msg::kHeadingProtocol,
       [](const Rule& r) { return protocolCell(protocolOf(r), r.Type, r.Code, r.PortMin, r.PortMax); }},
      {msg::kHeadingRemote, [](const Rule& r) { return remoteCell(r.Remote, true); }},
  };
  printList<Rule>(in.ui, cells, rules);
}

void printSecurityGroupRule(const Call& in, const Rule& rule) {
  static const Cells<Rule> head{
      {msg::kHeadingID, [](const Rule& r) { return r.ID; }},
      {msg::kHeadingDirection, [](const Rule& r) { return r.Direction; }},
      {msg::kHeadingIPVersion, [](const Rule& r) { return r.IPVersion; }},
      {msg::kHeadingProtocol, [](const Rule& r) { return protocolOf(r); }},
  };
  static const Cells<Rule> tail{
      {msg::kHeadingRemote, [](const Rule& r) { return remoteCell(r.Remote, false); }},
  };
  // The remote row sits in a tail table apart from the head rows, and the rule's protocol is
  // passed between the two tables.
  printRuleDetail(in, head, protocolOf(rule), tail, rule);
}

void printSecurityGroup(const Call& in, const Group& group) {
  static const Cells<Group> detail{
      {msg::kHeadingID, [](const Group& g) { return g.ID; }},
      {msg::kHeadingName, [](const Group& g) { return g.Name; }},
      {msg::kHeadingCreated, [](const Group& g) { return HumanizeDateTime(g.CreatedAt); }},
      {msg::kHeadingVPC, [](const Group& g) { return HumanizeID(g.Vpc, false); }},
      {msg::kHeadingResourceGroup, [](const Group& g) { return HumanizeID(g.ResourceGroup, false); }},
      {msg::kHeadingTags, [](const Group& g) { return HumanizeTags(g.Tags); }},
  };
  static const Cells<Member> members{
      {msg::kHeadingID, [](const Member& m) { return m.ID; }},
      {msg::kHeadingAddress, [](const Member& m) { return m.PrimaryIPV4Address; }},
  };
  printDetail(in.ui, detail, group);
  // Each section, title included, is skipped when its collection is empty. A group with no rules
  // therefore prints no Rules heading.
  if (!group.Rules.empty()) {
    printTitleRow(in, msg::kHeadingRules);
    printSecurityGroupRules(in, group.Rules);
  }
  // Member interfaces print only ID and primary IPv4 address, in the order received.
  if (!group.NetworkInterfaces.empty()) {
    printTitleRow(in, msg::kHeadingNics);
    printList<Member>(in.ui, members, group.NetworkInterfaces);
  }
}

}  // namespace strato::plugin::commands::network
