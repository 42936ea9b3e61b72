#pragma once
// The compute area client: one method per operation of the compute area.

#include "api/client/compute/flavors.h"
#include "api/client/compute/images.h"
#include "api/client/compute/instances.h"
#include "api/client/compute/keys.h"
#include "api/client/compute/profiles.h"
#include "api/client/compute/server_network_interfaces.h"
#include "api/client/compute/server_volume_attachments.h"
#include "api/client/compute/servers.h"
#include "api/client/compute/tags.h"
#include "api/client/runtime.h"

// The parts of an instance: actions, network interfaces and their floating
// IPs, volume attachments.
#include "api/client/compute/instance_actions.h"
#include "api/client/compute/instance_floating_ips.h"
#include "api/client/compute/instance_network_interfaces.h"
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
  STRATO_TAG_METHODS(InstancesID)
  STRATO_TAG_METHODS(InstancesInstanceIDNetworkInterfacesID)
  STRATO_TAG_METHODS(InstancesInstanceIDVolumeAttachmentsID)

  // Images
  STRATO_OPERATION(GetImages)
  STRATO_OPERATION(GetImagesID)
  STRATO_OPERATION(PostImages)
  STRATO_OPERATION(PatchImagesID)
  STRATO_OPERATION(DeleteImagesID)
  STRATO_TAG_METHODS(ImagesID)

  // Keys
  STRATO_OPERATION(GetKeys)
  STRATO_OPERATION(GetKeysID)
  STRATO_OPERATION(PostKeys)
  STRATO_OPERATION(PatchKeysID)
  STRATO_OPERATION(DeleteKeysID)
  STRATO_TAG_METHODS(KeysID)

  // Flavors
  STRATO_OPERATION(GetFlavors)
  STRATO_OPERATION(GetFlavorsID)

  // Instance and server profiles
  STRATO_OPERATION(GetInstanceProfiles)
  STRATO_OPERATION(GetInstanceProfilesName)
  STRATO_OPERATION(GetServerProfiles)
  STRATO_OPERATION(GetServerProfilesName)

  // Servers
  STRATO_OPERATION(GetServers)
  STRATO_OPERATION(GetServersID)
  STRATO_OPERATION(PostServers)
  STRATO_OPERATION(PatchServersID)
  STRATO_OPERATION(DeleteServersID)

  // Server actions
  STRATO_OPERATION(GetServersServerIDActions)
  STRATO_OPERATION(GetServersServerIDActionsID)
  STRATO_OPERATION(PostServersServerIDActions)
  STRATO_OPERATION(DeleteServersServerIDActionsID)

  // Server network interfaces
  STRATO_OPERATION(GetServersServerIDNetworkInterfaces)
  STRATO_OPERATION(GetServersServerIDNetworkInterfacesID)
  STRATO_OPERATION(PostServersServerIDNetworkInterfaces)
  STRATO_OPERATION(PatchServersServerIDNetworkInterfacesID)
  STRATO_OPERATION(DeleteServersServerIDNetworkInterfacesID)

  // Floating IPs of a server network interface
  STRATO_OPERATION(GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps)
  STRATO_OPERATION(GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)
  STRATO_OPERATION(PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)
  STRATO_OPERATION(DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)

  // Server volume attachments
  STRATO_OPERATION(GetServersServerIDVolumeAttachments)
  STRATO_OPERATION(GetServersServerIDVolumeAttachmentsID)
  STRATO_OPERATION(PostServersServerIDVolumeAttachments)
  STRATO_OPERATION(PatchServersServerIDVolumeAttachmentsID)
  STRATO_OPERATION(DeleteServersServerIDVolumeAttachmentsID)

  // Tags of servers, server network interfaces and server volume attachments
  STRATO_TAG_METHODS(ServersID)
  STRATO_TAG_METHODS(ServersServerIDNetworkInterfacesID)
  STRATO_TAG_METHODS(ServersServerIDVolumeAttachmentsID)
};

}  // namespace strato::api::client::compute
