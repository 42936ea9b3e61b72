// Volumes, volumes with their attachments, snapshots and their request
// bodies: member order and omission, reading back, Validate, and the joined
// JSON of the two composite records.

#include <gtest/gtest.h>

#include "api/models/volume.h"
#include "api/models/volume_snapshot.h"
#include "tests/api/models/record_case_table.h"

namespace strato::api::models {
namespace {

using record_cases::describeFailure;
using record_cases::readWriteValidate;
using record_cases::RecordCase;
using record_cases::RecordTable;

// Cases for volumes, snapshots, volumes with attachments and their request bodies share
// RecordTable's check.
class StorageRecords : public RecordTable {};
// Snapshots drop size and write .1Z as .100Z. Their status table lacks available, although the
// volume status table has it. A capacity given as text or as 10.5 fails the read, yet a name given
// alongside it is still written.
TEST_P(StorageRecords, ReadWriteValidate) { check(); }

// Volume and VolumeSnapshot always write created_at, and the request bodies never do. auto_delete
// false and an empty billing_term are present and so written, while null leaves them out. A zero
// capacity, and in the update body a zero iops, is treated as absent: neither written nor checked.
// Capacity must lie in 10 to 64000 inclusive, so 9 and -5 give capacity/609 and 64001 gives
// capacity/608. iops must be in a fixed table: 3000 and 10001 fail, while 1000, 10000 and 100000
// pass. encryption_key and resource_group id add no checks.
const RecordCase kStorageCases[] = {
    {"VolumeEmptyWritesOnlyCreatedAt", readWriteValidate<Volume>, "{}", R"({"created_at":"0001-01-01T00:00:00.000Z"})",
     ""},
    {"SnapshotEmptyWritesOnlyCreatedAt", readWriteValidate<VolumeSnapshot>, "{}",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"VolumeMembersInTableOrder", readWriteValidate<Volume>,
     R"({"zone":{"name":"z","href":"http://h/z"},"type":"data","tags":["t"],"status":"pending_deletion",)"
     R"("source_snapshot":{"id":"s"},"resource_group":{"id":"g"},"profile":{"name":"general-purpose"},"name":"disk-9_a",)"
     R"("iops":10000,"id":"i","href":"http://h/v","encryption_key":{"crn":"k"},"crn":"c","created_at":"2015-03-04T05:06:07Z",)"
     R"("capacity":100,"billing_term":"monthly","auto_delete":true,"attachments":[1]})",
     R"({"auto_delete":true,"billing_term":"monthly","capacity":100,"created_at":"2015-03-04T05:06:07.000Z","crn":"c",)"
     R"("encryption_key":{"crn":"k"},"href":"http://h/v","id":"i","iops":10000,"name":"disk-9_a",)"
     R"("profile":{"name":"general-purpose"},"resource_group":{"id":"g"},"source_snapshot":{"id":"s"},)"
     R"("status":"pending_deletion","tags":["t"],"type":"data","zone":{"href":"http://h/z","name":"z"}})",
     ""},
    {"VolumeAutoDeleteFalseWritten", readWriteValidate<Volume>, R"({"auto_delete":false})",
     R"({"auto_delete":false,"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"VolumeEmptyBillingTermWrittenAndFails", readWriteValidate<Volume>, R"({"billing_term":""})",
     R"({"billing_term":"","created_at":"0001-01-01T00:00:00.000Z"})", "[billing_term/606]"},
    {"VolumeNullBillingTermIsAbsent", readWriteValidate<Volume>, R"({"billing_term":null,"auto_delete":null})",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"VolumeCapacityZeroNeitherWrittenNorChecked", readWriteValidate<Volume>, R"({"capacity":0})",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"VolumeCapacityBelowRange", readWriteValidate<Volume>, R"({"capacity":9})",
     R"({"capacity":9,"created_at":"0001-01-01T00:00:00.000Z"})", "[capacity/609]"},
    {"VolumeCapacityLowerBound", readWriteValidate<Volume>, R"({"capacity":10})",
     R"({"capacity":10,"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"VolumeCapacityUpperBound", readWriteValidate<Volume>, R"({"capacity":64000})",
     R"({"capacity":64000,"created_at":"0001-01-01T00:00:00.000Z"})", ""},
    {"VolumeCapacityAboveRange", readWriteValidate<Volume>, R"({"capacity":64001})",
     R"({"capacity":64001,"created_at":"0001-01-01T00:00:00.000Z"})", "[capacity/608]"},
    {"VolumeCapacityNegative", readWriteValidate<Volume>, R"({"capacity":-5})",
     R"({"capacity":-5,"created_at":"0001-01-01T00:00:00.000Z"})", "[capacity/609]"},
    {"VolumeIopsOutsideTable", readWriteValidate<Volume>, R"({"iops":3000})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","iops":3000})", "[iops/606]"},
    {"VolumeIopsLargest", readWriteValidate<Volume>, R"({"iops":100000})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","iops":100000})", ""},
    {"VolumeStatusDeleting", readWriteValidate<Volume>, R"({"status":"deleting"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"deleting"})", "[status/606]"},
    {"VolumeTypeLetterCase", readWriteValidate<Volume>, R"({"type":"Boot"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","type":"Boot"})", "[type/606]"},
    {"VolumeNameLeadingDigit", readWriteValidate<Volume>, R"({"name":"9disk"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","name":"9disk"})", "[name/605]"},
    {"VolumeEmptyZoneWrittenAndPasses", readWriteValidate<Volume>, R"({"zone":{}})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","zone":{}})", ""},
    {"VolumeZoneFailureKeepsItsName", readWriteValidate<Volume>, R"({"zone":{"name":"9z"}})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","zone":{"name":"9z"}})", "[[name/605]]"},
    {"VolumeEveryCheckInMemberOrder", readWriteValidate<Volume>,
     R"({"billing_term":"yearly","capacity":1,"encryption_key":{"crn":"anything"},"href":"h","iops":1,"name":"-",)"
     R"("profile":{"name":"1"},"resource_group":{"href":"2"},"source_snapshot":{"name":"3"},"status":"s","type":"t",)"
     R"("zone":{"href":"4"}})",
     R"({"billing_term":"yearly","capacity":1,"created_at":"0001-01-01T00:00:00.000Z","encryption_key":{"crn":"anything"},)"
     R"("href":"h","iops":1,"name":"-","profile":{"name":"1"},"resource_group":{"href":"2"},"source_snapshot":{"name":"3"},)"
     R"("status":"s","type":"t","zone":{"href":"4"}})",
     "[billing_term/606,capacity/609,href/605,iops/606,name/605,[name/605],[href/605],[name/605],status/606,type/606,"
     "[href/605]]"},
    {"VolumeCapacityText", readWriteValidate<Volume>, R"({"capacity":"100","name":"v"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","name":"v"})", "", true},
    {"VolumeCapacityFraction", readWriteValidate<Volume>, R"({"capacity":10.5})",
     R"({"created_at":"0001-01-01T00:00:00.000Z"})", "", true},
    {"SnapshotMembersInTableOrder", readWriteValidate<VolumeSnapshot>,
     R"({"tags":["t"],"status":"complete","resource_group":{"id":"g"},"name":"snap","id":"i","href":"http://h/s","crn":"c",)"
     R"("created_at":"2015-03-04T05:06:07.1Z","size":3})",
     R"({"created_at":"2015-03-04T05:06:07.100Z","crn":"c","href":"http://h/s","id":"i","name":"snap",)"
     R"("resource_group":{"id":"g"},"status":"complete","tags":["t"]})",
     ""},
    {"SnapshotStatusAvailable", readWriteValidate<VolumeSnapshot>, R"({"status":"available"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","status":"available"})", "[status/606]"},
    {"SnapshotChecksInOrder", readWriteValidate<VolumeSnapshot>,
     R"({"href":"h","name":"1","resource_group":{"name":"2"},"status":"x"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","href":"h","name":"1","resource_group":{"name":"2"},"status":"x"})",
     "[href/605,name/605,[name/605],status/606]"},
    {"CreateBodyAutoDeleteFalseWritten", readWriteValidate<PostVolumesParamsBody>, R"({"auto_delete":false})", nullptr,
     ""},
    {"CreateBodyMembersInTableOrder", readWriteValidate<PostVolumesParamsBody>,
     R"({"zone":{"name":"z"},"type":"boot","tags":["t"],"source_snapshot":{"name":"s","id":"i","crn":"c"},)"
     R"("resource_group":{"id":"g"},"profile":{"name":"p","crn":"pc"},"name":"v","iops":1000,"encryption_key":{"crn":"k"},)"
     R"("capacity":10,"billing_term":"hourly","auto_delete":true})",
     R"({"auto_delete":true,"billing_term":"hourly","capacity":10,"encryption_key":{"crn":"k"},"iops":1000,"name":"v",)"
     R"("profile":{"crn":"pc","name":"p"},"resource_group":{"id":"g"},"source_snapshot":{"crn":"c","id":"i","name":"s"},)"
     R"("tags":["t"],"type":"boot","zone":{"name":"z"}})",
     ""},
    {"CreateBodyChecksInOrder", readWriteValidate<PostVolumesParamsBody>,
     R"({"billing_term":"","capacity":64001,"encryption_key":{},"iops":3000,"name":"9","profile":{"name":"1"},)"
     R"("resource_group":{"id":"?"},"source_snapshot":{"name":"2"},"type":"Data","zone":{"name":"3"}})",
     nullptr, "[billing_term/606,capacity/608,iops/606,name/605,[name/605],[name/605],type/606,[name/605]]"},
    {"UpdateBodyAutoDeleteFalseWritten", readWriteValidate<PatchVolumesIDParamsBody>,
     R"({"auto_delete":false,"capacity":0,"iops":0})", R"({"auto_delete":false})", ""},
    {"UpdateBodyAutoDeleteNullIsAbsent", readWriteValidate<PatchVolumesIDParamsBody>, R"({"auto_delete":null})", "{}",
     ""},
    {"UpdateBodyChecksInOrder", readWriteValidate<PatchVolumesIDParamsBody>,
     R"({"profile":{"crn":"c","name":"p p"},"name":"n.1","iops":10001,"capacity":9,"auto_delete":true})",
     R"({"auto_delete":true,"capacity":9,"iops":10001,"name":"n.1","profile":{"crn":"c","name":"p p"}})",
     "[capacity/609,iops/606,name/605,[name/605]]"},
    {"SnapshotCreateBody", readWriteValidate<PostVolumesVolumeIDSnapshotsParamsBody>,
     R"({"tags":["a"],"resource_group":{"id":"?"},"name":"s1"})",
     R"({"name":"s1","resource_group":{"id":"?"},"tags":["a"]})", ""},
    {"SnapshotCreateBodyName", readWriteValidate<PostVolumesVolumeIDSnapshotsParamsBody>, R"({"name":"s 1"})", nullptr,
     "[name/605]"},
    {"SnapshotRenameBody", readWriteValidate<PatchVolumesVolumeIDSnapshotsIDParamsBody>, R"({"name":"_s"})", nullptr,
     "[name/605]"},
    {"ExtendedWithoutAttachmentsIsTheVolume", readWriteValidate<VolumeExtended>,
     R"({"volume_attachments":[],"name":"v","capacity":20})",
     R"({"capacity":20,"created_at":"0001-01-01T00:00:00.000Z","name":"v"})", ""},
    {"ExtendedAttachmentsComeLast", readWriteValidate<VolumeExtended>,
     R"({"volume_attachments":[{"server":{"id":"srv"},"id":"a","extra":1},null],"zone":{"name":"z"},"id":"v","capacity":20})",
     R"({"capacity":20,"created_at":"0001-01-01T00:00:00.000Z","id":"v","zone":{"name":"z"},)"
     R"("volume_attachments":[{"id":"a","server":{"id":"srv"}},null]})",
     ""},
    {"ExtendedVolumePartIsOneEntry", readWriteValidate<VolumeExtended>, R"({"name":"1","status":"x"})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","name":"1","status":"x"})", "[[name/605,status/606]]"},
    {"ExtendedDoesNotCheckAttachments", readWriteValidate<VolumeExtended>,
     R"({"volume_attachments":[{"name":"9","href":"x","server":{"name":"1"}}]})",
     R"({"created_at":"0001-01-01T00:00:00.000Z","volume_attachments":[{"href":"x","name":"9","server":{"name":"1"}}]})",
     ""},
    {"ExtendedCapacityTextFails", readWriteValidate<VolumeExtended>,
     R"({"capacity":"x","volume_attachments":[{"id":"a"}]})", R"({"created_at":"0001-01-01T00:00:00.000Z"})", "", true},
    {"AttachmentOnlyServer", readWriteValidate<VolumeExtendedAllOf1VolumeAttachmentsItems>, R"({"server":{"id":"s"}})",
     nullptr, ""},
    {"AttachmentEmpty", readWriteValidate<VolumeExtendedAllOf1VolumeAttachmentsItems>, R"({"server":null})", "{}", ""},
    {"AttachmentReferenceThenServer", readWriteValidate<VolumeExtendedAllOf1VolumeAttachmentsItems>,
     R"({"server":{"name":"s","crn":"sc"},"name":"a","id":"i","href":"http://h/a","crn":"c"})",
     R"({"crn":"c","href":"http://h/a","id":"i","name":"a","server":{"crn":"sc","name":"s"}})", ""},
    {"AttachmentServerCheckIsItsOwn", readWriteValidate<VolumeExtendedAllOf1VolumeAttachmentsItems>,
     R"({"name":"9","server":{"href":"x"}})", nullptr, "[[name/605],[href/605]]"},
    {"AttachmentOnlyServerFails", readWriteValidate<VolumeExtendedAllOf1VolumeAttachmentsItems>,
     R"({"server":{"name":"-"}})", nullptr, "[[name/605]]"},
    {"AttachmentsListStopsAtFirstFailure", readWriteValidate<VolumeExtendedAllOf1VolumeAttachments>,
     R"([{"name":"a"},null,{"name":"9x"},{"href":"bad"}])",
     nullptr, "[[name/605]]"},
    {"AttachmentsListPasses", readWriteValidate<VolumeExtendedAllOf1VolumeAttachments>, R"([null,{"server":{}}])", nullptr, ""},
};
// VolumeExtended writes the volume's sorted members followed by volume_attachments, which is why
// zone comes before it, and it leaves out an empty attachment list. The volume's failures form one
// nested entry, and attachments are never checked by it. Within an attachment, its reference
// members and its server each give their own nested entry. The attachments list reports only the
// first failing element.
INSTANTIATE_TEST_SUITE_P(Storage, StorageRecords, ::testing::ValuesIn(kStorageCases), record_cases::caseName);

// fromJSON returns a falsy error on success. One read fills both the volume members and the
// attachment list, down to each attachment's nested server.
TEST(VolumeExtendedReading, FillsBothParts) {
  VolumeExtended v;
  ASSERT_FALSE(fromJSON(v, R"({"id":"v","capacity":50,"volume_attachments":[{"id":"a","server":{"id":"s"}}]})"));
  EXPECT_EQ(v.ID, "v");
  EXPECT_EQ(v.Capacity, 50);
  ASSERT_EQ(v.VolumeAttachments.size(), 1u);
  // Each attachment is optional, since a list may hold null entries, so presence is asserted
  // before the dereference.
  ASSERT_TRUE(v.VolumeAttachments[0].has_value());
  EXPECT_EQ(v.VolumeAttachments[0]->ID, "a");
  ASSERT_TRUE(v.VolumeAttachments[0]->Server.has_value());
  EXPECT_EQ(v.VolumeAttachments[0]->Server->ID, "s");
}

// A failing volume part leaves the whole record equal to its earlier state: neither the new name
// nor the empty attachment list is taken.
TEST(VolumeExtendedReading, FailureOfTheVolumePartChangesNothing) {
  VolumeExtended v;
  ASSERT_FALSE(fromJSON(v, R"({"name":"old","volume_attachments":[{"id":"a"}]})"));
  // A copy to compare against after the failed read.
  const VolumeExtended before = v;
  EXPECT_TRUE(fromJSON(v, R"({"name":"new","capacity":"big","volume_attachments":[]})"));
  EXPECT_EQ(v, before);
}

// The volume part is applied before the attachments. Here attachments is an object rather than an
// array, so only that part fails: the new name stays and the old attachment list is kept.
TEST(VolumeExtendedReading, FailureOfTheAttachmentsKeepsTheNewVolume) {
  VolumeExtended v;
  ASSERT_FALSE(fromJSON(v, R"({"name":"old","volume_attachments":[{"id":"a"}]})"));
  EXPECT_TRUE(fromJSON(v, R"({"name":"new","volume_attachments":{"id":"b"}})"));
  EXPECT_EQ(v.Name, "new");
  ASSERT_EQ(v.VolumeAttachments.size(), 1u);
  EXPECT_EQ(v.VolumeAttachments[0]->ID, "a");
}

// A JSON null is a successful read that resets both parts to their defaults, including auto_delete
// back to unset.
TEST(VolumeExtendedReading, NullEmptiesBothParts) {
  VolumeExtended v;
  ASSERT_FALSE(fromJSON(v, R"({"name":"old","auto_delete":false,"volume_attachments":[{"id":"a"}]})"));
  ASSERT_FALSE(fromJSON(v, "null"));
  EXPECT_EQ(v, VolumeExtended{});
}

// A number where an attachment object is expected fails the read, even after a good first element.
TEST(VolumeExtendedReading, AttachmentElementOfTheWrongKindStopsTheRead) {
  VolumeExtended v;
  EXPECT_TRUE(fromJSON(v, R"({"volume_attachments":[{"id":"a"},7]})"));
}

// The byte form keeps a copy as the reference for each failing read below, and a successful read
// resets every member the input lacks.
TEST(StorageRecordBytes, UnmarshalReplacesWholeOrNothing) {
  VolumeExtended v;
  ASSERT_FALSE(v.UnmarshalBinary(R"({"name":"a","volume_attachments":[{"id":"x"}]})"));
  const VolumeExtended filled = v;
  // Truncated JSON fails and changes nothing.
  EXPECT_TRUE(v.UnmarshalBinary("{"));
  EXPECT_EQ(v, filled);
  // Unlike a read into the record in place, the byte form fails whole.
  EXPECT_TRUE(v.UnmarshalBinary(R"({"name":"b","volume_attachments":{}})"));
  // Even though the volume part of this input would read, the name stays a and the old attachment
  // is kept.
  EXPECT_EQ(v, filled);
  // Success with only tags resets the name and the attachments from before.
  ASSERT_FALSE(v.UnmarshalBinary(R"({"tags":["t"]})"));
  VolumeExtended want;
  want.Tags = {"t"};
  EXPECT_EQ(v, want);
  // The zero created_at is still written, as for every Volume-based record.
  EXPECT_EQ(v.MarshalBinary(), R"({"created_at":"0001-01-01T00:00:00.000Z","tags":["t"]})");

  VolumeSnapshot s;
  s.Name = "keep";
  // An array where an object is expected fails and keeps Name.
  EXPECT_TRUE(s.UnmarshalBinary("[]"));
  EXPECT_EQ(s.Name, "keep");
  // Success without a name resets the Name set above.
  ASSERT_FALSE(s.UnmarshalBinary(R"({"status":"complete"})"));
  EXPECT_EQ(s.Name, "");
}

// Messages come in member order, as the summaries do: billing_term, capacity, iops. Each bound is
// written out, and the allowed values of a table keep the table's order.
TEST(StorageRecordFailures, MessagesOfBoundsAndTables) {
  PostVolumesParamsBody body;
  // 9 is one below the inclusive lower bound of 10.
  body.Capacity = 9;
  // 3000 is outside the iops table, and the empty billing term is present, so both are checked.
  body.Iops = 3000;
  body.BillingTerm = "";
  EXPECT_EQ(errorText(body.Validate()),
            "validation failure list:\n"
            "billing_term in body should be one of [hourly monthly]\n"
            "capacity in body should be greater than or equal to 10\n"
            "iops in body should be one of [1000 10000 100000]");
  // 64001 is one above the inclusive upper bound. With no other member set, this is the only
  // entry.
  PatchVolumesIDParamsBody patch;
  patch.Capacity = 64001;
  EXPECT_EQ(errorText(patch.Validate()),
            "validation failure list:\ncapacity in body should be less than or equal to 64000");
  // gone is not in the volume status table; the message lists its three values in table order.
  Volume volume;
  volume.Status = "gone";
  EXPECT_EQ(errorText(volume.Validate()),
            "validation failure list:\nstatus in body should be one of [pending available pending_deletion]");
}

}  // namespace
}  // namespace strato::api::models
