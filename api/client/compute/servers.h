#pragma once
// The servers of the older generation: the same operations as the instances
// (machines.h) under /servers, with the server's records.

#include "api/client/compute/machines.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/floating_ip.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/post_servers_params_body.h"
#include "api/models/server.h"
#include "api/models/server_change_requests.h"

namespace strato::api::client::compute {

// The records where "ServerID" comes after the filters and the interface.
struct ServerParameters : MachineParameters<ServerIDPath> {
  using ActionList = ParamsOf<LimitQuery, ServerIDPath, StartQuery>;
  using PartList = ParamsOf<ResourceGroupQuery, ServerIDPath, TagQuery>;
  using FloatingIPList = ParamsOf<NetworkInterfaceIDPath, ServerIDPath, TagQuery>;
  using FloatingIP = ParamsOf<AddressPath, NetworkInterfaceIDPath, ServerIDPath>;
};

STRATO_MACHINE_FAMILY(Servers, Server, "/servers", "server_id", ServerParameters)

}  // namespace strato::api::client::compute
