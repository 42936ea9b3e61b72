#pragma once
// Network ACLs: list, read, create, rename and delete, and the rules of a
// network ACL.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/network_acl.h"
#include "api/models/network_acl_rule.h"
#include "api/models/network_list_envelopes.h"

namespace strato::api::client::network {

namespace models = ::strato::api::models;

// GET /network_acls
inline constexpr Operation GetNetworkAclsOperation{"GetNetworkAcls", "GET", "/network_acls"};
using GetNetworkAclsParams = ParamsOf<LimitQuery, ResourceGroupQuery, StartQuery, TagQuery>;
using GetNetworkAclsOK = OK<GetNetworkAclsOperation, models::GetNetworkAclsOKBody>;
using GetNetworkAclsOp = Op<GetNetworkAclsOperation, GetNetworkAclsParams, GetNetworkAclsOK>;

// GET /network_acls/{id}
inline constexpr Operation GetNetworkAclsIDOperation{"GetNetworkAclsID", "GET", "/network_acls/{id}"};
using GetNetworkAclsIDParams = IDParams;
using GetNetworkAclsIDOK = OK<GetNetworkAclsIDOperation, models::NetworkACL>;
using GetNetworkAclsIDNotFound = NotFound<GetNetworkAclsIDOperation>;
using GetNetworkAclsIDOp =
    Op<GetNetworkAclsIDOperation, GetNetworkAclsIDParams, GetNetworkAclsIDOK, GetNetworkAclsIDNotFound>;

// POST /network_acls
inline constexpr Operation PostNetworkAclsOperation{"PostNetworkAcls", "POST", "/network_acls", true};
using PostNetworkAclsParams = BodyParams<models::PostNetworkAclsParamsBody>;
using PostNetworkAclsCreated = Created<PostNetworkAclsOperation, models::NetworkACL>;
using PostNetworkAclsBadRequest = BadRequest<PostNetworkAclsOperation>;
using PostNetworkAclsOp =
    Op<PostNetworkAclsOperation, PostNetworkAclsParams, PostNetworkAclsCreated, PostNetworkAclsBadRequest>;

// PATCH /network_acls/{id}: a new name; no 404 of its own.
inline constexpr Operation PatchNetworkAclsIDOperation{"PatchNetworkAclsID", "PATCH", "/network_acls/{id}"};
using PatchNetworkAclsIDParams = BodyIDParams<models::PatchNetworkAclsIDParamsBody>;
using PatchNetworkAclsIDOK = OK<PatchNetworkAclsIDOperation, models::NetworkACL>;
using PatchNetworkAclsIDBadRequest = BadRequest<PatchNetworkAclsIDOperation>;
using PatchNetworkAclsIDDefault = Default<PatchNetworkAclsIDOperation>;
using PatchNetworkAclsIDOp =
    Op<PatchNetworkAclsIDOperation, PatchNetworkAclsIDParams, PatchNetworkAclsIDOK, PatchNetworkAclsIDBadRequest>;

// DELETE /network_acls/{id}
inline constexpr Operation DeleteNetworkAclsIDOperation{"DeleteNetworkAclsID", "DELETE", "/network_acls/{id}"};
using DeleteNetworkAclsIDParams = IDParams;
using DeleteNetworkAclsIDNoContent = NoContent<DeleteNetworkAclsIDOperation>;
using DeleteNetworkAclsIDNotFound = NotFound<DeleteNetworkAclsIDOperation>;
using DeleteNetworkAclsIDOp = Op<DeleteNetworkAclsIDOperation, DeleteNetworkAclsIDParams,
                                 DeleteNetworkAclsIDNoContent, DeleteNetworkAclsIDNotFound>;

// GET /network_acls/{network_acl_id}/rules
inline constexpr Operation GetNetworkAclsNetworkACLIDRulesOperation{"GetNetworkAclsNetworkACLIDRules", "GET",
                                                                    "/network_acls/{network_acl_id}/rules"};
using GetNetworkAclsNetworkACLIDRulesParams = ParamsOf<DirectionQuery, LimitQuery, NetworkACLIDPath, StartQuery>;
using GetNetworkAclsNetworkACLIDRulesOK =
    OK<GetNetworkAclsNetworkACLIDRulesOperation, models::GetNetworkAclsNetworkACLIDRulesOKBody>;
using GetNetworkAclsNetworkACLIDRulesOp =
    Op<GetNetworkAclsNetworkACLIDRulesOperation, GetNetworkAclsNetworkACLIDRulesParams,
       GetNetworkAclsNetworkACLIDRulesOK>;

// GET /network_acls/{network_acl_id}/rules/{id}
inline constexpr Operation GetNetworkAclsNetworkACLIDRulesIDOperation{"GetNetworkAclsNetworkACLIDRulesID", "GET",
                                                                      "/network_acls/{network_acl_id}/rules/{id}"};
using GetNetworkAclsNetworkACLIDRulesIDParams = ParamsOf<IDPath, NetworkACLIDPath>;
using GetNetworkAclsNetworkACLIDRulesIDOK = OK<GetNetworkAclsNetworkACLIDRulesIDOperation, models::NetworkACLRule>;
using GetNetworkAclsNetworkACLIDRulesIDNotFound = NotFound<GetNetworkAclsNetworkACLIDRulesIDOperation>;
using GetNetworkAclsNetworkACLIDRulesIDOp =
    Op<GetNetworkAclsNetworkACLIDRulesIDOperation, GetNetworkAclsNetworkACLIDRulesIDParams,
       GetNetworkAclsNetworkACLIDRulesIDOK, GetNetworkAclsNetworkACLIDRulesIDNotFound>;

// POST /network_acls/{network_acl_id}/rules
inline constexpr Operation PostNetworkAclsNetworkACLIDRulesOperation{
    "PostNetworkAclsNetworkACLIDRules", "POST", "/network_acls/{network_acl_id}/rules", true};
using PostNetworkAclsNetworkACLIDRulesParams =
    ParamsOf<BodyMember<models::PostNetworkAclsNetworkACLIDRulesParamsBody>, NetworkACLIDPath>;
using PostNetworkAclsNetworkACLIDRulesCreated =
    Created<PostNetworkAclsNetworkACLIDRulesOperation, models::NetworkACLRule>;
using PostNetworkAclsNetworkACLIDRulesBadRequest = BadRequest<PostNetworkAclsNetworkACLIDRulesOperation>;
using PostNetworkAclsNetworkACLIDRulesOp =
    Op<PostNetworkAclsNetworkACLIDRulesOperation, PostNetworkAclsNetworkACLIDRulesParams,
       PostNetworkAclsNetworkACLIDRulesCreated, PostNetworkAclsNetworkACLIDRulesBadRequest>;

// PATCH /network_acls/{network_acl_id}/rules/{id}
inline constexpr Operation PatchNetworkAclsNetworkACLIDRulesIDOperation{
    "PatchNetworkAclsNetworkACLIDRulesID", "PATCH", "/network_acls/{network_acl_id}/rules/{id}"};
using PatchNetworkAclsNetworkACLIDRulesIDParams =
    ParamsOf<BodyMember<models::PatchNetworkAclsNetworkACLIDRulesIDParamsBody>, IDPath, NetworkACLIDPath>;
using PatchNetworkAclsNetworkACLIDRulesIDOK =
    OK<PatchNetworkAclsNetworkACLIDRulesIDOperation, models::NetworkACLRule>;
using PatchNetworkAclsNetworkACLIDRulesIDBadRequest = BadRequest<PatchNetworkAclsNetworkACLIDRulesIDOperation>;
using PatchNetworkAclsNetworkACLIDRulesIDNotFound = NotFound<PatchNetworkAclsNetworkACLIDRulesIDOperation>;
using PatchNetworkAclsNetworkACLIDRulesIDOp =
    Op<PatchNetworkAclsNetworkACLIDRulesIDOperation, PatchNetworkAclsNetworkACLIDRulesIDParams,
       PatchNetworkAclsNetworkACLIDRulesIDOK, PatchNetworkAclsNetworkACLIDRulesIDBadRequest,
       PatchNetworkAclsNetworkACLIDRulesIDNotFound>;

// DELETE /network_acls/{network_acl_id}/rules/{id}
inline constexpr Operation DeleteNetworkAclsNetworkACLIDRulesIDOperation{
    "DeleteNetworkAclsNetworkACLIDRulesID", "DELETE", "/network_acls/{network_acl_id}/rules/{id}"};
using DeleteNetworkAclsNetworkACLIDRulesIDParams = ParamsOf<IDPath, NetworkACLIDPath>;
using DeleteNetworkAclsNetworkACLIDRulesIDNoContent = NoContent<DeleteNetworkAclsNetworkACLIDRulesIDOperation>;
using DeleteNetworkAclsNetworkACLIDRulesIDNotFound = NotFound<DeleteNetworkAclsNetworkACLIDRulesIDOperation>;
using DeleteNetworkAclsNetworkACLIDRulesIDOp =
    Op<DeleteNetworkAclsNetworkACLIDRulesIDOperation, DeleteNetworkAclsNetworkACLIDRulesIDParams,
       DeleteNetworkAclsNetworkACLIDRulesIDNoContent, DeleteNetworkAclsNetworkACLIDRulesIDNotFound>;

}  // namespace strato::api::client::network
