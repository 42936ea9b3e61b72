// The network ACL and security group printers in process: the ordering of
// ACL rules by their `before` links, the protocol and remote cells, and
// printers given records with absent parts.
#include <gtest/gtest.h>

#include <memory>

#include "plugin/commands/network/interface_printers.h"
#include "plugin/commands/network/network_acl_printers.h"
#include "plugin/commands/network/security_group_printers.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_context.h"
#include "sdk/terminal/colors.h"
#include "sdk/terminal/streams.h"
#include "tests/plugin/commands/network/tables.h"
#include "tests/support/temp_home.h"

namespace strato::plugin::commands::network {
namespace {

using test::detail;
using test::table;

// A terminal writing into a text, and a call with an empty command line.
struct Terminal {
  // Turns colours off so the captured text holds no escape codes and captures output in a
  // StringOutput that out reads back. It gives the UI an empty input and builds the configuration
  // and plugin context from files under the temporary directory; the empty callback ignores any
  // configuration error.
  Terminal() {
    sdk::terminal::setColorsEnabled(false);
    out = std::make_shared<sdk::terminal::StringOutput>();
    ui = sdk::terminal::NewUI(std::make_shared<sdk::terminal::StringInput>(""), out);
    auto repo = sdk::configuration::NewCoreConfigFromPath(dir.file("cf.json"), dir.file("config.json"),
                                                           [](const Error&) {});
    context = sdk::plugin::createPluginContext(dir.file("plugins/stratoline"), repo);
  }
  // Every call gets the same empty command line, UI and context, so all that a printer writes
  // lands in out.
  Call call() { return Call{line, *ui, *context}; }

  // Members are built in declaration order, so dir exists before the constructor body uses it, and
  // command must stay declared above line, which is built from it.
  test::TempDir dir;
  std::shared_ptr<sdk::terminal::StringOutput> out;
  std::unique_ptr<UI> ui;
  std::shared_ptr<PluginContext> context;
  cli::Command command;
  cli::Context line{command, {}};
};

// An empty before leaves Before absent instead of linking to an empty ID. The direction defaults
// to ingress, and passing an empty one gives a rule with no direction at all.
models::NetworkACLRule aclRule(std::string id, std::string before = "", std::string direction = "ingress") {
  models::NetworkACLRule r;
  r.ID = std::move(id);
  r.Direction = std::move(direction);
  if (!before.empty()) {
    r.Before.emplace();
    r.Before->ID = std::move(before);
  }
  return r;
}

// Absent rules become <absent> so the order test can show where they end up.
std::vector<std::string> idsOf(const NetworkACLRuleList& rules) {
  std::vector<std::string> ids;
  for (const auto& r : rules) ids.push_back(r ? r->ID : "<absent>");
  return ids;
}

// A link names the rule this one must precede. A rule linking to one received earlier moves ahead
// of it: B then A→B shows A, B. Rules linking to one received later, or to an ID not in the list,
// stay where they are. Several rules before one target keep their received order ahead of it, and
// absent entries hold their positions.
TEST(NetworkACLRuleOrder, FollowsTheBeforeLinks) {
  struct Case {
    std::string name;
    NetworkACLRuleList received;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"no links keep the order received", {aclRule("A"), aclRule("B")}, {"A", "B"}},
      {"a link to a rule received earlier", {aclRule("B"), aclRule("A", "B")}, {"A", "B"}},
      {"a link to a rule received later counts as none", {aclRule("A", "B"), aclRule("B")}, {"A", "B"}},
      {"several rules before one", {aclRule("T"), aclRule("R1", "T"), aclRule("R2", "T")}, {"R1", "R2", "T"}},
      {"a link to an absent rule counts as none", {aclRule("A", "X"), aclRule("B")}, {"A", "B"}},
      {"an absent rule keeps its place", {aclRule("A"), std::nullopt, aclRule("B")}, {"A", "<absent>", "B"}},
      {"none", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(idsOf(orderNetworkACLRules(c.received)), c.shown) << c.name;
}

// Only a direction equal to ingress exactly fills the first table; Ingress, egress, an empty
// direction and an absent rule all land under egress. Each table follows a blank line and its
// heading word. An empty IPv* prints -, the unset creation time reads as a long while ago, and the
// absent rule fills its row with dashes.
TEST(NetworkACLRuleTables, OnlyTheExactIngressGoesFirst) {
  Terminal t;
  models::NetworkACLRule absentParts = aclRule("r-4", "", "");
  NetworkACLRuleList rules{aclRule("r-1"), aclRule("r-2", "", "Ingress"), aclRule("r-3", "", "egress"),
                           absentParts, std::nullopt};
  printNetworkACLRules(t.call(), rules);
  const std::vector<std::string> headings{"ID", "Name", "Action", "IPv*", "Protocol", "Source", "Destination",
                                          "Created"};
  auto row = [](std::string id) {
    return std::vector<std::string>{std::move(id), "", "", "-", "", "", "", "a long while ago"};
  };
  EXPECT_EQ(t.out->str(), "\ningress\n" + table({headings, row("r-1")}) + "\negress\n" +
                              table({headings, row("r-2"), row("r-3"), row("r-4"),
                                     {"-", "-", "-", "-", "-", "-", "-", "-"}}));
}

// all ignores every number, icmp uses Type and Code and ignores ports, and any other protocol,
// even an empty one, uses the port pair. The first present number follows a space and its label
// (Type= or Ports:Min=), and later ones follow a comma. When the first is absent, the next still
// follows a comma with no label, so icmp with only code 0 gives icmp,Code=0 and udp with only max
// 53 gives udp,Max=53.
TEST(ProtocolCell, JoinsTheNumbersOfTheProtocol) {
  using N = std::optional<std::int64_t>;
  struct Case {
    std::string protocol;
    N type, code, min, max;
    std::string cell;
  };
  const Case cases[] = {
      {"icmp", 8, 0, {}, {}, "icmp Type=8,Code=0"},
      {"icmp", {}, 0, {}, {}, "icmp,Code=0"},
      {"icmp", {}, {}, 22, 22, "icmp"},
      {"all", 8, 0, 22, 22, "all"},
      {"tcp", {}, {}, 22, 22, "tcp Ports:Min=22,Max=22"},
      {"udp", {}, {}, {}, 53, "udp,Max=53"},
      {"", 8, {}, 1, {}, " Ports:Min=1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(protocolCell(c.protocol, c.type, c.code, c.min, c.max), c.cell) << c.protocol;
  }
}

// An address wins over a CIDR block, and a group shows as name(id). With true the id is cut to its
// first eight characters followed by -., and with false it is shown whole. An absent remote gives
// -.
TEST(RemoteCell, AddressThenBlockThenGroup) {
  models::SecurityGroupRuleRemote both;
  both.Address = "1.2.3.4";
  both.CidrBlock = "10.0.0.0/8";
  models::SecurityGroupRuleRemote group;
  group.ID = "0123456789abcdef";
  group.Name = "web";
  models::SecurityGroupRuleRemote block;
  block.CidrBlock = "10.0.0.0/8";
  EXPECT_EQ(remoteCell(both, true), "1.2.3.4");
  EXPECT_EQ(remoteCell(block, false), "10.0.0.0/8");
  EXPECT_EQ(remoteCell(group, true), "web(01234567-.)");
  EXPECT_EQ(remoteCell(group, false), "web(0123456789abcdef)");
  EXPECT_EQ(remoteCell(std::nullopt, true), "-");
}

// A protocol of all prints no port rows even with PortMin set. A security group rule with no
// protocol still gets Min Port and Max Port rows shown as -, and its absent remote also shows -.
// The ACL rule's empty Source and Destination stay blank.
TEST(RuleDetails, ProtocolRowsAndAbsentNumbers) {
  Terminal all;
  models::NetworkACLRule r = aclRule("r-1");
  r.Protocol = "all";
  r.PortMin = 22;
  printNetworkACLRule(all.call(), r);
  EXPECT_EQ(all.out->str(), detail({{"ID", "r-1"},
                                    {"Name", ""},
                                    {"Direction", "ingress"},
                                    {"Action", ""},
                                    {"IPv*", ""},
                                    {"Protocol", "all"},
                                    {"Source", ""},
                                    {"Destination", ""}}));

  Terminal none;
  models::SecurityGroupRule s;
  s.ID = "sr-1";
  printSecurityGroupRule(none.call(), s);
  EXPECT_EQ(none.out->str(), detail({{"ID", "sr-1"},
                                     {"Direction", ""},
                                     {"IPv*", ""},
                                     {"Protocol", ""},
                                     {"Min Port", "-"},
                                     {"Max Port", "-"},
                                     {"Remote", "-"}}));
}

// Compared with the full interface in the security group tests, the Primary V6 and secondary
// address rows are left out when empty. An absent subnet and an absent security group entry show
// -, and an unset speed prints 0. In the list, an absent interface fills all twelve cells with -.
TEST(InterfacePrinters, AbsentPartsShowADash) {
  Terminal t;
  models::InstanceNetworkInterface n;
  n.ID = "ni-1";
  n.PrimaryIPV4Address = "10.0.0.4";
  n.SecurityGroups.push_back(std::nullopt);
  PrintInterface(t.call(), n);
  EXPECT_EQ(t.out->str(), detail({{"ID", "ni-1"},
                                  {"Name", ""},
                                  {"Type", ""},
                                  {"Subnet CIDR", "-"},
                                  {"Speed", "0"},
                                  {"Primary V4", "10.0.0.4"},
                                  {"SecGrps", "-"},
                                  {"Status", ""},
                                  {"Created", "a long while ago"},
                                  {"Resource Group", "-"},
                                  {"Tags", "-"}}));

  Terminal list;
  PrintInterfaces(list.call(), {std::nullopt});
  EXPECT_EQ(list.out->str(), table({{"ID", "Name", "Type", "Subnet CIDR", "Primary Address", "Speed", "SecAddr",
                                     "SecGrps", "FloatIPs", "Created", "Status", "Resource Group"},
                                    std::vector<std::string>(12, "-")}));
}

// An absent rule and an absent interface still open the Rules and Nics sections, each with a row
// of dashes, whereas a group whose lists are empty prints neither section.
TEST(SecurityGroupDetail, AbsentMembersAndRules) {
  Terminal t;
  models::SecurityGroup g;
  g.ID = "sg-1";
  g.Rules.push_back(std::nullopt);
  g.NetworkInterfaces.push_back(std::nullopt);
  printSecurityGroup(t.call(), g);
  EXPECT_EQ(t.out->str(), detail({{"ID", "sg-1"},
                                  {"Name", ""},
                                  {"Created", "a long while ago"},
                                  {"VPC", "-"},
                                  {"Resource Group", "-"},
                                  {"Tags", "-"}}) +
                              detail({{"Rules", ""}}) +
                              table({{"ID", "Direction", "IPv*", "Protocol", "Remote"}, {"-", "-", "-", "-", "-"}}) +
                              detail({{"Nics", ""}}) + table({{"ID", "Address"}, {"-", "-"}}));
}

}  // namespace
}  // namespace strato::plugin::commands::network
