#pragma once
// The reference to a volume attachment that instances and servers hold: a
// resource reference and the attached volume, whose members share one JSON
// object.

#include <optional>

#include "api/models/engine.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// The second part of a volume attachment reference: the attached volume.
struct VolumeAttachmentReferenceAllOf1 : Model<VolumeAttachmentReferenceAllOf1> {
  std::optional<ResourceReference> Volume;

  static const Schema<VolumeAttachmentReferenceAllOf1>& schema();
  bool operator==(const VolumeAttachmentReferenceAllOf1&) const = default;
};

// A reference to a volume attachment: `crn`, `href`, `id`, `name`, then
// `volume`, in one JSON object.
struct VolumeAttachmentReference
    : Merged<VolumeAttachmentReference, ResourceReference, VolumeAttachmentReferenceAllOf1> {
  static std::string_view recordName() { return "VolumeAttachmentReference"; }
  bool operator==(const VolumeAttachmentReference&) const = default;
};

}  // namespace strato::api::models
