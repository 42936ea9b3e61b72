// The list envelopes of the network and storage collections, read from
// answers with every member of their records filled and written back member
// for member, in the indented and the compact form.

#include <gtest/gtest.h>

#include <string>

#include "api/models/network_list_envelopes.h"
#include "api/models/plain_list_envelopes.h"
#include "base/json.h"
#include "tests/support/source_files.h"

namespace strato::api::models {
namespace {

// Loads a fixture from the data folder beside these tests. The parameterised test asserts that the
// text is non-empty, so an absent or unreadable file stops that case and prints the file name.
std::string fixture(const std::string& name) { return test::sourceFile("tests/api/models/data/" + name); }

// One row of the table below. The name becomes the test suffix and the printed parameter, file
// names the fixture, and run is a roundTrip instantiation bound to one envelope type and its
// item-list member.
struct EnvelopeCase {
  const char* name;
  const char* file;
  void (*run)(const std::string& text);
};

// Lets gtest print a failing parameter by its case name rather than as the raw bytes of the
// struct.
void PrintTo(const EnvelopeCase& c, std::ostream* os) { *os << c.name; }

// Reads the answer into a fresh envelope, writes it back in both forms, and
// checks the envelope and its item list: the fixtures keep every rule.
template <class Envelope, auto Items>
void roundTrip(const std::string& text) {
  Envelope envelope;
  // UnmarshalBinary returns an error value that tests false on success. ASSERT stops here so the
  // later comparisons never run against an envelope left unread.
  ASSERT_FALSE(envelope.UnmarshalBinary(text));
  // The indented writing with four spaces, plus one line break, must reproduce the fixture byte
  // for byte. Each fixture file is therefore stored in exactly that form and ends in a single
  // newline.
  EXPECT_EQ(toJSON(envelope, "    ") + "\n", text);
  auto doc = json::parse(text);
  ASSERT_TRUE(doc);
  // The compact writing is compared with the parser's own compact form of the same text, so member
  // order, escaping and number form must agree with json::write.
  EXPECT_EQ(envelope.MarshalBinary(), json::write(*doc));
  // Items is a pointer to the envelope's list member. A non-empty list shows that the fixture
  // exercises item reading and not only the paging members.
  EXPECT_FALSE((envelope.*Items).empty());
  EXPECT_FALSE(envelope.Validate());
  EXPECT_FALSE((envelope.*Items).Validate());

  // Read the ordinary way (as an answer in application/json is), the same;
  // and straight from the parser's events, as the session reads an answer.
  Envelope again;
  ASSERT_FALSE(fromJSON(again, text));
  EXPECT_EQ(again, envelope);
  Envelope straight;
  // The result of readStraight has to equal json::hasQuickReader(). In a build without the quick
  // reader it must therefore report false, and only when the reader exists is the straight-read
  // envelope compared.
  EXPECT_EQ(readStraight(straight, text), json::hasQuickReader());
  if (json::hasQuickReader()) {
    EXPECT_EQ(straight, envelope);
  }
}

class NetworkEnvelopes : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(NetworkEnvelopes, ReadAndWriteBackMemberForMember) {
  const std::string text = fixture(GetParam().file);
  ASSERT_FALSE(text.empty()) << GetParam().file;
  GetParam().run(text);
}

// Two rows share interface_floating_ips_list.json. The instance and server network-interface
// envelopes both carry FloatingIps and must read the same answer alike.
const EnvelopeCase kEnvelopeCases[] = {
    {"Vpcs", "vpcs_list.json", roundTrip<GetVpcsOKBody, &GetVpcsOKBody::Vpcs>},
    {"AddressPrefixes", "address_prefixes_list.json",
     roundTrip<GetVpcsVpcIDAddressPrefixesOKBody, &GetVpcsVpcIDAddressPrefixesOKBody::AddressPrefixes>},
    {"PublicGateways", "public_gateways_list.json",
     roundTrip<GetPublicGatewaysOKBody, &GetPublicGatewaysOKBody::PublicGateways>},
    {"Subnets", "subnets_list.json", roundTrip<GetSubnetsOKBody, &GetSubnetsOKBody::Subnets>},
    {"FloatingIps", "floating_ips_list.json", roundTrip<GetFloatingIpsOKBody, &GetFloatingIpsOKBody::FloatingIps>},
    {"InstanceInterfaceFloatingIps", "interface_floating_ips_list.json",
     roundTrip<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody,
               &GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps>},
    {"ServerInterfaceFloatingIps", "interface_floating_ips_list.json",
     roundTrip<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody,
               &GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps>},
    {"SecurityGroups", "security_groups_list.json",
     roundTrip<GetSecurityGroupsOKBody, &GetSecurityGroupsOKBody::SecurityGroups>},
    {"SecurityGroupRules", "security_group_rules_list.json",
     roundTrip<GetSecurityGroupsSecurityGroupIDRulesOKBody, &GetSecurityGroupsSecurityGroupIDRulesOKBody::Rules>},
    {"NetworkAcls", "network_acls_list.json", roundTrip<GetNetworkAclsOKBody, &GetNetworkAclsOKBody::NetworkAcls>},
    {"NetworkAclRules", "network_acl_rules_list.json",
     roundTrip<GetNetworkAclsNetworkACLIDRulesOKBody, &GetNetworkAclsNetworkACLIDRulesOKBody::Rules>},
    {"Volumes", "volumes_list.json", roundTrip<GetVolumesOKBody, &GetVolumesOKBody::Volumes>},
    {"Snapshots", "snapshots_list.json",
     roundTrip<GetVolumesVolumeIDSnapshotsOKBody, &GetVolumesVolumeIDSnapshotsOKBody::Snapshots>},
};
// Uses each row's name as the test suffix, so names must stay unique and valid in gtest test
// names.
std::string envelopeName(const ::testing::TestParamInfo<EnvelopeCase>& param) { return param.param.name; }
INSTANTIATE_TEST_SUITE_P(Answers, NetworkEnvelopes, ::testing::ValuesIn(kEnvelopeCases), envelopeName);

// What the commands take out of the answers.

TEST(NetworkEnvelopeContents, VpcsKeepNullElementsAndOffsets) {
  GetVpcsOKBody list;
  ASSERT_FALSE(list.UnmarshalBinary(fixture("vpcs_list.json")));
  // The fixture holds three entries with the middle one JSON null. That entry stays in the list as
  // an empty optional instead of being dropped.
  ASSERT_EQ(list.Vpcs.size(), 3u);
  EXPECT_FALSE(list.Vpcs[1].has_value());
  ASSERT_TRUE(list.Vpcs[0]->DefaultNetworkACL);
  EXPECT_EQ(list.Vpcs[0]->DefaultNetworkACL->Name, "bland-acl");
  EXPECT_TRUE(list.Vpcs[0]->IsDefault);
  // The third VPC's created_at carries a +02:00 offset, kept as 7200 seconds rather than folded
  // into UTC.
  EXPECT_EQ(list.Vpcs[2]->CreatedAt.offsetSeconds(), 2 * 3600);
  EXPECT_EQ(list.Limit, 50);
  EXPECT_EQ(list.TotalCount, std::optional<std::int64_t>(3));
  ASSERT_TRUE(list.Next);
  EXPECT_EQ(list.Next->Href, "https://eu-de.iaas.example.com/v1/vpcs?start=s2&limit=50");
}

TEST(NetworkEnvelopeContents, FloatingIpsWithoutNextPage) {
  GetFloatingIpsOKBody list;
  ASSERT_FALSE(list.UnmarshalBinary(fixture("floating_ips_list.json")));
  // This fixture has no next link, so Next stays empty.
  EXPECT_FALSE(list.Next);
  ASSERT_EQ(list.FloatingIps.size(), 2u);
  ASSERT_TRUE(list.FloatingIps[0]->Target);
  EXPECT_EQ(list.FloatingIps[0]->Target->PrimaryIPV4Address, "10.240.0.4");
  ASSERT_TRUE(list.FloatingIps[1]->Target);
  // The second floating IP has a target that is present but has no members. It reads as a default
  // FloatingIPTarget, not as an absent one.
  EXPECT_EQ(*list.FloatingIps[1]->Target, FloatingIPTarget{});
  // An empty tag string keeps its place in the list.
  EXPECT_EQ(list.FloatingIps[0]->Tags, (std::vector<std::string>{"web", ""}));
}

TEST(NetworkEnvelopeContents, SecurityRulesKeepPresentZeros) {
  GetSecurityGroupsSecurityGroupIDRulesOKBody list;
  ASSERT_FALSE(list.UnmarshalBinary(fixture("security_group_rules_list.json")));
  ASSERT_EQ(list.Rules.size(), 4u);
  // A present 0 stays a set optional, while an absent port_min stays empty. The fourth rule shows
  // that a present zero port reads back as 0.
  EXPECT_EQ(list.Rules[0]->Code, std::optional<std::int64_t>(0));
  EXPECT_FALSE(list.Rules[0]->PortMin);
  EXPECT_EQ(list.Rules[3]->PortMin, std::optional<std::int64_t>(0));
  ASSERT_TRUE(list.Rules[2]->Remote);
  EXPECT_EQ(list.Rules[2]->Remote->Name, "other-sg");
}

TEST(NetworkEnvelopeContents, NetworkAclsHoldRulesAndSubnets) {
  GetNetworkAclsOKBody list;
  ASSERT_FALSE(list.UnmarshalBinary(fixture("network_acls_list.json")));
  ASSERT_EQ(list.NetworkAcls.size(), 2u);
  const NetworkACL& acl = *list.NetworkAcls[0];
  ASSERT_EQ(acl.Rules.size(), 2u);
  ASSERT_TRUE(acl.Rules[0]->Before);
  EXPECT_EQ(acl.Rules[0]->Before->ID, "nr-2");
  EXPECT_EQ(acl.Rules[1]->Type, std::optional<std::int64_t>(0));
  ASSERT_EQ(acl.Subnets.size(), 2u);
  // The second subnet reference is null, yet both nested lists still pass their own Validate
  // below.
  EXPECT_FALSE(acl.Subnets[1]);
  EXPECT_FALSE(acl.Rules.Validate());
  EXPECT_FALSE(acl.Subnets.Validate());
}

TEST(NetworkEnvelopeContents, VolumesKeepAPresentFalse) {
  GetVolumesOKBody list;
  ASSERT_FALSE(list.UnmarshalBinary(fixture("volumes_list.json")));
  ASSERT_EQ(list.Volumes.size(), 3u);
  // A present false stays set, while the third volume, which lacks auto_delete, holds an empty
  // optional.
  EXPECT_EQ(list.Volumes[0]->AutoDelete, std::optional<bool>(false));
  EXPECT_EQ(list.Volumes[0]->BillingTerm, std::optional<std::string>("monthly"));
  EXPECT_FALSE(list.Volumes[2]->AutoDelete);
  EXPECT_EQ(list.Volumes[2]->Type, "boot");
}

TEST(NetworkEnvelopeContents, ItemFailuresReachOnlyTheListCheck) {
  GetSubnetsOKBody list;
  // The answer breaks both paging rules (limit 101, total_count -1). The second subnet's status is
  // not an allowed value, and the third's name starts with a digit.
  ASSERT_FALSE(list.UnmarshalBinary(
      R"({"limit":101,"subnets":[{"name":"ok"},{"status":"gone"},{"name":"9"}],"total_count":-1})"));
  // The envelope checks its paging members only.
  EXPECT_EQ(errorText(list.Validate()),
            "validation failure list:\n"
            "limit in body should be less than or equal to 100\n"
            "total_count in body should be greater than or equal to 0");
  // The list stops at the second subnet and hands its composite on unchanged.
  EXPECT_EQ(errorText(list.Subnets.Validate()),
            "validation failure list:\nstatus in body should be one of [pending available]");
}

TEST(NetworkEnvelopeContents, EmptyOrMissingItemsWriteNoMember) {
  GetSecurityGroupsOKBody groups;
  // An empty array reads as an empty list and is left out on writing, so only limit remains.
  ASSERT_FALSE(groups.UnmarshalBinary(R"({"security_groups":[],"limit":10})"));
  EXPECT_TRUE(groups.SecurityGroups.empty());
  EXPECT_EQ(groups.MarshalBinary(), R"({"limit":10})");

  GetVolumesVolumeIDSnapshotsOKBody snapshots;
  // A null list reads like a missing one and writes an empty object.
  ASSERT_FALSE(snapshots.UnmarshalBinary(R"({"snapshots":null})"));
  EXPECT_EQ(snapshots.MarshalBinary(), "{}");
}

TEST(NetworkEnvelopeContents, AnItemOfTheWrongKindFailsTheRead) {
  GetPublicGatewaysOKBody list;
  // Limit is preset so the checks below can show that a failed read leaves the envelope untouched.
  list.Limit = 7;
  // A created_at given as a number fails the whole read, even though limit 50 comes earlier in the
  // text.
  EXPECT_TRUE(list.UnmarshalBinary(R"({"limit":50,"public_gateways":[{"created_at":12}]})"));
  EXPECT_EQ(list.Limit, 7);
  // A name of the wrong kind inside an item fails the read the same way.
  EXPECT_TRUE(list.UnmarshalBinary(R"({"limit":50,"public_gateways":[{"name":5}]})"));
  EXPECT_EQ(list.Limit, 7);
}

}  // namespace
}  // namespace strato::api::models
