// Security groups with their rules and member interfaces, and network ACLs
// with their rules: member order and omission, reading back, Validate, and
// the checks of the named lists, which the records themselves never run.

#include <gtest/gtest.h>

#include "api/models/network_acl.h"
#include "api/models/security_group.h"
#include "tests/api/models/record_case_table.h"

namespace strato::api::models {
namespace {

using record_cases::describeFailure;
using record_cases::readWriteValidate;
using record_cases::RecordCase;
using record_cases::RecordTable;

// ---------------------------------------------------------------------------
// Security groups
// ---------------------------------------------------------------------------

class SecurityGroupRecords : public RecordTable {};
// One test per case of the table below: check() runs the case's function on the input into a fresh
// record, then compares whether the read failed, the written text (the input itself when the case
// gives nullptr) and the failure summary. In a summary, a member record's own failures form one
// bracketed entry at that member's place, and members come in alphabetical order.
// GroupChecksInOrder, for example, gives href, name, then resource_group's [href], then vpc's
// [name].
TEST_P(SecurityGroupRecords, ReadWriteValidate) { check(); }

// Written text lists members in alphabetical key order whatever the input order, which is why
// every expected text is sorted. Unknown keys such as owner are dropped, and a null list entry
// stays null. Empty or null lists are left out, while an empty nested object is kept as {}. A
// group writes created_at in every case: the zero time when absent, otherwise cut to milliseconds,
// so 59.999999 becomes 59.999 and is not rounded up. A port given as text fails the read, yet
// port_max from the same input is still written.
const RecordCase kSecurityGroupCases[] = {
    {"GroupMembersInTableOrder", readWriteValidate<SecurityGroup>,
     R"({"vpc":{"id":"v"},"tags":["t"],"rules":[{"direction":"ingress","id":"r1"},null],"resource_group":{"id":"g"},)"
     R"("network_interfaces":[{"primary_ipv4_address":"10.0.0.5","name":"eth0","id":"n","href":"http://h/n","crn":"c"}],)"
     R"("name":"sg","id":"i","href":"http://h/sg","crn":"c","created_at":"2022-12-31T23:59:59.999999Z","owner":"x"})",
     R"({"created_at":"2022-12-31T23:59:59.999Z","crn":"c","href":"http://h/sg","id":"i","name":"sg",)"
     R"("network_interfaces":[{"crn":"c","href":"http://h/n","id":"n","name":"eth0","primary_ipv4_address":"10.0.0.5"}],)"
     R"("resource_group":{"id":"g"},"rules":[{"direction":"ingress","id":"r1"},null],"tags":["t"],"vpc":{"id":"v"}})",
     ""},
    {"GroupWithoutCreatedAtEmptyResourceGroup", readWriteValidate<SecurityGroup>,
     R"({"resource_group":{},"rules":[],"network_interfaces":null})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","resource_group":{}})", ""},
    {"GroupDoesNotCheckItsLists", readWriteValidate<SecurityGroup>,
     R"({"rules":[{"direction":"sideways"}],"network_interfaces":[{"name":"1"}]})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","network_interfaces":[{"name":"1"}],"rules":[{"direction":"sideways"}]})",
     ""},
    {"GroupChecksInOrder", readWriteValidate<SecurityGroup>,
     R"({"vpc":{"name":"4"},"resource_group":{"href":"3"},"name":"2","href":"1"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","href":"1","name":"2","resource_group":{"href":"3"},"vpc":{"name":"4"}})",
     "[href/605,name/605,[href/605],[name/605]]"},
    {"RuleMembersInTableOrder", readWriteValidate<SecurityGroupRule>,
     R"({"type":8,"remote":{"name":"other","id":"o","href":"http://h/o","crn":"c","cidr_block":"10.0.0.0/8","address":"1.1.1.1"},)"
     R"("protocol":"icmp","port_min":1,"port_max":2,"ip_version":"ipv6","id":"r","direction":"egress","code":0})",
     R"({"code":0,"direction":"egress","id":"r","ip_version":"ipv6","port_max":2,"port_min":1,"protocol":"icmp",)"
     R"("remote":{"address":"1.1.1.1","cidr_block":"10.0.0.0/8","crn":"c","href":"http://h/o","id":"o","name":"other"},"type":8})",
     ""},
    {"RuleDirectionThenRemote", readWriteValidate<SecurityGroupRule>,
     R"({"remote":{"href":"not a url"},"direction":"in"})", R"({"direction":"in","remote":{"href":"not a url"}})",
     "[direction/606,[href/605]]"},
    {"RuleEveryCheckInOrder", readWriteValidate<SecurityGroupRule>,
     R"({"direction":"Ingress","ip_version":"IPV4","protocol":"TCP","remote":{"name":"9"}})", nullptr,
     "[direction/606,ip_version/606,protocol/606,[name/605]]"},
    {"RulePresentEmptyProtocolWrittenAndFails", readWriteValidate<SecurityGroupRule>, R"({"protocol":""})", nullptr,
     "[protocol/606]"},
    {"RuleNullProtocolIsAbsent", readWriteValidate<SecurityGroupRule>, R"({"protocol":null,"port_min":null})", "{}",
     ""},
    {"RuleProtocolAll", readWriteValidate<SecurityGroupRule>, R"({"protocol":"all"})", nullptr, ""},
    {"RulePortNotAnInteger", readWriteValidate<SecurityGroupRule>, R"({"port_min":"22","port_max":22})",
     R"({"port_max":22})", "", true},
    {"TemplatePresentZerosWritten", readWriteValidate<SecurityGroupRuleTemplate>,
     R"({"type":0,"port_min":0,"port_max":0,"code":0})", R"({"code":0,"port_max":0,"port_min":0,"type":0})", ""},
    {"TemplateAbsentNumbersNotWritten", readWriteValidate<SecurityGroupRuleTemplate>,
     R"({"direction":"ingress","ip_version":"ipv4","protocol":"udp"})", nullptr, ""},
    {"TemplateDropsIDAndRemoteName", readWriteValidate<SecurityGroupRuleTemplate>,
     R"({"id":"r","remote":{"name":"9 9","id":"o","cidr_block":"c","address":"a","crn":"k","href":"http://h"}})",
     R"({"remote":{"address":"a","cidr_block":"c","crn":"k","href":"http://h","id":"o"}})", ""},
    {"TemplateChecksInOrder", readWriteValidate<SecurityGroupRuleTemplate>,
     R"({"remote":{"href":"ftp://x"},"protocol":"","ip_version":"v4","direction":"out"})",
     R"({"direction":"out","ip_version":"v4","protocol":"","remote":{"href":"ftp://x"}})",
     "[direction/606,ip_version/606,protocol/606,[href/605]]"},
    {"CreateBodyNameHasNoRule", readWriteValidate<PostSecurityGroupsParamsBody>, R"({"name":"9 not a name"})", nullptr,
     ""},
    {"CreateBodyMembersInTableOrder", readWriteValidate<PostSecurityGroupsParamsBody>,
     R"({"vpc":{"name":"v","id":"i","crn":"c"},"tags":["a","b"],"rules":[{"protocol":"tcp","port_min":22,"port_max":22}],)"
     R"("resource_group":{"id":"r"},"name":"sg"})",
     R"({"name":"sg","resource_group":{"id":"r"},"rules":[{"port_max":22,"port_min":22,"protocol":"tcp"}],"tags":["a","b"],)"
     R"("vpc":{"crn":"c","id":"i","name":"v"}})",
     ""},
    {"CreateBodyDoesNotCheckItsRules", readWriteValidate<PostSecurityGroupsParamsBody>,
     R"({"resource_group":{"id":"?"},"rules":[{"protocol":""}]})", nullptr, ""},
    {"CreateBodyVpcName", readWriteValidate<PostSecurityGroupsParamsBody>, R"({"vpc":{"name":"_v"}})", nullptr,
     "[[name/605]]"},
    {"RenameBodyName", readWriteValidate<PatchSecurityGroupsIDParamsBody>, R"({"name":"9 not a name"})", nullptr,
     "[name/605]"},
    {"RulesListFailsAtTheBadRule", readWriteValidate<SecurityGroupRules>,
     R"([{"direction":"ingress"},{"direction":"sideways"}])", nullptr, "[direction/606]"},
    {"RulesListStopsAtFirstFailureSkippingNull", readWriteValidate<SecurityGroupRules>,
     R"([null,{"protocol":"x"},{"direction":"y"}])", nullptr, "[protocol/606]"},
    {"InterfacesListChecksEachInterface", readWriteValidate<SecurityGroupNetworkInterfaces>,
     R"([{"name":"a"},{"href":"h","name":"1"}])", nullptr, "[href/605,name/605]"},
    {"TemplateListOfCreateBody", readWriteValidate<PostSecurityGroupsParamsBodyRules>, R"([{},{"remote":{"href":"x"}}])",
     nullptr, "[[href/605]]"},
    {"EmptyListPasses", readWriteValidate<SecurityGroupRules>, "[]", nullptr, ""},
};
// Rules and templates check direction, ip_version, protocol and then the remote, in that order.
// Protocol all passes, an empty protocol is present and fails, and a null one is absent. Templates
// write present zeros for type, code and ports but omit absent numbers, and they drop id and the
// remote's name. The create body's name has no check, though the rename body's has. Case names
// become test names through caseName, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(SecurityGroups, SecurityGroupRecords, ::testing::ValuesIn(kSecurityGroupCases),
                         record_cases::caseName);

// ---------------------------------------------------------------------------
// Network ACLs
// ---------------------------------------------------------------------------

class NetworkACLRecords : public RecordTable {};
// The same read, write and Validate check as the security group table, applied to network ACL
// records and their request bodies.
TEST_P(NetworkACLRecords, ReadWriteValidate) { check(); }

// NetworkACL has no vpc member, so a vpc in the input is dropped. Each rule, whether in an ACL or
// in a list, writes its own created_at: zero when absent, and with milliseconds added while
// keeping a given offset such as +01:00. NetworkACLRule does not check protocol and leaves an
// empty one out, unlike SecurityGroupRule. The add and change bodies drop ip_version, the new-rule
// item also drops before, and present zeros are written. Letter case counts: Allow, DENY and
// Egress fail where allow, deny and egress pass.
const RecordCase kNetworkACLCases[] = {
    {"ACLMembersInTableOrder", readWriteValidate<NetworkACL>,
     R"({"tags":["t"],"subnets":[{"name":"s","id":"si"},null],"rules":[{"name":"r","action":"deny"}],"resource_group":{"id":"g"},)"
     R"("name":"acl","id":"i","href":"https://h/acl","crn":"c","created_at":"2017-07-07T07:07:07.070Z","vpc":{"id":"v"}})",
     R"({"created_at":"2017-07-07T07:07:07.070Z","crn":"c","href":"https://h/acl","id":"i","name":"acl","resource_group":{"id":"g"},)"
     R"("rules":[{"action":"deny","created_at":"0001-01-01T00:00:00.000Z","name":"r"}],"subnets":[{"id":"si","name":"s"},null],)"
     R"("tags":["t"]})",
     ""},
    {"ACLDoesNotCheckItsLists", readWriteValidate<NetworkACL>,
     R"({"rules":[{"direction":"up","created_at":"2017-07-07T07:07:07Z"}],"subnets":[{"href":"x"}]})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","rules":[{"created_at":"2017-07-07T07:07:07.000Z","direction":"up"}],)"
     R"("subnets":[{"href":"x"}]})",
     ""},
    {"ACLChecksInOrder", readWriteValidate<NetworkACL>, R"({"resource_group":{"name":"3"},"name":"2","href":"1"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","href":"1","name":"2","resource_group":{"name":"3"}})",
     "[href/605,name/605,[name/605]]"},
    {"RuleMembersInTableOrder", readWriteValidate<NetworkACLRule>,
     R"({"type":3,"source":"0.0.0.0/0","protocol":"whatever","port_min":80,"port_max":8080,"name":"r","ip_version":"ipv4",)"
     R"("id":"i","href":"http://h/r","direction":"ingress","destination":"10.0.0.0/8","created_at":"2016-01-01T00:00:00+01:00",)"
     R"("code":4,"before":{"id":"b"},"action":"allow"})",
     R"({"action":"allow","before":{"id":"b"},"code":4,"created_at":"2016-01-01T00:00:00.000+01:00","destination":"10.0.0.0/8",)"
     R"("direction":"ingress","href":"http://h/r","id":"i","ip_version":"ipv4","name":"r","port_max":8080,"port_min":80,)"
     R"("protocol":"whatever","source":"0.0.0.0/0","type":3})",
     ""},
    {"RuleActionBeforeName", readWriteValidate<NetworkACLRule>,
     R"({"name":"r 1","before":{"href":"no url"},"action":"Allow"})",
     R"({"action":"Allow","before":{"href":"no url"},"created_at":"0001-01-01T00:00:00.000Z","name":"r 1"})",
     "[action/606,[href/605],name/605]"},
    {"RuleEveryCheckInOrder", readWriteValidate<NetworkACLRule>,
     R"({"action":"permit","before":{"name":"1"},"direction":"in","href":"h","ip_version":"4","name":"-"})",
     R"({"action":"permit","before":{"name":"1"},"created_at":"0001-01-01T00:00:00.000Z","direction":"in","href":"h",)"
     R"("ip_version":"4","name":"-"})",
     "[action/606,[name/605],direction/606,href/605,ip_version/606,name/605]"},
    {"RuleEmptyBeforeWrittenAndPasses", readWriteValidate<NetworkACLRule>, R"({"before":{},"protocol":""})",
     R"({"before":{},"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"AddBodyZerosWritten", readWriteValidate<PostNetworkAclsNetworkACLIDRulesParamsBody>,
     R"({"code":0,"port_max":0,"port_min":0,"type":0})", nullptr, ""},
    {"AddBodyDropsIPVersion", readWriteValidate<PostNetworkAclsNetworkACLIDRulesParamsBody>,
     R"({"ip_version":"ipv9","protocol":"anything","action":"deny"})", R"({"action":"deny","protocol":"anything"})",
     ""},
    {"AddBodyMembersInTableOrder", readWriteValidate<PostNetworkAclsNetworkACLIDRulesParamsBody>,
     R"({"type":1,"source":"s","protocol":"p","port_min":2,"port_max":3,"name":"n","direction":"egress","destination":"d",)"
     R"("code":4,"before":{"id":"b"},"action":"deny"})",
     R"({"action":"deny","before":{"id":"b"},"code":4,"destination":"d","direction":"egress","name":"n","port_max":3,)"
     R"("port_min":2,"protocol":"p","source":"s","type":1})",
     ""},
    {"AddBodyChecksInOrder", readWriteValidate<PostNetworkAclsNetworkACLIDRulesParamsBody>,
     R"({"name":"9","direction":"Egress","before":{"name":"."},"action":"DENY"})",
     R"({"action":"DENY","before":{"name":"."},"direction":"Egress","name":"9"})",
     "[action/606,[name/605],direction/606,name/605]"},
    {"ChangeBodyChecksInOrder", readWriteValidate<PatchNetworkAclsNetworkACLIDRulesIDParamsBody>,
     R"({"action":"x","before":{"href":"y"},"direction":"z","name":"1"})", nullptr,
     "[action/606,[href/605],direction/606,name/605]"},
    {"ChangeBodyDropsIPVersion", readWriteValidate<PatchNetworkAclsNetworkACLIDRulesIDParamsBody>,
     R"({"ip_version":"ipv4","port_min":0})", R"({"port_min":0})", ""},
    {"NewACLRuleDropsBefore", readWriteValidate<PostNetworkAclsParamsBodyRulesItems>,
     R"({"before":{"id":"b"},"action":"allow","ip_version":"ipv4"})", R"({"action":"allow"})", ""},
    {"NewACLRuleChecksInOrder", readWriteValidate<PostNetworkAclsParamsBodyRulesItems>,
     R"({"name":"_","direction":"both","action":"maybe","code":0})",
     R"({"action":"maybe","code":0,"direction":"both","name":"_"})", "[action/606,direction/606,name/605]"},
    {"CreateBodyMembersInTableOrder", readWriteValidate<PostNetworkAclsParamsBody>,
     R"({"tags":["t"],"source_network_acl":{"name":"src","id":"s","crn":"c"},"rules":[{"action":"allow"}],)"
     R"("resource_group":{"id":"g"},"name":"acl"})",
     R"({"name":"acl","resource_group":{"id":"g"},"rules":[{"action":"allow"}],)"
     R"("source_network_acl":{"crn":"c","id":"s","name":"src"},"tags":["t"]})",
     ""},
    {"CreateBodyNameLeadingDigit", readWriteValidate<PostNetworkAclsParamsBody>, R"({"name":"1acl"})", nullptr,
     "[name/605]"},
    {"CreateBodyDoesNotCheckItsRules", readWriteValidate<PostNetworkAclsParamsBody>,
     R"({"resource_group":{"id":"?"},"rules":[{"action":"no"}],"source_network_acl":{"name":"s s"}})", nullptr,
     "[[name/605]]"},
    {"RenameBody", readWriteValidate<PatchNetworkAclsIDParamsBody>, R"({"name":"acl.1"})", nullptr, "[name/605]"},
    {"RulesListFailsAtTheBadRule", readWriteValidate<NetworkACLRules>, R"([{"direction":"up"}])",
     R"([{"created_at":"0001-01-01T00:00:00.000Z","direction":"up"}])", "[direction/606]"},
    {"RulesListReportsOnlyTheFirstFailure", readWriteValidate<NetworkACLRules>,
     R"([{"name":"ok"},{"name":"1"},null,{"action":"2"}])",
     R"([{"created_at":"0001-01-01T00:00:00.000Z","name":"ok"},{"created_at":"0001-01-01T00:00:00.000Z","name":"1"},null,)"
     R"({"action":"2","created_at":"0001-01-01T00:00:00.000Z"}])",
     "[name/605]"},
    {"SubnetsListFailsAtFirstBadReference", readWriteValidate<NetworkACLSubnets>,
     R"([null,{"name":"s"},{"href":"x","name":"9"},{"href":"y"}])", nullptr, "[href/605,name/605]"},
    {"NewACLRulesList", readWriteValidate<PostNetworkAclsParamsBodyRules>, R"([{"direction":"ingress"},{"action":"x"}])",
     nullptr, "[action/606]"},
};
// A named list reports only its first failing element, as that element's own composite, neither
// wrapped nor indexed. RulesListReportsOnlyTheFirstFailure stops at name 1 and never reaches
// action 2 past the null entry. SubnetsListFailsAtFirstBadReference skips null, passes name s, and
// reports both failures of the third element but nothing of the fourth.
INSTANTIATE_TEST_SUITE_P(NetworkACLs, NetworkACLRecords, ::testing::ValuesIn(kNetworkACLCases), record_cases::caseName);

// The message spells out the allowed values in table order, so reordering the protocol table
// changes this text. The table summary for the same input, in TemplateChecksInOrder, shows only
// protocol/606.
TEST(SecurityRecordFailures, ProtocolTableKeepsItsOrder) {
  SecurityGroupRuleTemplate rule;
  // Assigning "" makes protocol present, as reading "protocol":"" does, so it is checked against
  // the table and fails.
  rule.Protocol = "";
  Error e = rule.Validate();
  // errorAs yields null when the error is not a composite, and the ASSERT then stops the test
  // before the dereference below.
  const auto* c = errorAs<CompositeValidationError>(e);
  ASSERT_NE(c, nullptr);
  // A default template has no remote and no other checked member set, so the empty protocol is the
  // only entry.
  ASSERT_EQ(c->failures().size(), 1u);
  EXPECT_EQ(c->failures()[0]->message(), "protocol in body should be one of [all icmp tcp udp]");
}

TEST(SecurityRecordFailures, ListReturnsTheElementCompositeUnchanged) {
  NetworkACLRules rules;
  // A null element is skipped and a default rule without action passes. "Deny" then fails on
  // letter case, so "nope" after it is never checked.
  rules.emplace_back(std::nullopt);
  rules.emplace_back(NetworkACLRule{});
  rules.emplace_back(NetworkACLRule{}).value().Action = "Deny";
  rules.emplace_back(NetworkACLRule{}).value().Action = "nope";
  // Validate hands back the failing element's composite as it is.
  Error e = rules.Validate();
  const auto* c = errorAs<CompositeValidationError>(e);
  ASSERT_NE(c, nullptr);
  // One entry only: had the list gone on to "nope", the composite would hold a second action
  // failure.
  ASSERT_EQ(c->failures().size(), 1u);
  // The element's own failure, not named by its index.
  EXPECT_EQ(errorText(e), "validation failure list:\naction in body should be one of [allow deny]");
}

// UnmarshalBinary returns a truthy error on failure and leaves the record untouched. On success it
// replaces the whole record, so members that the input lacks are reset to their defaults.
TEST(SecurityRecordBytes, UnmarshalReplacesWholeOrNothing) {
  SecurityGroup group;
  group.ID = "keep";
  // Text that is not JSON fails before any member changes.
  EXPECT_TRUE(group.UnmarshalBinary("not json"));
  EXPECT_EQ(group.ID, "keep");
  // ID was set before but is absent from this input, so the successful read clears it.
  ASSERT_FALSE(group.UnmarshalBinary(R"({"name":"only"})"));
  EXPECT_EQ(group.ID, "");
  EXPECT_EQ(group.Name, "only");

  PostNetworkAclsNetworkACLIDRulesParamsBody body;
  body.Name = "keep";
  // A truncated object fails the same way and keeps Name.
  EXPECT_TRUE(body.UnmarshalBinary(R"({"action":)"));
  EXPECT_EQ(body.Name, "keep");
  // Only action is given, so the earlier Name does not survive.
  ASSERT_FALSE(body.UnmarshalBinary(R"({"action":"deny"})"));
  EXPECT_EQ(body.Name, "");
  EXPECT_EQ(body.Action, "deny");
  // The reset Name is empty and, like the absent numbers, is not written.
  EXPECT_EQ(body.MarshalBinary(), R"({"action":"deny"})");
}

}  // namespace
}  // namespace strato::api::models
