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

  static const Schema<InstanceVolumeAttachmentOf>& schema() {
    using Self = InstanceVolumeAttachmentOf;
    static const Schema<Self> s(RecordName.view(),
                                {
                                    {"created_at", &Self::CreatedAt},
                                    {"crn", &Self::Crn},
                                    {"href", &Self::Href, urlPattern},
                                    {"id", &Self::ID, uuid},
                                    {"name", &Self::Name, namePattern},
                                    {"resource_group", &Self::ResourceGroup, nested},
                                    {"status", &Self::Status, oneOf(R"(["attaching","attached","detaching"])")},
                                    {"tags", &Self::Tags},
                                    {"volume", &Self::Volume, nested},
                                });
    return s;
  }
  bool operator==(const InstanceVolumeAttachmentOf&) const = default;
};

using InstanceVolumeAttachment = InstanceVolumeAttachmentOf<"InstanceVolumeAttachment">;

}  // namespace strato::api::models
