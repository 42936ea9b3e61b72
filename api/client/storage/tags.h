#pragma once
// The tags of volumes and snapshots: list, test, attach and detach one tag.

#include "api/client/tags.h"

namespace strato::api::client::storage {

STRATO_TAG_OPERATIONS(VolumesID, "/volumes/{id}")
STRATO_TAG_OPERATIONS_OF(VolumesVolumeIDSnapshotsID, "/volumes/{volume_id}/snapshots/{id}", SnapshotTagListParams,
                         VolumesVolumeIDSnapshotsID, "/volumes/{volume_id}/snapshots/{id}", SnapshotTagParams)

}  // namespace strato::api::client::storage
