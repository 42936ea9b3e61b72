// The volume and snapshot operations on the wire, against the loopback HTTPS server.

#include <gtest/gtest.h>

#include "api/client/storage/storage_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::Reply;
using namespace test::wire;

// Checks the storage client's volume and snapshot operations against the loopback HTTPS server,
// using WireCase tables run by runWireCases. The ServerTest base supplies the server, and each
// test gets a Clients record whose storage client runs over runtimeFor(server). Answers are
// compared as printed records, so the string constants below spell out each payload's members in
// alphabetical order, with <nil> for absent pointers, nothing after the colon for empty strings
// and the zero time for an unset CreatedAt. A last test reads a decoded payload and an undeclared
// status straight from the returned records.
struct Clients {
  storage::Client storage;
};

class StorageOperationsTest : public ServerTest {
 protected:
  // Base-class members are constructed before this one, so runtimeFor is handed a server that
  // already exists.
  Clients clients{storage::Client(runtimeFor(server))};
};

// Appends errorDocumentFields, the printed errorDocument, to a record heading; declared and
// default error records both print the decoded document after their heading.
std::string withDocument(std::string head) { return head + errorDocumentFields; }

// Capacity and tags are its only members besides id and name, which is why volumeFields shows
// Capacity:10 and Tags:[a] with zero or <nil> elsewhere.
const std::string volumeBody = R"({"id":"v-1","name":"data","capacity":10,"tags":["a"]})";
// Members absent from the body still print: pointers as <nil>, strings as nothing after the colon,
// CreatedAt as the zero time and Iops as 0.
const std::string volumeFields =
    "&{AutoDelete:<nil> BillingTerm:<nil> Capacity:10 CreatedAt:0001-01-01T00:00:00.000Z Crn: EncryptionKey:<nil> "
    "Href: ID:v-1 Iops:0 Name:data Profile:<nil> ResourceGroup:<nil> SourceSnapshot:<nil> Status: Tags:[a] Type: "
    "Zone:<nil>}";
// The volume with its attachments: the volume's members, then its own.
const std::string volumeExtendedFields = volumeFields.substr(0, volumeFields.size() - 1) + " VolumeAttachments:[]}";
const std::string snapshotBody = R"({"id":"s-1","name":"snap"})";
// The snapshot body carries no tags, yet the record prints Tags:[] rather than <nil>.
const std::string snapshotFields =
    "&{CreatedAt:0001-01-01T00:00:00.000Z Crn: Href: ID:s-1 Name:snap ResourceGroup:<nil> Status: Tags:[]}";

TEST_F(StorageOperationsTest, VolumeOperationsOnTheWire) {
  // With no parameter record GetVolumes sends limit=50; 404 and 503 are both undeclared and fall
  // to GetVolumes default, and the empty 503 body prints an empty error document.
  std::vector<WireCase<Clients>> cases = {
      {"GetVolumes without a parameter record asks for a page of 50",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.storage.GetVolumes(std::nullopt, a)); },
       {"GET", "/v1/volumes?limit=50", "application/json", std::nullopt, ""},
       {{200, R"({"limit":50,"volumes":[]})", true,
         "[GET /volumes][200] getVolumesOK  &{First:<nil> Limit:50 Next:<nil> TotalCount:<nil> Volumes:[]}"},
        {404, errorDocument, false, withDocument("[GET /volumes][404] GetVolumes default  ")},
        {503, "", false, "[GET /volumes][503] GetVolumes default  &{Errors:[] Trace:}"}}},
      {"GetVolumes filters: an empty tag and an absent limit are left out",
       [](const Clients& c, const AuthInfoWriter& a) {
         storage::GetVolumesParams p;
         // Resetting Limit removes the page size from the query, so it starts with
         // resource_group.id; the names still come out sorted, / and & in values are escaped and
         // the blank becomes +.
         p.Limit.reset();
         p.Tag = "";
         p.ZoneName = "us south-1";
         p.ResourceGroupID = "rg&1";
         p.Start = "s/2";
         return outcome(c.storage.GetVolumes(p, a));
       },
       {"GET", "/v1/volumes?resource_group.id=rg%261&start=s%2F2&zone.name=us+south-1", "application/json", std::nullopt,
        ""},
       {}},
      {"GetVolumesID escapes the identifier as one segment",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Only this read answers with volumeExtendedFields, the volume plus an empty
         // VolumeAttachments list; create and patch print the plain volume record.
         storage::GetVolumesIDParams p;
         p.ID = "v/1 a;?";
         return outcome(c.storage.GetVolumesID(p, a));
       },
       {"GET", "/v1/volumes/v%2F1%20a%3B%3F", "application/json", std::nullopt, ""},
       {{200, volumeBody, true, "[GET /volumes/{id}][200] getVolumesIdOK  " + volumeExtendedFields},
        {404, errorDocument, false, withDocument("[GET /volumes/{id}][404] getVolumesIdNotFound  ")},
        {201, "{}", false, "[GET /volumes/{id}][201] GetVolumesID default  &{Errors:[] Trace:}"}}},
      {"PostVolumes: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         storage::PostVolumesParams p;
         // The expected body has its keys sorted, capacity, name, zone, with zone as a nested
         // object, whatever order the fields are set in.
         p.Body.emplace();
         p.Body->Name = "data";
         p.Body->Capacity = 10;
         p.Body->Zone.emplace();
         p.Body->Zone->Name = "us-south-1";
         return outcome(c.storage.PostVolumes(p, a));
       },
       {"POST", "/v1/volumes", "", "application/json", R"({"capacity":10,"name":"data","zone":{"name":"us-south-1"}})"},
       {{201, volumeBody, true, "[POST /volumes][201] postVolumesCreated  " + volumeFields},
        {400, errorDocument, false, withDocument("[POST /volumes][400] postVolumesBadRequest  ")},
        {200, volumeBody, false, "[POST /volumes][200] PostVolumes default  &{Errors:[] Trace:}"}}},
      {"PatchVolumesID with a body says its media type both ways",
       [](const Clients& c, const AuthInfoWriter& a) {
         // 409 is not declared for this patch, so it falls to the default record, which still
         // prints the decoded error document.
         storage::PatchVolumesIDParams p;
         p.ID = "v 1";
         p.Body.emplace();
         p.Body->Name = "renamed";
         return outcome(c.storage.PatchVolumesID(p, a));
       },
       {"PATCH", "/v1/volumes/v%201", "application/json", "application/json", R"({"name":"renamed"})"},
       {{200, volumeBody, true, "[PATCH /volumes/{id}][200] patchVolumesIdOK  " + volumeFields},
        {400, errorDocument, false, withDocument("[PATCH /volumes/{id}][400] patchVolumesIdBadRequest  ")},
        {404, errorDocument, false, withDocument("[PATCH /volumes/{id}][404] patchVolumesIdNotFound  ")},
        {409, errorDocument, false, withDocument("[PATCH /volumes/{id}][409] PatchVolumesID default  ")}}},
      {"PatchVolumesID without a body sends none",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Without Body the request body is empty, yet both Accept and Content-Type stay
         // application/json.
         storage::PatchVolumesIDParams p;
         p.ID = "v-1";
         return outcome(c.storage.PatchVolumesID(p, a));
       },
       {"PATCH", "/v1/volumes/v-1", "application/json", "application/json", ""},
       {}},
      {"DeleteVolumesID: 204 is success, 200 is not",
       [](const Clients& c, const AuthInfoWriter& a) {
         // 200 is not a status this deletion declares, so it comes back through the default record
         // as a failure.
         storage::DeleteVolumesIDParams p;
         p.ID = "v-1";
         return outcome(c.storage.DeleteVolumesID(p, a));
       },
       {"DELETE", "/v1/volumes/v-1", "application/json", "application/json", ""},
       {{204, "", true, "[DELETE /volumes/{id}][204] deleteVolumesIdNoContent  &{Errors:[] Trace:}"},
        {404, errorDocument, false, withDocument("[DELETE /volumes/{id}][404] deleteVolumesIdNotFound  ")},
        {200, "", false, "[DELETE /volumes/{id}][200] DeleteVolumesID default  &{Errors:[] Trace:}"}}},
  };
  runWireCases(server, clients, cases);
}

TEST_F(StorageOperationsTest, SnapshotOperationsOnTheWire) {
  std::vector<WireCase<Clients>> cases = {
      {"GetVolumesVolumeIDSnapshots: filters, no page size",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Unlike GetVolumes, the snapshot list puts no limit in the query; the / in the volume id
         // is escaped inside the path while the blank in the group id becomes + in the query.
         storage::GetVolumesVolumeIDSnapshotsParams p;
         p.VolumeID = "v/1";
         p.ResourceGroupID = "rg 1";
         p.Tag = "";
         return outcome(c.storage.GetVolumesVolumeIDSnapshots(p, a));
       },
       {"GET", "/v1/volumes/v%2F1/snapshots?resource_group.id=rg+1", "application/json", std::nullopt, ""},
       {{200, R"({"snapshots":[{"id":"s-1","name":"snap"}]})", true,
         "[GET /volumes/{volume_id}/snapshots][200] getVolumesVolumeIdSnapshotsOK  &{Snapshots:[" +
             snapshotFields + "]}"},
        {404, errorDocument, false,
         withDocument("[GET /volumes/{volume_id}/snapshots][404] getVolumesVolumeIdSnapshotsNotFound  ")},
        {500, errorDocument, false,
         withDocument("[GET /volumes/{volume_id}/snapshots][500] GetVolumesVolumeIDSnapshots default  ")}}},
      {"GetVolumesVolumeIDSnapshots from a fresh parameter record: no query",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A fresh parameter record sets no filters, so the expected target carries no query
         // string at all.
         storage::GetVolumesVolumeIDSnapshotsParams p;
         p.VolumeID = "v-1";
         return outcome(c.storage.GetVolumesVolumeIDSnapshots(p, a));
       },
       {"GET", "/v1/volumes/v-1/snapshots", "application/json", std::nullopt, ""},
       {}},
      {"GetVolumesVolumeIDSnapshotsID fills both holes",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Each path parameter is escaped on its own: the blank in the volume id becomes %20 and
         // the semicolon in the snapshot id becomes %3B.
         storage::GetVolumesVolumeIDSnapshotsIDParams p;
         p.VolumeID = "v 1";
         p.ID = "s;1";
         return outcome(c.storage.GetVolumesVolumeIDSnapshotsID(p, a));
       },
       {"GET", "/v1/volumes/v%201/snapshots/s%3B1", "application/json", std::nullopt, ""},
       {{200, snapshotBody, true,
         "[GET /volumes/{volume_id}/snapshots/{id}][200] getVolumesVolumeIdSnapshotsIdOK  " + snapshotFields},
        {404, errorDocument, false,
         withDocument("[GET /volumes/{volume_id}/snapshots/{id}][404] getVolumesVolumeIdSnapshotsIdNotFound  ")},
        {204, "", false,
         "[GET /volumes/{volume_id}/snapshots/{id}][204] GetVolumesVolumeIDSnapshotsID default  &{Errors:[] Trace:}"}}},
      {"PostVolumesVolumeIDSnapshots: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         storage::PostVolumesVolumeIDSnapshotsParams p;
         p.VolumeID = "v-1";
         p.Body.emplace();
         p.Body->Name = "snap";
         return outcome(c.storage.PostVolumesVolumeIDSnapshots(p, a));
       },
       {"POST", "/v1/volumes/v-1/snapshots", "", "application/json", R"({"name":"snap"})"},
       {{201, snapshotBody, true,
         "[POST /volumes/{volume_id}/snapshots][201] postVolumesVolumeIdSnapshotsCreated  " + snapshotFields},
        {400, errorDocument, false,
         withDocument("[POST /volumes/{volume_id}/snapshots][400] postVolumesVolumeIdSnapshotsBadRequest  ")},
        {200, snapshotBody, false,
         "[POST /volumes/{volume_id}/snapshots][200] PostVolumesVolumeIDSnapshots default  &{Errors:[] Trace:}"}}},
      {"PatchVolumesVolumeIDSnapshotsID renames",
       [](const Clients& c, const AuthInfoWriter& a) {
         // 201 is not declared for this rename and lands in the default record even with a valid
         // snapshot body.
         storage::PatchVolumesVolumeIDSnapshotsIDParams p;
         p.VolumeID = "v-1";
         p.ID = "s-1";
         p.Body.emplace();
         p.Body->Name = "snap2";
         return outcome(c.storage.PatchVolumesVolumeIDSnapshotsID(p, a));
       },
       {"PATCH", "/v1/volumes/v-1/snapshots/s-1", "application/json", "application/json", R"({"name":"snap2"})"},
       {{200, snapshotBody, true,
         "[PATCH /volumes/{volume_id}/snapshots/{id}][200] patchVolumesVolumeIdSnapshotsIdOK  " + snapshotFields},
        {400, errorDocument, false,
         withDocument("[PATCH /volumes/{volume_id}/snapshots/{id}][400] patchVolumesVolumeIdSnapshotsIdBadRequest  ")},
        {404, errorDocument, false,
         withDocument("[PATCH /volumes/{volume_id}/snapshots/{id}][404] patchVolumesVolumeIdSnapshotsIdNotFound  ")},
        {201, snapshotBody, false,
         "[PATCH /volumes/{volume_id}/snapshots/{id}][201] PatchVolumesVolumeIDSnapshotsID default  &{Errors:[] Trace:}"}}},
      {"DeleteVolumesVolumeIDSnapshotsID: 204 is success, 202 is not",
       [](const Clients& c, const AuthInfoWriter& a) {
         storage::DeleteVolumesVolumeIDSnapshotsIDParams p;
         p.VolumeID = "v-1";
         p.ID = "s-1";
         return outcome(c.storage.DeleteVolumesVolumeIDSnapshotsID(p, a));
       },
       {"DELETE", "/v1/volumes/v-1/snapshots/s-1", "application/json", "application/json", ""},
       {{204, "", true,
         "[DELETE /volumes/{volume_id}/snapshots/{id}][204] deleteVolumesVolumeIdSnapshotsIdNoContent  &{Errors:[] "
         "Trace:}"},
        {404, errorDocument, false,
         withDocument("[DELETE /volumes/{volume_id}/snapshots/{id}][404] deleteVolumesVolumeIdSnapshotsIdNotFound  ")},
        {202, "", false,
         "[DELETE /volumes/{volume_id}/snapshots/{id}][202] DeleteVolumesVolumeIDSnapshotsID default  &{Errors:[] "
         "Trace:}"}}},
  };
  runWireCases(server, clients, cases);
}

TEST_F(StorageOperationsTest, PayloadsAndStatusesReachTheCaller) {
  // The JSON key volume_attachments fills VolumeAttachments, whose entries are pointers, hence the
  // check on the first entry before reading its ID.
  server.on("GET", "/v1/volumes/v-1", Reply{200, R"({"id":"v-1","volume_attachments":[{"id":"a-1","server":{"id":"i-1"}}]})"});
  storage::GetVolumesIDParams p;
  p.ID = "v-1";
  auto [ok, err] = clients.storage.GetVolumesID(p, testAuth());
  ASSERT_FALSE(err) << err->message();
  ASSERT_TRUE(ok && ok->Payload);
  EXPECT_EQ(ok->Payload->ID, "v-1");
  ASSERT_EQ(ok->Payload->VolumeAttachments.size(), 1u);
  ASSERT_TRUE(ok->Payload->VolumeAttachments[0]);
  EXPECT_EQ(ok->Payload->VolumeAttachments[0]->ID, "a-1");

  // Every operation's undeclared answer keeps its status.
  server.on("POST", "/v1/volumes", Reply{503, errorDocument});
  // Passing std::nullopt still issues the POST, and its 503 reply is decoded into the default
  // record.
  auto [created, failed] = clients.storage.PostVolumes(std::nullopt, testAuth());
  EXPECT_FALSE(created);
  const auto* def = errorAs<storage::PostVolumesDefault>(failed);
  ASSERT_NE(def, nullptr);
  // The default record keeps the answer's status in _statusCode and the decoded error document in
  // Payload; t-1 is the trace carried in errorDocument.
  EXPECT_EQ(def->_statusCode, 503);
  EXPECT_EQ(def->Payload->Trace, "t-1");
}

}  // namespace
}  // namespace strato::api::client
