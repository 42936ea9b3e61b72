#pragma once
// The network interfaces of one server and the floating IPs of one such
// interface.

#include "api/client/compute/servers.h"
#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/floating_ip.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/server.h"
#include "api/models/server_change_requests.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /servers/{server_id}/network_interfaces
inline constexpr Operation GetServersServerIDNetworkInterfacesOperation{"GetServersServerIDNetworkInterfaces", "GET",
                                                                        "/servers/{server_id}/network_interfaces"};
using GetServersServerIDNetworkInterfacesParams = ServerIDFilterParams;
using GetServersServerIDNetworkInterfacesOK =
    OK<GetServersServerIDNetworkInterfacesOperation, models::GetServersServerIDNetworkInterfacesOKBody>;
using GetServersServerIDNetworkInterfacesNotFound = NotFound<GetServersServerIDNetworkInterfacesOperation>;
using GetServersServerIDNetworkInterfacesDefault = Default<GetServersServerIDNetworkInterfacesOperation>;
using GetServersServerIDNetworkInterfacesOp =
    Op<GetServersServerIDNetworkInterfacesOperation, GetServersServerIDNetworkInterfacesParams,
       GetServersServerIDNetworkInterfacesOK, GetServersServerIDNetworkInterfacesNotFound>;

// GET /servers/{server_id}/network_interfaces/{id}
inline constexpr Operation GetServersServerIDNetworkInterfacesIDOperation{
    "GetServersServerIDNetworkInterfacesID", "GET", "/servers/{server_id}/network_interfaces/{id}"};
using GetServersServerIDNetworkInterfacesIDParams = IDServerIDParams;
using GetServersServerIDNetworkInterfacesIDOK =
    OK<GetServersServerIDNetworkInterfacesIDOperation, models::ServerNetworkInterface>;
using GetServersServerIDNetworkInterfacesIDNotFound = NotFound<GetServersServerIDNetworkInterfacesIDOperation>;
using GetServersServerIDNetworkInterfacesIDDefault = Default<GetServersServerIDNetworkInterfacesIDOperation>;
using GetServersServerIDNetworkInterfacesIDOp =
    Op<GetServersServerIDNetworkInterfacesIDOperation, GetServersServerIDNetworkInterfacesIDParams,
       GetServersServerIDNetworkInterfacesIDOK, GetServersServerIDNetworkInterfacesIDNotFound>;

// POST /servers/{server_id}/network_interfaces
inline constexpr Operation PostServersServerIDNetworkInterfacesOperation{
    "PostServersServerIDNetworkInterfaces", "POST", "/servers/{server_id}/network_interfaces", true};
using PostServersServerIDNetworkInterfacesParams =
    BodyServerIDParams<models::PostServersServerIDNetworkInterfacesParamsBody>;
using PostServersServerIDNetworkInterfacesCreated =
    Created<PostServersServerIDNetworkInterfacesOperation, models::ServerNetworkInterface>;
using PostServersServerIDNetworkInterfacesBadRequest = BadRequest<PostServersServerIDNetworkInterfacesOperation>;
using PostServersServerIDNetworkInterfacesDefault = Default<PostServersServerIDNetworkInterfacesOperation>;
using PostServersServerIDNetworkInterfacesOp =
    Op<PostServersServerIDNetworkInterfacesOperation, PostServersServerIDNetworkInterfacesParams,
       PostServersServerIDNetworkInterfacesCreated, PostServersServerIDNetworkInterfacesBadRequest>;

// PATCH /servers/{server_id}/network_interfaces/{id}: the change answers 201.
inline constexpr Operation PatchServersServerIDNetworkInterfacesIDOperation{
    "PatchServersServerIDNetworkInterfacesID", "PATCH", "/servers/{server_id}/network_interfaces/{id}"};
using PatchServersServerIDNetworkInterfacesIDParams =
    BodyIDServerIDParams<models::PatchServersServerIDNetworkInterfacesIDParamsBody>;
using PatchServersServerIDNetworkInterfacesIDCreated =
    Created<PatchServersServerIDNetworkInterfacesIDOperation, models::ServerNetworkInterface>;
using PatchServersServerIDNetworkInterfacesIDBadRequest = BadRequest<PatchServersServerIDNetworkInterfacesIDOperation>;
using PatchServersServerIDNetworkInterfacesIDNotFound = NotFound<PatchServersServerIDNetworkInterfacesIDOperation>;
using PatchServersServerIDNetworkInterfacesIDDefault = Default<PatchServersServerIDNetworkInterfacesIDOperation>;
using PatchServersServerIDNetworkInterfacesIDOp =
    Op<PatchServersServerIDNetworkInterfacesIDOperation, PatchServersServerIDNetworkInterfacesIDParams,
       PatchServersServerIDNetworkInterfacesIDCreated, PatchServersServerIDNetworkInterfacesIDBadRequest,
       PatchServersServerIDNetworkInterfacesIDNotFound>;

// DELETE /servers/{server_id}/network_interfaces/{id}
inline constexpr Operation DeleteServersServerIDNetworkInterfacesIDOperation{
    "DeleteServersServerIDNetworkInterfacesID", "DELETE", "/servers/{server_id}/network_interfaces/{id}"};
using DeleteServersServerIDNetworkInterfacesIDParams = IDServerIDParams;
using DeleteServersServerIDNetworkInterfacesIDNoContent = NoContent<DeleteServersServerIDNetworkInterfacesIDOperation>;
using DeleteServersServerIDNetworkInterfacesIDNotFound = NotFound<DeleteServersServerIDNetworkInterfacesIDOperation>;
using DeleteServersServerIDNetworkInterfacesIDDefault = Default<DeleteServersServerIDNetworkInterfacesIDOperation>;
using DeleteServersServerIDNetworkInterfacesIDOp =
    Op<DeleteServersServerIDNetworkInterfacesIDOperation, DeleteServersServerIDNetworkInterfacesIDParams,
       DeleteServersServerIDNetworkInterfacesIDNoContent, DeleteServersServerIDNetworkInterfacesIDNotFound>;

// The floating IPs of one interface: the interface named by
// {network_interface_id}, the floating IP by its {address}.

// GET /servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips
inline constexpr Operation GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation{
    "GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps", "GET",
    "/servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips"};
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams =
    ParamsOf<NetworkInterfaceIDPath, ServerIDPath, TagQuery>;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOK =
    OK<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation,
       models::GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody>;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsNotFound =
    NotFound<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation>;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsDefault =
    Default<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation>;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOp =
    Op<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation,
       GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams,
       GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOK,
       GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsNotFound>;

// {address}, {network_interface_id} and {server_id}: the read, the addition and the removal.
using ServerInterfaceFloatingIPParams = ParamsOf<AddressPath, NetworkInterfaceIDPath, ServerIDPath>;

// GET /servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips/{address}
inline constexpr Operation GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation{
    "GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress", "GET",
    "/servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips/{address}"};
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams = ServerInterfaceFloatingIPParams;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOK =
    OK<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation, models::FloatingIP>;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound =
    NotFound<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressDefault =
    Default<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp =
    Op<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,
       GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,
       GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOK,
       GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound>;

// PUT /servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips/{address}:
// no body; 201 with the added floating IP; 404 is not declared.
inline constexpr Operation PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation{
    "PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress", "PUT",
    "/servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips/{address}"};
using PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams = ServerInterfaceFloatingIPParams;
using PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressCreated =
    Created<PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation, models::FloatingIP>;
using PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest =
    BadRequest<PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressDefault =
    Default<PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp =
    Op<PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,
       PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,
       PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressCreated,
       PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest>;

// DELETE /servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips/{address}:
// the 204 record has no body and reads nothing.
inline constexpr Operation DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation{
    "DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress", "DELETE",
    "/servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips/{address}"};
using DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams = ServerInterfaceFloatingIPParams;
using DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNoContent =
    NoContentEmpty<DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest =
    BadRequest<DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound =
    NotFound<DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressDefault =
    Default<DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;
using DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp =
    Op<DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,
       DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,
       DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNoContent,
       DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest,
       DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound>;

}  // namespace strato::api::client::compute
