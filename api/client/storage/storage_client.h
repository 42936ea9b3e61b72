#pragma once
// The storage area client: one method per operation of the storage area.

#include "api/client/runtime.h"
#include "api/client/storage/snapshots.h"
#include "api/client/storage/tags.h"
#include "api/client/storage/volumes.h"

namespace strato::api::client::storage {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  // Volumes
  STRATO_OPERATION(GetVolumes)
  STRATO_OPERATION(GetVolumesID)
  STRATO_OPERATION(PostVolumes)
  STRATO_OPERATION(PatchVolumesID)
  STRATO_OPERATION(DeleteVolumesID)

  // Snapshots of a volume
  STRATO_OPERATION(GetVolumesVolumeIDSnapshots)
  STRATO_OPERATION(GetVolumesVolumeIDSnapshotsID)
  STRATO_OPERATION(PostVolumesVolumeIDSnapshots)
  STRATO_OPERATION(PatchVolumesVolumeIDSnapshotsID)
  STRATO_OPERATION(DeleteVolumesVolumeIDSnapshotsID)

  // Tags: list, test, attach and detach one tag of a volume or a snapshot
  STRATO_TAG_METHODS(VolumesID)
  STRATO_TAG_METHODS_OF(VolumesVolumeIDSnapshotsID, VolumesVolumeIDSnapshotsID)
};

}  // namespace strato::api::client::storage
