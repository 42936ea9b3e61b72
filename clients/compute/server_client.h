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
  STRATO_MACHINE_OPERATIONS(Servers, Server)

  // The page's `servers` list.
  static models::GetServersOKBodyServers pageItems(models::GetServersOKBody&& page) { return std::move(page.Servers); }
};

using ServerClient = MachineClient<ServerOperations>;

}  // namespace strato::clients::compute
