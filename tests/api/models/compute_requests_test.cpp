// The compute request bodies: key creation and update, instance creation with
// its whole tree, the instance update and sub-resource bodies, and the server
// family's twins with the flavor that reads with a default name.

#include <gtest/gtest.h>

#include "api/models/instance_change_requests.h"
#include "api/models/key.h"
#include "api/models/post_instances_params_body.h"
#include "api/models/post_servers_params_body.h"
#include "api/models/server_change_requests.h"
#include "tests/api/models/compute_cases.h"

namespace strato::api::models {
namespace {

using testing::check;
using testing::readFailure;
using testing::reread;
using testing::runCases;

// Every named type of a creation body is the type at its place in the tree,
// for both families (the names are built from the body's name).
#define STRATO_CHECK_CREATION_TREE(P)                                                                                  \
  static_assert(std::is_same_v<P::BootVolumeAttachmentType, P##BootVolumeAttachment>);                                 \
  static_assert(std::is_same_v<P##BootVolumeAttachment::ResourceGroupType, P##BootVolumeAttachmentResourceGroup>);     \
  static_assert(std::is_same_v<P##BootVolumeAttachment::VolumeType, P##BootVolumeAttachmentVolume>);                   \
  static_assert(                                                                                                       \
      std::is_same_v<P##BootVolumeAttachmentVolume::EncryptionKeyType, P##BootVolumeAttachmentVolumeEncryptionKey>);   \
  static_assert(std::is_same_v<P##BootVolumeAttachmentVolume::ProfileType, P##BootVolumeAttachmentVolumeProfile>);     \
  static_assert(                                                                                                       \
      std::is_same_v<P##BootVolumeAttachmentVolume::ResourceGroupType, P##BootVolumeAttachmentVolumeResourceGroup>);   \
  static_assert(                                                                                                       \
      std::is_same_v<P##BootVolumeAttachmentVolume::SourceSnapshotType, P##BootVolumeAttachmentVolumeSourceSnapshot>); \
  static_assert(std::is_same_v<P::FlavorType, P##Flavor>);                                                             \
  static_assert(std::is_same_v<P::ImageType, P##Image>);                                                               \
  static_assert(std::is_same_v<P::KeysType, P##Keys>);                                                                 \
  static_assert(std::is_same_v<P::KeysItemsType, P##KeysItems>);                                                       \
  static_assert(std::is_same_v<P::NetworkInterfacesType, P##NetworkInterfaces>);                                       \
  static_assert(std::is_same_v<P::NetworkInterfacesItemsType, P##NetworkInterfacesItems>);                             \
  static_assert(std::is_same_v<P##NetworkInterfacesItems::ResourceGroupType, P##NetworkInterfacesItemsResourceGroup>); \
  static_assert(                                                                                                       \
      std::is_same_v<P##NetworkInterfacesItems::SecurityGroupsType, P##NetworkInterfacesItemsSecurityGroups>);         \
  static_assert(std::is_same_v<P##NetworkInterfacesItems::SecurityGroupsItemsType,                                     \
                               P##NetworkInterfacesItemsSecurityGroupsItems>);                                         \
  static_assert(std::is_same_v<P##NetworkInterfacesItems::SubnetType, P##NetworkInterfacesItemsSubnet>);               \
  static_assert(std::is_same_v<P::PrimaryNetworkInterfaceType, P##PrimaryNetworkInterface>);                           \
  static_assert(std::is_same_v<P##PrimaryNetworkInterface::FloatingIpsType, P##PrimaryNetworkInterfaceFloatingIps>);   \
  static_assert(                                                                                                       \
      std::is_same_v<P##PrimaryNetworkInterface::FloatingIpsItemsType, P##PrimaryNetworkInterfaceFloatingIpsItems>);   \
  static_assert(std::is_same_v<P##PrimaryNetworkInterfaceFloatingIpsItems::ResourceGroupType,                          \
                               P##PrimaryNetworkInterfaceFloatingIpsItemsResourceGroup>);                              \
  static_assert(                                                                                                       \
      std::is_same_v<P##PrimaryNetworkInterface::ResourceGroupType, P##PrimaryNetworkInterfaceResourceGroup>);         \
  static_assert(                                                                                                       \
      std::is_same_v<P##PrimaryNetworkInterface::SecurityGroupsType, P##PrimaryNetworkInterfaceSecurityGroups>);       \
  static_assert(std::is_same_v<P##PrimaryNetworkInterface::SecurityGroupsItemsType,                                    \
                               P##PrimaryNetworkInterfaceSecurityGroupsItems>);                                        \
  static_assert(std::is_same_v<P##PrimaryNetworkInterface::SubnetType, P##PrimaryNetworkInterfaceSubnet>);             \
  static_assert(std::is_same_v<P::ProfileType, P##Profile>);                                                           \
  static_assert(std::is_same_v<P::ResourceGroupType, P##ResourceGroup>);                                               \
  static_assert(std::is_same_v<P::VolumeAttachmentsType, P##VolumeAttachments>);                                       \
  static_assert(std::is_same_v<P::VolumeAttachmentsItemsType, P##VolumeAttachmentsItems>);                             \
  static_assert(std::is_same_v<P##VolumeAttachmentsItems::ResourceGroupType, P##VolumeAttachmentsItemsResourceGroup>); \
  static_assert(std::is_same_v<P##VolumeAttachmentsItems::VolumeType, P##VolumeAttachmentsItemsVolume>);               \
  static_assert(std::is_same_v<P##VolumeAttachmentsItemsVolume::EncryptionKeyType,                                     \
                               P##VolumeAttachmentsItemsVolumeEncryptionKey>);                                         \
  static_assert(std::is_same_v<P##VolumeAttachmentsItemsVolume::ProfileType, P##VolumeAttachmentsItemsVolumeProfile>); \
  static_assert(std::is_same_v<P##VolumeAttachmentsItemsVolume::ResourceGroupType,                                     \
                               P##VolumeAttachmentsItemsVolumeResourceGroup>);                                         \
  static_assert(std::is_same_v<P##VolumeAttachmentsItemsVolume::SourceSnapshotType,                                    \
                               P##VolumeAttachmentsItemsVolumeSourceSnapshot>);                                        \
  static_assert(std::is_same_v<P::VpcType, P##Vpc>);

// The macro pastes the body name before each suffix and asserts that every nested type alias in
// the creation tree names that pasted type. It is expanded once for each family, so both trees
// must have the same shape. A renamed or missing alias stops compilation, and the #undef keeps the
// macro out of the rest of the file.
STRATO_CHECK_CREATION_TREE(PostInstancesParamsBody)
STRATO_CHECK_CREATION_TREE(PostServersParamsBody)
#undef STRATO_CHECK_CREATION_TREE

static_assert(std::is_same_v<PatchInstancesIDParamsBody::ProfileType, PatchInstancesIDParamsBodyProfile>);
// The update bodies of both families expose their profile type under the same alias name.
static_assert(std::is_same_v<PatchServersIDParamsBody::ProfileType, PatchServersIDParamsBodyProfile>);
// The interface and attachment bodies of each family name their nested types the same way as the
// creation tree.
static_assert(std::is_same_v<PostInstancesInstanceIDNetworkInterfacesParamsBody::SecurityGroupsType,
                             PostInstancesInstanceIDNetworkInterfacesParamsBodySecurityGroups>);
static_assert(std::is_same_v<PostServersServerIDNetworkInterfacesParamsBody::SubnetType,
                             PostServersServerIDNetworkInterfacesParamsBodySubnet>);
static_assert(std::is_same_v<PostServersServerIDVolumeAttachmentsParamsBody::VolumeType,
                             PostServersServerIDVolumeAttachmentsParamsBodyVolume>);
static_assert(std::is_same_v<PostInstancesInstanceIDVolumeAttachmentsParamsBody::ResourceGroupType,
                             PostInstancesInstanceIDVolumeAttachmentsParamsBodyResourceGroup>);
// Twins are distinct types.
static_assert(!std::is_same_v<PostInstancesParamsBodyVpc, PostServersParamsBodyVpc>);
// Two places in one tree also get separate types, even where their members could match.
static_assert(!std::is_same_v<PostInstancesParamsBodyVpc, PostInstancesParamsBodyImage>);

// A body with every member filled, in scrambled order, and how it is written.
constexpr const char* kFullBodyIn = R"({
  "zone": {"name": "us-south-1"},
  "vpc": {"id": "vpc-1"},
  "volume_attachments": [null, {"volume": {"capacity": 100, "type": "data", "iops": 10000}, "name": "data-1"}],
  "user_data": "#cloud-config",
  "type": "virtual",
  "tags": ["web"],
  "resource_group": {"id": "rg"},
  "profile": {"name": "bx2-2x8"},
  "primary_network_interface": {"subnet": {"id": "sn"}, "security_groups": [{"id": "sg"}], "port_speed": 1000,
                                "floating_ips": [{"name": "fip", "resource_group": {"id": "rg"}}], "name": "eth0"},
  "network_interfaces": [{"subnet": {"name": "other"}, "name": "eth1"}],
  "name": "web-1",
  "keys": [{"id": "k1"}, null],
  "image": {"crn": "crn:img"},
  "generation": "gc",
  "flavor": {"crn": "crn:f"},
  "boot_volume_attachment": {"volume": {"tags": ["b"], "type": "boot", "source_snapshot": {"id": "snap"},
      "resource_group": {"id": "rg"}, "profile": {"name": "general-purpose"}, "name": "boot-1", "iops": 1000,
      "id": "", "encryption_key": {"crn": "crn:key"}, "crn": "", "capacity": 10, "billing_term": "hourly",
      "auto_delete": false}, "tags": ["t"], "resource_group": {"id": "rg"}, "name": "boot"}
})";
// This is what kFullBodyIn becomes on write. Members are alphabetical at every level, and the null
// elements of keys and volume_attachments stay in place. The boot volume's empty id and crn are
// dropped, while auto_delete false is kept because it was present.
constexpr const char* kFullBodyOut =
    R"({"boot_volume_attachment":{"name":"boot","resource_group":{"id":"rg"},"tags":["t"],"volume":{)"
    R"("auto_delete":false,"billing_term":"hourly","capacity":10,"encryption_key":{"crn":"crn:key"},"iops":1000,)"
    R"("name":"boot-1","profile":{"name":"general-purpose"},"resource_group":{"id":"rg"},)"
    R"("source_snapshot":{"id":"snap"},"tags":["b"],"type":"boot"}},"flavor":{"crn":"crn:f"},"generation":"gc",)"
    R"("image":{"crn":"crn:img"},"keys":[{"id":"k1"},null],"name":"web-1",)"
    R"("network_interfaces":[{"name":"eth1","subnet":{"name":"other"}}],"primary_network_interface":{)"
    R"("floating_ips":[{"name":"fip","resource_group":{"id":"rg"}}],"name":"eth0","port_speed":1000,)"
    R"("security_groups":[{"id":"sg"}],"subnet":{"id":"sn"}},"profile":{"name":"bx2-2x8"},)"
    R"("resource_group":{"id":"rg"},"tags":["web"],"type":"virtual","user_data":"#cloud-config",)"
    R"("volume_attachments":[null,{"name":"data-1","volume":{"capacity":100,"iops":10000,"type":"data"}}],)"
    R"("vpc":{"id":"vpc-1"},"zone":{"name":"us-south-1"}})";

// Each case reads its input into the creation body or one of its parts and compares the written
// text.
TEST(InstanceCreationBody, WritesTheWholeTreeInTableOrder) {
  // An empty body writes {}, but a present empty top-level type is written. Empty nested records
  // are written as {}. On an attachment volume, absent auto_delete, zero capacity and iops, and an
  // empty type are all dropped. A present false auto_delete and a present empty billing_term are
  // both written.
  runCases({
      {"empty body", reread<PostInstancesParamsBody>, "{}", "{}"},
      {"every member", reread<PostInstancesParamsBody>, kFullBodyIn, kFullBodyOut},
      {"a present empty type is written", reread<PostInstancesParamsBody>, R"({"type":""})", R"({"type":""})"},
      {"empty nested records are written {}", reread<PostInstancesParamsBody>,
       R"({"boot_volume_attachment":{"volume":{}},"zone":{}})",
       R"({"boot_volume_attachment":{"volume":{}},"zone":{}})"},
      {"auto_delete absent is left out, zero capacity and iops too",
       reread<PostInstancesParamsBodyVolumeAttachmentsItemsVolume>, R"({"capacity":0,"iops":0,"type":""})", "{}"},
      {"auto_delete present and false is written", reread<PostInstancesParamsBodyVolumeAttachmentsItemsVolume>,
       R"({"auto_delete":false,"billing_term":""})", R"({"auto_delete":false,"billing_term":""})"},
  });
  // The server twin writes the same form; only its flavor, read without a
  // name, takes the default one.
  std::string serverOut = kFullBodyOut;
  // When the server flavor is read without a name it gains the default name "u1.1x2". So the
  // expected server text is the instance text with that one flavor object replaced.
  const std::string flavor = R"("flavor":{"crn":"crn:f"})";
  // find returns npos if the flavor text is not in kFullBodyOut, and replace would then throw
  // std::out_of_range. The two texts must stay in step.
  serverOut.replace(serverOut.find(flavor), flavor.size(), R"("flavor":{"crn":"crn:f","name":"u1.1x2"})");
  EXPECT_EQ(reread<PostServersParamsBody>(kFullBodyIn), serverOut);
}

// std::optional::emplace and std::vector::emplace_back both return references, so each chain
// builds a nested record in place and sets one of its members.
TEST(InstanceCreationBody, BuiltInCodeWritesTheSameForm) {
  PostInstancesParamsBody body;
  body.Name = "web-1";
  body.Zone.emplace().Name = "us-south-1";
  // The new list element is an empty optional until emplace gives it a record, which then takes
  // the id.
  body.Keys.emplace_back().emplace().ID = "k1";
  // An element that is never emplaced is written as null, which keeps its place in the list.
  body.Keys.emplace_back();  // absent
  auto& pni = body.PrimaryNetworkInterface.emplace();
  pni.Subnet.emplace().ID = "sn";
  pni.FloatingIps.emplace_back().emplace().Name = "fip";
  auto& vol = body.BootVolumeAttachment.emplace().Volume.emplace();
  // auto_delete is optional, so a set true is written. The volume's other members stay unset and
  // are left out.
  vol.AutoDelete = true;
  vol.Capacity = 100;
  body.Type = "virtual";
  // The output is alphabetical whatever order the members were set in, and the same form a read
  // would produce.
  EXPECT_EQ(toJSON(body),
            R"({"boot_volume_attachment":{"volume":{"auto_delete":true,"capacity":100}},"keys":[{"id":"k1"},null],)"
            R"("name":"web-1","primary_network_interface":{"floating_ips":[{"name":"fip"}],"subnet":{"id":"sn"}},)"
            R"("type":"virtual","zone":{"name":"us-south-1"}})");
}

// fromJSON also fills a single part of the body from JSON text, not only the whole body.
TEST(InstanceCreationBody, ReadsPartsGivenAsJSONText) {
  // Options given as JSON text are read into the parts of the body.
  PostInstancesParamsBodyPrimaryNetworkInterface pni;
  // A nil result means the read succeeded, so ASSERT_FALSE stops the test before the fields are
  // inspected.
  ASSERT_FALSE(fromJSON(pni, R"({"name":"eth0","subnet":{"id":"sn"},"security_groups":[{"name":"sg"}]})"));
  EXPECT_EQ(pni.Name, "eth0");
  // Subnet is an optional record; it must hold a value before it is dereferenced.
  ASSERT_TRUE(pni.Subnet);
  EXPECT_EQ(pni.Subnet->ID, "sn");
  // SecurityGroups is a list of optional records, and the one element read must hold a value.
  ASSERT_EQ(pni.SecurityGroups.size(), 1u);
  EXPECT_EQ(pni.SecurityGroups[0]->Name, "sg");

  PostInstancesParamsBodyVolumeAttachmentsItems att;
  // The nested profile is read as well; only capacity and auto_delete are inspected below.
  ASSERT_FALSE(fromJSON(att, R"({"volume":{"capacity":50,"auto_delete":true,"profile":{"name":"5iops-tier"}}})"));
  ASSERT_TRUE(att.Volume);
  EXPECT_EQ(att.Volume->Capacity, 50);
  // AutoDelete is an optional bool, so the comparison also checks that a value is present.
  EXPECT_EQ(att.Volume->AutoDelete, std::optional<bool>(true));

  // A string where a number is expected fails the read of the whole attachment.
  EXPECT_NE(readFailure<PostInstancesParamsBodyBootVolumeAttachment>(R"({"volume":{"capacity":"big"}})"), "");
  // Text that is not valid JSON fails.
  EXPECT_NE(readFailure<PostInstancesParamsBodyBootVolumeAttachment>("{not json"), "");
  // An array fails to read into a record type.
  EXPECT_NE(readFailure<PostInstancesParamsBodyNetworkInterfacesItems>(R"([1,2])"), "");
  // An empty text is not valid JSON and fails.
  EXPECT_NE(readFailure<PostInstancesParamsBodyNetworkInterfacesItems>(""), "");
}

// Validate on the creation body checks only its direct members and nested records. Its lists, and
// the lists inside the interfaces, are left for a check on the list itself. A present empty type
// fails the table, which holds only "virtual". The generation, zone and flavor rules match the
// records'; here the flavor name rule refuses a dot.
TEST(InstanceCreationBody, Validate) {
  using B = PostInstancesParamsBody;
  using V = PostInstancesParamsBodyBootVolumeAttachmentVolume;
  // The volume capacity must be from 10 to 64000. So 9 and -5 fail only the minimum, and 64001
  // fails only the maximum. The iops table is 1000, 10000 and 100000, so 5000 fails. In "every
  // check of a volume in order", encryption_key and resource_group are not checked. The failures
  // then run billing_term, capacity, iops, name, profile name, source_snapshot name and type. The
  // interface check ignores port_speed -1 and the address "z".
  runCases({
      {"empty body passes", check<B>, "{}", ""},
      {"the full body passes", check<B>, kFullBodyIn, ""},
      {"type virtual", check<B>, R"({"type":"virtual"})", ""},
      {"type in capitals", check<B>, R"({"type":"VIRTUAL"})", "[type:606[virtual]]"},
      {"a present empty type", check<B>, R"({"type":""})", "[type:606[virtual]]"},
      {"capacity 10", check<V>, R"({"capacity":10})", ""},
      {"capacity 64000", check<V>, R"({"capacity":64000})", ""},
      {"capacity 9", check<V>, R"({"capacity":9})", "[capacity:609(10)]"},
      {"a negative capacity fails the lower bound alone", check<V>, R"({"capacity":-5})", "[capacity:609(10)]"},
      {"capacity 64001", check<V>, R"({"capacity":64001})", "[capacity:608(64000)]"},
      {"iops 100000", check<V>, R"({"iops":100000})", ""},
      {"iops 5000", check<V>, R"({"iops":5000})", "[iops:606[1000 10000 100000]]"},
      {"billing term before type", check<V>, R"({"type":"swap","billing_term":"yearly"})",
       "[billing_term:606[hourly monthly],type:606[boot data]]"},
      {"a present empty billing term", check<V>, R"({"billing_term":""})", "[billing_term:606[hourly monthly]]"},
      {"Data with a capital", check<PostInstancesParamsBodyVolumeAttachmentsItemsVolume>, R"({"type":"Data"})",
       "[type:606[boot data]]"},
      {"every check of a volume in order", check<V>,
       R"({"type":"x","source_snapshot":{"name":"1s"},"profile":{"name":"a.b"},"name":"-v","iops":1,
           "encryption_key":{"crn":"anything"},"resource_group":{"id":"anything"},"capacity":1,"billing_term":"x"})",
       "[billing_term:606[hourly monthly],capacity:609(10),iops:606[1000 10000 100000],name:605,[name:605],"
       "[name:605],type:606[boot data]]"},
      {"a bad boot volume name, three composites deep", check<B>,
       R"({"boot_volume_attachment":{"volume":{"name":"1boot"}}})", "[[[name:605]]]"},
      {"generation", check<B>, R"({"generation":"gx"})", "[generation:606[gt gc]]"},
      {"zone name", check<B>, R"({"zone":{"name":"1zone"}})", "[[name:605]]"},
      {"a dotted flavor name", check<B>, R"({"flavor":{"name":"u1.1x2"}})", "[[name:605]]"},
      {"the body does not run its lists", check<B>,
       R"({"keys":[{"name":"1k"}],"network_interfaces":[{"name":"1n"}],"volume_attachments":[{"name":"1v"}]})", ""},
      {"the keys list run by itself", check<PostInstancesParamsBodyKeys>, R"([null,{"name":"1k"},{"name":"2k"}])",
       "[name:605]"},
      {"nor do the interfaces run theirs", check<B>,
       R"({"primary_network_interface":{"floating_ips":[{"name":"1"}],"security_groups":[{"name":"1"}]}})", ""},
      {"interface checks in order", check<PostInstancesParamsBodyPrimaryNetworkInterface>,
       R"({"subnet":{"name":"1"},"resource_group":{"id":"x"},"name":"9","port_speed":-1,"primary_ipv4_address":"z"})",
       "[name:605,[name:605]]"},
      {"a floating IP", check<PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIpsItems>,
       R"({"name":"1","address":"not an address","crn":"x"})", "[name:605]"},
      {"every check of the body in order", check<B>,
       R"({"zone":{"name":"1"},"vpc":{"name":"1"},"type":"x","profile":{"name":"1"},"primary_network_interface":
           {"name":"1"},"name":"1","image":{"name":"1"},"generation":"x","flavor":{"name":"1"},
           "boot_volume_attachment":{"name":"1"}})",
       "[[name:605],[name:605],generation:606[gt gc],[name:605],name:605,[name:605],[name:605],type:606[virtual],"
       "[name:605],[name:605]]"},
  });
}

// Validate's own text for the same kind of failures as the compact form above.
TEST(InstanceCreationBody, FailureTexts) {
  PostInstancesParamsBodyBootVolumeAttachmentVolume v;
  // Capacity 64001 and iops 5 read without error; only Validate refuses them.
  ASSERT_FALSE(fromJSON(v, R"({"iops":5,"capacity":64001})"));
  // capacity sorts before iops, so its line comes first.
  EXPECT_EQ(errorText(v.Validate()),
            "validation failure list:\ncapacity in body should be less than or equal to 64000\n"
            "iops in body should be one of [1000 10000 100000]");
  PostInstancesParamsBody body;
  // The bad name sits in the body's boot_volume_attachment, inside its volume.
  ASSERT_FALSE(fromJSON(body, R"({"boot_volume_attachment":{"volume":{"name":"1b"}}})"));
  // Each nested level adds its own header. The body, the attachment and the volume give three
  // "validation failure list:" lines before the name line. That line shows the body's name rule,
  // which has no dot.
  EXPECT_EQ(errorText(body.Validate()),
            "validation failure list:\nvalidation failure list:\nvalidation failure list:\n"
            "name in body should match '^[A-Za-z][-A-Za-z0-9_]*$'");
}

// The server creation flavor fills in the name "u1.1x2" whenever a read sets no name: for an empty
// object, a crn alone, unknown members, or the text null. A null name read explicitly removes the
// default instead. A body with a null flavor writes {}, so the default applies only when a flavor
// object is read. A present empty name is written and fails the rule, which accepts dots but not
// blanks or a leading digit.
TEST(ServerCreationBody, FlavorReadsWithDefaultName) {
  using F = PostServersParamsBodyFlavor;
  // The last case shows the instance twin dropping an empty name and not checking it.
  runCases({
      {"an empty object", reread<F>, "{}", R"({"name":"u1.1x2"})"},
      {"a crn alone", reread<F>, R"({"crn":"crn:f"})", R"({"crn":"crn:f","name":"u1.1x2"})"},
      {"a given name wins", reread<F>, R"({"name":"bx2-2x8"})", R"({"name":"bx2-2x8"})"},
      {"a null name removes the default", reread<F>, R"({"name":null,"crn":"c"})", R"({"crn":"c"})"},
      {"a null name alone", reread<F>, R"({"name":null})", "{}"},
      {"the text null", reread<F>, "null", R"({"name":"u1.1x2"})"},
      {"unknown members are ignored", reread<F>, R"({"id":"x"})", R"({"name":"u1.1x2"})"},
      {"in a body", reread<PostServersParamsBody>, R"({"flavor":{}})", R"({"flavor":{"name":"u1.1x2"}})"},
      {"a body without a flavor", reread<PostServersParamsBody>, R"({"name":"s"})", R"({"name":"s"})"},
      {"a body with a null flavor", reread<PostServersParamsBody>, R"({"flavor":null})", "{}"},
      {"a present empty name is written and fails", check<F>, R"({"name":""})", "[name:605]"},
      {"a dotted name passes", check<F>, R"({"name":"u1.1x2"})", ""},
      {"a blank in the name fails", check<F>, R"({"name":"u1 1x2"})", "[name:605]"},
      {"a leading digit fails", check<F>, R"({"name":"1x2"})", "[name:605]"},
      {"the instance twin leaves an empty name out and unchecked", reread<PostInstancesParamsBodyFlavor>,
       R"({"name":""})", "{}"},
  });

  // Nothing the flavor held survives a successful read; a failed one keeps it.
  F f;
  // The fields are set by hand so the test can see what a later read keeps.
  f.Crn = "crn:old";
  f.Name = "old";
  // A successful read replaces the whole flavor: the old crn is gone, not merged.
  ASSERT_FALSE(fromJSON(f, R"({"name":"new"})"));
  EXPECT_EQ(f.Crn, "");
  EXPECT_EQ(f.Name, std::optional<std::string>("new"));
  // A failing name stops the read before crn. These four failed fromJSON calls and the failed
  // UnmarshalBinary leave f as the last successful read set it.
  EXPECT_TRUE(fromJSON(f, R"({"name":5,"crn":"c"})"));
  EXPECT_TRUE(fromJSON(f, R"({"crn":{}})"));
  // A string or an array in place of the flavor object fails.
  EXPECT_TRUE(fromJSON(f, R"("u1.1x2")"));
  EXPECT_TRUE(fromJSON(f, R"([])"));
  // Unfinished JSON fails through UnmarshalBinary too, and f keeps the values checked below.
  EXPECT_TRUE(f.UnmarshalBinary("{"));
  EXPECT_EQ(f.Crn, "");
  EXPECT_EQ(f.Name, std::optional<std::string>("new"));
  // Reading "null" succeeds and resets the flavor to the default name alone.
  ASSERT_FALSE(f.UnmarshalBinary("null"));
  EXPECT_EQ(f.Name, std::optional<std::string>("u1.1x2"));

  // A failing flavor fails the whole body; members after it are not read.
  PostServersParamsBody body;
  // The bad flavor stops the body read. Members before it, such as name, are kept, and members
  // after it, such as user_data, are never read.
  EXPECT_TRUE(fromJSON(body, R"({"name":"s1","flavor":{"name":5},"user_data":"x"})"));
  EXPECT_EQ(body.Name, "s1");
  EXPECT_EQ(body.UserData, "");
}

// The server creation body behaves like the instance one. Failures come in alphabetical member
// order, the body does not run its lists, and a present empty type fails. The volume limits and
// iops table match the instance body's.
TEST(ServerCreationBody, TwinOfTheInstanceCreationBody) {
  // The attachment list check returns its first failing element's result, so that element's volume
  // composite adds the inner brackets.
  runCases({
      {"empty", reread<PostServersParamsBody>, "{}", "{}"},
      {"empty passes", check<PostServersParamsBody>, "{}", ""},
      {"name before the VPC", check<PostServersParamsBody>, R"({"vpc":{"name":"a b"},"name":"1s"})",
       "[name:605,[name:605]]"},
      {"a present empty type", check<PostServersParamsBody>, R"({"type":""})", "[type:606[virtual]]"},
      {"capacity 64001", check<PostServersParamsBodyBootVolumeAttachmentVolume>, R"({"capacity":64001})",
       "[capacity:608(64000)]"},
      {"iops 5000", check<PostServersParamsBodyVolumeAttachmentsItemsVolume>, R"({"iops":5000})",
       "[iops:606[1000 10000 100000]]"},
      {"lists are not run from the body", check<PostServersParamsBody>,
       R"({"keys":[{"name":"1"}],"volume_attachments":[{"name":"1"}]})", ""},
      {"the server keys list run by itself", check<PostServersParamsBodyVolumeAttachments>,
       R"([{"volume":{"iops":3}}])", "[[iops:606[1000 10000 100000]]]"},
  });
}

// A key creation body has no length member, so a given length is dropped. A present empty type is
// written and fails the table of "rsa" alone, while a null type is neither written nor checked.
// The resource group is never checked, and an empty name on an update is left out.
TEST(KeyBodies, WriteAndValidate) {
  // Output is alphabetical: name, public_key, type.
  runCases({
      {"name, public key and type", reread<PostKeysParamsBody>,
       R"({"type":"rsa","public_key":"ssh-rsa AAAA","name":"k1"})",
       R"({"name":"k1","public_key":"ssh-rsa AAAA","type":"rsa"})"},
      {"without a name", reread<PostKeysParamsBody>, R"({"type":"rsa","public_key":"ssh-rsa AAAA"})",
       R"({"public_key":"ssh-rsa AAAA","type":"rsa"})"},
      {"a present empty type is written", reread<PostKeysParamsBody>, R"({"type":""})", R"({"type":""})"},
      {"and fails", check<PostKeysParamsBody>, R"({"type":""})", "[type:606[rsa]]"},
      {"an absent type is left out and unchecked", check<PostKeysParamsBody>, R"({"type":null})", ""},
      {"RSA", check<PostKeysParamsBody>, R"({"type":"RSA"})", "[type:606[rsa]]"},
      {"the resource group is never checked", check<PostKeysParamsBody>,
       R"({"resource_group":{"id":"not a uuid"},"name":"1k"})", "[name:605]"},
      {"a creation body has no length", reread<PostKeysParamsBody>, R"({"length":2048})", "{}"},
      {"an empty update", reread<PatchKeysIDParamsBody>, R"({"name":""})", "{}"},
      {"an empty update passes", check<PatchKeysIDParamsBody>, "{}", ""},
      {"an update name", check<PatchKeysIDParamsBody>, R"({"name":"9"})", "[name:605]"},
  });
  // A body built in code must write the same text a read of it would produce.
  PostKeysParamsBody body;
  body.Name = "k1";
  body.PublicKey = "ssh-rsa AAAA";
  body.Type = "rsa";
  // MarshalBinary writes the same JSON form as toJSON, with members in alphabetical order.
  EXPECT_EQ(body.MarshalBinary(), R"({"name":"k1","public_key":"ssh-rsa AAAA","type":"rsa"})");
}

// Unlike the key bodies, an action's empty type passes and is written {}, so here an empty string
// counts as absent. The action table is start, stop, reboot and reset, and "Stop" fails on letter
// case. Zero port_speed is dropped from both the interface creation and update bodies. Addresses,
// ids, tags and negative port speeds carry no rule. A name failure comes before a nested name
// failure.
TEST(InstanceChangeBodies, WriteAndValidate) {
  // The interface body leaves its security group list unchecked; only a check on the list type
  // alone runs the elements.
  runCases({
      {"start", check<PostInstancesInstanceIDActionsParamsBody>, R"({"type":"start"})", ""},
      {"reset", check<PostInstancesInstanceIDActionsParamsBody>, R"({"type":"reset"})", ""},
      {"Stop", check<PostInstancesInstanceIDActionsParamsBody>, R"({"type":"Stop"})",
       "[type:606[start stop reboot reset]]"},
      {"an empty action passes", check<PostInstancesInstanceIDActionsParamsBody>, R"({"type":""})", ""},
      {"and is written {}", reread<PostInstancesInstanceIDActionsParamsBody>, R"({"type":""})", "{}"},
      {"a profile name only", reread<PatchInstancesIDParamsBody>, R"({"profile":{"name":"bx2-4x16"}})",
       R"({"profile":{"name":"bx2-4x16"}})"},
      {"a new name only", reread<PatchInstancesIDParamsBody>, R"({"name":"web-2"})", R"({"name":"web-2"})"},
      {"an empty update", reread<PatchInstancesIDParamsBody>, R"({})", "{}"},
      {"name before profile", check<PatchInstancesIDParamsBody>, R"({"profile":{"name":"a b"},"name":"1web"})",
       "[name:605,[name:605]]"},
      {"security groups are not run from the interface body", check<PostInstancesInstanceIDNetworkInterfacesParamsBody>,
       R"({"security_groups":[{"name":"a b"}]})", ""},
      {"the list run by itself", check<PostInstancesInstanceIDNetworkInterfacesParamsBodySecurityGroups>,
       R"([{"name":"a b"}])", "[name:605]"},
      {"addresses, ids and port speeds are not checked", check<PostInstancesInstanceIDNetworkInterfacesParamsBody>,
       R"({"primary_ipv4_address":"999.1","resource_group":{"id":"nope"},"port_speed":-10})", ""},
      {"the subnet name", check<PostInstancesInstanceIDNetworkInterfacesParamsBody>,
       R"({"subnet":{"name":"1s"},"name":"1n"})", "[name:605,[name:605]]"},
      {"zero port speed is left out", reread<PostInstancesInstanceIDNetworkInterfacesParamsBody>, R"({"port_speed":0})",
       "{}"},
      {"and from the update", reread<PatchInstancesInstanceIDNetworkInterfacesIDParamsBody>,
       R"({"port_speed":0,"name":"eth0"})", R"({"name":"eth0"})"},
      {"interface creation member order", reread<PostInstancesInstanceIDNetworkInterfacesParamsBody>,
       R"({"tags":["t"],"subnet":{"id":"s"},"security_groups":[{"id":"g"}],"secondary_addresses":["10.0.0.9"],
           "resource_group":{"id":"r"},"primary_ipv6_address":"::1","primary_ipv4_address":"10.0.0.8",
           "port_speed":100,"name":"eth1"})",
       R"({"name":"eth1","port_speed":100,"primary_ipv4_address":"10.0.0.8","primary_ipv6_address":"::1",)"
       R"("resource_group":{"id":"r"},"secondary_addresses":["10.0.0.9"],"security_groups":[{"id":"g"}],)"
       R"("subnet":{"id":"s"},"tags":["t"]})"},
      {"an attachment with an empty volume", reread<PostInstancesInstanceIDVolumeAttachmentsParamsBody>,
       R"({"volume":{}})", R"({"volume":{}})"},
      {"an attachment without one", reread<PostInstancesInstanceIDVolumeAttachmentsParamsBody>, R"({"name":"a"})",
       R"({"name":"a"})"},
      {"attachment checks in order", check<PostInstancesInstanceIDVolumeAttachmentsParamsBody>,
       R"({"volume":{"name":"1v"},"tags":["x y"],"resource_group":{"id":""},"name":"1a"})", "[name:605,[name:605]]"},
      {"attachment rename", check<PatchInstancesInstanceIDVolumeAttachmentsIDParamsBody>, R"({"name":"a.b"})",
       "[name:605]"},
  });
}

// The server change bodies must write exactly the text the instance change bodies write.
TEST(ServerChangeBodies, TwinsWriteTheSameText) {
  // The text is already alphabetical and legal, so both rereads must return it unchanged.
  const char* iface =
      R"({"name":"eth1","port_speed":100,"resource_group":{"id":"r"},"security_groups":[{"id":"g"}],"subnet":{"id":"s"}})";
  EXPECT_EQ(reread<PostServersServerIDNetworkInterfacesParamsBody>(iface), iface);
  EXPECT_EQ(reread<PostInstancesInstanceIDNetworkInterfacesParamsBody>(iface), iface);
  // The update's profile keeps crn and name in alphabetical order.
  const char* update = R"({"name":"s","profile":{"crn":"c","name":"p"}})";
  EXPECT_EQ(reread<PatchServersIDParamsBody>(update), update);
  EXPECT_EQ(reread<PatchInstancesIDParamsBody>(update), update);
  // The server action table is the instance one, so "resume" fails. The server security group list
  // skips its null element and reports the bad name of the next one.
  runCases({
      {"start", check<PostServersServerIDActionsParamsBody>, R"({"type":"start"})", ""},
      {"stop", check<PostServersServerIDActionsParamsBody>, R"({"type":"stop"})", ""},
      {"reboot", check<PostServersServerIDActionsParamsBody>, R"({"type":"reboot"})", ""},
      {"reset", check<PostServersServerIDActionsParamsBody>, R"({"type":"reset"})", ""},
      {"resume", check<PostServersServerIDActionsParamsBody>, R"({"type":"resume"})",
       "[type:606[start stop reboot reset]]"},
      {"update", check<PatchServersIDParamsBody>, R"({"profile":{"name":"a b"},"name":"1"})", "[name:605,[name:605]]"},
      {"attachment", check<PostServersServerIDVolumeAttachmentsParamsBody>, R"({"volume":{"name":"1"}})",
       "[[name:605]]"},
      {"interface update", reread<PatchServersServerIDNetworkInterfacesIDParamsBody>, R"({"port_speed":10})",
       R"({"port_speed":10})"},
      {"attachment rename", reread<PatchServersServerIDVolumeAttachmentsIDParamsBody>, R"({"name":"x"})",
       R"({"name":"x"})"},
      {"interface security groups list", check<PostServersServerIDNetworkInterfacesParamsBodySecurityGroups>,
       R"([null,{"name":"1"}])", "[name:605]"},
  });
}

}  // namespace
}  // namespace strato::api::models
