/*
 * Builds, once on first call, the table mapping the JSON key "volume" to the attached volume,
 * marked nested.
 */
#include "api/models/volume_attachment_reference.h"

namespace strato::api::models {

const Schema<VolumeAttachmentReferenceAllOf1>& VolumeAttachmentReferenceAllOf1::schema() {
  static const Schema<VolumeAttachmentReferenceAllOf1> s(
      "VolumeAttachmentReferenceAllOf1", {{"volume", &VolumeAttachmentReferenceAllOf1::Volume, nested}});
  return s;
}

}  // namespace strato::api::models
