#pragma once
// The older server generation: the server collection and the actions of one
// server.

#include "api/client/compute/instances.h"
#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/post_servers_params_body.h"
#include "api/models/server.h"
#include "api/models/server_change_requests.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// The lists under one server filtered by resource group and tag (network
// interfaces, volume attachments).
using ServerIDFilterParams = ParamsOf<ResourceGroupQuery, ServerIDPath, TagQuery>;

// GET /servers: the same page and filters as the instance list.
inline constexpr Operation GetServersOperation{"GetServers", "GET", "/servers"};
using GetServersParams = GetInstancesParams;
using GetServersOK = OK<GetServersOperation, models::GetServersOKBody>;
using GetServersDefault = Default<GetServersOperation>;
using GetServersOp = Op<GetServersOperation, GetServersParams, GetServersOK>;

// GET /servers/{id}
inline constexpr Operation GetServersIDOperation{"GetServersID", "GET", "/servers/{id}"};
using GetServersIDParams = IDParams;
using GetServersIDOK = OK<GetServersIDOperation, models::Server>;
using GetServersIDNotFound = NotFound<GetServersIDOperation>;
using GetServersIDDefault = Default<GetServersIDOperation>;
using GetServersIDOp = Op<GetServersIDOperation, GetServersIDParams, GetServersIDOK, GetServersIDNotFound>;

// POST /servers
inline constexpr Operation PostServersOperation{"PostServers", "POST", "/servers", true};
using PostServersParams = BodyParams<models::PostServersParamsBody>;
using PostServersCreated = Created<PostServersOperation, models::Server>;
using PostServersBadRequest = BadRequest<PostServersOperation>;
using PostServersDefault = Default<PostServersOperation>;
using PostServersOp = Op<PostServersOperation, PostServersParams, PostServersCreated, PostServersBadRequest>;

// PATCH /servers/{id}
inline constexpr Operation PatchServersIDOperation{"PatchServersID", "PATCH", "/servers/{id}"};
using PatchServersIDParams = BodyIDParams<models::PatchServersIDParamsBody>;
using PatchServersIDOK = OK<PatchServersIDOperation, models::Server>;
using PatchServersIDBadRequest = BadRequest<PatchServersIDOperation>;
using PatchServersIDNotFound = NotFound<PatchServersIDOperation>;
using PatchServersIDDefault = Default<PatchServersIDOperation>;
using PatchServersIDOp =
    Op<PatchServersIDOperation, PatchServersIDParams, PatchServersIDOK, PatchServersIDBadRequest, PatchServersIDNotFound>;

// DELETE /servers/{id}
inline constexpr Operation DeleteServersIDOperation{"DeleteServersID", "DELETE", "/servers/{id}"};
using DeleteServersIDParams = IDParams;
using DeleteServersIDNoContent = NoContent<DeleteServersIDOperation>;
using DeleteServersIDBadRequest = BadRequest<DeleteServersIDOperation>;
using DeleteServersIDNotFound = NotFound<DeleteServersIDOperation>;
using DeleteServersIDDefault = Default<DeleteServersIDOperation>;
using DeleteServersIDOp = Op<DeleteServersIDOperation, DeleteServersIDParams, DeleteServersIDNoContent,
                             DeleteServersIDBadRequest, DeleteServersIDNotFound>;

// GET /servers/{server_id}/actions
inline constexpr Operation GetServersServerIDActionsOperation{"GetServersServerIDActions", "GET",
                                                              "/servers/{server_id}/actions"};
using GetServersServerIDActionsParams = ParamsOf<LimitQuery, ServerIDPath, StartQuery>;
using GetServersServerIDActionsOK = OK<GetServersServerIDActionsOperation, models::GetServersServerIDActionsOKBody>;
using GetServersServerIDActionsNotFound = NotFound<GetServersServerIDActionsOperation>;
using GetServersServerIDActionsDefault = Default<GetServersServerIDActionsOperation>;
using GetServersServerIDActionsOp = Op<GetServersServerIDActionsOperation, GetServersServerIDActionsParams,
                                       GetServersServerIDActionsOK, GetServersServerIDActionsNotFound>;

// GET /servers/{server_id}/actions/{id}
inline constexpr Operation GetServersServerIDActionsIDOperation{"GetServersServerIDActionsID", "GET",
                                                                "/servers/{server_id}/actions/{id}"};
using GetServersServerIDActionsIDParams = IDServerIDParams;
using GetServersServerIDActionsIDOK = OK<GetServersServerIDActionsIDOperation, models::ServerAction>;
using GetServersServerIDActionsIDNotFound = NotFound<GetServersServerIDActionsIDOperation>;
using GetServersServerIDActionsIDDefault = Default<GetServersServerIDActionsIDOperation>;
using GetServersServerIDActionsIDOp = Op<GetServersServerIDActionsIDOperation, GetServersServerIDActionsIDParams,
                                         GetServersServerIDActionsIDOK, GetServersServerIDActionsIDNotFound>;

// POST /servers/{server_id}/actions
inline constexpr Operation PostServersServerIDActionsOperation{"PostServersServerIDActions", "POST",
                                                               "/servers/{server_id}/actions", true};
using PostServersServerIDActionsParams = BodyServerIDParams<models::PostServersServerIDActionsParamsBody>;
using PostServersServerIDActionsCreated = Created<PostServersServerIDActionsOperation, models::ServerAction>;
using PostServersServerIDActionsBadRequest = BadRequest<PostServersServerIDActionsOperation>;
using PostServersServerIDActionsDefault = Default<PostServersServerIDActionsOperation>;
using PostServersServerIDActionsOp = Op<PostServersServerIDActionsOperation, PostServersServerIDActionsParams,
                                        PostServersServerIDActionsCreated, PostServersServerIDActionsBadRequest>;

// DELETE /servers/{server_id}/actions/{id}
inline constexpr Operation DeleteServersServerIDActionsIDOperation{"DeleteServersServerIDActionsID", "DELETE",
                                                                   "/servers/{server_id}/actions/{id}"};
using DeleteServersServerIDActionsIDParams = IDServerIDParams;
using DeleteServersServerIDActionsIDNoContent = NoContent<DeleteServersServerIDActionsIDOperation>;
using DeleteServersServerIDActionsIDBadRequest = BadRequest<DeleteServersServerIDActionsIDOperation>;
using DeleteServersServerIDActionsIDNotFound = NotFound<DeleteServersServerIDActionsIDOperation>;
using DeleteServersServerIDActionsIDDefault = Default<DeleteServersServerIDActionsIDOperation>;
using DeleteServersServerIDActionsIDOp =
    Op<DeleteServersServerIDActionsIDOperation, DeleteServersServerIDActionsIDParams,
       DeleteServersServerIDActionsIDNoContent, DeleteServersServerIDActionsIDBadRequest,
       DeleteServersServerIDActionsIDNotFound>;

}  // namespace strato::api::client::compute
