#pragma once
// The network interfaces of one instance: list, read, create, update and
// delete. The update answers 201, not 200.

#include "api/client/compute/instance_parameters.h"
#include "api/client/runtime.h"
#include "api/models/instance_change_requests.h"
#include "api/models/instance_network_interface.h"
#include "api/models/plain_list_envelopes.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /instances/{instance_id}/network_interfaces: not paged.
inline constexpr Operation GetInstancesInstanceIDNetworkInterfacesOperation{
    "GetInstancesInstanceIDNetworkInterfaces", "GET", "/instances/{instance_id}/network_interfaces"};
using GetInstancesInstanceIDNetworkInterfacesParams = InstancePartListParams;
using GetInstancesInstanceIDNetworkInterfacesOK =
    OK<GetInstancesInstanceIDNetworkInterfacesOperation, models::GetInstancesInstanceIDNetworkInterfacesOKBody>;
using GetInstancesInstanceIDNetworkInterfacesNotFound = NotFound<GetInstancesInstanceIDNetworkInterfacesOperation>;
using GetInstancesInstanceIDNetworkInterfacesDefault = Default<GetInstancesInstanceIDNetworkInterfacesOperation>;
using GetInstancesInstanceIDNetworkInterfacesOp =
    Op<GetInstancesInstanceIDNetworkInterfacesOperation, GetInstancesInstanceIDNetworkInterfacesParams,
       GetInstancesInstanceIDNetworkInterfacesOK, GetInstancesInstanceIDNetworkInterfacesNotFound>;

// GET /instances/{instance_id}/network_interfaces/{id}
inline constexpr Operation GetInstancesInstanceIDNetworkInterfacesIDOperation{
    "GetInstancesInstanceIDNetworkInterfacesID", "GET", "/instances/{instance_id}/network_interfaces/{id}"};
using GetInstancesInstanceIDNetworkInterfacesIDParams = InstancePartParams;
using GetInstancesInstanceIDNetworkInterfacesIDOK =
    OK<GetInstancesInstanceIDNetworkInterfacesIDOperation, models::InstanceNetworkInterface>;
using GetInstancesInstanceIDNetworkInterfacesIDNotFound = NotFound<GetInstancesInstanceIDNetworkInterfacesIDOperation>;
using GetInstancesInstanceIDNetworkInterfacesIDDefault = Default<GetInstancesInstanceIDNetworkInterfacesIDOperation>;
using GetInstancesInstanceIDNetworkInterfacesIDOp =
    Op<GetInstancesInstanceIDNetworkInterfacesIDOperation, GetInstancesInstanceIDNetworkInterfacesIDParams,
       GetInstancesInstanceIDNetworkInterfacesIDOK, GetInstancesInstanceIDNetworkInterfacesIDNotFound>;

// POST /instances/{instance_id}/network_interfaces
inline constexpr Operation PostInstancesInstanceIDNetworkInterfacesOperation{
    "PostInstancesInstanceIDNetworkInterfaces", "POST", "/instances/{instance_id}/network_interfaces", true};
using PostInstancesInstanceIDNetworkInterfacesParams =
    InstancePartCreateParams<models::PostInstancesInstanceIDNetworkInterfacesParamsBody>;
using PostInstancesInstanceIDNetworkInterfacesCreated =
    Created<PostInstancesInstanceIDNetworkInterfacesOperation, models::InstanceNetworkInterface>;
using PostInstancesInstanceIDNetworkInterfacesBadRequest =
    BadRequest<PostInstancesInstanceIDNetworkInterfacesOperation>;
using PostInstancesInstanceIDNetworkInterfacesDefault = Default<PostInstancesInstanceIDNetworkInterfacesOperation>;
using PostInstancesInstanceIDNetworkInterfacesOp =
    Op<PostInstancesInstanceIDNetworkInterfacesOperation, PostInstancesInstanceIDNetworkInterfacesParams,
       PostInstancesInstanceIDNetworkInterfacesCreated, PostInstancesInstanceIDNetworkInterfacesBadRequest>;

// PATCH /instances/{instance_id}/network_interfaces/{id}
inline constexpr Operation PatchInstancesInstanceIDNetworkInterfacesIDOperation{
    "PatchInstancesInstanceIDNetworkInterfacesID", "PATCH", "/instances/{instance_id}/network_interfaces/{id}"};
using PatchInstancesInstanceIDNetworkInterfacesIDParams =
    InstancePartUpdateParams<models::PatchInstancesInstanceIDNetworkInterfacesIDParamsBody>;
using PatchInstancesInstanceIDNetworkInterfacesIDCreated =
    Created<PatchInstancesInstanceIDNetworkInterfacesIDOperation, models::InstanceNetworkInterface>;
using PatchInstancesInstanceIDNetworkInterfacesIDBadRequest =
    BadRequest<PatchInstancesInstanceIDNetworkInterfacesIDOperation>;
using PatchInstancesInstanceIDNetworkInterfacesIDNotFound =
    NotFound<PatchInstancesInstanceIDNetworkInterfacesIDOperation>;
using PatchInstancesInstanceIDNetworkInterfacesIDDefault = Default<PatchInstancesInstanceIDNetworkInterfacesIDOperation>;
using PatchInstancesInstanceIDNetworkInterfacesIDOp =
    Op<PatchInstancesInstanceIDNetworkInterfacesIDOperation, PatchInstancesInstanceIDNetworkInterfacesIDParams,
       PatchInstancesInstanceIDNetworkInterfacesIDCreated, PatchInstancesInstanceIDNetworkInterfacesIDBadRequest,
       PatchInstancesInstanceIDNetworkInterfacesIDNotFound>;

// DELETE /instances/{instance_id}/network_interfaces/{id}
inline constexpr Operation DeleteInstancesInstanceIDNetworkInterfacesIDOperation{
    "DeleteInstancesInstanceIDNetworkInterfacesID", "DELETE", "/instances/{instance_id}/network_interfaces/{id}"};
using DeleteInstancesInstanceIDNetworkInterfacesIDParams = InstancePartParams;
using DeleteInstancesInstanceIDNetworkInterfacesIDNoContent =
    NoContent<DeleteInstancesInstanceIDNetworkInterfacesIDOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesIDNotFound =
    NotFound<DeleteInstancesInstanceIDNetworkInterfacesIDOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesIDDefault =
    Default<DeleteInstancesInstanceIDNetworkInterfacesIDOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesIDOp =
    Op<DeleteInstancesInstanceIDNetworkInterfacesIDOperation, DeleteInstancesInstanceIDNetworkInterfacesIDParams,
       DeleteInstancesInstanceIDNetworkInterfacesIDNoContent, DeleteInstancesInstanceIDNetworkInterfacesIDNotFound>;

}  // namespace strato::api::client::compute
