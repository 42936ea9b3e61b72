#pragma once
// The service client of the instance commands: instances, their actions,
// profiles, network interfaces with their floating IPs, and volume
// attachments, on the machine client over the instance operations.
//
//   InstanceClient client{session};
//   auto [instance, err] = client.Get("i-1");

#include "api/client/compute/compute_client.h"
#include "clients/compute/machine_client.h"

namespace strato::clients::compute {

namespace models = ::strato::api::models;

struct InstanceOperations {
  static constexpr auto parent = &api::client::InstanceIDPath::InstanceID;

  using List = api::client::compute::GetInstancesOp;
  using Get = api::client::compute::GetInstancesIDOp;
  using Create = api::client::compute::PostInstancesOp;
  using Update = api::client::compute::PatchInstancesIDOp;
  using Delete = api::client::compute::DeleteInstancesIDOp;

  using CreateAction = api::client::compute::PostInstancesInstanceIDActionsOp;
  using ListActions = api::client::compute::GetInstancesInstanceIDActionsOp;
  using GetAction = api::client::compute::GetInstancesInstanceIDActionsIDOp;
  using DeleteAction = api::client::compute::DeleteInstancesInstanceIDActionsIDOp;
  static constexpr auto actions = &models::GetInstancesInstanceIDActionsOKBody::Actions;

  using ListProfiles = api::client::compute::GetInstanceProfilesOp;
  using GetProfile = api::client::compute::GetInstanceProfilesNameOp;
  static constexpr auto profiles = &models::GetInstanceProfilesOKBody::Profiles;

  using ListInterfaces = api::client::compute::GetInstancesInstanceIDNetworkInterfacesOp;
  using GetInterface = api::client::compute::GetInstancesInstanceIDNetworkInterfacesIDOp;
  using AddInterface = api::client::compute::PostInstancesInstanceIDNetworkInterfacesOp;
  using UpdateInterface = api::client::compute::PatchInstancesInstanceIDNetworkInterfacesIDOp;
  using DeleteInterface = api::client::compute::DeleteInstancesInstanceIDNetworkInterfacesIDOp;
  static constexpr auto interfaces = &models::GetInstancesInstanceIDNetworkInterfacesOKBody::NetworkInterfaces;

  using ListInterfaceFloatingIPs =
      api::client::compute::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOp;
  using GetInterfaceFloatingIP =
      api::client::compute::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;
  using AddInterfaceFloatingIP =
      api::client::compute::PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;
  using RemoveInterfaceFloatingIP =
      api::client::compute::DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;
  static constexpr auto floatingIPs =
      &models::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps;

  using ListVolAttachments = api::client::compute::GetInstancesInstanceIDVolumeAttachmentsOp;
  using GetVolAttachment = api::client::compute::GetInstancesInstanceIDVolumeAttachmentsIDOp;
  using AttachVolume = api::client::compute::PostInstancesInstanceIDVolumeAttachmentsOp;
  using UpdateVolAttachment = api::client::compute::PatchInstancesInstanceIDVolumeAttachmentsIDOp;
  using DeleteVolAttachment = api::client::compute::DeleteInstancesInstanceIDVolumeAttachmentsIDOp;
  static constexpr auto attachments = &models::GetInstancesInstanceIDVolumeAttachmentsOKBody::VolumeAttachments;

  // The page's `instances` list, or its `servers` when it has none.
  static models::GetInstancesOKBodyInstances pageItems(models::GetInstancesOKBody&& page);
};

using InstanceClient = MachineClient<InstanceOperations>;

}  // namespace strato::clients::compute
