// The compute records as the API reports them: instances with their merged
// interface and attachment references, interfaces, attachments, actions,
// profiles, images, keys, flavors and the server family's twins.

#include <gtest/gtest.h>

#include "api/models/flavor.h"
#include "api/models/image.h"
#include "api/models/instance.h"
#include "api/models/instance_action.h"
#include "api/models/instance_network_interface.h"
#include "api/models/instance_profile.h"
#include "api/models/instance_volume_attachment.h"
#include "api/models/key.h"
#include "api/models/server.h"
#include "tests/api/models/compute_cases.h"

namespace strato::api::models {
namespace {

using testing::Case;
using testing::check;
using testing::readFailure;
using testing::reread;
using testing::runCases;

// Each case reads the input text into an Instance and compares what it writes back with the
// expected text. That pins two things: the output order, which every expected text shows to be
// alphabetical by member, and which members the writer drops. created_at is written in every case,
// even when the input lacks it, as the zero date-time "0001-01-01T00:00:00.000Z". Zero memory,
// null nested records and null lists are not written.
TEST(InstanceRecord, WritesMembersInTableOrderAndLeavesEmptyOnesOut) {
  runCases({
      {"only id, name and status", reread<Instance>, R"({"status":"running","name":"web-1","id":"0717-1"})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"0717-1","name":"web-1","status":"running"})"},
      {"unknown members are ignored", reread<Instance>, R"({"id":"a","colour":"blue","extra":{"x":[1]}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"a"})"},
      {"empty nested records are written as {}", reread<Instance>, R"({"cpu":{},"zone":{},"gpu":{"cores":0}})",
       R"({"cpu":{},"created_at":"0001-01-01T00:00:00.000Z","gpu":{},"zone":{}})"},
      {"null nested records and lists are absent", reread<Instance>,
       R"({"cpu":null,"primary_network_interface":null,"network_interfaces":null,"tags":null})",
       R"({"created_at":"0001-01-01T00:00:00.000Z"})"},
      {"zero memory is left out", reread<Instance>, R"({"memory":0,"created_at":"2024-02-03T04:05:06.7+02:00"})",
       R"({"created_at":"2024-02-03T04:05:06.700+02:00"})"},
      {"text escapes <, > and &", reread<Instance>, R"({"tags":["a<b>&c"]})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","tags":["a\u003cb\u003e\u0026c"]})"},
  });
}

// A network interface reference reads and writes as one flat object. It joins the reference
// members crn, href, id and name with primary_ipv4_address. A volume attachment reference joins
// the same reference members with a nested volume. The cases show that nothing outside those two
// sets survives a read and write.
TEST(InstanceRecord, MergedReferencesReadAndWriteOneObject) {
  // In "all five members" the stray volume member of an interface reference is dropped. In the
  // first attachment case the volume loses primary_ipv4_address, because a volume keeps only
  // reference members. Inside an instance, null elements stay null at their positions in both
  // lists, so the length and order of each list survive the round trip.
  runCases({
      {"interface: reference members then the address", reread<NetworkInterfaceReference>,
       R"({"primary_ipv4_address":"10.0.0.4","name":"eth0","id":"ni-1"})",
       R"({"id":"ni-1","name":"eth0","primary_ipv4_address":"10.0.0.4"})"},
      {"interface: the address alone", reread<NetworkInterfaceReference>, R"({"primary_ipv4_address":"10.0.0.4"})",
       R"({"primary_ipv4_address":"10.0.0.4"})"},
      {"interface: empty object", reread<NetworkInterfaceReference>, R"({})", R"({})"},
      {"interface: all five members", reread<NetworkInterfaceReference>,
       R"({"primary_ipv4_address":"1.2.3.4","crn":"c","href":"https://h/x","id":"i","name":"n","volume":{}})",
       R"({"crn":"c","href":"https://h/x","id":"i","name":"n","primary_ipv4_address":"1.2.3.4"})"},
      {"attachment: id then the volume, which keeps only its own members", reread<VolumeAttachmentReference>,
       R"({"volume":{"name":"data-1","primary_ipv4_address":"x"},"id":"va-1"})",
       R"({"id":"va-1","volume":{"name":"data-1"}})"},
      {"attachment: an empty volume is written {}", reread<VolumeAttachmentReference>, R"({"volume":{}})",
       R"({"volume":{}})"},
      {"attachment: the volume alone", reread<VolumeAttachmentReference>, R"({"volume":{"id":"v"}})",
       R"({"volume":{"id":"v"}})"},
      {"inside an instance, as fields and as list elements", reread<Instance>,
       R"({"primary_network_interface":{"id":"p","primary_ipv4_address":"10.0.0.5"},
           "boot_volume_attachment":{"name":"boot","volume":{"name":"bv"}},
           "network_interfaces":[null,{"name":"eth1","primary_ipv4_address":"10.0.0.6"}],
           "volume_attachments":[{"volume":{"id":"v2"}},null]})",
       R"({"boot_volume_attachment":{"name":"boot","volume":{"name":"bv"}},"created_at":"0001-01-01T00:00:00.000Z",)"
       R"("network_interfaces":[null,{"name":"eth1","primary_ipv4_address":"10.0.0.6"}],)"
       R"("primary_network_interface":{"id":"p","primary_ipv4_address":"10.0.0.5"},)"
       R"("volume_attachments":[{"volume":{"id":"v2"}},null]})"},
  });
}

// readFailure gives an empty text when the read succeeds and a non-empty one when it fails, as the
// EXPECT_NE and EXPECT_EQ lines show.
TEST(InstanceRecord, ReadFailures) {
  // A member of the merged reference of the wrong kind stops the whole read.
  EXPECT_NE(readFailure<Instance>(R"({"primary_network_interface":{"primary_ipv4_address":5}})"), "");
  // A list element of a merged reference fails the whole Instance read, just as a field does: here
  // name is the number 7.
  EXPECT_NE(readFailure<Instance>(R"({"network_interfaces":[{"name":7}]})"), "");
  // The bad id sits three levels down, inside the boot attachment's volume, and still stops the
  // read.
  EXPECT_NE(readFailure<Instance>(R"({"boot_volume_attachment":{"volume":{"id":1}}})"), "");
  // created_at does not accept null, unlike the string members on the last line of this group.
  EXPECT_NE(readFailure<Instance>(R"({"created_at":null})"), "");
  // memory must be a JSON number; the string "512" is not converted.
  EXPECT_NE(readFailure<Instance>(R"({"memory":"512"})"), "");
  // A nested record such as cpu must be an object; an empty array fails.
  EXPECT_NE(readFailure<Instance>(R"({"cpu":[]})"), "");
  // Null string members read as absent and do not fail.
  EXPECT_EQ(readFailure<Instance>(R"({"id":null,"name":null})"), "");

  // The reading stops at a failing merged reference: members after it stay unread.
  Instance i;
  // UnmarshalBinary reports a failure as a true result; fromJSON, elsewhere, reports success as
  // false. On failure UnmarshalBinary leaves the whole target as it was, so the name "a" read
  // before the bad reference is not kept.
  EXPECT_TRUE(i.UnmarshalBinary(R"({"name":"a","primary_network_interface":{"primary_ipv4_address":5}})"));
  // Compared with the fromJSON call below, this shows that the two readers differ on a failed
  // read.
  EXPECT_EQ(i, Instance{});  // the target is unchanged
  // fromJSON fills members in input order and stops at the first failure. The name before the bad
  // reference is kept; the status after it is never read.
  EXPECT_TRUE(fromJSON(i, R"({"name":"a","primary_network_interface":{"name":1},"status":"running"})"));
  EXPECT_EQ(i.Name, "a");
  // "running" came after the failing member, so Status keeps its empty value.
  EXPECT_EQ(i.Status, "");
}

// check reads the input and runs Validate, then returns a compact text of the failures, or an
// empty text when all pass. Each entry gives the member, a number and the limit or table. In these
// cases 609 comes with a minimum, 607 with a multiple, 608 with a maximum, 606 with a table of
// allowed values and 605 with a name or href rule. A nested record adds one level of brackets.
// Failures come in alphabetical member order: the input zone, name, href, image, cpu is reported
// as cpu, href, image, name, zone.
TEST(InstanceRecord, Validate) {
  // Memory needs at least 512, at most 524288 and a multiple of 256. So 256 fails only the
  // minimum, and 1000 = 3×256 + 232 fails only the factor. 768 = 3×256 passes, and 524544 = 524288
  // + 256 fails only the maximum. CPU frequency needs at least 500 and a multiple of 500: 2000
  // passes, 2100 leaves 100 over, and 400 is too low. Cores 0 goes unchecked like an absent value,
  // while -1 fails the minimum of 1. Letter case counts in every table.
  runCases({
      {"an empty instance passes", check<Instance>, R"({})", ""},
      {"memory 256: the minimum only", check<Instance>, R"({"memory":256})", "[memory:609(512)]"},
      {"memory 1000: the factor", check<Instance>, R"({"memory":1000})", "[memory:607(256)]"},
      {"memory 768 passes", check<Instance>, R"({"memory":768})", ""},
      {"memory above the maximum", check<Instance>, R"({"memory":524544})", "[memory:608(524288)]"},
      {"frequency 2000 passes", check<Instance>, R"({"cpu":{"frequency":2000}})", ""},
      {"frequency 2100: the factor", check<Instance>, R"({"cpu":{"frequency":2100}})", "[[frequency:607(500)]]"},
      {"frequency 400: the minimum", check<Instance>, R"({"cpu":{"frequency":400}})", "[[frequency:609(500)]]"},
      {"cores 0 is not checked, -1 is", check<Instance>, R"({"cpu":{"cores":-1,"architecture":"x86"}})",
       "[[architecture:606[amd64 powerpc],cores:609(1)]]"},
      {"type differs in letter case", check<Instance>, R"({"type":"Virtual"})", "[type:606[virtual]]"},
      {"status outside its table", check<Instance>, R"({"status":"Running"})",
       "[status:606[stopped starting running pausing paused resuming stopping restarting]]"},
      {"generation outside its table is named at the instance's level", check<Instance>, R"({"generation":"gx"})",
       "[generation:606[gt gc]]"},
      {"gpu rules", check<Instance>, R"({"gpu":{"count":-1,"manufacturer":"amd","memory":100,"model":"k60"}})",
       "[[count:609(1),manufacturer:606[nvidia],memory:609(512),model:606[k40 k80]]]"},
      {"zone href and name", check<Instance>, R"({"zone":{"href":"ftp://x","name":"1a"}})", "[[href:605,name:605]]"},
      {"a flavor named with a dot fails the name pattern", check<Instance>, R"({"flavor":{"name":"u1.1x2"}})",
       "[[name:605]]"},
      {"failures in field order, nested ones as composites", check<Instance>,
       R"({"zone":{"name":"-z"},"name":"9web","href":"mailto:x","image":{"href":"x"},"cpu":{"cores":-3}})",
       "[[cores:609(1)],href:605,[href:605],name:605,[name:605]]"},
      {"the instance does not check its interface references", check<Instance>,
       R"({"primary_network_interface":{"name":"1eth"},"network_interfaces":[{"href":"bad"}],)"
       R"("boot_volume_attachment":{"volume":{"name":"1v"}}})",
       ""},
      {"an interface reference checked by itself", check<NetworkInterfaceReference>, R"({"name":"1eth"})",
       "[[name:605]]"},
      {"an attachment reference: a bad volume name three composites deep", check<VolumeAttachmentReference>,
       R"({"href":"x","volume":{"name":"1v"}})", "[[href:605],[[name:605]]]"},
      {"list: absent element skipped, the first failing element unchanged, later ones unchecked",
       check<InstanceNetworkInterfaces>, R"([null,{"href":"bad"},{"name":"1x"}])", "[[href:605]]"},
      {"attachment list passes when every element does", check<InstanceVolumeAttachments>,
       R"([null,{"volume":{"name":"ok"}}])", ""},
  });
  // The instance does not validate its interface and attachment references or its lists. A list
  // checked by itself skips null elements, stops at the first element that fails and returns that
  // element's text as it is. The cases above show this.
  Instance i;
  // The read must succeed: generation "gx" and memory 1000 pass the reader and fail only in
  // Validate.
  ASSERT_FALSE(fromJSON(i, R"({"generation":"gx","memory":1000})"));
  // Validate's own error puts each failure on its own line under a "validation failure list:"
  // header, in the same order as the compact form: generation before memory.
  EXPECT_EQ(errorText(i.Validate()),
            "validation failure list:\ngeneration in body should be one of [gt gc]\n"
            "memory in body should be a multiple of 256");
}

// On write, an interface drops a zero port_speed and an empty primary_ipv6_address but always
// writes created_at. The time "03:04:05Z" gains the fraction .000. A floating IP element keeps
// only its id, so address is dropped. An empty status passes while "Available" fails, so an empty
// string counts as absent and letter case counts. The interface does not validate its floating IP
// or security group lists; a list checked alone runs its elements.
TEST(InstanceNetworkInterfaceRecord, WriteAndValidate) {
  // href sorts before type, so its failure comes first. The nested resource_group and subnet each
  // add one level of brackets, in alphabetical order.
  runCases({
      {"empty members are left out, created_at stays", reread<InstanceNetworkInterface>,
       R"({"port_speed":0,"primary_ipv6_address":"","name":"eth0","primary_ipv4_address":"10.0.0.4"})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","name":"eth0","primary_ipv4_address":"10.0.0.4"})"},
      {"every member in table order", reread<InstanceNetworkInterface>,
       R"({"type":"primary","tags":["t"],"subnet":{"id":"s"},"status":"available","security_groups":[{"id":"g"}],
           "secondary_addresses":["10.0.0.9"],"resource_group":{"id":"r"},"primary_ipv6_address":"::1",
           "primary_ipv4_address":"10.0.0.4","port_speed":1000,"name":"eth0","id":"i","href":"https://h/i",
           "floating_ips":[{"address":"x","id":"f"}],"crn":"c","created_at":"2024-01-02T03:04:05Z"})",
       R"({"created_at":"2024-01-02T03:04:05.000Z","crn":"c","floating_ips":[{"id":"f"}],"href":"https://h/i",)"
       R"("id":"i","name":"eth0","port_speed":1000,"primary_ipv4_address":"10.0.0.4","primary_ipv6_address":"::1",)"
       R"("resource_group":{"id":"r"},"secondary_addresses":["10.0.0.9"],"security_groups":[{"id":"g"}],)"
       R"("status":"available","subnet":{"id":"s"},"tags":["t"],"type":"primary"})"},
      {"status differs in letter case", check<InstanceNetworkInterface>, R"({"status":"Available"})",
       "[status:606[available failed pending]]"},
      {"empty status passes", check<InstanceNetworkInterface>, R"({"status":""})", ""},
      {"href before type", check<InstanceNetworkInterface>, R"({"type":"tertiary","href":"ftp://x"})",
       "[href:605,type:606[primary secondary]]"},
      {"nested resource group and subnet", check<InstanceNetworkInterface>,
       R"({"subnet":{"name":"1s"},"resource_group":{"href":"x"}})", "[[href:605],[name:605]]"},
      {"the interface does not check its floating IPs", check<InstanceNetworkInterface>,
       R"({"floating_ips":[{"href":"bad"}],"security_groups":[{"name":"1g"}]})", ""},
      {"the floating IP list checked by itself", check<InstanceNetworkInterfaceFloatingIps>, R"([{"href":"bad"}])",
       "[href:605]"},
      {"security groups: null then a valid reference", check<InstanceNetworkInterfaceSecurityGroups>,
       R"([null,{"name":"web"}])", ""},
  });
}

// An attachment always writes created_at and orders its members alphabetically. Its status table
// holds attaching, attached and detaching; "detached" is not in it. A bad name inside the volume
// appears as the volume's own bracketed entry.
TEST(InstanceVolumeAttachmentRecord, WriteAndValidate) {
  runCases({
      {"member order", reread<InstanceVolumeAttachment>,
       R"({"volume":{"id":"v"},"tags":["a"],"status":"attached","resource_group":{"id":"r"},"name":"a1",
           "id":"i","href":"http://h","crn":"c"})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","crn":"c","href":"http://h","id":"i","name":"a1",)"
       R"("resource_group":{"id":"r"},"status":"attached","tags":["a"],"volume":{"id":"v"}})"},
      {"a bad volume name is the volume's composite", check<InstanceVolumeAttachment>, R"({"volume":{"name":"1data"}})",
       "[[name:605]]"},
      {"detaching passes", check<InstanceVolumeAttachment>, R"({"status":"detaching"})", ""},
      {"detached is not in the table", check<InstanceVolumeAttachment>, R"({"status":"detached"})",
       "[status:606[attaching attached detaching]]"},
  });
}

// An action writes created_at, started_at and completed_at even when the input gives none of them.
// Validate does not compare the dates, so a completion one day before the start passes. The action
// type table is start, stop, reboot and reset.
TEST(InstanceActionAndProfile, WriteAndValidate) {
  // A profile has no created_at and drops an empty generation on write. Its name rule refuses a
  // dot, so "u1.1x2" fails here though a flavor accepts it. The failure for href comes before the
  // one for status.
  runCases({
      {"an action writes its three date-times", reread<InstanceAction>,
       R"({"id":"a1","status":"pending","type":"stop"})",
       R"({"completed_at":"0001-01-01T00:00:00.000Z","created_at":"0001-01-01T00:00:00.000Z","id":"a1",)"
       R"("started_at":"0001-01-01T00:00:00.000Z","status":"pending","type":"stop"})"},
      {"reset and completed pass", check<InstanceAction>, R"({"type":"reset","status":"completed"})", ""},
      {"restart is no action", check<InstanceAction>, R"({"type":"restart"})", "[type:606[start stop reboot reset]]"},
      {"cancelled is no status", check<InstanceAction>, R"({"status":"cancelled","href":"x"})",
       "[href:605,status:606[pending running failed completed]]"},
      {"completion before the start passes", check<InstanceAction>,
       R"({"started_at":"2024-01-02T00:00:00Z","completed_at":"2024-01-01T00:00:00Z"})", ""},
      {"a profile: member order, empty generation left out", reread<InstanceProfile>,
       R"({"name":"bx2-2x8","href":"https://h/p","generation":"","family":"balanced","crn":"c"})",
       R"({"crn":"c","family":"balanced","href":"https://h/p","name":"bx2-2x8"})"},
      {"generation gc passes", check<InstanceProfile>, R"({"generation":"gc"})", ""},
      {"generation outside the table", check<InstanceProfile>, R"({"generation":"GT"})", "[generation:606[gt gc]]"},
      {"a dotted profile name fails", check<InstanceProfile>, R"({"name":"u1.1x2"})", "[name:605]"},
  });
  // "g1" is outside the table of gt and gc, but the read still succeeds; only Validate refuses it.
  InstanceProfile p;
  ASSERT_FALSE(fromJSON(p, R"({"generation":"g1"})"));
  // With one failure the text is the header line and that single failure line.
  EXPECT_EQ(errorText(p.Validate()), "validation failure list:\ngeneration in body should be one of [gt gc]");
}

// created_at "23:59:59.999999999-05:30" is written as ".999-05:30". The fraction is cut to
// milliseconds rather than rounded, since rounding would carry into the next day, and the offset
// is kept. An empty operating_system is written as {}, and a null one is left out.
TEST(ImageRecord, WriteAndValidate) {
  // The format table is raw, qcow2, vmdk, vhdx, vdi, ova and box; an empty format passes and "iso"
  // fails. "Public", "RAW" and "Pending" fail on letter case alone. The file and operating_system
  // records have no rules, so a blank in a name or a non-URL href passes. The architecture table
  // holds only amd64 and powerpc.
  runCases({
      {"member order", reread<Image>,
       R"({"visibility":"public","tags":["t"],"status":"available","operating_system":{"version":"22","vendor":"v",
           "name":"os"},"name":"img","id":"i","href":"https://h/i","format":"qcow2","file":{"href":"h","checksum":"c"},
           "crn":"c","created_at":"2023-12-31T23:59:59.999999999-05:30","architecture":"amd64"})",
       R"({"architecture":"amd64","created_at":"2023-12-31T23:59:59.999-05:30","crn":"c",)"
       R"("file":{"checksum":"c","href":"h"},"format":"qcow2","href":"https://h/i","id":"i","name":"img",)"
       R"("operating_system":{"name":"os","vendor":"v","version":"22"},"status":"available","tags":["t"],)"
       R"("visibility":"public"})"},
      {"an empty operating system is written {}", reread<Image>, R"({"operating_system":{}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","operating_system":{}})"},
      {"a null operating system is absent", reread<Image>, R"({"operating_system":null})",
       R"({"created_at":"0001-01-01T00:00:00.000Z"})"},
      {"iso is no format", check<Image>, R"({"format":"iso"})", "[format:606[raw qcow2 vmdk vhdx vdi ova box]]"},
      {"empty format passes", check<Image>, R"({"format":""})", ""},
      {"name before visibility", check<Image>, R"({"visibility":"shared","name":"9img"})",
       "[name:605,visibility:606[public private]]"},
      {"letter case counts", check<Image>, R"({"visibility":"Public","format":"RAW","status":"Pending"})",
       "[format:606[raw qcow2 vmdk vhdx vdi ova box],status:606[pending available corrupt],"
       "visibility:606[public private]]"},
      {"file and operating system carry no rules", check<Image>,
       R"({"file":{"href":"not a url"},"operating_system":{"name":"has blanks"}})", ""},
      {"architecture", check<Image>, R"({"architecture":"arm64"})", "[architecture:606[amd64 powerpc]]"},
  });
}

// length and type are optional here. A present 0 length or empty type is written and also checked,
// while an absent or null one is neither written nor checked. The length table holds only 2048 and
// 4096. public_key is free text with no rule.
TEST(KeyRecord, WriteAndValidate) {
  // In "checks in field order" the input type, resource_group, name, length, href is reported as
  // href, length, name, the resource group's bracketed name, then type.
  runCases({
      {"member order; a present length and type are written", reread<Key>,
       R"({"type":"rsa","tags":["a"],"resource_group":{"id":"r"},"public_key":"ssh-rsa AAA","name":"k1",
           "length":4096,"id":"i","href":"https://h/k","fingerprint":"SHA256:x","crn":"c"})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","crn":"c","fingerprint":"SHA256:x","href":"https://h/k",)"
       R"("id":"i","length":4096,"name":"k1","public_key":"ssh-rsa AAA","resource_group":{"id":"r"},)"
       R"("tags":["a"],"type":"rsa"})"},
      {"a present 0 length and empty type are written", reread<Key>, R"({"length":0,"type":""})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","length":0,"type":""})"},
      {"length 4096 passes", check<Key>, R"({"length":4096})", ""},
      {"length 1024", check<Key>, R"({"length":1024})", "[length:606[2048 4096]]"},
      {"a present length of 0 is checked", check<Key>, R"({"length":0})", "[length:606[2048 4096]]"},
      {"an absent length is not", check<Key>, R"({"length":null})", ""},
      {"a present empty type is checked", check<Key>, R"({"type":""})", "[type:606[rsa]]"},
      {"RSA in capitals", check<Key>, R"({"type":"RSA"})", "[type:606[rsa]]"},
      {"the public key is free text", check<Key>, R"({"public_key":"<anything at all>"})", ""},
      {"checks in field order", check<Key>,
       R"({"type":"dsa","resource_group":{"name":"1"},"name":"-k","length":1,"href":"x"})",
       "[href:605,length:606[2048 4096],name:605,[name:605],type:606[rsa]]"},
  });
  // Length 1024 reads without error; only Validate refuses it.
  Key k;
  ASSERT_FALSE(fromJSON(k, R"({"length":1024})"));
  EXPECT_EQ(errorText(k.Validate()), "validation failure list:\nlength in body should be one of [2048 4096]");

  // 2147483648 is 2^31, one past the largest 32-bit signed integer, and the read fails.
  EXPECT_NE(readFailure<Key>(R"({"length":2147483648})"), "");
  // A number with a fraction is not accepted for length.
  EXPECT_NE(readFailure<Key>(R"({"length":2048.5})"), "");
  // -2147483648 is the smallest 32-bit signed integer, so it reads; only Validate would then
  // refuse it as outside 2048 and 4096.
  EXPECT_EQ(readFailure<Key>(R"({"length":-2147483648})"), "");
}

// A flavor has no created_at and drops zero limits and zero memory on write. Its name is optional,
// so a present empty name is written and checked. The name rule allows a dot, so "u1.1x2" passes.
// Memory follows the instance limits: 512 and 524288 pass, while 256, 1000 and 524544 fail on
// minimum, factor and maximum.
TEST(FlavorRecord, WriteAndValidate) {
  // cpu failures come before gpu failures, since failures follow member order. A gpu count of 0 is
  // left unchecked, so the nvidia k80 case passes.
  runCases({
      {"member order; zero limits left out", reread<Flavor>,
       R"({"name":"u1.1x2","memory":2048,"max_volumes":0,"max_network_interfaces":4,"max_iops":1,
           "max_bandwidth":100,"href":"https://h/f","gpu":{"model":"k80"},"crn":"c","cpu":{"cores":2}})",
       R"({"cpu":{"cores":2},"crn":"c","gpu":{"model":"k80"},"href":"https://h/f","max_bandwidth":100,)"
       R"("max_iops":1,"max_network_interfaces":4,"memory":2048,"name":"u1.1x2"})"},
      {"a present empty name is written", reread<Flavor>, R"({"name":""})", R"({"name":""})"},
      {"memory 0 and cores 0 are left out", reread<Flavor>, R"({"memory":0,"cpu":{"cores":0}})", R"({"cpu":{}})"},
      {"memory 512", check<Flavor>, R"({"memory":512})", ""},
      {"memory 524288", check<Flavor>, R"({"memory":524288})", ""},
      {"memory 256", check<Flavor>, R"({"memory":256})", "[memory:609(512)]"},
      {"memory 1000", check<Flavor>, R"({"memory":1000})", "[memory:607(256)]"},
      {"memory 524544", check<Flavor>, R"({"memory":524544})", "[memory:608(524288)]"},
      {"a dotted name passes", check<Flavor>, R"({"name":"u1.1x2"})", ""},
      {"a name beginning with a digit", check<Flavor>, R"({"name":"1u"})", "[name:605]"},
      {"a present empty name", check<Flavor>, R"({"name":""})", "[name:605]"},
      {"cores -2", check<Flavor>, R"({"cpu":{"cores":-2}})", "[[cores:609(1)]]"},
      {"frequency 3500 passes", check<Flavor>, R"({"cpu":{"frequency":3500}})", ""},
      {"frequency 499", check<Flavor>, R"({"cpu":{"frequency":499}})", "[[frequency:609(500)]]"},
      {"frequency 1250", check<Flavor>, R"({"cpu":{"frequency":1250}})", "[[frequency:607(500)]]"},
      {"nvidia k80 with 8192 of memory", check<Flavor>,
       R"({"gpu":{"manufacturer":"nvidia","model":"k80","memory":8192,"count":0}})", ""},
      {"processor first, then GPU", check<Flavor>, R"({"gpu":{"count":-1},"cpu":{"architecture":"x86"}})",
       "[[architecture:606[amd64 powerpc]],[count:609(1)]]"},
  });
  // Memory 700 = 2×256 + 188 fails the factor, and "1x" starts with a digit, but the read itself
  // succeeds.
  Flavor f;
  ASSERT_FALSE(fromJSON(f, R"({"name":"1x","memory":700})"));
  // The failure text shows the flavor name rule, '^[A-Za-z][-A-Za-z0-9_.]*$', which accepts dots.
  // memory sorts before name, so its line comes first.
  EXPECT_EQ(errorText(f.Validate()),
            "validation failure list:\nmemory in body should be a multiple of 256\n"
            "name in body should match '^[A-Za-z][-A-Za-z0-9_.]*$'");
}

// The server records behave like the instance records with these differences. The server's flavor
// reference has no id: a given id is dropped. Its name is optional, so an empty name is written
// and fails, while a null name is neither written nor checked. Its name rule accepts dots.
TEST(ServerRecords, TwinsOfTheInstanceRecords) {
  // In "memory rules", gpu memory 256 misses the minimum of 512, and top-level memory 1000 misses
  // the multiple of 256. The gpu entry comes first because gpu sorts before memory. The server
  // list check stops at the first failing element, so the bad href after the bad name goes
  // unreported.
  runCases({
      {"a dotted flavor name passes", check<Server>, R"({"flavor":{"name":"u1.1x2"}})", ""},
      {"the flavor has no id", reread<Server>, R"({"flavor":{"name":"f","id":"x","href":"https://h/f","crn":"c"}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","flavor":{"crn":"c","href":"https://h/f","name":"f"}})"},
      {"a present empty flavor name is written", reread<Server>, R"({"flavor":{"name":""}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","flavor":{"name":""}})"},
      {"and checked", check<Server>, R"({"flavor":{"name":""}})", "[[name:605]]"},
      {"a null flavor name is absent and not checked", check<Server>, R"({"flavor":{"name":null}})", ""},
      {"memory rules", check<Server>, R"({"memory":1000,"gpu":{"memory":256}})", "[[memory:609(512)],memory:607(256)]"},
      {"status before type", check<Server>, R"({"type":"metal","status":"Stopped"})",
       "[status:606[stopped starting running pausing paused resuming stopping restarting],type:606[virtual]]"},
      {"references are not checked", check<Server>,
       R"({"boot_volume_attachment":{"href":"x"},"primary_network_interface":{"href":"x"},)"
       R"("network_interfaces":[{"href":"x"}]})",
       ""},
      {"interface references keep their address", reread<Server>,
       R"({"network_interfaces":[{"id":"n","primary_ipv4_address":"10.1.1.1"}]})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","network_interfaces":[{"id":"n","primary_ipv4_address":"10.1.1.1"}]})"},
      {"server interface", check<ServerNetworkInterface>, R"({"type":"x","status":"up"})",
       "[status:606[available failed pending],type:606[primary secondary]]"},
      {"server attachment", check<ServerVolumeAttachment>, R"({"status":"detached"})",
       "[status:606[attaching attached detaching]]"},
      {"server action", check<ServerAction>, R"({"type":"pause"})", "[type:606[start stop reboot reset]]"},
      {"server profile", check<ServerProfile>, R"({"generation":"gx","name":"a.b"})",
       "[generation:606[gt gc],name:605]"},
      {"server interface lists", check<ServerNetworkInterfaceSecurityGroups>, R"([null,{"name":"1"},{"href":"x"}])",
       "[name:605]"},
  });
}

// One text with every member filled, already in alphabetical order and with every value legal,
// must come back unchanged from both Server and Instance. Memory 2048 = 8×256, frequency 2000 =
// 4×500 and gpu memory 1024 of at least 512 all pass their rules.
TEST(ServerRecords, SameValuesWriteTheSameTextAsAnInstance) {
  const char* text =
      R"({"boot_volume_attachment":{"id":"b","volume":{"name":"v"}},"cpu":{"architecture":"amd64","cores":2,)"
      R"("frequency":2000},"created_at":"2024-05-06T07:08:09.010Z","crn":"crn:x","flavor":{"crn":"c","href":"https://h/f",)"
      R"("name":"bx2"},"generation":"gc","gpu":{"cores":1,"count":1,"manufacturer":"nvidia","memory":1024,"model":"k40"},)"
      R"("href":"https://h/s","id":"s","image":{"id":"i"},"memory":2048,"name":"s1","network_interfaces":[{"id":"n"}],)"
      R"("primary_network_interface":{"id":"n","primary_ipv4_address":"10.0.0.1"},"profile":{"name":"p"},)"
      R"("resource_group":{"id":"r"},"status":"running","tags":["t"],"type":"virtual","volume_attachments":[{"id":"a"}],)"
      R"("vpc":{"id":"v"},"zone":{"href":"https://h/z","name":"z1"}})";
  // The input is already in writing order, so the round trip returns exactly the same text.
  EXPECT_EQ(reread<Server>(text), text);
  EXPECT_EQ(reread<Instance>(text), text);
  // Both checks must come back empty, so every value in the text passes both families' rules.
  EXPECT_EQ(testing::check<Server>(text), "");
  EXPECT_EQ(testing::check<Instance>(text), "");
}

// Each record and list type reports its own schema or list name, and the twin types of the two
// families are separate.
TEST(ComputeRecordNames, EachTypeGoesByItsOwnName) {
  EXPECT_EQ(Instance::schema().name(), "Instance");
  EXPECT_EQ(Server::schema().name(), "Server");
  EXPECT_EQ(ServerCPU::schema().name(), "ServerCPU");
  EXPECT_EQ(FlavorGpu::schema().name(), "FlavorGpu");
  EXPECT_EQ(InstanceZone::schema().name(), "InstanceZone");
  EXPECT_EQ(ServerNetworkInterfaceFloatingIps::listName(), "ServerNetworkInterfaceFloatingIps");
  EXPECT_EQ(InstanceVolumeAttachments::listName(), "InstanceVolumeAttachments");
  EXPECT_EQ(ServerProfile::schema().name(), "ServerProfile");
  // These assertions are checked at compile time, so making any twin pair one shared type would
  // stop the build.
  static_assert(!std::is_same_v<InstanceCPU, ServerCPU>);
  static_assert(!std::is_same_v<InstanceCPU, FlavorCPU>);
  static_assert(!std::is_same_v<InstanceAction, ServerAction>);
}

}  // namespace
}  // namespace strato::api::models
