#pragma once
// Subnets: list, read, create, update and delete; the network ACL and the
// public gateway of a subnet.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/network_acl.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/public_gateway.h"
#include "api/models/subnet.h"

namespace strato::api::client::network {

namespace models = ::strato::api::models;

// GET /subnets
inline constexpr Operation GetSubnetsOperation{"GetSubnets", "GET", "/subnets"};
using GetSubnetsParams =
    ParamsOf<LimitQuery, NetworkACLQuery, ResourceGroupQuery, StartQuery, TagQuery, VpcQuery, ZoneQuery>;
using GetSubnetsOK = OK<GetSubnetsOperation, models::GetSubnetsOKBody>;
using GetSubnetsOp = Op<GetSubnetsOperation, GetSubnetsParams, GetSubnetsOK>;

// GET /subnets/{id}
inline constexpr Operation GetSubnetsIDOperation{"GetSubnetsID", "GET", "/subnets/{id}"};
using GetSubnetsIDParams = IDParams;
using GetSubnetsIDOK = OK<GetSubnetsIDOperation, models::Subnet>;
using GetSubnetsIDNotFound = NotFound<GetSubnetsIDOperation>;
using GetSubnetsIDOp = Op<GetSubnetsIDOperation, GetSubnetsIDParams, GetSubnetsIDOK, GetSubnetsIDNotFound>;

// POST /subnets
inline constexpr Operation PostSubnetsOperation{"PostSubnets", "POST", "/subnets", true};
using PostSubnetsParams = BodyParams<models::PostSubnetsParamsBody>;
using PostSubnetsCreated = Created<PostSubnetsOperation, models::Subnet>;
using PostSubnetsBadRequest = BadRequest<PostSubnetsOperation>;
using PostSubnetsOp = Op<PostSubnetsOperation, PostSubnetsParams, PostSubnetsCreated, PostSubnetsBadRequest>;

// PATCH /subnets/{id}: also how a network ACL or a public gateway is attached.
inline constexpr Operation PatchSubnetsIDOperation{"PatchSubnetsID", "PATCH", "/subnets/{id}"};
using PatchSubnetsIDParams = BodyIDParams<models::PatchSubnetsIDParamsBody>;
using PatchSubnetsIDOK = OK<PatchSubnetsIDOperation, models::Subnet>;
using PatchSubnetsIDBadRequest = BadRequest<PatchSubnetsIDOperation>;
using PatchSubnetsIDNotFound = NotFound<PatchSubnetsIDOperation>;
using PatchSubnetsIDOp = Op<PatchSubnetsIDOperation, PatchSubnetsIDParams, PatchSubnetsIDOK,
                            PatchSubnetsIDBadRequest, PatchSubnetsIDNotFound>;

// DELETE /subnets/{id}
inline constexpr Operation DeleteSubnetsIDOperation{"DeleteSubnetsID", "DELETE", "/subnets/{id}"};
using DeleteSubnetsIDParams = IDParams;
using DeleteSubnetsIDNoContent = NoContent<DeleteSubnetsIDOperation>;
using DeleteSubnetsIDNotFound = NotFound<DeleteSubnetsIDOperation>;
using DeleteSubnetsIDOp =
    Op<DeleteSubnetsIDOperation, DeleteSubnetsIDParams, DeleteSubnetsIDNoContent, DeleteSubnetsIDNotFound>;

// GET /subnets/{subnet_id}/network_acl
inline constexpr Operation GetSubnetsSubnetIDNetworkACLOperation{"GetSubnetsSubnetIDNetworkACL", "GET",
                                                                 "/subnets/{subnet_id}/network_acl"};
using GetSubnetsSubnetIDNetworkACLParams = ParamsOf<SubnetIDPath>;
using GetSubnetsSubnetIDNetworkACLOK = OK<GetSubnetsSubnetIDNetworkACLOperation, models::NetworkACL>;
using GetSubnetsSubnetIDNetworkACLNotFound = NotFound<GetSubnetsSubnetIDNetworkACLOperation>;
using GetSubnetsSubnetIDNetworkACLOp =
    Op<GetSubnetsSubnetIDNetworkACLOperation, GetSubnetsSubnetIDNetworkACLParams, GetSubnetsSubnetIDNetworkACLOK,
       GetSubnetsSubnetIDNetworkACLNotFound>;

// PUT /subnets/{subnet_id}/network_acl: no body, the path names only the subnet.
inline constexpr Operation PutSubnetsSubnetIDNetworkACLOperation{"PutSubnetsSubnetIDNetworkACL", "PUT",
                                                                 "/subnets/{subnet_id}/network_acl"};
using PutSubnetsSubnetIDNetworkACLParams = ParamsOf<SubnetIDPath>;
using PutSubnetsSubnetIDNetworkACLCreated = Created<PutSubnetsSubnetIDNetworkACLOperation, models::NetworkACL>;
using PutSubnetsSubnetIDNetworkACLBadRequest = BadRequest<PutSubnetsSubnetIDNetworkACLOperation>;
using PutSubnetsSubnetIDNetworkACLOp =
    Op<PutSubnetsSubnetIDNetworkACLOperation, PutSubnetsSubnetIDNetworkACLParams, PutSubnetsSubnetIDNetworkACLCreated,
       PutSubnetsSubnetIDNetworkACLBadRequest>;

// GET /subnets/{subnet_id}/public_gateway
inline constexpr Operation GetSubnetsSubnetIDPublicGatewayOperation{"GetSubnetsSubnetIDPublicGateway", "GET",
                                                                    "/subnets/{subnet_id}/public_gateway"};
using GetSubnetsSubnetIDPublicGatewayParams = ParamsOf<SubnetIDPath>;
using GetSubnetsSubnetIDPublicGatewayOK = OK<GetSubnetsSubnetIDPublicGatewayOperation, models::PublicGateway>;
using GetSubnetsSubnetIDPublicGatewayNotFound = NotFound<GetSubnetsSubnetIDPublicGatewayOperation>;
using GetSubnetsSubnetIDPublicGatewayOp =
    Op<GetSubnetsSubnetIDPublicGatewayOperation, GetSubnetsSubnetIDPublicGatewayParams,
       GetSubnetsSubnetIDPublicGatewayOK, GetSubnetsSubnetIDPublicGatewayNotFound>;

// PUT /subnets/{subnet_id}/public_gateway: no body, the path names only the subnet.
inline constexpr Operation PutSubnetsSubnetIDPublicGatewayOperation{"PutSubnetsSubnetIDPublicGateway", "PUT",
                                                                    "/subnets/{subnet_id}/public_gateway"};
using PutSubnetsSubnetIDPublicGatewayParams = ParamsOf<SubnetIDPath>;
using PutSubnetsSubnetIDPublicGatewayCreated =
    Created<PutSubnetsSubnetIDPublicGatewayOperation, models::PublicGateway>;
using PutSubnetsSubnetIDPublicGatewayBadRequest = BadRequest<PutSubnetsSubnetIDPublicGatewayOperation>;
using PutSubnetsSubnetIDPublicGatewayOp =
    Op<PutSubnetsSubnetIDPublicGatewayOperation, PutSubnetsSubnetIDPublicGatewayParams,
       PutSubnetsSubnetIDPublicGatewayCreated, PutSubnetsSubnetIDPublicGatewayBadRequest>;

// DELETE /subnets/{subnet_id}/public_gateway
inline constexpr Operation DeleteSubnetsSubnetIDPublicGatewayOperation{"DeleteSubnetsSubnetIDPublicGateway", "DELETE",
                                                                       "/subnets/{subnet_id}/public_gateway"};
using DeleteSubnetsSubnetIDPublicGatewayParams = ParamsOf<SubnetIDPath>;
using DeleteSubnetsSubnetIDPublicGatewayNoContent = NoContent<DeleteSubnetsSubnetIDPublicGatewayOperation>;
using DeleteSubnetsSubnetIDPublicGatewayNotFound = NotFound<DeleteSubnetsSubnetIDPublicGatewayOperation>;
using DeleteSubnetsSubnetIDPublicGatewayOp =
    Op<DeleteSubnetsSubnetIDPublicGatewayOperation, DeleteSubnetsSubnetIDPublicGatewayParams,
       DeleteSubnetsSubnetIDPublicGatewayNoContent, DeleteSubnetsSubnetIDPublicGatewayNotFound>;

}  // namespace strato::api::client::network
