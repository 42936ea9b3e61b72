#pragma once
// A virtual server instance as the API reports it, with the records and lists
// nested in it. The older server family (server.h) has the same shape under
// its own names; only its flavor differs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/models/compute_hardware.h"
#include "api/models/engine.h"
#include "api/models/name_join.h"
#include "api/models/network_interface_reference.h"
#include "api/models/resource_reference.h"
#include "api/models/volume_attachment_reference.h"
#include "api/models/zone_link.h"

namespace strato::api::models {

// An instance (Name "Instance", flavor a ResourceReference) or a server (Name
// "Server", flavor a ServerFlavor). The processor, GPU, zone and the two
// lists of references are named after the record: InstanceCPU, ServerGpu,
// InstanceNetworkInterfaces and so on.
template <FixedName RecordName, class FlavorT>
struct InstanceOf : Model<InstanceOf<RecordName, FlavorT>> {
  using CPUType = ProcessorOf<joinName(RecordName, "CPU")>;
  using GpuType = GpuOf<joinName(RecordName, "Gpu")>;
  using ZoneType = ZoneLinkOf<joinName(RecordName, "Zone")>;
  using NetworkInterfacesType = ModelList<NetworkInterfaceReference, joinName(RecordName, "NetworkInterfaces")>;
  using VolumeAttachmentsType = ModelList<VolumeAttachmentReference, joinName(RecordName, "VolumeAttachments")>;

  std::optional<VolumeAttachmentReference> BootVolumeAttachment;
  std::optional<CPUType> CPU;
  DateTime CreatedAt;
  std::string Crn;
  std::optional<FlavorT> Flavor;
  models::Generation Generation;
  std::optional<GpuType> Gpu;
  std::string Href;
  std::string ID;
  std::optional<ResourceReference> Image;
  std::int64_t Memory = 0;
  std::string Name;
  NetworkInterfacesType NetworkInterfaces;
  std::optional<NetworkInterfaceReference> PrimaryNetworkInterface;
  std::optional<ResourceReference> Profile;
  std::optional<ResourceReference> ResourceGroup;
  std::string Status;
  std::vector<std::string> Tags;
  std::string Type;
  VolumeAttachmentsType VolumeAttachments;
  std::optional<ResourceReference> Vpc;
  std::optional<ZoneType> Zone;

  static const Schema<InstanceOf>& schema();
  bool operator==(const InstanceOf&) const = default;
};

using Instance = InstanceOf<"Instance", ResourceReference>;
using InstanceCPU = ProcessorOf<"InstanceCPU">;
using InstanceGpu = GpuOf<"InstanceGpu">;
using InstanceZone = ZoneLinkOf<"InstanceZone">;
using InstanceNetworkInterfaces = ModelList<NetworkInterfaceReference, "InstanceNetworkInterfaces">;
using InstanceVolumeAttachments = ModelList<VolumeAttachmentReference, "InstanceVolumeAttachments">;

static_assert(std::is_same_v<Instance::CPUType, InstanceCPU>);
static_assert(std::is_same_v<Instance::GpuType, InstanceGpu>);
static_assert(std::is_same_v<Instance::ZoneType, InstanceZone>);
static_assert(std::is_same_v<Instance::NetworkInterfacesType, InstanceNetworkInterfaces>);
static_assert(std::is_same_v<Instance::VolumeAttachmentsType, InstanceVolumeAttachments>);

}  // namespace strato::api::models
