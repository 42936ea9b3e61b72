// The table of the volume attachment shape, and of the instance and server attachments.
#include "api/models/instance_volume_attachment.h"

namespace strato::api::models {

// There is one table per RecordName, built in a function-local static on the first call, so
// instance and server attachments share keys under different record names.
template <FixedName RecordName>
auto InstanceVolumeAttachmentOf<RecordName>::schema() -> const Schema<InstanceVolumeAttachmentOf>& {
  using Self = InstanceVolumeAttachmentOf;
  // Status is one of attaching, attached or detaching. Volume and resource group are nested
  // references, and href and id get URL and UUID checks.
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
  // Later calls return this same table.
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(InstanceVolumeAttachmentOf<"InstanceVolumeAttachment">)
STRATO_RECORD_TABLE(InstanceVolumeAttachmentOf<"ServerVolumeAttachment">)

}  // namespace strato::api::models
