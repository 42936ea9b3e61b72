#pragma once
// Snapshots of a volume: the API's view of a snapshot and the bodies that
// create and rename one.

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// A snapshot of a volume.
struct VolumeSnapshot : Model<VolumeSnapshot> {
  DateTime CreatedAt;
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;
  std::optional<ResourceReference> ResourceGroup;
  std::string Status;
  std::vector<std::string> Tags;

  static const Schema<VolumeSnapshot>& schema();
  bool operator==(const VolumeSnapshot&) const = default;
};

using PostVolumesVolumeIDSnapshotsParamsBodyResourceGroup =
    IDReferenceOf<"PostVolumesVolumeIDSnapshotsParamsBodyResourceGroup">;

// The body of POST /volumes/{volume_id}/snapshots.
struct PostVolumesVolumeIDSnapshotsParamsBody : Model<PostVolumesVolumeIDSnapshotsParamsBody> {
  std::string Name;
  std::optional<PostVolumesVolumeIDSnapshotsParamsBodyResourceGroup> ResourceGroup;
  std::vector<std::string> Tags;

  static const Schema<PostVolumesVolumeIDSnapshotsParamsBody>& schema();
  bool operator==(const PostVolumesVolumeIDSnapshotsParamsBody&) const = default;
};

// The body of PATCH /volumes/{volume_id}/snapshots/{id}.
using PatchVolumesVolumeIDSnapshotsIDParamsBody = RenameBodyOf<"PatchVolumesVolumeIDSnapshotsIDParamsBody">;

}  // namespace strato::api::models
