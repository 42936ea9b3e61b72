#pragma once
// The storage area client: one method per operation of the storage area.

#include "api/client/runtime.h"
#include "api/client/storage/snapshots.h"
#include "api/client/storage/tags.h"
#include "api/client/storage/volumes.h"

namespace strato::api::client::storage {

// The operations of the storage area, in the order of the client's methods:
// OP(Name) names one operation, STRATO_TAG_OPERATION_NAMES the four tag
// operations of a kind. The header declares the methods; the area's source
// defines them, and instantiates the operations, once.
#define STRATO_STORAGE_OPERATIONS(OP)                                                     \
  /* Volumes */                                                                           \
  OP(GetVolumes)                                                                          \
  OP(GetVolumesID)                                                                        \
  OP(PostVolumes)                                                                         \
  OP(PatchVolumesID)                                                                      \
  OP(DeleteVolumesID)                                                                     \
                                                                                          \
  /* Snapshots of a volume */                                                             \
  OP(GetVolumesVolumeIDSnapshots)                                                         \
  OP(GetVolumesVolumeIDSnapshotsID)                                                       \
  OP(PostVolumesVolumeIDSnapshots)                                                        \
  OP(PatchVolumesVolumeIDSnapshotsID)                                                     \
  OP(DeleteVolumesVolumeIDSnapshotsID)                                                    \
                                                                                          \
  /* Tags: list, test, attach and detach one tag of a volume or a snapshot */             \
  STRATO_TAG_OPERATION_NAMES(OP, VolumesID, VolumesID)                                    \
  STRATO_TAG_OPERATION_NAMES(OP, VolumesVolumeIDSnapshotsID, VolumesVolumeIDSnapshotsID)

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  STRATO_STORAGE_OPERATIONS(STRATO_OPERATION)
};

}  // namespace strato::api::client::storage
