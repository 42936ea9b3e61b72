#pragma once
// The records of the older server family: the instance records under the
// server family's names, with a flavor record of its own.

#include <optional>
#include <string>

#include "api/models/engine.h"
#include "api/models/flavor.h"
#include "api/models/instance.h"
#include "api/models/instance_action.h"
#include "api/models/instance_network_interface.h"
#include "api/models/instance_profile.h"
#include "api/models/instance_volume_attachment.h"

namespace strato::api::models {

// The flavor of a server. Unlike the reference an instance holds, it has no
// `id`, and its `name` is optional and follows the flavor name pattern.
struct ServerFlavor : Model<ServerFlavor> {
  std::string Crn;
  std::string Href;
  std::optional<std::string> Name;

  static const Schema<ServerFlavor>& schema();
  bool operator==(const ServerFlavor&) const = default;
};

using Server = InstanceOf<"Server", ServerFlavor>;
using ServerCPU = ProcessorOf<"ServerCPU">;
using ServerGpu = GpuOf<"ServerGpu">;
using ServerZone = ZoneLinkOf<"ServerZone">;
using ServerNetworkInterfaces = ModelList<NetworkInterfaceReference, "ServerNetworkInterfaces">;
using ServerVolumeAttachments = ModelList<VolumeAttachmentReference, "ServerVolumeAttachments">;
using ServerNetworkInterface = InstanceNetworkInterfaceOf<"ServerNetworkInterface">;
using ServerNetworkInterfaceFloatingIps = ModelList<ResourceReference, "ServerNetworkInterfaceFloatingIps">;
using ServerNetworkInterfaceSecurityGroups = ModelList<ResourceReference, "ServerNetworkInterfaceSecurityGroups">;
using ServerVolumeAttachment = InstanceVolumeAttachmentOf<"ServerVolumeAttachment">;
using ServerAction = InstanceActionOf<"ServerAction">;
using ServerProfile = InstanceProfileOf<"ServerProfile">;

static_assert(std::is_same_v<Server::CPUType, ServerCPU>);
static_assert(std::is_same_v<Server::GpuType, ServerGpu>);
static_assert(std::is_same_v<Server::ZoneType, ServerZone>);
static_assert(std::is_same_v<Server::NetworkInterfacesType, ServerNetworkInterfaces>);
static_assert(std::is_same_v<Server::VolumeAttachmentsType, ServerVolumeAttachments>);
static_assert(std::is_same_v<ServerNetworkInterface::FloatingIpsType, ServerNetworkInterfaceFloatingIps>);
static_assert(std::is_same_v<ServerNetworkInterface::SecurityGroupsType, ServerNetworkInterfaceSecurityGroups>);

}  // namespace strato::api::models
