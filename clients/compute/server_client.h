#pragma once
// The service client of the server commands (the older server generation):
// servers, their actions, the server profiles, network interfaces with
// their floating IPs, and volume attachments, on the machine client over
// the server operations.
//
//   ServerClient client{session};
//   auto [server, err] = client.Get("s-1");

#include "api/client/compute/compute_client.h"
#include "clients/compute/machine_client.h"

namespace strato::clients::compute {

namespace models = ::strato::api::models;

struct ServerOperations {
  static constexpr auto parent = &api::client::ServerIDPath::ServerID;

  using List = api::client::compute::GetServersOp;
  using Get = api::client::compute::GetServersIDOp;
  using Create = api::client::compute::PostServersOp;
  using Update = api::client::compute::PatchServersIDOp;
  using Delete = api::client::compute::DeleteServersIDOp;

  using CreateAction = api::client::compute::PostServersServerIDActionsOp;
  using ListActions = api::client::compute::GetServersServerIDActionsOp;
  using GetAction = api::client::compute::GetServersServerIDActionsIDOp;
  using DeleteAction = api::client::compute::DeleteServersServerIDActionsIDOp;
  static constexpr auto actions = &models::GetServersServerIDActionsOKBody::Actions;

  using ListProfiles = api::client::compute::GetServerProfilesOp;
  using GetProfile = api::client::compute::GetServerProfilesNameOp;
  static constexpr auto profiles = &models::GetServerProfilesOKBody::Profiles;

  using ListInterfaces = api::client::compute::GetServersServerIDNetworkInterfacesOp;
  using GetInterface = api::client::compute::GetServersServerIDNetworkInterfacesIDOp;
  using AddInterface = api::client::compute::PostServersServerIDNetworkInterfacesOp;
  using UpdateInterface = api::client::compute::PatchServersServerIDNetworkInterfacesIDOp;
  using DeleteInterface = api::client::compute::DeleteServersServerIDNetworkInterfacesIDOp;
  static constexpr auto interfaces = &models::GetServersServerIDNetworkInterfacesOKBody::NetworkInterfaces;

  using ListInterfaceFloatingIPs = api::client::compute::GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOp;
  using GetInterfaceFloatingIP =
      api::client::compute::GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;
  using AddInterfaceFloatingIP =
      api::client::compute::PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;
  using RemoveInterfaceFloatingIP =
      api::client::compute::DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;
  static constexpr auto floatingIPs =
      &models::GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps;

  using ListVolAttachments = api::client::compute::GetServersServerIDVolumeAttachmentsOp;
  using GetVolAttachment = api::client::compute::GetServersServerIDVolumeAttachmentsIDOp;
  using AttachVolume = api::client::compute::PostServersServerIDVolumeAttachmentsOp;
  using UpdateVolAttachment = api::client::compute::PatchServersServerIDVolumeAttachmentsIDOp;
  using DeleteVolAttachment = api::client::compute::DeleteServersServerIDVolumeAttachmentsIDOp;
  static constexpr auto attachments = &models::GetServersServerIDVolumeAttachmentsOKBody::VolumeAttachments;

  // The page's `servers` list.
  static models::GetServersOKBodyServers pageItems(models::GetServersOKBody&& page) { return std::move(page.Servers); }
};

using ServerClient = MachineClient<ServerOperations>;

}  // namespace strato::clients::compute
