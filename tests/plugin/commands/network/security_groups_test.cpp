// The security group commands, run as the built executable against the
// loopback API.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/tables.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

// The tail every progress line shares; each case puts the action in front, as in Listing security
// group followed by this.
const std::string kUnder = " under account acme as user ann@example.com...\n";
// A creation time far in the past, so it prints as the relative a long while ago on any day.
const std::string kOld = R"("created_at":"1980-01-01T00:00:00.000Z")";
// An absent created_at prints the same text, since the decoded zero time is older still.
const std::string kLongAgo = "a long while ago";

// Three rules that span the cells. sr-1 has tcp, both ports and a CIDR remote. sr-2 is icmp with a
// type but no code or IP version, and a group remote. sr-3 has neither protocol nor remote. The
// group list counts these three in its Rules column.
const std::string kRules =
    R"([{"id":"sr-1","direction":"ingress","ip_version":"ipv4","protocol":"tcp","port_min":80,"port_max":443,)"
    R"("remote":{"cidr_block":"10.0.0.0/8"}},)"
    R"({"id":"sr-2","direction":"egress","protocol":"icmp","type":8,)"
    R"("remote":{"id":"0123456789abcdef","name":"web"}},)"
    R"({"id":"sr-3","direction":"ingress","ip_version":"ipv4"}])";

// A group with every part filled. Its sixteen-character VPC id is cut to default(01234567-.) in
// the list and shown whole in the detail, and its single interface makes the Nics count 1.
const std::string kGroup = R"({"id":"sg-1","name":"web-sg",)" + kOld +
                           R"(,"vpc":{"id":"0123456789abcdef","name":"default"},)"
                           R"("resource_group":{"id":"rg-1","name":"rg"},"rules":)" + kRules +
                           R"(,"network_interfaces":[{"id":"ni-1","primary_ipv4_address":"10.0.0.4"}],"tags":["x"]})";
// Only id and name, so the list prints - for rules, nics, VPC, group and tags, and the detail has
// no Rules or Nics section.
const std::string kBareGroup = R"({"id":"sg-2","name":"bare"})";

// An interface with every part filled. Its three secondary addresses, two groups and one floating
// IP each show as {...} in the list but get one detail row per value. The list's Primary Address
// joins the v4 and v6 addresses with a space.
const std::string kNic =
    R"({"id":"ni-1","name":"eth0","type":"primary","subnet":{"id":"0123456789abcdef","name":"sub-a"},)"
    R"("primary_ipv4_address":"10.0.0.4","primary_ipv6_address":"fe80::1","port_speed":1000,)"
    R"("secondary_addresses":["10.0.0.5","10.0.0.6","10.0.0.7"],)"
    R"("security_groups":[{"id":"sg-1","name":"web-sg"},{"id":"sg-2","name":"db-sg"}],)"
    R"("floating_ips":[{"id":"fip-1"}],"status":"available","resource_group":{"id":"rg-1","name":"rg"},)" +
    kOld + R"(,"tags":["t"]})";
// Only an id, so the list row shows an empty name, type and status, a speed of 0, dashes for the
// references, and the zero creation time as a long while ago.
const std::string kBareNic = R"({"id":"ni-2"})";

// An error document without a target. The cases serve it with 500, 409 and 404 and expect the same
// apiError table each time, with exit status 2.
const std::string kNotFound = R"({"errors":[{"code":"not_found","message":"Security group not found"}],"trace":"t-2"})";

// Shared by the rule listing and the rule section of the group detail, which print the same
// columns.
const std::vector<std::string> kRuleHeadings = {"ID", "Direction", "IPv*", "Protocol", "Remote"};

// The table for kRules. sr-1's ports join as Ports:Min=80,Max=443, sr-2's missing IP version
// prints -, its absent code is left out after Type=8, and its group id is cut. sr-3's missing
// protocol leaves an empty cell while its missing remote prints -.
const std::string kRuleTable = table({kRuleHeadings,
                                      {"sr-1", "ingress", "ipv4", "tcp Ports:Min=80,Max=443", "10.0.0.0/8"},
                                      {"sr-2", "egress", "-", "icmp Type=8", "web(01234567-.)"},
                                      {"sr-3", "ingress", "ipv4", "", "-"}});

// The detail stacks four parts in this order: the group rows, a Rules heading over the rule table,
// a Nics heading, and an ID and Address table of the member interfaces.
const std::string kGroupDetail = detail({{"ID", "sg-1"},
                                         {"Name", "web-sg"},
                                         {"Created", kLongAgo},
                                         {"VPC", "default(0123456789abcdef)"},
                                         {"Resource Group", "rg(rg-1)"},
                                         {"Tags", "x"}}) +
                                 detail({{"Rules", ""}}) + kRuleTable + detail({{"Nics", ""}}) +
                                 table({{"ID", "Address"}, {"ni-1", "10.0.0.4"}});

// A bare group prints only the first block, because the Rules and Nics sections are dropped when
// their lists are empty.
const std::string kBareDetail = detail({{"ID", "sg-2"},
                                        {"Name", "bare"},
                                        {"Created", kLongAgo},
                                        {"VPC", "-"},
                                        {"Resource Group", "-"},
                                        {"Tags", "-"}});

// Each extra secondary address and group takes its own row with an empty heading. Primary V6
// appears because this interface has one.
const std::string kNicDetail = detail({{"ID", "ni-1"},
                                       {"Name", "eth0"},
                                       {"Type", "primary"},
                                       {"Subnet CIDR", "sub-a(0123456789abcdef)"},
                                       {"Speed", "1000"},
                                       {"Primary V4", "10.0.0.4"},
                                       {"Primary V6", "fe80::1"},
                                       {"SecAddr", "10.0.0.5"},
                                       {"", "10.0.0.6"},
                                       {"", "10.0.0.7"},
                                       {"SecGrps", "web-sg(sg-1)"},
                                       {"", "db-sg(sg-2)"},
                                       {"Status", "available"},
                                       {"Created", kLongAgo},
                                       {"Resource Group", "rg(rg-1)"},
                                       {"Tags", "t"}});

// For icmp the detail shows ICMP Type and ICMP Code rows in place of ports and prints the absent
// code as -. An absent IP version is an empty cell here, where the table prints -, and the remote
// group id is shown in full.
const std::string kSgRuleDetail = detail({{"ID", "sr-2"},
                                          {"Direction", "egress"},
                                          {"IPv*", ""},
                                          {"Protocol", "icmp"},
                                          {"ICMP Type", "8"},
                                          {"ICMP Code", "-"},
                                          {"Remote", "web(0123456789abcdef)"}});
// The answer behind kSgRuleDetail; rule-add reuses it because its output is built from the reply,
// not from the arguments.
const std::string kSgRule =
    R"({"id":"sr-2","direction":"egress","protocol":"icmp","type":8,"remote":{"id":"0123456789abcdef","name":"web"}})";

// The same failure layout as in the option checks: FAILED, the message, a blank line.
std::string failed(const std::string& message) { return "FAILED\n" + message + "\n\n"; }

// Cases are grouped by command. List filters become query parameters with every key in
// alphabetical order, limit=50 included, while the rules and interfaces listings send no page
// size. Argument errors exit with 1 before any request. API error documents exit with 2 after the
// progress line. A . or .. id prints the progress line and is then refused with no request made.
TEST(SecurityGroupCommands, EveryCommand) {
  // Create sends the targeted resource group's id, rg-1, along with name and VPC, and names the
  // group rg in its progress line. Update sends only the name and accepts a 201 answer as success,
  // printing the returned group.
  CommandWorld world;
  // rule-add lowercases direction and protocol (EGRESS, Udp), always sends ip_version ipv4, and
  // sends an empty remote object when no remote is given. For icmp it keeps --icmp-type and drops
  // --port-max; for tcp a --port-min of 0 is left out, so only port_max 443 is sent. Direction is
  // checked before protocol, a fourth positional argument is refused, and only one remote option
  // may be set. Deletes decline on NO, no or n, and nic-add sends a PUT with an empty body.
  world.check({
      // security-groups
      {.name = "list: filters, counts and references",
       .args = {"security-groups", "--tag", "prod", "--vpc", "v-1", "-g", "rg-9"},
       .answers = {{"GET", "/v1/security_groups",
                    Reply{200, R"({"security_groups":[)" + kGroup + "," + kBareGroup + "]}"}}},
       .requests = {{"GET", "/v1/security_groups?limit=50&resource_group.id=rg-9&tag=prod&vpc.id=v-1"}},
       .out = "Listing security group" + kUnder +
              table({{"ID", "Name", "Rules", "Nics", "Created", "VPC", "Resource Group", "Tags"},
                     {"sg-1", "web-sg", "3", "1", kLongAgo, "default(01234567-.)", "rg(rg-1-.)", "x"},
                     {"sg-2", "bare", "-", "-", kLongAgo, "-", "-", "-"}})},
      {.name = "list: json",
       .args = {"security-groups", "--json"},
       .answers = {{"GET", "/v1/security_groups", Reply{200, R"({"security_groups":[)" + kBareGroup + "]}"}}},
       .requests = {{"GET", "/v1/security_groups?limit=50"}},
       .out = "[\n    {\n        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n        \"id\": \"sg-2\",\n        \"name\": \"bare\"\n    }\n]"},
      {.name = "list: an API error document",
       .args = {"security-groups"},
       .answers = {{"GET", "/v1/security_groups", Reply{500, kNotFound}}},
       .requests = {{"GET", "/v1/security_groups?limit=50"}},
       .status = 2,
       .out = "Listing security group" + kUnder + apiError("Security group not found", "not_found", "t-2")},

      // security-group
      {.name = "show: detail, rules and member interfaces",
       .args = {"security-group", "sg-1"},
       .answers = {{"GET", "/v1/security_groups/sg-1", Reply{200, kGroup}}},
       .requests = {{"GET", "/v1/security_groups/sg-1"}},
       .out = "Getting security group sg-1" + kUnder + kGroupDetail},
      {.name = "show: without rules or interfaces the first table alone",
       .args = {"security-group", "sg-2"},
       .answers = {{"GET", "/v1/security_groups/sg-2", Reply{200, kBareGroup}}},
       .requests = {{"GET", "/v1/security_groups/sg-2"}},
       .out = "Getting security group sg-2" + kUnder + kBareDetail},
      {.name = "show: no id",
       .args = {"security-group"},
       .status = 1,
       .out = failed("security group id is required")},
      {.name = "show: a dot id",
       .args = {"security-group", "."},
       .status = 1,
       .out = underAccount("Getting security group .") + dotRefusal("id", ".")},

      // security-group-create
      {.name = "create: name, VPC and the targeted resource group",
       .args = {"security-group-create", "bare", "v-1"},
       .answers = {{"POST", "/v1/security_groups", Reply{201, kBareGroup}}},
       .requests = {{"POST", "/v1/security_groups", R"({"name":"bare","resource_group":{"id":"rg-1"},"vpc":{"id":"v-1"}})"}},
       .out = "Creating Security Group bare in resource group rg" + kUnder + kBareDetail},
      {.name = "create: json",
       .args = {"security-group-create", "bare", "v-1", "--json"},
       .answers = {{"POST", "/v1/security_groups", Reply{201, kBareGroup}}},
       .requests = {{"POST", "/v1/security_groups", R"({"name":"bare","resource_group":{"id":"rg-1"},"vpc":{"id":"v-1"}})"}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"sg-2\",\n    \"name\": \"bare\"\n}"},
      {.name = "create: one argument",
       .args = {"security-group-create", "bare"},
       .status = 1,
       .out = failed("Missing parameters, please check help")},

      // security-group-update
      {.name = "update: the new name, answered 201",
       .args = {"security-group-update", "sg-2", "--name", "bare"},
       .answers = {{"PATCH", "/v1/security_groups/sg-2", Reply{201, kBareGroup}}},
       .requests = {{"PATCH", "/v1/security_groups/sg-2", R"({"name":"bare"})"}},
       .out = "Updating security group sg-2" + kUnder + kBareDetail},
      {.name = "update: without a name",
       .args = {"security-group-update", "sg-2"},
       .status = 1,
       .out = failed("Please pass atleast one of the flags")},

      // security-group-delete
      {.name = "delete: forced",
       .args = {"security-group-delete", "sg-2", "--force"},
       .answers = {{"DELETE", "/v1/security_groups/sg-2", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/security_groups/sg-2"}},
       .out = "Deleting security group sg-2" + kUnder + "OK\nSecurity group sg-2 is deleted.\n"},
      {.name = "delete: declined",
       .args = {"security-group-delete", "sg-2"},
       .input = "NO\n",
       .out = "This will delete security group sg-2 and cannot be undone. Continue?> NO\nAborted.\n"},
      {.name = "delete: an API error document",
       .args = {"security-group-delete", "sg-2", "-f"},
       .answers = {{"DELETE", "/v1/security_groups/sg-2", Reply{409, kNotFound}}},
       .requests = {{"DELETE", "/v1/security_groups/sg-2"}},
       .status = 2,
       .out = "Deleting security group sg-2" + kUnder + apiError("Security group not found", "not_found", "t-2")},

      // security-group-rules
      {.name = "rules: one table, no page size",
       .args = {"security-group-rules", "sg-1"},
       .answers = {{"GET", "/v1/security_groups/sg-1/rules", Reply{200, R"({"rules":)" + kRules + "}"}}},
       .requests = {{"GET", "/v1/security_groups/sg-1/rules"}},
       .out = "Listing rules of security group sg-1" + kUnder + kRuleTable},
      {.name = "rules: json",
       .args = {"security-group-rules", "sg-1", "--json"},
       .answers = {{"GET", "/v1/security_groups/sg-1/rules", Reply{200, R"({"rules":[{"id":"sr-1"}]})"}}},
       .requests = {{"GET", "/v1/security_groups/sg-1/rules"}},
       .out = "[\n    {\n        \"id\": \"sr-1\"\n    }\n]"},

      // security-group-rule
      {.name = "rule: detail with the ICMP rows and the remote group in long form",
       .args = {"security-group-rule", "sg-1", "sr-2"},
       .answers = {{"GET", "/v1/security_groups/sg-1/rules/sr-2", Reply{200, kSgRule}}},
       .requests = {{"GET", "/v1/security_groups/sg-1/rules/sr-2"}},
       .out = "Getting rule sr-2 of security group  sg-1" + kUnder + kSgRuleDetail},
      {.name = "rule: one id",
       .args = {"security-group-rule", "sg-1"},
       .status = 1,
       .out = failed("security group id and rule id are required")},

      // security-group-rule-add
      {.name = "rule-add: words in lower case, no remote gives an empty object",
       .args = {"security-group-rule-add", "sg-1", "EGRESS", "Udp"},
       .answers = {{"POST", "/v1/security_groups/sg-1/rules", Reply{201, kSgRule}}},
       .requests = {{"POST", "/v1/security_groups/sg-1/rules",
                     R"({"direction":"egress","ip_version":"ipv4","protocol":"udp","remote":{}})"}},
       .out = "Creating rule for security group sg-1" + kUnder + kSgRuleDetail},
      {.name = "rule-add: icmp keeps the type; a CIDR block remote",
       .args = {"security-group-rule-add", "sg-1", "ingress", "icmp", "--icmp-type", "8", "--port-max", "80",
                "--remote-cidr-block", "10.0.0.0/8", "--json"},
       .answers = {{"POST", "/v1/security_groups/sg-1/rules", Reply{201, R"({"id":"sr-9"})"}}},
       .requests = {{"POST", "/v1/security_groups/sg-1/rules",
                     R"({"direction":"ingress","ip_version":"ipv4","protocol":"icmp",)"
                     R"("remote":{"cidr_block":"10.0.0.0/8"},"type":8})"}},
       .out = "{\n    \"id\": \"sr-9\"\n}"},
      {.name = "rule-add: tcp without a minimum port of 0; an address remote",
       .args = {"security-group-rule-add", "sg-1", "ingress", "tcp", "--port-min", "0", "--port-max", "443",
                "--remote-address", "1.2.3.4", "--json"},
       .answers = {{"POST", "/v1/security_groups/sg-1/rules", Reply{201, R"({"id":"sr-9"})"}}},
       .requests = {{"POST", "/v1/security_groups/sg-1/rules",
                     R"({"direction":"ingress","ip_version":"ipv4","port_max":443,"protocol":"tcp",)"
                     R"("remote":{"address":"1.2.3.4"}})"}},
       .out = "{\n    \"id\": \"sr-9\"\n}"},
      {.name = "rule-add: the direction is tested first",
       .args = {"security-group-rule-add", "sg-1", "up", "gre"},
       .status = 1,
       .out = failed("Invalid direction. valid values are ingress|egress")},
      {.name = "rule-add: protocol",
       .args = {"security-group-rule-add", "sg-1", "ingress", "gre"},
       .status = 1,
       .out = failed("Invalid protocol. valid values are all|icmp|tcp|udp")},
      {.name = "rule-add: two remotes",
       .args = {"security-group-rule-add", "sg-1", "ingress", "tcp", "--remote-address", "1.2.3.4",
                "--remote-security-group-id", "sg-2"},
       .status = 1,
       .out = failed("Invalid remote, only one of --remote-address, --remote-cidr-block and "
                     "--remote-security-group-id can be set.")},
      {.name = "rule-add: a remote as a fourth argument",
       .args = {"security-group-rule-add", "sg-1", "ingress", "tcp", "1.2.3.4"},
       .status = 1,
       .out = failed("Required parameters missing, please see help")},

      // security-group-rule-delete
      {.name = "rule-delete: forced",
       .args = {"security-group-rule-delete", "sg-1", "sr-1", "-f"},
       .answers = {{"DELETE", "/v1/security_groups/sg-1/rules/sr-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/security_groups/sg-1/rules/sr-1"}},
       .out = "Deleting rule sr-1 from security group  sg-1" + kUnder + "OK\nRule sr-1 is deleted.\n"},
      {.name = "rule-delete: declined",
       .args = {"security-group-rule-delete", "sg-1", "sr-1"},
       .input = "no\n",
       .out = "This will delete security group rule sr-1 and cannot be undone. Continue?> no\nAborted.\n"},

      // security-group-network-interfaces
      {.name = "nics: the interface table, no page size",
       .args = {"security-group-network-interfaces", "sg-1"},
       .answers = {{"GET", "/v1/security_groups/sg-1/network_interfaces",
                    Reply{200, R"({"network_interfaces":[)" + kNic + "," + kBareNic + "]}"}}},
       .requests = {{"GET", "/v1/security_groups/sg-1/network_interfaces"}},
       .out = "Listing network interfaces of security group sg-1" + kUnder +
              table({{"ID", "Name", "Type", "Subnet CIDR", "Primary Address", "Speed", "SecAddr", "SecGrps",
                      "FloatIPs", "Created", "Status", "Resource Group"},
                     {"ni-1", "eth0", "primary", "sub-a(01234567-.)", "10.0.0.4 fe80::1", "1000", "{...}", "{...}",
                      "{...}", kLongAgo, "available", "rg(rg-1-.)"},
                     {"ni-2", "", "", "-", "", "0", "-", "-", "-", kLongAgo, "", "-"}})},
      {.name = "nics: json",
       .args = {"security-group-network-interfaces", "sg-1", "--json"},
       .answers = {{"GET", "/v1/security_groups/sg-1/network_interfaces",
                    Reply{200, R"({"network_interfaces":[)" + kBareNic + "]}"}}},
       .requests = {{"GET", "/v1/security_groups/sg-1/network_interfaces"}},
       .out = "[\n    {\n        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n        \"id\": \"ni-2\"\n    }\n]"},

      // security-group-network-interface
      {.name = "nic: detail",
       .args = {"security-group-network-interface", "sg-1", "ni-1"},
       .answers = {{"GET", "/v1/security_groups/sg-1/network_interfaces/ni-1", Reply{200, kNic}}},
       .requests = {{"GET", "/v1/security_groups/sg-1/network_interfaces/ni-1"}},
       .out = "Getting network interface ni-1 of security group sg-1" + kUnder + kNicDetail},
      {.name = "nic: one id",
       .args = {"security-group-network-interface", "sg-1"},
       .status = 1,
       .out = failed("security group id and interface id are required")},

      // security-group-network-interface-add
      {.name = "nic-add: PUT without body, answered 201",
       .args = {"security-group-network-interface-add", "sg-1", "ni-1"},
       .answers = {{"PUT", "/v1/security_groups/sg-1/network_interfaces/ni-1", Reply{201, kNic}}},
       .requests = {{"PUT", "/v1/security_groups/sg-1/network_interfaces/ni-1", ""}},
       .out = "Creating Network Interface ni-1 for PublicGateway sg-1" + kUnder + kNicDetail},
      {.name = "nic-add: an API error document",
       .args = {"security-group-network-interface-add", "sg-1", "ni-1"},
       .answers = {{"PUT", "/v1/security_groups/sg-1/network_interfaces/ni-1", Reply{404, kNotFound}}},
       .requests = {{"PUT", "/v1/security_groups/sg-1/network_interfaces/ni-1", ""}},
       .status = 2,
       .out = "Creating Network Interface ni-1 for PublicGateway sg-1" + kUnder +
              apiError("Security group not found", "not_found", "t-2")},
      {.name = "nic-add: a dot-dot interface id",
       .args = {"security-group-network-interface-add", "sg-1", ".."},
       .status = 1,
       .out = underAccount("Creating Network Interface .. for PublicGateway sg-1") + dotRefusal("id", "..")},

      // security-group-network-interface-remove
      {.name = "nic-remove: forced",
       .args = {"security-group-network-interface-remove", "sg-1", "ni-1", "-f"},
       .answers = {{"DELETE", "/v1/security_groups/sg-1/network_interfaces/ni-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/security_groups/sg-1/network_interfaces/ni-1"}},
       .out = "Deleting interfaceid ni-1 from security group  sg-1" + kUnder +
              "OK\nNetwork Interface ni-1 is deleted.\n"},
      {.name = "nic-remove: declined",
       .args = {"security-group-network-interface-remove", "sg-1", "ni-1"},
       .input = "n\n",
       .out = "This will delete network interface ni-1 and cannot be undone. Continue?> n\nAborted.\n"},
      {.name = "nic-remove: an API error document",
       .args = {"security-group-network-interface-remove", "sg-1", "ni-1", "-f"},
       .answers = {{"DELETE", "/v1/security_groups/sg-1/network_interfaces/ni-1", Reply{404, kNotFound}}},
       .requests = {{"DELETE", "/v1/security_groups/sg-1/network_interfaces/ni-1"}},
       .status = 2,
       .out = "Deleting interfaceid ni-1 from security group  sg-1" + kUnder +
              apiError("Security group not found", "not_found", "t-2")},
  });
}

}  // namespace
}  // namespace strato::test
