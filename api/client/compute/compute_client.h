#pragma once
// The compute area client: one method per operation of the compute area.

#include "api/client/compute/instances.h"
#include "api/client/runtime.h"

// The parts of an instance: actions, network interfaces and their floating
// IPs, volume attachments, tags.
#include "api/client/compute/instance_actions.h"
#include "api/client/compute/instance_floating_ips.h"
#include "api/client/compute/instance_network_interfaces.h"
#include "api/client/compute/instance_tags.h"
#include "api/client/compute/instance_volume_attachments.h"

namespace strato::api::client::compute {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  // Instances
  STRATO_OPERATION(GetInstances)
  STRATO_OPERATION(GetInstancesID)
  STRATO_OPERATION(PostInstances)
  STRATO_OPERATION(PatchInstancesID)
  STRATO_OPERATION(DeleteInstancesID)

  // Instance actions
  STRATO_OPERATION(GetInstancesInstanceIDActions)
  STRATO_OPERATION(GetInstancesInstanceIDActionsID)
  STRATO_OPERATION(PostInstancesInstanceIDActions)
  STRATO_OPERATION(DeleteInstancesInstanceIDActionsID)

  // Instance network interfaces
  STRATO_OPERATION(GetInstancesInstanceIDNetworkInterfaces)
  STRATO_OPERATION(GetInstancesInstanceIDNetworkInterfacesID)
  STRATO_OPERATION(PostInstancesInstanceIDNetworkInterfaces)
  STRATO_OPERATION(PatchInstancesInstanceIDNetworkInterfacesID)
  STRATO_OPERATION(DeleteInstancesInstanceIDNetworkInterfacesID)

  // Floating IPs of an instance network interface
  STRATO_OPERATION(GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps)
  STRATO_OPERATION(GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)
  STRATO_OPERATION(PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)
  STRATO_OPERATION(DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)

  // Instance volume attachments
  STRATO_OPERATION(GetInstancesInstanceIDVolumeAttachments)
  STRATO_OPERATION(GetInstancesInstanceIDVolumeAttachmentsID)
  STRATO_OPERATION(PostInstancesInstanceIDVolumeAttachments)
  STRATO_OPERATION(PatchInstancesInstanceIDVolumeAttachmentsID)
  STRATO_OPERATION(DeleteInstancesInstanceIDVolumeAttachmentsID)

  // Tags of instances, instance network interfaces and volume attachments
  STRATO_OPERATION(GetInstancesIDTags)
  STRATO_OPERATION(GetInstancesIDTagsTagName)
  STRATO_OPERATION(PutInstancesIDTagsTagName)
  STRATO_OPERATION(DeleteInstancesIDTagsTagName)
  STRATO_OPERATION(GetInstancesInstanceIDNetworkInterfacesIDTags)
  STRATO_OPERATION(GetInstancesInstanceIDNetworkInterfacesIDTagsTagName)
  STRATO_OPERATION(PutInstancesInstanceIDNetworkInterfacesIDTagsTagName)
  STRATO_OPERATION(DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagName)
  STRATO_OPERATION(GetInstancesInstanceIDVolumeAttachmentsIDTags)
  STRATO_OPERATION(GetInstancesInstanceIDVolumeAttachmentsIDTagsTagName)
  STRATO_OPERATION(PutInstancesInstanceIDVolumeAttachmentsIDTagsTagName)
  STRATO_OPERATION(DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagName)
};

}  // namespace strato::api::client::compute
