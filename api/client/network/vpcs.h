#pragma once
// VPCs: list, read, create, rename and delete; the default network ACL of a
// VPC; the address prefixes of a VPC.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/address_pool_prefix.h"
#include "api/models/network_acl.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/resource_reference.h"
#include "api/models/vpc.h"

namespace strato::api::client::network {

namespace models = ::strato::api::models;

// GET /vpcs
inline constexpr Operation GetVpcsOperation{"GetVpcs", "GET", "/vpcs"};
using GetVpcsParams = ParamsOf<LimitQuery, StartQuery, TagQuery>;
using GetVpcsOK = OK<GetVpcsOperation, models::GetVpcsOKBody>;
using GetVpcsOp = Op<GetVpcsOperation, GetVpcsParams, GetVpcsOK>;

// GET /vpcs/{id}
inline constexpr Operation GetVpcsIDOperation{"GetVpcsID", "GET", "/vpcs/{id}"};
using GetVpcsIDParams = IDParams;
using GetVpcsIDOK = OK<GetVpcsIDOperation, models::Vpc>;
using GetVpcsIDNotFound = NotFound<GetVpcsIDOperation>;
using GetVpcsIDOp = Op<GetVpcsIDOperation, GetVpcsIDParams, GetVpcsIDOK, GetVpcsIDNotFound>;

// POST /vpcs
inline constexpr Operation PostVpcsOperation{"PostVpcs", "POST", "/vpcs", true};
using PostVpcsParams = BodyParams<models::PostVpcsParamsBody>;
using PostVpcsCreated = Created<PostVpcsOperation, models::Vpc>;
using PostVpcsBadRequest = BadRequest<PostVpcsOperation>;
using PostVpcsOp = Op<PostVpcsOperation, PostVpcsParams, PostVpcsCreated, PostVpcsBadRequest>;

// PATCH /vpcs/{id}
inline constexpr Operation PatchVpcsIDOperation{"PatchVpcsID", "PATCH", "/vpcs/{id}"};
using PatchVpcsIDParams = BodyIDParams<models::PatchVpcsIDParamsBody>;
using PatchVpcsIDOK = OK<PatchVpcsIDOperation, models::Vpc>;
using PatchVpcsIDBadRequest = BadRequest<PatchVpcsIDOperation>;
using PatchVpcsIDNotFound = NotFound<PatchVpcsIDOperation>;
using PatchVpcsIDOp =
    Op<PatchVpcsIDOperation, PatchVpcsIDParams, PatchVpcsIDOK, PatchVpcsIDBadRequest, PatchVpcsIDNotFound>;

// DELETE /vpcs/{id}
inline constexpr Operation DeleteVpcsIDOperation{"DeleteVpcsID", "DELETE", "/vpcs/{id}"};
using DeleteVpcsIDParams = IDParams;
using DeleteVpcsIDNoContent = NoContent<DeleteVpcsIDOperation>;
using DeleteVpcsIDBadRequest = BadRequest<DeleteVpcsIDOperation>;
using DeleteVpcsIDNotFound = NotFound<DeleteVpcsIDOperation>;
using DeleteVpcsIDOp = Op<DeleteVpcsIDOperation, DeleteVpcsIDParams, DeleteVpcsIDNoContent, DeleteVpcsIDBadRequest,
                          DeleteVpcsIDNotFound>;

// GET /vpcs/{vpc_id}/default_network_acl
inline constexpr Operation GetVpcsVpcIDDefaultNetworkACLOperation{"GetVpcsVpcIDDefaultNetworkACL", "GET",
                                                                  "/vpcs/{vpc_id}/default_network_acl"};
using GetVpcsVpcIDDefaultNetworkACLParams = ParamsOf<VpcIDPath>;
using GetVpcsVpcIDDefaultNetworkACLOK = OK<GetVpcsVpcIDDefaultNetworkACLOperation, models::NetworkACL>;
using GetVpcsVpcIDDefaultNetworkACLNotFound = NotFound<GetVpcsVpcIDDefaultNetworkACLOperation>;
using GetVpcsVpcIDDefaultNetworkACLOp =
    Op<GetVpcsVpcIDDefaultNetworkACLOperation, GetVpcsVpcIDDefaultNetworkACLParams, GetVpcsVpcIDDefaultNetworkACLOK,
       GetVpcsVpcIDDefaultNetworkACLNotFound>;

// PUT /vpcs/{vpc_id}/default_network_acl: the body names the new default ACL.
inline constexpr Operation PutVpcsVpcIDDefaultNetworkACLOperation{"PutVpcsVpcIDDefaultNetworkACL", "PUT",
                                                                  "/vpcs/{vpc_id}/default_network_acl"};
using PutVpcsVpcIDDefaultNetworkACLParams = ParamsOf<BodyMember<models::ResourceReference>, VpcIDPath>;
using PutVpcsVpcIDDefaultNetworkACLCreated = Created<PutVpcsVpcIDDefaultNetworkACLOperation, models::NetworkACL>;
using PutVpcsVpcIDDefaultNetworkACLBadRequest = BadRequest<PutVpcsVpcIDDefaultNetworkACLOperation>;
using PutVpcsVpcIDDefaultNetworkACLOp =
    Op<PutVpcsVpcIDDefaultNetworkACLOperation, PutVpcsVpcIDDefaultNetworkACLParams,
       PutVpcsVpcIDDefaultNetworkACLCreated, PutVpcsVpcIDDefaultNetworkACLBadRequest>;

// GET /vpcs/{vpc_id}/address_prefixes
inline constexpr Operation GetVpcsVpcIDAddressPrefixesOperation{"GetVpcsVpcIDAddressPrefixes", "GET",
                                                                "/vpcs/{vpc_id}/address_prefixes"};
using GetVpcsVpcIDAddressPrefixesParams = ParamsOf<VpcIDPath>;
using GetVpcsVpcIDAddressPrefixesOK =
    OK<GetVpcsVpcIDAddressPrefixesOperation, models::GetVpcsVpcIDAddressPrefixesOKBody>;
using GetVpcsVpcIDAddressPrefixesNotFound = NotFound<GetVpcsVpcIDAddressPrefixesOperation>;
using GetVpcsVpcIDAddressPrefixesOp =
    Op<GetVpcsVpcIDAddressPrefixesOperation, GetVpcsVpcIDAddressPrefixesParams, GetVpcsVpcIDAddressPrefixesOK,
       GetVpcsVpcIDAddressPrefixesNotFound>;

// POST /vpcs/{vpc_id}/address_prefixes: unlike the other creations, it says
// its media type.
inline constexpr Operation PostVpcsVpcIDAddressPrefixesOperation{"PostVpcsVpcIDAddressPrefixes", "POST",
                                                                 "/vpcs/{vpc_id}/address_prefixes"};
using PostVpcsVpcIDAddressPrefixesParams =
    ParamsOf<BodyMember<models::PostVpcsVpcIDAddressPrefixesParamsBody>, VpcIDPath>;
using PostVpcsVpcIDAddressPrefixesCreated =
    Created<PostVpcsVpcIDAddressPrefixesOperation, models::AddressPoolPrefix>;
using PostVpcsVpcIDAddressPrefixesBadRequest = BadRequest<PostVpcsVpcIDAddressPrefixesOperation>;
using PostVpcsVpcIDAddressPrefixesNotFound = NotFound<PostVpcsVpcIDAddressPrefixesOperation>;
using PostVpcsVpcIDAddressPrefixesOp =
    Op<PostVpcsVpcIDAddressPrefixesOperation, PostVpcsVpcIDAddressPrefixesParams, PostVpcsVpcIDAddressPrefixesCreated,
       PostVpcsVpcIDAddressPrefixesBadRequest, PostVpcsVpcIDAddressPrefixesNotFound>;

// GET /vpcs/{vpc_id}/address_prefixes/{id}
inline constexpr Operation GetVpcsVpcIDAddressPrefixesIDOperation{"GetVpcsVpcIDAddressPrefixesID", "GET",
                                                                  "/vpcs/{vpc_id}/address_prefixes/{id}"};
using GetVpcsVpcIDAddressPrefixesIDParams = ParamsOf<IDPath, VpcIDPath>;
using GetVpcsVpcIDAddressPrefixesIDOK = OK<GetVpcsVpcIDAddressPrefixesIDOperation, models::AddressPoolPrefix>;
using GetVpcsVpcIDAddressPrefixesIDNotFound = NotFound<GetVpcsVpcIDAddressPrefixesIDOperation>;
using GetVpcsVpcIDAddressPrefixesIDOp =
    Op<GetVpcsVpcIDAddressPrefixesIDOperation, GetVpcsVpcIDAddressPrefixesIDParams, GetVpcsVpcIDAddressPrefixesIDOK,
       GetVpcsVpcIDAddressPrefixesIDNotFound>;

// PATCH /vpcs/{vpc_id}/address_prefixes/{id}
inline constexpr Operation PatchVpcsVpcIDAddressPrefixesIDOperation{"PatchVpcsVpcIDAddressPrefixesID", "PATCH",
                                                                    "/vpcs/{vpc_id}/address_prefixes/{id}"};
using PatchVpcsVpcIDAddressPrefixesIDParams =
    ParamsOf<BodyMember<models::PatchVpcsVpcIDAddressPrefixesIDParamsBody>, IDPath, VpcIDPath>;
using PatchVpcsVpcIDAddressPrefixesIDOK = OK<PatchVpcsVpcIDAddressPrefixesIDOperation, models::AddressPoolPrefix>;
using PatchVpcsVpcIDAddressPrefixesIDBadRequest = BadRequest<PatchVpcsVpcIDAddressPrefixesIDOperation>;
using PatchVpcsVpcIDAddressPrefixesIDNotFound = NotFound<PatchVpcsVpcIDAddressPrefixesIDOperation>;
using PatchVpcsVpcIDAddressPrefixesIDOp =
    Op<PatchVpcsVpcIDAddressPrefixesIDOperation, PatchVpcsVpcIDAddressPrefixesIDParams,
       PatchVpcsVpcIDAddressPrefixesIDOK, PatchVpcsVpcIDAddressPrefixesIDBadRequest,
       PatchVpcsVpcIDAddressPrefixesIDNotFound>;

// DELETE /vpcs/{vpc_id}/address_prefixes/{id}: its 204 is declared without a
// body, so whatever the answer carries is not read.
inline constexpr Operation DeleteVpcsVpcIDAddressPrefixesIDOperation{"DeleteVpcsVpcIDAddressPrefixesID", "DELETE",
                                                                     "/vpcs/{vpc_id}/address_prefixes/{id}"};
using DeleteVpcsVpcIDAddressPrefixesIDParams = ParamsOf<IDPath, VpcIDPath>;
using DeleteVpcsVpcIDAddressPrefixesIDNoContent = NoContentEmpty<DeleteVpcsVpcIDAddressPrefixesIDOperation>;
using DeleteVpcsVpcIDAddressPrefixesIDNotFound = NotFound<DeleteVpcsVpcIDAddressPrefixesIDOperation>;
using DeleteVpcsVpcIDAddressPrefixesIDOp =
    Op<DeleteVpcsVpcIDAddressPrefixesIDOperation, DeleteVpcsVpcIDAddressPrefixesIDParams,
       DeleteVpcsVpcIDAddressPrefixesIDNoContent, DeleteVpcsVpcIDAddressPrefixesIDNotFound>;

}  // namespace strato::api::client::network
