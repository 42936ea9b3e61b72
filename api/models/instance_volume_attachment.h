#pragma once
// The attachment of a volume to an instance (also the shape of a server's,
// ServerVolumeAttachment).

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

template <FixedName RecordName>
struct InstanceVolumeAttachmentOf : Model<InstanceVolumeAttachmentOf<RecordName>> {
  DateTime CreatedAt;
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;
  std::optional<ResourceReference> ResourceGroup;
  std::string Status;
  std::vector<std::string> Tags;
  std::optional<ResourceReference> Volume;

  static const Schema<InstanceVolumeAttachmentOf>& schema();
  bool operator==(const InstanceVolumeAttachmentOf&) const = default;
};

using InstanceVolumeAttachment = InstanceVolumeAttachmentOf<"InstanceVolumeAttachment">;

}  // namespace strato::api::models
