// The network ACL commands, run as the built executable against the
// loopback API.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/tables.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

// The suffix each progress line ends with, naming the home's account and user.
const std::string kUnder = " under account acme as user ann@example.com...\n";
// A created_at member spliced into the ACL and rule documents below. The text views render it as
// kLongAgo.
const std::string kOld = R"("created_at":"1980-01-01T00:00:00.000Z")";
// What the Created column shows for kOld. kBareDetail shows it too for an ACL that carries no
// created_at.
const std::string kLongAgo = "a long while ago";

// Received as r-3, r-1 (placed before r-3), r-2: shown as r-1, r-3 (ingress), r-2 (egress).
const std::string kRules =
    R"([{"id":"r-3","name":"ping","action":"allow","direction":"ingress","protocol":"icmp","type":8,"code":0,)"
    R"("source":"0.0.0.0/0","destination":"10.0.0.0/8",)" + kOld + R"(},)"
    R"({"id":"r-1","name":"ssh","action":"allow","direction":"ingress","ip_version":"ipv4","protocol":"tcp",)"
    R"("port_min":22,"port_max":22,"source":"10.0.0.0/8","destination":"0.0.0.0/0","before":{"id":"r-3"},)" + kOld +
    R"(},)"
    R"({"id":"r-2","name":"deny-all","action":"deny","direction":"egress","ip_version":"ipv4","protocol":"all",)"
    R"("source":"0.0.0.0/0","destination":"0.0.0.0/0",)" + kOld + R"(}])";

// An ACL with every member the views read: three rules, one subnet, two tags. The list counts
// these as Rules 3 and Subnets 1 and joins the tags as "a,b". The list shortens the group id to
// "default(01234567-.)", while kACLDetail keeps it whole.
const std::string kACL = R"({"id":"acl-1","name":"web-acl",)" + kOld +
                         R"(,"resource_group":{"id":"0123456789abcdef","name":"default"},"rules":)" + kRules +
                         R"(,"subnets":[{"id":"sn-1","name":"sub-a"}],"tags":["a","b"]})";
// An ACL with only id and name. The list shows "-" for its rule and subnet counts, resource group
// and tags, and json adds only created_at.
const std::string kBareACL = R"({"id":"acl-2","name":"bare"})";

// A tcp rule without port_max. show, rule-add and rule-update are all answered with it, so each
// prints kRuleTCPDetail whatever the request sent.
const std::string kRuleTCP =
    R"({"id":"r-1","name":"ssh","action":"allow","direction":"ingress","ip_version":"ipv4","protocol":"tcp",)"
    R"("port_min":22,"source":"10.0.0.0/8","destination":"0.0.0.0/0"})";

// The detail of kRuleTCP: the port rows of tcp, an absent maximum as "-".
const std::string kRuleTCPDetail = detail({{"ID", "r-1"},
                                           {"Name", "ssh"},
                                           {"Direction", "ingress"},
                                           {"Action", "allow"},
                                           {"IPv*", "ipv4"},
                                           {"Protocol", "tcp"},
                                           {"Min Port", "22"},
                                           {"Max Port", "-"},
                                           {"Source", "10.0.0.0/8"},
                                           {"Destination", "0.0.0.0/0"}});

// One error document served to list (500), show and the deletes (404), and rule-add (400). Each
// time the command exits with 2 and prints apiError(message, code, trace) after its heading, so
// the HTTP status does not change the output.
const std::string kNotFound = R"({"errors":[{"code":"not_found","message":"Network ACL not found"}],"trace":"t-1"})";

// Shared headings of the ingress and egress tables. Direction is not a column because each
// direction gets a table of its own.
std::vector<std::string> ruleHeadings() {
  return {"ID", "Name", "Action", "IPv*", "Protocol", "Source", "Destination", "Created"};
}

// Rule tables split by direction, with ingress first. r-1 names r-3 in before, so r-1 is listed
// ahead of r-3 though it arrives second. tcp shows its ports as "tcp Ports:Min=22,Max=22", icmp
// shows "icmp Type=8,Code=0", and all shows the word alone. r-3 has no ip_version and so shows
// "-".
const std::string kRuleTables =
    "\ningress\n" +
    table({ruleHeadings(),
           {"r-1", "ssh", "allow", "ipv4", "tcp Ports:Min=22,Max=22", "10.0.0.0/8", "0.0.0.0/0", kLongAgo},
           {"r-3", "ping", "allow", "-", "icmp Type=8,Code=0", "0.0.0.0/0", "10.0.0.0/8", kLongAgo}}) +
    "\negress\n" +
    table({ruleHeadings(), {"r-2", "deny-all", "deny", "ipv4", "all", "0.0.0.0/0", "0.0.0.0/0", kLongAgo}});

// The show output for kACL. It is the ACL detail, then a Rules row with an empty value followed by
// kRuleTables, then a Subnets row followed by an ID and Name table of the subnets.
const std::string kACLDetail =
    detail({{"ID", "acl-1"},
            {"Name", "web-acl"},
            {"Created", kLongAgo},
            {"Resource Group", "default(0123456789abcdef)"},
            {"Tags", "a,b"}}) +
    detail({{"Rules", ""}}) + kRuleTables + detail({{"Subnets", ""}}) + table({{"ID", "Name"}, {"sn-1", "sub-a"}});

// Without rules or subnets, show prints only the first detail block, with no Rules or Subnets
// section and "-" for the absent group and tags.
const std::string kBareDetail = detail(
    {{"ID", "acl-2"}, {"Name", "bare"}, {"Created", kLongAgo}, {"Resource Group", "-"}, {"Tags", "-"}});

// The local-failure block: FAILED, the message and a blank line. Rows that expect it exit with
// status 1.
std::string failed(const std::string& message) { return "FAILED\n" + message + "\n\n"; }

// Validation order is pinned by rows that break two things at once. rule-add tests action, then
// direction, then protocol. rule-update tests direction before action. A surplus positional
// argument to the list ("ignored") is neither refused nor sent.
TEST(NetworkACLCommands, EveryCommand) {
  // The world's home supplies the targeted resource group rg-1 that create sends without a -g
  // option.
  CommandWorld world;
  // rule-add lowercases its words and keeps only the numbers its protocol uses. tcp keeps the
  // ports but drops a minimum of 0 and any icmp type. icmp keeps type and code. all keeps none.
  // rule-update instead sends ports whatever the protocol, including port_min 0. With --json alone
  // it sends "{}", but with no option at all it fails. Delete prompts accept "yes", while "n" or
  // an empty line aborts with status 0 and no request. "maybe" exits with 1 and writes its
  // complaint to standard error. Dot and empty ids are refused before the prompt, so the empty-id
  // row's "y" answer and registered reply go unused.
  world.check({
      // network-acls
      {.name = "list: filters sent, counts, references and tags",
       .args = {"network-acls", "--tag", "prod", "-g", "rg-9", "ignored"},
       .answers = {{"GET", "/v1/network_acls",
                    Reply{200, R"({"limit":50,"network_acls":[)" + kACL + "," + kBareACL + "]}"}}},
       .requests = {{"GET", "/v1/network_acls?limit=50&resource_group.id=rg-9&tag=prod"}},
       .out = "Listing network acls" + kUnder +
              table({{"ID", "Name", "Rules", "Subnets", "Created", "Resource Group", "Tags"},
                     {"acl-1", "web-acl", "3", "1", kLongAgo, "default(01234567-.)", "a,b"},
                     {"acl-2", "bare", "-", "-", kLongAgo, "-", "-"}})},
      {.name = "list: json is the item array alone",
       .args = {"network-acls", "--json"},
       .answers = {{"GET", "/v1/network_acls", Reply{200, R"({"network_acls":[)" + kBareACL + "]}"}}},
       .requests = {{"GET", "/v1/network_acls?limit=50"}},
       .out = "[\n    {\n        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n        \"id\": \"acl-2\",\n        \"name\": \"bare\"\n    }\n]"},
      {.name = "list: an empty page prints the heading line",
       .args = {"network-acls"},
       .answers = {{"GET", "/v1/network_acls", Reply{200, R"({"network_acls":[]})"}}},
       .requests = {{"GET", "/v1/network_acls?limit=50"}},
       .out = "Listing network acls" + kUnder +
              table({{"ID", "Name", "Rules", "Subnets", "Created", "Resource Group", "Tags"}})},
      {.name = "list: an API error document",
       .args = {"network-acls"},
       .answers = {{"GET", "/v1/network_acls", Reply{500, kNotFound}}},
       .requests = {{"GET", "/v1/network_acls?limit=50"}},
       .status = 2,
       .out = "Listing network acls" + kUnder + apiError("Network ACL not found", "not_found", "t-1")},

      // network-acl
      {.name = "show: detail, rules in before order, subnets",
       .args = {"network-acl", "acl-1"},
       .answers = {{"GET", "/v1/network_acls/acl-1", Reply{200, kACL}}},
       .requests = {{"GET", "/v1/network_acls/acl-1"}},
       .out = "Getting network acl acl-1" + kUnder + kACLDetail},
      {.name = "show: without rules or subnets the first table alone",
       .args = {"network-acl", "acl-2"},
       .answers = {{"GET", "/v1/network_acls/acl-2", Reply{200, kBareACL}}},
       .requests = {{"GET", "/v1/network_acls/acl-2"}},
       .out = "Getting network acl acl-2" + kUnder + kBareDetail},
      {.name = "show: json",
       .args = {"network-acl", "acl-2", "--json"},
       .answers = {{"GET", "/v1/network_acls/acl-2", Reply{200, kBareACL}}},
       .requests = {{"GET", "/v1/network_acls/acl-2"}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"acl-2\",\n    \"name\": \"bare\"\n}"},
      {.name = "show: no id",
       .args = {"network-acl"},
       .status = 1,
       .out = failed("network acl id is required")},
      {.name = "show: two ids",
       .args = {"network-acl", "a", "b"},
       .status = 1,
       .out = failed("network acl id is required")},
      {.name = "show: a dot-dot id is refused before any request",
       .args = {"network-acl", ".."},
       .status = 1,
       .out = underAccount("Getting network acl ..") + dotRefusal("id", "..")},
      {.name = "show: an API error document",
       .args = {"network-acl", "acl-9"},
       .answers = {{"GET", "/v1/network_acls/acl-9", Reply{404, kNotFound}}},
       .requests = {{"GET", "/v1/network_acls/acl-9"}},
       .status = 2,
       .out = "Getting network acl acl-9" + kUnder + apiError("Network ACL not found", "not_found", "t-1")},

      // network-acl-create
      {.name = "create: source ACL and the targeted resource group",
       .args = {"network-acl-create", "bare", "--source-acl", "acl-0"},
       .answers = {{"POST", "/v1/network_acls", Reply{201, kBareACL}}},
       .requests = {{"POST", "/v1/network_acls",
                     R"({"name":"bare","resource_group":{"id":"rg-1"},"source_network_acl":{"id":"acl-0"}})"}},
       .out = "Creating network acls bare in resource group rg" + kUnder + kBareDetail},
      {.name = "create: no name",
       .args = {"network-acl-create"},
       .status = 1,
       .out = failed("network acl name is required")},

      // network-acl-update
      {.name = "update: the new name",
       .args = {"network-acl-update", "acl-2", "--name", "bare"},
       .answers = {{"PATCH", "/v1/network_acls/acl-2", Reply{200, kBareACL}}},
       .requests = {{"PATCH", "/v1/network_acls/acl-2", R"({"name":"bare"})"}},
       .out = "Updating Network ACL acl-2" + kUnder + kBareDetail},
      {.name = "update: without a name",
       .args = {"network-acl-update", "acl-2", "--name", ""},
       .status = 1,
       .out = failed("Please pass atleast one of the flags")},

      // network-acl-delete
      {.name = "delete: forced",
       .args = {"network-acl-delete", "acl-2", "-f"},
       .answers = {{"DELETE", "/v1/network_acls/acl-2", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/network_acls/acl-2"}},
       .out = "Deleting network acl acl-2" + kUnder + "OK\nNetwork acl acl-2 is deleted.\n"},
      {.name = "delete: confirmed",
       .args = {"network-acl-delete", "acl-2"},
       .answers = {{"DELETE", "/v1/network_acls/acl-2", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/network_acls/acl-2"}},
       .input = "yes\n",
       .out = "This will delete network acl acl-2 and cannot be undone. Continue?> yes\nDeleting network acl acl-2" +
              kUnder + "OK\nNetwork acl acl-2 is deleted.\n"},
      {.name = "delete: declined",
       .args = {"network-acl-delete", "acl-2"},
       .input = "n\n",
       .out = "This will delete network acl acl-2 and cannot be undone. Continue?> n\nAborted.\n"},
      {.name = "delete: an unreadable answer",
       .args = {"network-acl-delete", "acl-2"},
       .input = "maybe\n",
       .status = 1,
       .out = "This will delete network acl acl-2 and cannot be undone. Continue?> maybe\n",
       .err = "input must be 'y', 'n', 'yes' or 'no'\n"},
      {.name = "delete: an API error document",
       .args = {"network-acl-delete", "acl-2", "--force"},
       .answers = {{"DELETE", "/v1/network_acls/acl-2", Reply{404, kNotFound}}},
       .requests = {{"DELETE", "/v1/network_acls/acl-2"}},
       .status = 2,
       .out = "Deleting network acl acl-2" + kUnder + apiError("Network ACL not found", "not_found", "t-1")},
      {.name = "delete: a dot id is refused before the question",
       .args = {"network-acl-delete", "."},
       .status = 1,
       .out = dotRefused(".")},
      {.name = "delete: an empty id is refused before the question",
       .args = {"network-acl-delete", ""},
       .answers = {{"DELETE", "/v1/network_acls/", Reply{204, ""}}},
       .input = "y\n",
       .status = 1,
       .out = kEmptyRefused},

      // network-acl-rules
      {.name = "rules: ingress and egress tables",
       .args = {"network-acl-rules", "acl-1"},
       .answers = {{"GET", "/v1/network_acls/acl-1/rules", Reply{200, R"({"rules":)" + kRules + "}"}}},
       .requests = {{"GET", "/v1/network_acls/acl-1/rules?limit=50"}},
       .out = "Getting rules of network acl acl-1" + kUnder + kRuleTables},
      {.name = "rules: none",
       .args = {"network-acl-rules", "acl-1"},
       .answers = {{"GET", "/v1/network_acls/acl-1/rules", Reply{200, R"({"rules":[]})"}}},
       .requests = {{"GET", "/v1/network_acls/acl-1/rules?limit=50"}},
       .out = "Getting rules of network acl acl-1" + kUnder + "\ningress\n" + table({ruleHeadings()}) +
              "\negress\n" + table({ruleHeadings()})},
      {.name = "rules: json",
       .args = {"network-acl-rules", "acl-1", "--json"},
       .answers = {{"GET", "/v1/network_acls/acl-1/rules", Reply{200, R"({"rules":[{"id":"r-1"}]})"}}},
       .requests = {{"GET", "/v1/network_acls/acl-1/rules?limit=50"}},
       .out = "[\n    {\n        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n        \"id\": \"r-1\"\n    }\n]"},

      // network-acl-rule
      {.name = "rule: detail with the port rows",
       .args = {"network-acl-rule", "acl-1", "r-1"},
       .answers = {{"GET", "/v1/network_acls/acl-1/rules/r-1", Reply{200, kRuleTCP}}},
       .requests = {{"GET", "/v1/network_acls/acl-1/rules/r-1"}},
       .out = "Getting rule r-1 of network acl acl-1" + kUnder +
              kRuleTCPDetail},
      {.name = "rule: one id",
       .args = {"network-acl-rule", "acl-1"},
       .status = 1,
       .out = failed("network acl id and rule id are required")},

      // network-acl-rule-add
      {.name = "rule-add: checked words in lower case; a minimum port of 0 is not sent",
       .args = {"network-acl-rule-add", "ssh", "acl-1", "ALLOW", "Ingress", "10.0.0.0/8", "0.0.0.0/0", "TCP",
                "--port-min", "0", "--port-max", "80", "--icmp-type", "8"},
       .answers = {{"POST", "/v1/network_acls/acl-1/rules", Reply{201, kRuleTCP}}},
       .requests = {{"POST", "/v1/network_acls/acl-1/rules",
                     R"({"action":"allow","destination":"0.0.0.0/0","direction":"ingress","name":"ssh",)"
                     R"("port_max":80,"protocol":"tcp","source":"10.0.0.0/8"})"}},
       .out = "Adding rule ssh for network acl acl-1" + kUnder +
              kRuleTCPDetail},
      {.name = "rule-add: icmp keeps type and code only; before-rule",
       .args = {"network-acl-rule-add", "ping", "acl-1", "allow", "egress", "a", "b", "icmp", "--icmp-type", "8",
                "--port-min", "22", "--before-rule", "r-9", "--json"},
       .answers = {{"POST", "/v1/network_acls/acl-1/rules", Reply{201, R"({"id":"r-5"})"}}},
       .requests = {{"POST", "/v1/network_acls/acl-1/rules",
                     R"({"action":"allow","before":{"id":"r-9"},"destination":"b","direction":"egress",)"
                     R"("name":"ping","protocol":"icmp","source":"a","type":8})"}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"r-5\"\n}"},
      {.name = "rule-add: all sends no numbers",
       .args = {"network-acl-rule-add", "any", "acl-1", "deny", "egress", "a", "b", "all", "--icmp-type", "8",
                "--icmp-code", "1", "--port-min", "22", "--port-max", "23", "--json"},
       .answers = {{"POST", "/v1/network_acls/acl-1/rules", Reply{201, R"({"id":"r-5"})"}}},
       .requests = {{"POST", "/v1/network_acls/acl-1/rules",
                     R"({"action":"deny","destination":"b","direction":"egress","name":"any","protocol":"all",)"
                     R"("source":"a"})"}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"r-5\"\n}"},
      {.name = "rule-add: the action is tested first",
       .args = {"network-acl-rule-add", "x", "acl-1", "permit", "sideways", "a", "b", "tcp"},
       .status = 1,
       .out = failed("Invalid action. valid values are allow|deny")},
      {.name = "rule-add: direction",
       .args = {"network-acl-rule-add", "x", "acl-1", "allow", "sideways", "a", "b", "tcp"},
       .status = 1,
       .out = failed("Invalid direction. valid values are ingress|egress")},
      {.name = "rule-add: protocol",
       .args = {"network-acl-rule-add", "x", "acl-1", "allow", "ingress", "a", "b", "gre"},
       .status = 1,
       .out = failed("Invalid protocol. valid values are all|icmp|tcp|udp")},
      {.name = "rule-add: six arguments",
       .args = {"network-acl-rule-add", "x", "acl-1", "allow", "ingress", "a", "b"},
       .status = 1,
       .out = failed("Missing parameters, please check help")},
      {.name = "rule-add: an API error document",
       .args = {"network-acl-rule-add", "x", "acl-1", "allow", "ingress", "a", "b", "udp"},
       .answers = {{"POST", "/v1/network_acls/acl-1/rules", Reply{400, kNotFound}}},
       .requests = {{"POST", "/v1/network_acls/acl-1/rules",
                     R"({"action":"allow","destination":"b","direction":"ingress","name":"x","protocol":"udp",)"
                     R"("source":"a"})"}},
       .status = 2,
       .out = "Adding rule x for network acl acl-1" + kUnder +
              apiError("Network ACL not found", "not_found", "t-1")},

      // network-acl-rule-update
      {.name = "rule-update: ICMP type and code go where they belong",
       .args = {"network-acl-rule-update", "acl-1", "r-1", "--icmp-type", "8", "--icmp-code", "0", "--json"},
       .answers = {{"PATCH", "/v1/network_acls/acl-1/rules/r-1", Reply{200, R"({"id":"r-1"})"}}},
       .requests = {{"PATCH", "/v1/network_acls/acl-1/rules/r-1", R"({"code":0,"type":8})"}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"r-1\"\n}"},
      {.name = "rule-update: texts in lower case, ports whatever the protocol",
       .args = {"network-acl-rule-update", "acl-1", "r-1", "--name", "web", "--direction", "EGRESS", "--action",
                "Deny", "--protocol", "ICMP", "--port-min", "0", "--source", "s", "--dest", "d", "--before-rule",
                "r-2"},
       .answers = {{"PATCH", "/v1/network_acls/acl-1/rules/r-1", Reply{200, kRuleTCP}}},
       .requests = {{"PATCH", "/v1/network_acls/acl-1/rules/r-1",
                     R"({"action":"deny","before":{"id":"r-2"},"destination":"d","direction":"egress",)"
                     R"("name":"web","port_min":0,"protocol":"icmp","source":"s"})"}},
       .out = "Updating rule r-1 of network acl acl-1" + kUnder +
              kRuleTCPDetail},
      {.name = "rule-update: json alone is a change of nothing",
       .args = {"network-acl-rule-update", "acl-1", "r-1", "--json"},
       .answers = {{"PATCH", "/v1/network_acls/acl-1/rules/r-1", Reply{200, R"({"id":"r-1"})"}}},
       .requests = {{"PATCH", "/v1/network_acls/acl-1/rules/r-1", "{}"}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"r-1\"\n}"},
      {.name = "rule-update: no option",
       .args = {"network-acl-rule-update", "acl-1", "r-1"},
       .status = 1,
       .out = failed("Please provide a field to update")},
      {.name = "rule-update: the direction is tested before the action",
       .args = {"network-acl-rule-update", "acl-1", "r-1", "--direction", "up", "--action", "maybe"},
       .status = 1,
       .out = failed("Invalid direction. valid values are ingress|egress")},
      {.name = "rule-update: action",
       .args = {"network-acl-rule-update", "acl-1", "r-1", "--action", "maybe"},
       .status = 1,
       .out = failed("Invalid action. valid values are allow|deny")},
      {.name = "rule-update: protocol",
       .args = {"network-acl-rule-update", "acl-1", "r-1", "--protocol", "gre"},
       .status = 1,
       .out = failed("Invalid protocol. valid values are all|icmp|tcp|udp")},

      // network-acl-rule-delete
      {.name = "rule-delete: forced",
       .args = {"network-acl-rule-delete", "acl-1", "r-1", "-f"},
       .answers = {{"DELETE", "/v1/network_acls/acl-1/rules/r-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/network_acls/acl-1/rules/r-1"}},
       .out = "Deleting rule r-1 from network acl acl-1" + kUnder + "OK\nRule r-1 is deleted.\n"},
      {.name = "rule-delete: declined",
       .args = {"network-acl-rule-delete", "acl-1", "r-1"},
       .input = "\n",
       .out = "This will delete rule r-1 and cannot be undone. Continue?> \nAborted.\n"},
      {.name = "rule-delete: an API error document",
       .args = {"network-acl-rule-delete", "acl-1", "r-1", "-f"},
       .answers = {{"DELETE", "/v1/network_acls/acl-1/rules/r-1", Reply{404, kNotFound}}},
       .requests = {{"DELETE", "/v1/network_acls/acl-1/rules/r-1"}},
       .status = 2,
       .out = "Deleting rule r-1 from network acl acl-1" + kUnder +
              apiError("Network ACL not found", "not_found", "t-1")},
  });
}

}  // namespace
}  // namespace strato::test
