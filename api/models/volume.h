#pragma once
// Block storage volumes: the API's view of a volume, the volume together with
// its attachments, and the bodies that create and update a volume.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/name_reference.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// The zone a volume lives in.
using VolumeZone = ZoneLinkOf<"VolumeZone">;
// The key that encrypts a volume, by its CRN.
using VolumeEncryptionKey = CrnReferenceOf<"VolumeEncryptionKey">;

// A volume.
struct Volume : Model<Volume> {
  std::optional<bool> AutoDelete;
  std::optional<std::string> BillingTerm;
  std::int64_t Capacity = 0;
  DateTime CreatedAt;
  std::string Crn;
  std::optional<VolumeEncryptionKey> EncryptionKey;
  std::string Href;
  std::string ID;
  std::int64_t Iops = 0;
  std::string Name;
  std::optional<ResourceReference> Profile;
  std::optional<ResourceReference> ResourceGroup;
  std::optional<ResourceReference> SourceSnapshot;
  std::string Status;
  std::vector<std::string> Tags;
  std::string Type;
  std::optional<VolumeZone> Zone;

  static const Schema<Volume>& schema();
  bool operator==(const Volume&) const = default;
};

// The own member of an attachment item: the server the volume is attached to.
struct VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1 : Model<VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1> {
  std::optional<ResourceReference> Server;

  static const Schema<VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1>& schema();
  bool operator==(const VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1&) const = default;
};

// An attachment of a volume: the attachment's own reference members and the
// server, joined in one JSON object.
struct VolumeExtendedAllOf1VolumeAttachmentsItems
    : Merged<VolumeExtendedAllOf1VolumeAttachmentsItems, ResourceReference,
             VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1> {
  // The reference part's Validate (one entry), then the check of "server".
  Error Validate(const Formats& formats = {}) const;
  bool operator==(const VolumeExtendedAllOf1VolumeAttachmentsItems&) const = default;
};

using VolumeExtendedAllOf1VolumeAttachments =
    ModelList<VolumeExtendedAllOf1VolumeAttachmentsItems, "VolumeExtendedAllOf1VolumeAttachments">;

// The attachments half of a volume read on its own. Its Validate does not run
// the list's checks.
struct VolumeExtendedAllOf1 : Model<VolumeExtendedAllOf1> {
  VolumeExtendedAllOf1VolumeAttachments VolumeAttachments;

  static const Schema<VolumeExtendedAllOf1>& schema();
  bool operator==(const VolumeExtendedAllOf1&) const = default;
};

// A volume together with its attachments, joined in one JSON object: the
// volume's members, then "volume_attachments".
struct VolumeExtended : Merged<VolumeExtended, Volume, VolumeExtendedAllOf1> {
  bool operator==(const VolumeExtended&) const = default;
};

using PostVolumesParamsBodyEncryptionKey = CrnReferenceOf<"PostVolumesParamsBodyEncryptionKey">;
using PostVolumesParamsBodyProfile = CrnNameReferenceOf<"PostVolumesParamsBodyProfile">;
using PostVolumesParamsBodyResourceGroup = IDReferenceOf<"PostVolumesParamsBodyResourceGroup">;
using PostVolumesParamsBodySourceSnapshot = CrnIDNameReferenceOf<"PostVolumesParamsBodySourceSnapshot">;

// The body of POST /volumes.
struct PostVolumesParamsBody : Model<PostVolumesParamsBody> {
  std::optional<bool> AutoDelete;
  std::optional<std::string> BillingTerm;
  std::int64_t Capacity = 0;
  std::optional<PostVolumesParamsBodyEncryptionKey> EncryptionKey;
  std::int64_t Iops = 0;
  std::string Name;
  std::optional<PostVolumesParamsBodyProfile> Profile;
  std::optional<PostVolumesParamsBodyResourceGroup> ResourceGroup;
  std::optional<PostVolumesParamsBodySourceSnapshot> SourceSnapshot;
  std::vector<std::string> Tags;
  std::string Type;
  std::optional<NameReference> Zone;

  static const Schema<PostVolumesParamsBody>& schema();
  bool operator==(const PostVolumesParamsBody&) const = default;
};

using PatchVolumesIDParamsBodyProfile = CrnNameReferenceOf<"PatchVolumesIDParamsBodyProfile">;

// The body of PATCH /volumes/{id}. The auto-delete flag is optional like the
// create body's: absent leaves the volume's setting alone, and false is sent
// as false (a plain flag could never turn auto-delete off).
struct PatchVolumesIDParamsBody : Model<PatchVolumesIDParamsBody> {
  std::optional<bool> AutoDelete;
  std::int64_t Capacity = 0;
  std::int64_t Iops = 0;
  std::string Name;
  std::optional<PatchVolumesIDParamsBodyProfile> Profile;

  static const Schema<PatchVolumesIDParamsBody>& schema();
  bool operator==(const PatchVolumesIDParamsBody&) const = default;
};

}  // namespace strato::api::models
