// VPCs and address prefixes, public gateways, subnets and floating IPs: member
// order and omission on writing, reading back, and the failures of Validate.

#include <gtest/gtest.h>

#include "api/models/address_pool_prefix.h"
#include "api/models/floating_ip.h"
#include "api/models/public_gateway.h"
#include "api/models/subnet.h"
#include "api/models/vpc.h"
#include "tests/api/models/record_case_table.h"

namespace strato::api::models {
namespace {

using record_cases::readWriteValidate;
using record_cases::RecordCase;
using record_cases::RecordTable;

// ---------------------------------------------------------------------------
// VPCs and address prefixes
// ---------------------------------------------------------------------------

class VpcRecords : public RecordTable {};
// check() comes from RecordTable and runs the current RecordCase. Each TEST_P in this file is the
// same one-line driver over a different table.
TEST_P(VpcRecords, ReadWriteValidate) { check(); }

// Each row gives a case name, the type to read, the input text, a written form and a failure
// string. The written forms show members sorted by key whatever the input order, and unknown
// members are dropped. False, empty text and absent parts are left out, while created_at is
// written even when missing, as the zero time. A nullptr written form appears only where the input
// is already in written order. A failure string lists the failing members in member order, and a
// bracketed group is the composite of a nested part, kept with that part's own member names.
const RecordCase kVpcCases[] = {
    {"VpcMembersInTableOrderUnknownDropped", readWriteValidate<Vpc>,
     R"({"tags":["a"],"status":"available","resource_group":{"id":"rg"},"name":"v1","is_default":true,"id":"i",)"
     R"("href":"https://x/v1/vpcs/i","default_network_acl":{"id":"acl"},"crn":"c","created_at":"2024-01-02T03:04:05.678Z"})",
     R"({"created_at":"2024-01-02T03:04:05.678Z","crn":"c","default_network_acl":{"id":"acl"},"href":"https://x/v1/vpcs/i",)"
     R"("id":"i","is_default":true,"name":"v1","status":"available","tags":["a"]})",
     ""},
    {"VpcWithoutCreatedAtWritesZeroTime", readWriteValidate<Vpc>, R"({"is_default":false,"name":"v"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","name":"v"})", ""},
    {"VpcBadHrefAndNameHrefFirst", readWriteValidate<Vpc>, R"({"name":"1v","href":"ftp://x"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","href":"ftp://x","name":"1v"})", "[href/605,name/605]"},
    {"VpcDefaultAclFailureKeepsItsOwnName", readWriteValidate<Vpc>, R"({"default_network_acl":{"name":"a.b"}})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","default_network_acl":{"name":"a.b"}})", "[[name/605]]"},
    {"VpcStatusPending", readWriteValidate<Vpc>, R"({"status":"pending"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"pending"})", ""},
    {"VpcStatusFailedIsNotAVpcStatus", readWriteValidate<Vpc>, R"({"status":"failed"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"failed"})", "[status/606]"},
    {"VpcStatusLetterCaseCounts", readWriteValidate<Vpc>, R"({"status":"Available"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"Available"})", "[status/606]"},
    {"VpcCreatedAtNotADateTime", readWriteValidate<Vpc>, R"({"name":"a","created_at":"yesterday","crn":"c"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","name":"a"})", "", true},
    {"CreateBodyEmptyFalseNotWritten", readWriteValidate<PostVpcsParamsBody>, R"({"is_default":false})", "{}", ""},
    {"CreateBodyDefaultThenName", readWriteValidate<PostVpcsParamsBody>, R"({"name":"n","is_default":true})",
     R"({"is_default":true,"name":"n"})", ""},
    {"CreateBodyAclByIDOnly", readWriteValidate<PostVpcsParamsBody>, R"({"default_network_acl":{"id":"a1"}})", nullptr,
     ""},
    {"CreateBodyPresentEmptyAcl", readWriteValidate<PostVpcsParamsBody>, R"({"default_network_acl":{}})", nullptr, ""},
    {"CreateBodyAclAndNameFailures", readWriteValidate<PostVpcsParamsBody>,
     R"({"default_network_acl":{"crn":"c","id":"i","name":"-x"},"name":"_y","tags":["t"]})", nullptr,
     "[[name/605],name/605]"},
    {"RenameSingleLetter", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"a"})", nullptr, ""},
    {"RenameLettersDigitsDashUnderscore", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"a-B_9-"})", nullptr,
     ""},
    {"RenameLeadingDigit", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"9a"})", nullptr, "[name/605]"},
    {"RenameLeadingDash", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"-a"})", nullptr, "[name/605]"},
    {"RenameLeadingUnderscore", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"_a"})", nullptr, "[name/605]"},
    {"RenameDot", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"a.b"})", nullptr, "[name/605]"},
    {"RenameBlank", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"a b"})", nullptr, "[name/605]"},
    {"RenameTrailingLineBreak", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"ab\n"})", nullptr, "[name/605]"},
    {"RenameNonAsciiLetter", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":"\u00e9t\u00e9"})",
     "{\"name\":\"\xC3\xA9t\xC3\xA9\"}", "[name/605]"},
    {"RenameEmptyNameNotChecked", readWriteValidate<PatchVpcsIDParamsBody>, R"({"name":""})", "{}", ""},
    {"PrefixHasSubnetsFalseNotWritten", readWriteValidate<AddressPoolPrefix>,
     R"({"zone":{"name":"z1","href":"http://h/z1"},"has_subnets":false,"cidr":"10.0.0.0/16","id":"p"})",
     R"({"cidr":"10.0.0.0/16","created_at":"0001-01-01T00:00:00.000Z","id":"p","zone":{"href":"http://h/z1","name":"z1"}})",
     ""},
    {"PrefixHasSubnetsTrue", readWriteValidate<AddressPoolPrefix>,
     R"({"created_at":"2020-05-06T07:08:09.100+02:00","has_subnets":true})", nullptr, ""},
    {"PrefixChecksInOrder", readWriteValidate<AddressPoolPrefix>,
     R"({"cidr":"anything at all","href":"https:/x","name":"1","zone":{"href":"HTTP://x","name":"z.1"}})",
     R"({"cidr":"anything at all","created_at":"0001-01-01T00:00:00.000Z","href":"https:/x","name":"1","zone":{"href":"HTTP://x","name":"z.1"}})",
     "[href/605,name/605,[href/605,name/605]]"},
    {"PrefixCreateBody", readWriteValidate<PostVpcsVpcIDAddressPrefixesParamsBody>,
     R"({"zone":{"name":"9z"},"name":"p","cidr":"x"})", R"({"cidr":"x","name":"p","zone":{"name":"9z"}})",
     "[[name/605]]"},
    {"PrefixCreateBodyEmptyZone", readWriteValidate<PostVpcsVpcIDAddressPrefixesParamsBody>, R"({"zone":{}})", nullptr,
     ""},
    {"PrefixUpdateBody", readWriteValidate<PatchVpcsVpcIDAddressPrefixesIDParamsBody>,
     R"({"name":"a b","cidr":"not a cidr"})", R"({"cidr":"not a cidr","name":"a b"})", "[name/605]"},
};
// The rename rows pin the name rule '^[A-Za-z][-A-Za-z0-9_]*$': an ASCII letter first, then
// letters, digits, dashes or underscores. A leading digit, dash or underscore fails, and so do a
// dot, a blank, a trailing line break or accented letters; the accented input escapes are written
// back as raw UTF-8 bytes. An empty name is neither checked nor written. The VPC status table
// allows only available and pending, with letter case counting, so failed and Available both fail.
INSTANTIATE_TEST_SUITE_P(Vpcs, VpcRecords, ::testing::ValuesIn(kVpcCases), record_cases::caseName);

// The URL pattern, on the href of a zone link.
class HrefRecords : public RecordTable {};
TEST_P(HrefRecords, ReadWriteValidate) { check(); }

const RecordCase kHrefCases[] = {
    {"SchemeAndSlashesAlone", readWriteValidate<AddressPoolPrefixZone>, R"({"href":"http://"})", nullptr, ""},
    {"HttpsHostPathQueryFragment", readWriteValidate<AddressPoolPrefixZone>,
     R"({"href":"https://h:8/a/b?q=1&r#frag#more"})", R"({"href":"https://h:8/a/b?q=1\u0026r#frag#more"})", ""},
    {"OtherScheme", readWriteValidate<AddressPoolPrefixZone>, R"({"href":"ftp://h/a"})", nullptr, "[href/605]"},
    {"SchemeInCapitals", readWriteValidate<AddressPoolPrefixZone>, R"({"href":"HTTPS://h/a"})", nullptr, "[href/605]"},
    {"NoScheme", readWriteValidate<AddressPoolPrefixZone>, R"({"href":"h/a"})", nullptr, "[href/605]"},
    {"SingleSlash", readWriteValidate<AddressPoolPrefixZone>, R"({"href":"http:/h"})", nullptr, "[href/605]"},
    {"FragmentWithLineBreak", readWriteValidate<AddressPoolPrefixZone>, R"({"href":"http://h/#f\n"})", nullptr,
     "[href/605]"},
};
INSTANTIATE_TEST_SUITE_P(Hrefs, HrefRecords, ::testing::ValuesIn(kHrefCases), record_cases::caseName);

// ---------------------------------------------------------------------------
// Public gateways
// ---------------------------------------------------------------------------

class PublicGatewayRecords : public RecordTable {};
TEST_P(PublicGatewayRecords, ReadWriteValidate) { check(); }

// The unknown extra member is dropped, and a present empty status is neither written nor checked.
// Gateway status allows failed, unlike VPC status, but letter case still counts. The nested
// floating_ip, resource_group, vpc and zone each report their own failures as a group, in member
// order. In create bodies, floating_ip is written before name by key order, and empty identity
// parts or a vpc id of any text pass.
const RecordCase kPublicGatewayCases[] = {
    {"GatewayMembersInTableOrder", readWriteValidate<PublicGateway>,
     R"({"zone":{"name":"z"},"vpc":{"id":"v"},"tags":["t"],"status":"failed","resource_group":{"id":"r"},"name":"g",)"
     R"("id":"i","href":"http://h/g","floating_ip":{"name":"f","id":"fi","href":"http://h/f","crn":"fc","address":"1.2.3.4"},)"
     R"("crn":"c","created_at":"2019-01-01T00:00:00Z","extra":{"a":1}})",
     R"({"created_at":"2019-01-01T00:00:00.000Z","crn":"c","floating_ip":{"address":"1.2.3.4","crn":"fc","href":"http://h/f",)"
     R"("id":"fi","name":"f"},"href":"http://h/g","id":"i","name":"g","resource_group":{"id":"r"},"status":"failed",)"
     R"("tags":["t"],"vpc":{"id":"v"},"zone":{"name":"z"}})",
     ""},
    {"GatewayWithoutCreatedAt", readWriteValidate<PublicGateway>, R"({"status":""})",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"GatewayStatusCapitalised", readWriteValidate<PublicGateway>, R"({"status":"Pending"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"Pending"})", "[status/606]"},
    {"GatewayHrefNameStatusInOrder", readWriteValidate<PublicGateway>,
     R"({"status":"deleting","name":"g.1","href":"mailto:x"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","href":"mailto:x","name":"g.1","status":"deleting"})",
     "[href/605,name/605,status/606]"},
    {"GatewayEveryNestedCheck", readWriteValidate<PublicGateway>,
     R"({"floating_ip":{"href":"x"},"resource_group":{"name":"1"},"vpc":{"href":"y"},"zone":{"name":"2"}})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","floating_ip":{"href":"x"},"resource_group":{"name":"1"},"vpc":{"href":"y"},"zone":{"name":"2"}})",
     "[[href/605],[name/605],[href/605],[name/605]]"},
    {"CreateBodyNameVpcZone", readWriteValidate<PostPublicGatewaysParamsBody>,
     R"({"zone":{"name":"z"},"vpc":{"id":"v"},"name":"g"})", R"({"name":"g","vpc":{"id":"v"},"zone":{"name":"z"}})",
     ""},
    {"CreateBodyFloatingIPFirst", readWriteValidate<PostPublicGatewaysParamsBody>,
     R"({"name":"g","floating_ip":{"address":"1.1.1.1"}})", R"({"floating_ip":{"address":"1.1.1.1"},"name":"g"})", ""},
    {"CreateBodyEmptyIdentityParts", readWriteValidate<PostPublicGatewaysParamsBody>,
     R"({"resource_group":{},"vpc":{"id":"not a uuid"}})", nullptr, ""},
    {"CreateBodyZoneFailureKeepsItsName", readWriteValidate<PostPublicGatewaysParamsBody>, R"({"zone":{"name":"1z"}})",
     nullptr, "[[name/605]]"},
    {"CreateBodyFloatingIPNameAndOwnName", readWriteValidate<PostPublicGatewaysParamsBody>,
     R"({"floating_ip":{"address":"a","crn":"c","name":"f f","tags":["x",""]},"name":"9"})", nullptr,
     "[[name/605],name/605]"},
    {"RenameBody", readWriteValidate<PatchPublicGatewaysIDParamsBody>, R"({"name":"g-1"})", nullptr, ""},
};
INSTANTIATE_TEST_SUITE_P(PublicGateways, PublicGatewayRecords, ::testing::ValuesIn(kPublicGatewayCases),
                         record_cases::caseName);

// ---------------------------------------------------------------------------
// Subnets
// ---------------------------------------------------------------------------

class SubnetRecords : public RecordTable {};
TEST_P(SubnetRecords, ReadWriteValidate) { check(); }

// A created_at with nine fraction digits is written with three, so .789123456 becomes .789. The
// address counts have no range check: zero is omitted and negatives such as -1 and -9 are written
// back. ipv4_cidr_block takes any text. ip_version and generation are checked with letter case
// counting, and an empty generation is neither checked nor written. The full-order case shows
// every own and nested check listed in member order, from generation to zone.
const RecordCase kSubnetCases[] = {
    {"SubnetMembersInTableOrder", readWriteValidate<Subnet>,
     R"({"zone":{"name":"z"},"vpc":{"id":"v"},"total_ipv4_address_count":256,"tags":["t"],"status":"available",)"
     R"("resource_group":{"id":"r"},"public_gateway":{"id":"g"},"network_acl":{"id":"a"},"name":"s",)"
     R"("ipv6_cidr_block":"::/64","ipv4_cidr_block":"10.0.0.0/24","ip_version":"ipv4","id":"i","href":"http://h/s",)"
     R"("generation":"gc","crn":"c","created_at":"2021-02-03T04:05:06.789123456Z","available_ipv4_address_count":250})",
     R"({"available_ipv4_address_count":250,"created_at":"2021-02-03T04:05:06.789Z","crn":"c","generation":"gc",)"
     R"("href":"http://h/s","id":"i","ip_version":"ipv4","ipv4_cidr_block":"10.0.0.0/24","ipv6_cidr_block":"::/64",)"
     R"("name":"s","network_acl":{"id":"a"},"public_gateway":{"id":"g"},"resource_group":{"id":"r"},"status":"available",)"
     R"("tags":["t"],"total_ipv4_address_count":256,"vpc":{"id":"v"},"zone":{"name":"z"}})",
     ""},
    {"SubnetFullSubnetCountZeroNotWritten", readWriteValidate<Subnet>, R"({"available_ipv4_address_count":0})",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"SubnetNegativeCountsAndAnyCidr", readWriteValidate<Subnet>,
     R"({"available_ipv4_address_count":-1,"ipv4_cidr_block":"?","total_ipv4_address_count":-9})",
     R"({"available_ipv4_address_count":-1,"created_at":"0001-01-01T00:00:00.000Z","ipv4_cidr_block":"?","total_ipv4_address_count":-9})",
     ""},
    {"SubnetIPVersionBoth", readWriteValidate<Subnet>, R"({"ip_version":"both"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","ip_version":"both"})", ""},
    {"SubnetIPVersionInCapitals", readWriteValidate<Subnet>, R"({"ip_version":"IPV4"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","ip_version":"IPV4"})", "[ip_version/606]"},
    {"SubnetGenerationInCapitals", readWriteValidate<Subnet>, R"({"generation":"GT"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","generation":"GT"})", "[generation/606]"},
    {"SubnetEmptyGenerationNotChecked", readWriteValidate<Subnet>, R"({"generation":""})",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"SubnetStatusThenZone", readWriteValidate<Subnet>, R"({"zone":{"name":"z z"},"status":"ready"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"ready","zone":{"name":"z z"}})", "[status/606,[name/605]]"},
    {"SubnetEveryCheckInMemberOrder", readWriteValidate<Subnet>,
     R"({"generation":"gx","href":"h","ip_version":"v4","name":"1","network_acl":{"name":"2"},"public_gateway":{"href":"p"},)"
     R"("resource_group":{"name":"3"},"status":"s","vpc":{"href":"v"},"zone":{"name":"4"}})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","generation":"gx","href":"h","ip_version":"v4","name":"1",)"
     R"("network_acl":{"name":"2"},"public_gateway":{"href":"p"},"resource_group":{"name":"3"},"status":"s",)"
     R"("vpc":{"href":"v"},"zone":{"name":"4"}})",
     "[generation/606,href/605,ip_version/606,name/605,[name/605],[href/605],[name/605],status/606,[href/605],[name/"
     "605]]"},
    {"SubnetCountNotAnInteger", readWriteValidate<Subnet>,
     R"({"name":"before","total_ipv4_address_count":"256","crn":"after"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","crn":"after","name":"before"})", "", true},
    {"CreateBodyZeroCountEmptyVersionNotWritten", readWriteValidate<PostSubnetsParamsBody>,
     R"({"total_ipv4_address_count":0,"ip_version":"","name":"s"})", R"({"name":"s"})", ""},
    {"CreateBodyMembersInTableOrder", readWriteValidate<PostSubnetsParamsBody>,
     R"({"zone":{"name":"z"},"vpc":{"crn":"c","id":"v","name":"n"},"total_ipv4_address_count":8,"tags":["t"],)"
     R"("resource_group":{"id":"r"},"public_gateway":{"id":"g"},"network_acl":{"id":"a"},"name":"s",)"
     R"("ipv4_cidr_block":"10.0.0.0/29","ip_version":"ipv6","generation":"gt"})",
     R"({"generation":"gt","ip_version":"ipv6","ipv4_cidr_block":"10.0.0.0/29","name":"s","network_acl":{"id":"a"},)"
     R"("public_gateway":{"id":"g"},"resource_group":{"id":"r"},"tags":["t"],"total_ipv4_address_count":8,)"
     R"("vpc":{"crn":"c","id":"v","name":"n"},"zone":{"name":"z"}})",
     ""},
    {"CreateBodyEmptyPartsWrittenAndPass", readWriteValidate<PostSubnetsParamsBody>,
     R"({"network_acl":{},"public_gateway":{},"resource_group":{},"vpc":{},"zone":{}})", nullptr, ""},
    {"CreateBodyChecksInOrder", readWriteValidate<PostSubnetsParamsBody>,
     R"({"generation":"GC","ip_version":"IPv4","name":"-","network_acl":{"name":"."},"public_gateway":{"id":"?"},)"
     R"("resource_group":{"id":"?"},"vpc":{"name":"1"},"zone":{"name":"_"}})",
     nullptr, "[generation/606,ip_version/606,name/605,[name/605],[name/605],[name/605]]"},
    {"UpdateBodyParts", readWriteValidate<PatchSubnetsIDParamsBody>,
     R"({"public_gateway":{"name":"g","id":"i","href":"http://h/g","crn":"c"},"network_acl":{"href":"x"},"name":"s"})",
     R"({"name":"s","network_acl":{"href":"x"},"public_gateway":{"crn":"c","href":"http://h/g","id":"i","name":"g"}})",
     "[[href/605]]"},
    {"UpdateBodyNameAndGateway", readWriteValidate<PatchSubnetsIDParamsBody>,
     R"({"name":"1","public_gateway":{"href":"ftp://g","name":"g 1"}})", nullptr, "[name/605,[href/605,name/605]]"},
};
// In subnet create bodies a zero count and an empty ip_version are left out, while empty nested
// parts are written as {} and pass. Update bodies check their own name first, then the
// public_gateway group with its href before its name.
INSTANTIATE_TEST_SUITE_P(Subnets, SubnetRecords, ::testing::ValuesIn(kSubnetCases), record_cases::caseName);

// ---------------------------------------------------------------------------
// Floating IPs
// ---------------------------------------------------------------------------

class FloatingIPRecords : public RecordTable {};
TEST_P(FloatingIPRecords, ReadWriteValidate) { check(); }

// A created_at of .5 at -03:30 is written as .500 with its offset kept. A null target is not
// written, address takes any text, and an empty primary_ipv4_address is dropped from a target.
// Floating IP status is checked with letter case. The tags member must be a list and id must be
// text; each row ending in true holds one of these wrong kinds.
const RecordCase kFloatingIPCases[] = {
    {"FloatingIPMembersInTableOrder", readWriteValidate<FloatingIP>,
     R"({"zone":{"name":"z","href":"http://h/z"},"target":{"primary_ipv4_address":"10.0.0.4","name":"nic","id":"n",)"
     R"("href":"http://h/n","crn":"nc"},"tags":["t"],"status":"available","resource_group":{"id":"r"},"name":"f",)"
     R"("id":"i","href":"http://h/f","crn":"c","created_at":"2018-06-07T08:09:10.5-03:30","address":"169.1.2.3"})",
     R"({"address":"169.1.2.3","created_at":"2018-06-07T08:09:10.500-03:30","crn":"c","href":"http://h/f","id":"i",)"
     R"("name":"f","resource_group":{"id":"r"},"status":"available","tags":["t"],"target":{"crn":"nc",)"
     R"("href":"http://h/n","id":"n","name":"nic","primary_ipv4_address":"10.0.0.4"},"zone":{"href":"http://h/z","name":"z"}})",
     ""},
    {"FloatingIPWithoutTarget", readWriteValidate<FloatingIP>, R"({"address":"any text","target":null})",
     R"({"address":"any text","created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"TargetWithoutPrimaryAddress", readWriteValidate<FloatingIPTarget>, R"({"id":"n","primary_ipv4_address":""})",
     R"({"id":"n"})", ""},
    {"FloatingIPStatusInCapitals", readWriteValidate<FloatingIP>, R"({"status":"AVAILABLE"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"AVAILABLE"})", "[status/606]"},
    {"FloatingIPNameThenTargetHref", readWriteValidate<FloatingIP>, R"({"target":{"href":"x"},"name":"1f"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","name":"1f","target":{"href":"x"}})", "[name/605,[href/605]]"},
    {"FloatingIPEveryCheckInMemberOrder", readWriteValidate<FloatingIP>,
     R"({"href":"h","name":"-","resource_group":{"href":"r"},"status":"s","tags":["-"],"target":{"name":"."},"zone":{"href":"z"}})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","href":"h","name":"-","resource_group":{"href":"r"},"status":"s",)"
     R"("tags":["-"],"target":{"name":"."},"zone":{"href":"z"}})",
     "[href/605,name/605,[href/605],status/606,[name/605],[href/605]]"},
    {"FloatingIPTagsNotAList", readWriteValidate<FloatingIP>, R"({"tags":"a"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", "", true},
    {"FloatingIPIDNotAText", readWriteValidate<FloatingIP>, R"({"address":"a","id":7,"name":"n"})",
     R"({"address":"a","created_at":"0001-01-01T00:00:00.000Z"})", "", true},
    {"CreateBodyMembersInTableOrder", readWriteValidate<PostFloatingIpsParamsBody>,
     R"({"zone":{"name":"z"},"target":{"name":"n","id":"i","crn":"c"},"tags":["t"],"resource_group":{"id":"r"},"name":"f"})",
     R"({"name":"f","resource_group":{"id":"r"},"tags":["t"],"target":{"crn":"c","id":"i","name":"n"},"zone":{"name":"z"}})",
     ""},
    {"CreateBodyZoneFailureKeepsItsName", readWriteValidate<PostFloatingIpsParamsBody>, R"({"zone":{"name":"z.1"}})",
     nullptr, "[[name/605]]"},
    {"CreateBodyChecksInOrder", readWriteValidate<PostFloatingIpsParamsBody>,
     R"({"name":"1","resource_group":{"id":"?"},"target":{"name":"2"},"zone":{"name":"3"}})", nullptr,
     "[name/605,[name/605],[name/605]]"},
    {"UpdateBodyEmptyTargetWrittenAndPasses", readWriteValidate<PatchFloatingIpsIDParamsBody>,
     R"({"target":{"id":""}})", R"({"target":{}})", ""},
    {"UpdateBodyFailsOnlyOnName", readWriteValidate<PatchFloatingIpsIDParamsBody>,
     R"({"name":"9","target":{"id":"whatever"}})", nullptr, "[name/605]"},
    {"UpdateBodyTargetKeepsOnlyID", readWriteValidate<PatchFloatingIpsIDParamsBody>,
     R"({"target":{"id":"i","name":"9","crn":"c"}})", R"({"target":{"id":"i"}})", ""},
};
// Update bodies keep only target.id. Other target members are dropped on writing, and an empty id
// still writes an empty target that passes. Only the top-level name is checked.
INSTANTIATE_TEST_SUITE_P(FloatingIPs, FloatingIPRecords, ::testing::ValuesIn(kFloatingIPCases), record_cases::caseName);

// ---------------------------------------------------------------------------
// What the tables do not show: messages, allowed values, the byte form.
// ---------------------------------------------------------------------------

TEST(NetworkRecordFailures, GenerationFailureIsNamedAtTheRecordLevel) {
  Subnet s;
  s.Generation = "gx";
  // Only Generation is set. Every other member is empty and raises nothing, so the composite holds
  // exactly one failure.
  Error e = s.Validate();
  // errorAs yields null when the error is not of the requested type, hence the ASSERT_NE before
  // each dereference.
  const auto* c = errorAs<CompositeValidationError>(e);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->failures().size(), 1u);
  const auto* f = errorAs<ValidationFailure>(c->failures()[0]);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->name(), "generation");
  EXPECT_EQ(f->location(), "body");
  // The message and allowedValues both keep the table order, gt before gc.
  EXPECT_EQ(f->message(), "generation in body should be one of [gt gc]");
  ASSERT_EQ(f->allowedValues().size(), 2u);
  EXPECT_EQ(f->allowedValues()[0].text(), "gt");
  EXPECT_EQ(f->allowedValues()[1].text(), "gc");
}

TEST(NetworkRecordFailures, EnumerationCarriesValueAndTableOrder) {
  // Each entry pairs a Validate result with the value the failure must carry and its full message.
  struct Want {
    Error error;
    const char* value;
    const char* message;
  };
  Vpc vpc;
  vpc.Status = "failed";
  PublicGateway gateway;
  gateway.Status = "Failed";
  Subnet subnet;
  subnet.IPVersion = "ipv5";
  FloatingIP ip;
  ip.Status = "gone";
  // The allowed lists differ per type and keep their table order. A VPC does not allow failed
  // while a gateway does, and the floating IP lists pending before available. Failed fails for its
  // capital letter alone.
  const Want wants[] = {
      {vpc.Validate(), "failed", "status in body should be one of [available pending]"},
      {gateway.Validate(), "Failed", "status in body should be one of [available failed pending]"},
      {subnet.Validate(), "ipv5", "ip_version in body should be one of [ipv4 ipv6 both]"},
      {ip.Validate(), "gone", "status in body should be one of [pending available]"},
  };
  for (const auto& w : wants) {
    // Each Validate here returns a composite even for a single failure. The loop digs out that one
    // ValidationFailure and checks its code, carried value and message.
    const auto* c = errorAs<CompositeValidationError>(w.error);
    ASSERT_NE(c, nullptr) << w.message;
    ASSERT_EQ(c->failures().size(), 1u);
    const auto* f = errorAs<ValidationFailure>(c->failures()[0]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->code(), ValidationFailure::EnumCode);
    EXPECT_EQ(f->value().text(), w.value);
    EXPECT_EQ(f->message(), w.message);
  }
}

TEST(NetworkRecordFailures, NestedCompositeTextSitsOnItsOwnLines) {
  Vpc vpc;
  vpc.Name = "1";
  // emplace creates the default ACL in place so its name can be set, and that nested part then
  // contributes its own composite.
  vpc.DefaultNetworkACL.emplace().Name = "2";
  // Each composite begins with its heading on a line of its own, and the nested list follows with
  // no indentation. The two identical name messages therefore read the same, one from each level.
  EXPECT_EQ(errorText(vpc.Validate()),
            "validation failure list:\n"
            "validation failure list:\n"
            "name in body should match '^[A-Za-z][-A-Za-z0-9_]*$'\n"
            "name in body should match '^[A-Za-z][-A-Za-z0-9_]*$'");
}

TEST(NetworkRecordBytes, UnmarshalReplacesWholeOrNothing) {
  Vpc vpc;
  // Every kind of member is filled first, so any partial change from a failed read below would
  // show in the comparison.
  ASSERT_FALSE(vpc.UnmarshalBinary(
      R"({"created_at":"2024-01-01T00:00:00Z","name":"v","tags":["a"],"default_network_acl":{"id":"d"},"is_default":true})"));
  const Vpc filled = vpc;

  // Each failed read below must return an error and leave the record equal to filled. The inputs
  // are cut-off text, a second value after the object, empty input, and a member of the wrong
  // kind.
  EXPECT_TRUE(vpc.UnmarshalBinary(R"({"name":)"));
  EXPECT_EQ(vpc, filled);
  EXPECT_TRUE(vpc.UnmarshalBinary(R"({"name":"w"} {})"));
  EXPECT_EQ(vpc, filled);
  EXPECT_TRUE(vpc.UnmarshalBinary(""));
  EXPECT_EQ(vpc, filled);
  // A wrong kind fails the whole read: nothing of it reaches the record.
  EXPECT_TRUE(vpc.UnmarshalBinary(R"({"name":"w","is_default":"yes"})"));
  EXPECT_EQ(vpc, filled);

  // A successful read of an empty object resets the record to its default, and the default still
  // writes created_at as the zero time.
  ASSERT_FALSE(vpc.UnmarshalBinary("{}"));
  EXPECT_EQ(vpc, Vpc{});
  EXPECT_EQ(vpc.MarshalBinary(), R"({"created_at":"0001-01-01T00:00:00.000Z"})");
}

TEST(NetworkRecordBytes, UnmarshalOfOneMemberEmptiesTheRest) {
  Subnet subnet;
  subnet.Name = "old";
  subnet.TotalIPV4AddressCount = 8;
  subnet.Zone.emplace().Name = "z";
  // Reading replaces the whole record. Name takes the new value, while TotalIPV4AddressCount and
  // Zone, absent from the input, return to empty.
  ASSERT_FALSE(subnet.UnmarshalBinary(R"({"name":"new"})"));
  Subnet want;
  want.Name = "new";
  EXPECT_EQ(subnet, want);

  FloatingIP ip;
  ip.Name = "keep";
  // A tag that is an object fails the read, so the old Name survives. The next successful read
  // then clears it.
  EXPECT_TRUE(ip.UnmarshalBinary(R"({"tags":[{}]})"));
  EXPECT_EQ(ip.Name, "keep");
  ASSERT_FALSE(ip.UnmarshalBinary(R"({"address":"1.2.3.4"})"));
  EXPECT_EQ(ip.Name, "");
  EXPECT_EQ(ip.Address, "1.2.3.4");
}

TEST(NetworkRecordBytes, MarshalIsCompactJSON) {
  PostPublicGatewaysParamsBody body;
  body.Name = "g<1>";
  body.Vpc.emplace().ID = "v";
  body.Zone.emplace().Name = "z";
  EXPECT_EQ(body.MarshalBinary(), R"({"name":"g\u003c1\u003e","vpc":{"id":"v"},"zone":{"name":"z"}})");
  // The indented form uses four spaces per level and ': ' after each key, and ends at the closing
  // brace without a line break. That is why the envelope round trip appends one before comparing
  // with a fixture.
  EXPECT_EQ(toJSON(body, "    "),
            "{\n    \"name\": \"g\\u003c1\\u003e\",\n    \"vpc\": {\n        \"id\": \"v\"\n    },\n"
            "    \"zone\": {\n        \"name\": \"z\"\n    }\n}");
}

}  // namespace
}  // namespace strato::api::models
