#pragma once
// The floating IPs bound to one network interface of an instance, named in
// the path by their address: list, read, add (a PUT without a body) and
// remove (whose 204 answer has no body to read).

#include "api/client/param_members.h"
#include "api/client/runtime.h"
#include "api/models/floating_ip.h"
#include "api/models/plain_list_envelopes.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// One floating IP of an interface: "address", "instance_id", "network_interface_id".
using InterfaceFloatingIPParams = ParamsOf<AddressPath, InstanceIDPath, NetworkInterfaceIDPath>;

// GET /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips: not paged, "tag" its only filter.
inline constexpr Operation GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation{
    "GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps", "GET",
    "/instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips"};
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams =
    ParamsOf<InstanceIDPath, NetworkInterfaceIDPath, TagQuery>;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOK =
    OK<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation,
       models::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody>;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsNotFound =
    NotFound<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation>;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsDefault =
    Default<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation>;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOp =
    Op<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation,
       GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams,
       GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOK,
       GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsNotFound>;

// GET /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}
inline constexpr Operation GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation{
    "GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress", "GET",
    "/instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}"};
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams = InterfaceFloatingIPParams;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOK =
    OK<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation, models::FloatingIP>;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound =
    NotFound<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressDefault =
    Default<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp =
    Op<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,
       GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,
       GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOK,
       GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound>;

// PUT /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}: no body.
inline constexpr Operation PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation{
    "PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress", "PUT",
    "/instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}"};
using PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams = InterfaceFloatingIPParams;
using PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressCreated =
    Created<PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation, models::FloatingIP>;
using PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest =
    BadRequest<PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressDefault =
    Default<PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp =
    Op<PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,
       PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,
       PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressCreated,
       PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest>;

// DELETE /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}:
// the 204 record has no payload, and the answer's body is never read.
inline constexpr Operation DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation{
    "DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress", "DELETE",
    "/instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}"};
using DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams = InterfaceFloatingIPParams;
using DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNoContent =
    NoContentEmpty<DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest =
    BadRequest<DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound =
    NotFound<DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressDefault =
    Default<DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp =
    Op<DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,
       DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,
       DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNoContent,
       DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest,
       DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound>;

}  // namespace strato::api::client::compute
