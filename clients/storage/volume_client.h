#pragma once
// The volume service client: volumes and their snapshots through the storage
// area of one command's session. Every method sends exactly one request;
// nothing is retried, cached or paged. Failures come back converted by
// ToError (an API error document becomes a VortaError).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/models/network_list_envelopes.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/volume.h"
#include "api/models/volume_snapshot.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::storage {

namespace models = ::strato::api::models;

struct VolumeClient {
  std::shared_ptr<session::Session> session;

  // The first page (50) of volumes.
  std::pair<models::GetVolumesOKBodyVolumes, Error> List() const;
  // The first page (50) of volumes; each filter is sent only when not empty.
  std::pair<models::GetVolumesOKBodyVolumes, Error> ListWithFilter(const std::string& tag, const std::string& zoneName,
                                                                   const std::string& resourceGroupID) const;
  std::pair<models::VolumeExtended, Error> Get(const std::string& id) const;
  // Sends auto_delete always; capacity and IOPS when not 0; every other
  // member only when its text or list is not empty.
  std::pair<models::Volume, Error> Create(const std::string& name, std::int64_t capacity, std::int64_t iops,
                                          bool autoDelete, const std::string& encryptionKeyCRN,
                                          const std::string& type, const std::string& billingTerm,
                                          const std::string& resourceGroupID, const std::vector<std::string>& tags,
                                          const std::string& profileName, const std::string& zoneName,
                                          const std::string& sourceSnapshotID) const;
  Error Delete(const std::string& id) const;
  // Sends only what is given: a name, capacity and IOPS other than 0, the
  // auto-delete value when present (false included), a profile name. With
  // nothing given the body is {}.
  std::pair<models::Volume, Error> Update(const std::string& id, const std::string& name, std::int64_t capacity,
                                          std::int64_t iops, std::optional<bool> autoDelete,
                                          const std::string& profileName) const;

  std::pair<models::GetVolumesVolumeIDSnapshotsOKBodySnapshots, Error> ListSnapshots(const std::string& volumeID) const;
  // All snapshots of the volume (no page size); each filter only when not empty.
  std::pair<models::GetVolumesVolumeIDSnapshotsOKBodySnapshots, Error> ListSnapshotsWithFilter(
      const std::string& volumeID, const std::string& resourceGroupID, const std::string& tag) const;
  std::pair<models::VolumeSnapshot, Error> GetSnapshot(const std::string& volumeID, const std::string& id) const;
  Error DeleteSnapshot(const std::string& volumeID, const std::string& id) const;
  std::pair<models::VolumeSnapshot, Error> CreateSnapshot(const std::string& volumeID, const std::string& name,
                                                          const std::string& resourceGroupID,
                                                          const std::vector<std::string>& tags) const;
  // The name is always sent; an empty one gives the body {}.
  std::pair<models::VolumeSnapshot, Error> UpdateSnapshot(const std::string& volumeID, const std::string& id,
                                                          const std::string& name) const;
};

}  // namespace strato::clients::storage
