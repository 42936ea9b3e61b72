// The table of the instance shape, and of the instance and the server made from it.
#include "api/models/instance.h"

#include "api/models/server.h"

namespace strato::api::models {

// This is defined in this file rather than in the header, so any RecordName and FlavorT pair used
// elsewhere needs this definition instantiated here. Each instantiation gets its own static table,
// named by RecordName, and the flavor entry is nested whichever FlavorT it is.
template <FixedName RecordName, class FlavorT>
auto InstanceOf<RecordName, FlavorT>::schema() -> const Schema<InstanceOf>& {
  // Memory must lie between 512 and 524288 and step by 256, so 2048 (8 × 256) fits while 1000 does
  // not. Status is one of eight listed states, and type may only be "virtual".
  static const Schema<InstanceOf> s(
      RecordName.view(),
      {
          {"boot_volume_attachment", &InstanceOf::BootVolumeAttachment},
          {"cpu", &InstanceOf::CPU, nested},
          {"created_at", &InstanceOf::CreatedAt},
          {"crn", &InstanceOf::Crn},
          {"flavor", &InstanceOf::Flavor, nested},
          {"generation", &InstanceOf::Generation, nested},
          {"gpu", &InstanceOf::Gpu, nested},
          {"href", &InstanceOf::Href, urlPattern},
          {"id", &InstanceOf::ID, uuid},
          {"image", &InstanceOf::Image, nested},
          {"memory", &InstanceOf::Memory, between(512, 524288).multipleOf(256)},
          {"name", &InstanceOf::Name, namePattern},
          {"network_interfaces", &InstanceOf::NetworkInterfaces},
          {"primary_network_interface", &InstanceOf::PrimaryNetworkInterface},
          {"profile", &InstanceOf::Profile, nested},
          {"resource_group", &InstanceOf::ResourceGroup, nested},
          {"status", &InstanceOf::Status,
           oneOf(R"(["stopped","starting","running","pausing","paused","resuming","stopping","restarting"])")},
          {"tags", &InstanceOf::Tags},
          {"type", &InstanceOf::Type, oneOf(R"(["virtual"])")},
          {"volume_attachments", &InstanceOf::VolumeAttachments},
          {"vpc", &InstanceOf::Vpc, nested},
          {"zone", &InstanceOf::Zone, nested},
      });
  // Every later call for the same Instance or Server returns this same table.
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(InstanceOf<"Instance", ResourceReference>)
STRATO_RECORD_TABLE(InstanceOf<"Server", ServerFlavor>)

}  // namespace strato::api::models
