#pragma once
// Security groups: the groups themselves, their rules and their member
// network interfaces.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/instance_network_interface.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/security_group.h"
#include "api/models/security_group_rule.h"

namespace strato::api::client::network {

namespace models = ::strato::api::models;

// GET /security_groups
inline constexpr Operation GetSecurityGroupsOperation{"GetSecurityGroups", "GET", "/security_groups"};
using GetSecurityGroupsParams = ParamsOf<LimitQuery, ResourceGroupQuery, StartQuery, TagQuery, VpcQuery>;
using GetSecurityGroupsOK = OK<GetSecurityGroupsOperation, models::GetSecurityGroupsOKBody>;
using GetSecurityGroupsOp = Op<GetSecurityGroupsOperation, GetSecurityGroupsParams, GetSecurityGroupsOK>;

// POST /security_groups
inline constexpr Operation PostSecurityGroupsOperation{"PostSecurityGroups", "POST", "/security_groups", true};
using PostSecurityGroupsParams = BodyParams<models::PostSecurityGroupsParamsBody>;
using PostSecurityGroupsCreated = Created<PostSecurityGroupsOperation, models::SecurityGroup>;
using PostSecurityGroupsBadRequest = BadRequest<PostSecurityGroupsOperation>;
using PostSecurityGroupsOp =
    Op<PostSecurityGroupsOperation, PostSecurityGroupsParams, PostSecurityGroupsCreated, PostSecurityGroupsBadRequest>;

// GET /security_groups/{id}
inline constexpr Operation GetSecurityGroupsIDOperation{"GetSecurityGroupsID", "GET", "/security_groups/{id}"};
using GetSecurityGroupsIDParams = IDParams;
using GetSecurityGroupsIDOK = OK<GetSecurityGroupsIDOperation, models::SecurityGroup>;
using GetSecurityGroupsIDNotFound = NotFound<GetSecurityGroupsIDOperation>;
using GetSecurityGroupsIDOp =
    Op<GetSecurityGroupsIDOperation, GetSecurityGroupsIDParams, GetSecurityGroupsIDOK, GetSecurityGroupsIDNotFound>;

// PATCH /security_groups/{id}: a new name; answered 201.
inline constexpr Operation PatchSecurityGroupsIDOperation{"PatchSecurityGroupsID", "PATCH", "/security_groups/{id}"};
using PatchSecurityGroupsIDParams = BodyIDParams<models::PatchSecurityGroupsIDParamsBody>;
using PatchSecurityGroupsIDCreated = Created<PatchSecurityGroupsIDOperation, models::SecurityGroup>;
using PatchSecurityGroupsIDBadRequest = BadRequest<PatchSecurityGroupsIDOperation>;
using PatchSecurityGroupsIDOp = Op<PatchSecurityGroupsIDOperation, PatchSecurityGroupsIDParams,
                                   PatchSecurityGroupsIDCreated, PatchSecurityGroupsIDBadRequest>;

// DELETE /security_groups/{id}
inline constexpr Operation DeleteSecurityGroupsIDOperation{"DeleteSecurityGroupsID", "DELETE",
                                                           "/security_groups/{id}"};
using DeleteSecurityGroupsIDParams = IDParams;
using DeleteSecurityGroupsIDNoContent = NoContent<DeleteSecurityGroupsIDOperation>;
using DeleteSecurityGroupsIDNotFound = NotFound<DeleteSecurityGroupsIDOperation>;
using DeleteSecurityGroupsIDOp = Op<DeleteSecurityGroupsIDOperation, DeleteSecurityGroupsIDParams,
                                    DeleteSecurityGroupsIDNoContent, DeleteSecurityGroupsIDNotFound>;

// GET /security_groups/{security_group_id}/rules: one answer, no paging.
inline constexpr Operation GetSecurityGroupsSecurityGroupIDRulesOperation{
    "GetSecurityGroupsSecurityGroupIDRules", "GET", "/security_groups/{security_group_id}/rules"};
using GetSecurityGroupsSecurityGroupIDRulesParams = ParamsOf<SecurityGroupIDPath>;
using GetSecurityGroupsSecurityGroupIDRulesOK =
    OK<GetSecurityGroupsSecurityGroupIDRulesOperation, models::GetSecurityGroupsSecurityGroupIDRulesOKBody>;
using GetSecurityGroupsSecurityGroupIDRulesOp =
    Op<GetSecurityGroupsSecurityGroupIDRulesOperation, GetSecurityGroupsSecurityGroupIDRulesParams,
       GetSecurityGroupsSecurityGroupIDRulesOK>;

// POST /security_groups/{security_group_id}/rules
inline constexpr Operation PostSecurityGroupsSecurityGroupIDRulesOperation{
    "PostSecurityGroupsSecurityGroupIDRules", "POST", "/security_groups/{security_group_id}/rules", true};
using PostSecurityGroupsSecurityGroupIDRulesParams =
    ParamsOf<BodyMember<models::SecurityGroupRuleTemplate>, SecurityGroupIDPath>;
using PostSecurityGroupsSecurityGroupIDRulesCreated =
    Created<PostSecurityGroupsSecurityGroupIDRulesOperation, models::SecurityGroupRule>;
using PostSecurityGroupsSecurityGroupIDRulesBadRequest = BadRequest<PostSecurityGroupsSecurityGroupIDRulesOperation>;
using PostSecurityGroupsSecurityGroupIDRulesNotFound = NotFound<PostSecurityGroupsSecurityGroupIDRulesOperation>;
using PostSecurityGroupsSecurityGroupIDRulesOp =
    Op<PostSecurityGroupsSecurityGroupIDRulesOperation, PostSecurityGroupsSecurityGroupIDRulesParams,
       PostSecurityGroupsSecurityGroupIDRulesCreated, PostSecurityGroupsSecurityGroupIDRulesBadRequest,
       PostSecurityGroupsSecurityGroupIDRulesNotFound>;

// GET /security_groups/{security_group_id}/rules/{id}
inline constexpr Operation GetSecurityGroupsSecurityGroupIDRulesIDOperation{
    "GetSecurityGroupsSecurityGroupIDRulesID", "GET", "/security_groups/{security_group_id}/rules/{id}"};
using GetSecurityGroupsSecurityGroupIDRulesIDParams = ParamsOf<IDPath, SecurityGroupIDPath>;
using GetSecurityGroupsSecurityGroupIDRulesIDOK =
    OK<GetSecurityGroupsSecurityGroupIDRulesIDOperation, models::SecurityGroupRule>;
using GetSecurityGroupsSecurityGroupIDRulesIDNotFound = NotFound<GetSecurityGroupsSecurityGroupIDRulesIDOperation>;
using GetSecurityGroupsSecurityGroupIDRulesIDOp =
    Op<GetSecurityGroupsSecurityGroupIDRulesIDOperation, GetSecurityGroupsSecurityGroupIDRulesIDParams,
       GetSecurityGroupsSecurityGroupIDRulesIDOK, GetSecurityGroupsSecurityGroupIDRulesIDNotFound>;

// PATCH /security_groups/{security_group_id}/rules/{id}: the same body as a new
// rule; answered 201.
inline constexpr Operation PatchSecurityGroupsSecurityGroupIDRulesIDOperation{
    "PatchSecurityGroupsSecurityGroupIDRulesID", "PATCH", "/security_groups/{security_group_id}/rules/{id}"};
using PatchSecurityGroupsSecurityGroupIDRulesIDParams =
    ParamsOf<BodyMember<models::SecurityGroupRuleTemplate>, IDPath, SecurityGroupIDPath>;
using PatchSecurityGroupsSecurityGroupIDRulesIDCreated =
    Created<PatchSecurityGroupsSecurityGroupIDRulesIDOperation, models::SecurityGroupRule>;
using PatchSecurityGroupsSecurityGroupIDRulesIDBadRequest =
    BadRequest<PatchSecurityGroupsSecurityGroupIDRulesIDOperation>;
using PatchSecurityGroupsSecurityGroupIDRulesIDOp =
    Op<PatchSecurityGroupsSecurityGroupIDRulesIDOperation, PatchSecurityGroupsSecurityGroupIDRulesIDParams,
       PatchSecurityGroupsSecurityGroupIDRulesIDCreated, PatchSecurityGroupsSecurityGroupIDRulesIDBadRequest>;

// DELETE /security_groups/{security_group_id}/rules/{id}
inline constexpr Operation DeleteSecurityGroupsSecurityGroupIDRulesIDOperation{
    "DeleteSecurityGroupsSecurityGroupIDRulesID", "DELETE", "/security_groups/{security_group_id}/rules/{id}"};
using DeleteSecurityGroupsSecurityGroupIDRulesIDParams = ParamsOf<IDPath, SecurityGroupIDPath>;
using DeleteSecurityGroupsSecurityGroupIDRulesIDNoContent =
    NoContent<DeleteSecurityGroupsSecurityGroupIDRulesIDOperation>;
using DeleteSecurityGroupsSecurityGroupIDRulesIDNotFound =
    NotFound<DeleteSecurityGroupsSecurityGroupIDRulesIDOperation>;
using DeleteSecurityGroupsSecurityGroupIDRulesIDOp =
    Op<DeleteSecurityGroupsSecurityGroupIDRulesIDOperation, DeleteSecurityGroupsSecurityGroupIDRulesIDParams,
       DeleteSecurityGroupsSecurityGroupIDRulesIDNoContent, DeleteSecurityGroupsSecurityGroupIDRulesIDNotFound>;

// GET /security_groups/{security_group_id}/network_interfaces: one answer, no paging.
inline constexpr Operation GetSecurityGroupsSecurityGroupIDNetworkInterfacesOperation{
    "GetSecurityGroupsSecurityGroupIDNetworkInterfaces", "GET",
    "/security_groups/{security_group_id}/network_interfaces"};
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesParams = ParamsOf<SecurityGroupIDPath>;
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesOK =
    OK<GetSecurityGroupsSecurityGroupIDNetworkInterfacesOperation,
       models::GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody>;
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesNotFound =
    NotFound<GetSecurityGroupsSecurityGroupIDNetworkInterfacesOperation>;
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesOp =
    Op<GetSecurityGroupsSecurityGroupIDNetworkInterfacesOperation,
       GetSecurityGroupsSecurityGroupIDNetworkInterfacesParams, GetSecurityGroupsSecurityGroupIDNetworkInterfacesOK,
       GetSecurityGroupsSecurityGroupIDNetworkInterfacesNotFound>;

// PUT /security_groups/{security_group_id}/network_interfaces/{id}: adds the
// interface to the group; no body.
inline constexpr Operation PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation{
    "PutSecurityGroupsSecurityGroupIDNetworkInterfacesID", "PUT",
    "/security_groups/{security_group_id}/network_interfaces/{id}"};
using PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams = ParamsOf<IDPath, SecurityGroupIDPath>;
using PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDCreated =
    Created<PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation, models::InstanceNetworkInterface>;
using PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDBadRequest =
    BadRequest<PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation>;
using PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDNotFound =
    NotFound<PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation>;
using PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDOp =
    Op<PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation,
       PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams,
       PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDCreated,
       PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDBadRequest,
       PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDNotFound>;

// GET /security_groups/{security_group_id}/network_interfaces/{id}
inline constexpr Operation GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation{
    "GetSecurityGroupsSecurityGroupIDNetworkInterfacesID", "GET",
    "/security_groups/{security_group_id}/network_interfaces/{id}"};
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams = ParamsOf<IDPath, SecurityGroupIDPath>;
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDOK =
    OK<GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation, models::InstanceNetworkInterface>;
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDNotFound =
    NotFound<GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation>;
using GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDOp =
    Op<GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation,
       GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams,
       GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDOK,
       GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDNotFound>;

// DELETE /security_groups/{security_group_id}/network_interfaces/{id}: takes
// the interface out of the group.
inline constexpr Operation DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation{
    "DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesID", "DELETE",
    "/security_groups/{security_group_id}/network_interfaces/{id}"};
using DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams = ParamsOf<IDPath, SecurityGroupIDPath>;
using DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDNoContent =
    NoContent<DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation>;
using DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDNotFound =
    NotFound<DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation>;
using DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDOp =
    Op<DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDOperation,
       DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams,
       DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDNoContent,
       DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDNotFound>;

}  // namespace strato::api::client::network
