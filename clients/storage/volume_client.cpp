/*
 * Builds volume and snapshot requests for the storage operations of the session, filling optional
 * members through two local helpers so that empty text means absent, then passes each answer to
 * items, payload or done. Snapshot methods address a snapshot by the volume ID and its own ID
 * together, both in the path. Create and Update differ in how they treat auto-delete: Create
 * always sets it, Update only when the optional holds a value. Calls share no state beyond the
 * session pointer, which must be set.
 */
#include "clients/storage/volume_client.h"

#include "api/client/storage/storage_client.h"
#include "api/client/vorta.h"
#include "clients/call.h"
#include "session/session.h"

namespace strato::clients::storage {

namespace ops = ::strato::api::client::storage;

namespace {

// A text member that is sent only when not empty.
std::optional<std::string> given(const std::string& text) {
  // Empty text maps to no value, so a filter or member passed as "" is left unset rather than set
  // to an empty string.
  if (text.empty()) return std::nullopt;
  return text;
}

// A nested reference record holding one member, made only when the value is
// not empty.
template <class Ref>
std::optional<Ref> reference(const std::string& value, std::string Ref::*member) {
  // Ref is the nested record type and member points at its one text member; reference("gold",
  // &Profile::Name) gives a Profile whose Name is "gold", while an empty value gives no record at
  // all instead of one holding an empty member.
  if (value.empty()) return std::nullopt;
  Ref r;
  r.*member = value;
  return r;
}

}  // namespace

// Three empty filters leave every query member unset.
std::pair<models::GetVolumesOKBodyVolumes, Error> VolumeClient::List() const { return ListWithFilter("", "", ""); }

std::pair<models::GetVolumesOKBodyVolumes, Error> VolumeClient::ListWithFilter(const std::string& tag,
                                                                             const std::string& zoneName,
                                                                             const std::string& resourceGroupID) const {
  ops::GetVolumesParams p;  // limit 50
  p.Tag = given(tag);
  p.ZoneName = given(zoneName);
  p.ResourceGroupID = given(resourceGroupID);
  // The Volumes member of the answer body is what items returns.
  return items(session->Vorta->Storage.GetVolumes(p, session->Auth()), &models::GetVolumesOKBody::Volumes);
}

std::pair<models::VolumeExtended, Error> VolumeClient::Get(const std::string& id) const {
  ops::GetVolumesIDParams p;
  p.ID = id;
  // A single volume read comes back as the extended record, unlike Create and Update, which answer
  // with the plain Volume.
  return payload(session->Vorta->Storage.GetVolumesID(p, session->Auth()));
}

std::pair<models::Volume, Error> VolumeClient::Create(const std::string& name, std::int64_t capacity,
                                                      std::int64_t iops, bool autoDelete,
                                                      const std::string& encryptionKeyCRN, const std::string& type,
                                                      const std::string& billingTerm,
                                                      const std::string& resourceGroupID,
                                                      const std::vector<std::string>& tags,
                                                      const std::string& profileName, const std::string& zoneName,
                                                      const std::string& sourceSnapshotID) const {
  using B = models::PostVolumesParamsBody;
  B body;
  // Set from the plain bool, so false is part of the body too, unlike Update's optional.
  body.AutoDelete = autoDelete;
  body.Name = name;
  body.Type = type;
  body.Capacity = capacity;  // 0 is left out of the JSON
  body.Iops = iops;
  // Each reference names its own nested record type and member: the encryption key by CRN, the
  // profile and zone by name, the resource group and source snapshot by ID.
  body.EncryptionKey = reference(encryptionKeyCRN, &models::PostVolumesParamsBodyEncryptionKey::Crn);
  body.BillingTerm = given(billingTerm);
  body.ResourceGroup = reference(resourceGroupID, &models::PostVolumesParamsBodyResourceGroup::ID);
  // The list is copied as passed, including an empty one.
  body.Tags = tags;
  body.Profile = reference(profileName, &models::PostVolumesParamsBodyProfile::Name);
  body.Zone = reference(zoneName, &models::NameReference::Name);
  body.SourceSnapshot = reference(sourceSnapshotID, &models::PostVolumesParamsBodySourceSnapshot::ID);
  ops::PostVolumesParams p;
  p.Body = std::move(body);
  return payload(session->Vorta->Storage.PostVolumes(p, session->Auth()));
}

Error VolumeClient::Delete(const std::string& id) const {
  ops::DeleteVolumesIDParams p;
  p.ID = id;
  return done(session->Vorta->Storage.DeleteVolumesID(p, session->Auth()));
}

std::pair<models::Volume, Error> VolumeClient::Update(const std::string& id, const std::string& name,
                                                      std::int64_t capacity, std::int64_t iops,
                                                      std::optional<bool> autoDelete,
                                                      const std::string& profileName) const {
  models::PatchVolumesIDParamsBody body;
  body.Name = name;          // empty, 0: left out of the JSON
  body.Capacity = capacity;
  body.Iops = iops;
  // Passed through unchanged so that nullopt and false stay distinct.
  body.AutoDelete = autoDelete;
  body.Profile = reference(profileName, &models::PatchVolumesIDParamsBodyProfile::Name);
  ops::PatchVolumesIDParams p;
  p.ID = id;
  p.Body = std::move(body);
  return payload(session->Vorta->Storage.PatchVolumesID(p, session->Auth()));
}

std::pair<models::GetVolumesVolumeIDSnapshotsOKBodySnapshots, Error> VolumeClient::ListSnapshots(
    const std::string& volumeID) const {
  // Both filters are empty, so only the volume ID is sent.
  return ListSnapshotsWithFilter(volumeID, "", "");
}

std::pair<models::GetVolumesVolumeIDSnapshotsOKBodySnapshots, Error> VolumeClient::ListSnapshotsWithFilter(
    const std::string& volumeID, const std::string& resourceGroupID, const std::string& tag) const {
  ops::GetVolumesVolumeIDSnapshotsParams p;
  p.VolumeID = volumeID;
  // Optional query filters go through given, while the volume ID is always set because it is part
  // of the path.
  p.ResourceGroupID = given(resourceGroupID);
  p.Tag = given(tag);
  return items(session->Vorta->Storage.GetVolumesVolumeIDSnapshots(p, session->Auth()),
               &models::GetVolumesVolumeIDSnapshotsOKBody::Snapshots);
}

std::pair<models::VolumeSnapshot, Error> VolumeClient::GetSnapshot(const std::string& volumeID,
                                                                   const std::string& id) const {
  ops::GetVolumesVolumeIDSnapshotsIDParams p;
  p.VolumeID = volumeID;
  // Both IDs go in the path; the snapshot is looked up under the given volume.
  p.ID = id;
  return payload(session->Vorta->Storage.GetVolumesVolumeIDSnapshotsID(p, session->Auth()));
}

Error VolumeClient::DeleteSnapshot(const std::string& volumeID, const std::string& id) const {
  ops::DeleteVolumesVolumeIDSnapshotsIDParams p;
  p.VolumeID = volumeID;
  p.ID = id;
  return done(session->Vorta->Storage.DeleteVolumesVolumeIDSnapshotsID(p, session->Auth()));
}

std::pair<models::VolumeSnapshot, Error> VolumeClient::CreateSnapshot(const std::string& volumeID,
                                                                      const std::string& name,
                                                                      const std::string& resourceGroupID,
                                                                      const std::vector<std::string>& tags) const {
  models::PostVolumesVolumeIDSnapshotsParamsBody body;
  // The name is assigned as passed, while the resource group becomes a nested ID record only when
  // it is not empty.
  body.Name = name;
  body.ResourceGroup =
      reference(resourceGroupID, &models::PostVolumesVolumeIDSnapshotsParamsBodyResourceGroup::ID);
  body.Tags = tags;
  ops::PostVolumesVolumeIDSnapshotsParams p;
  // The volume to snapshot is named by the path, not by the body.
  p.VolumeID = volumeID;
  p.Body = std::move(body);
  return payload(session->Vorta->Storage.PostVolumesVolumeIDSnapshots(p, session->Auth()));
}

std::pair<models::VolumeSnapshot, Error> VolumeClient::UpdateSnapshot(const std::string& volumeID,
                                                                      const std::string& id,
                                                                      const std::string& name) const {
  models::PatchVolumesVolumeIDSnapshotsIDParamsBody body;
  // Only the name can change; it is the whole body.
  body.Name = name;
  ops::PatchVolumesVolumeIDSnapshotsIDParams p;
  p.VolumeID = volumeID;
  p.ID = id;
  p.Body = std::move(body);
  return payload(session->Vorta->Storage.PatchVolumesVolumeIDSnapshotsID(p, session->Auth()));
}

}  // namespace strato::clients::storage
