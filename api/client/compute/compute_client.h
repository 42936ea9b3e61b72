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

// The operations of the compute area, in the order of the client's methods:
// OP(Name) names one operation, STRATO_TAG_OPERATION_NAMES the four tag
// operations of a kind. The header declares the methods; the area's sources
// define them, and instantiate the operations, once: the instances with
// their parts, the images, keys, flavors and profiles in compute_client.cpp,
// the older server family in server_operations.cpp.
#define STRATO_COMPUTE_OPERATIONS(OP)                                                                             \
  STRATO_COMPUTE_INSTANCE_OPERATIONS(OP)                                                                          \
  STRATO_COMPUTE_SERVER_OPERATIONS(OP)

#define STRATO_COMPUTE_INSTANCE_OPERATIONS(OP)                                                                    \
  /* Instances */                                                                                                 \
  OP(GetInstances)                                                                                                \
  OP(GetInstancesID)                                                                                              \
  OP(PostInstances)                                                                                               \
  OP(PatchInstancesID)                                                                                            \
  OP(DeleteInstancesID)                                                                                           \
                                                                                                                  \
  /* Instance actions */                                                                                          \
  OP(GetInstancesInstanceIDActions)                                                                               \
  OP(GetInstancesInstanceIDActionsID)                                                                             \
  OP(PostInstancesInstanceIDActions)                                                                              \
  OP(DeleteInstancesInstanceIDActionsID)                                                                          \
                                                                                                                  \
  /* Instance network interfaces */                                                                               \
  OP(GetInstancesInstanceIDNetworkInterfaces)                                                                     \
  OP(GetInstancesInstanceIDNetworkInterfacesID)                                                                   \
  OP(PostInstancesInstanceIDNetworkInterfaces)                                                                    \
  OP(PatchInstancesInstanceIDNetworkInterfacesID)                                                                 \
  OP(DeleteInstancesInstanceIDNetworkInterfacesID)                                                                \
                                                                                                                  \
  /* Floating IPs of an instance network interface */                                                             \
  OP(GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps)                                        \
  OP(GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)                                 \
  OP(PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)                                 \
  OP(DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)                              \
                                                                                                                  \
  /* Instance volume attachments */                                                                               \
  OP(GetInstancesInstanceIDVolumeAttachments)                                                                     \
  OP(GetInstancesInstanceIDVolumeAttachmentsID)                                                                   \
  OP(PostInstancesInstanceIDVolumeAttachments)                                                                    \
  OP(PatchInstancesInstanceIDVolumeAttachmentsID)                                                                 \
  OP(DeleteInstancesInstanceIDVolumeAttachmentsID)                                                                \
                                                                                                                  \
  /* Tags of instances, instance network interfaces and volume attachments */                                     \
  STRATO_TAG_OPERATION_NAMES(OP, InstancesID, InstancesID)                                                        \
  STRATO_TAG_OPERATION_NAMES(OP, InstancesInstanceIDNetworkInterfacesID, InstancesInstanceIDNetworkInterfacesID)  \
  STRATO_TAG_OPERATION_NAMES(OP, InstancesInstanceIDVolumeAttachmentsID, InstancesInstanceIDVolumeAttachmentsID)  \
                                                                                                                  \
  /* Images */                                                                                                    \
  OP(GetImages)                                                                                                   \
  OP(GetImagesID)                                                                                                 \
  OP(PostImages)                                                                                                  \
  OP(PatchImagesID)                                                                                               \
  OP(DeleteImagesID)                                                                                              \
  STRATO_TAG_OPERATION_NAMES(OP, ImagesID, ImagesID)                                                              \
                                                                                                                  \
  /* Keys */                                                                                                      \
  OP(GetKeys)                                                                                                     \
  OP(GetKeysID)                                                                                                   \
  OP(PostKeys)                                                                                                    \
  OP(PatchKeysID)                                                                                                 \
  OP(DeleteKeysID)                                                                                                \
  STRATO_TAG_OPERATION_NAMES(OP, KeysID, KeysID)                                                                  \
                                                                                                                  \
  /* Flavors */                                                                                                   \
  OP(GetFlavors)                                                                                                  \
  OP(GetFlavorsID)                                                                                                \
                                                                                                                  \
  /* Instance and server profiles */                                                                              \
  OP(GetInstanceProfiles)                                                                                         \
  OP(GetInstanceProfilesName)                                                                                     \
  OP(GetServerProfiles)                                                                                           \
  OP(GetServerProfilesName)

#define STRATO_COMPUTE_SERVER_OPERATIONS(OP)                                                                      \
  /* Servers */                                                                                                   \
  OP(GetServers)                                                                                                  \
  OP(GetServersID)                                                                                                \
  OP(PostServers)                                                                                                 \
  OP(PatchServersID)                                                                                              \
  OP(DeleteServersID)                                                                                             \
                                                                                                                  \
  /* Server actions */                                                                                            \
  OP(GetServersServerIDActions)                                                                                   \
  OP(GetServersServerIDActionsID)                                                                                 \
  OP(PostServersServerIDActions)                                                                                  \
  OP(DeleteServersServerIDActionsID)                                                                              \
                                                                                                                  \
  /* Server network interfaces */                                                                                 \
  OP(GetServersServerIDNetworkInterfaces)                                                                         \
  OP(GetServersServerIDNetworkInterfacesID)                                                                       \
  OP(PostServersServerIDNetworkInterfaces)                                                                        \
  OP(PatchServersServerIDNetworkInterfacesID)                                                                     \
  OP(DeleteServersServerIDNetworkInterfacesID)                                                                    \
                                                                                                                  \
  /* Floating IPs of a server network interface */                                                                \
  OP(GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps)                                            \
  OP(GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)                                     \
  OP(PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)                                     \
  OP(DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)                                  \
                                                                                                                  \
  /* Server volume attachments */                                                                                 \
  OP(GetServersServerIDVolumeAttachments)                                                                         \
  OP(GetServersServerIDVolumeAttachmentsID)                                                                       \
  OP(PostServersServerIDVolumeAttachments)                                                                        \
  OP(PatchServersServerIDVolumeAttachmentsID)                                                                     \
  OP(DeleteServersServerIDVolumeAttachmentsID)                                                                    \
                                                                                                                  \
  /* Tags of servers, server network interfaces and server volume attachments */                                  \
  STRATO_TAG_OPERATION_NAMES(OP, ServersID, ServersID)                                                            \
  STRATO_TAG_OPERATION_NAMES(OP, ServersServerIDNetworkInterfacesID, ServersServerIDNetworkInterfacesID)          \
  STRATO_TAG_OPERATION_NAMES(OP, ServersServerIDVolumeAttachmentsID, ServersServerIDVolumeAttachmentsID)

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  STRATO_COMPUTE_OPERATIONS(STRATO_OPERATION)
};

}  // namespace strato::api::client::compute
