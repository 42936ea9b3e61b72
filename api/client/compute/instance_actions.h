#pragma once
// The actions of one instance (start, stop, reboot, reset): list a page of
// them, read one, request one and cancel one.

#include "api/client/compute/instance_parameters.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/instance_action.h"
#include "api/models/instance_change_requests.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /instances/{instance_id}/actions: paged, 50 to a page unless told otherwise.
inline constexpr Operation GetInstancesInstanceIDActionsOperation{"GetInstancesInstanceIDActions", "GET",
                                                                  "/instances/{instance_id}/actions"};
using GetInstancesInstanceIDActionsParams = ParamsOf<InstanceIDPath, LimitQuery, StartQuery>;
using GetInstancesInstanceIDActionsOK =
    OK<GetInstancesInstanceIDActionsOperation, models::GetInstancesInstanceIDActionsOKBody>;
using GetInstancesInstanceIDActionsNotFound = NotFound<GetInstancesInstanceIDActionsOperation>;
using GetInstancesInstanceIDActionsDefault = Default<GetInstancesInstanceIDActionsOperation>;
using GetInstancesInstanceIDActionsOp =
    Op<GetInstancesInstanceIDActionsOperation, GetInstancesInstanceIDActionsParams, GetInstancesInstanceIDActionsOK,
       GetInstancesInstanceIDActionsNotFound>;

// GET /instances/{instance_id}/actions/{id}
inline constexpr Operation GetInstancesInstanceIDActionsIDOperation{"GetInstancesInstanceIDActionsID", "GET",
                                                                    "/instances/{instance_id}/actions/{id}"};
using GetInstancesInstanceIDActionsIDParams = InstancePartParams;
using GetInstancesInstanceIDActionsIDOK = OK<GetInstancesInstanceIDActionsIDOperation, models::InstanceAction>;
using GetInstancesInstanceIDActionsIDNotFound = NotFound<GetInstancesInstanceIDActionsIDOperation>;
using GetInstancesInstanceIDActionsIDDefault = Default<GetInstancesInstanceIDActionsIDOperation>;
using GetInstancesInstanceIDActionsIDOp =
    Op<GetInstancesInstanceIDActionsIDOperation, GetInstancesInstanceIDActionsIDParams,
       GetInstancesInstanceIDActionsIDOK, GetInstancesInstanceIDActionsIDNotFound>;

// POST /instances/{instance_id}/actions
inline constexpr Operation PostInstancesInstanceIDActionsOperation{"PostInstancesInstanceIDActions", "POST",
                                                                   "/instances/{instance_id}/actions", true};
using PostInstancesInstanceIDActionsParams =
    InstancePartCreateParams<models::PostInstancesInstanceIDActionsParamsBody>;
using PostInstancesInstanceIDActionsCreated = Created<PostInstancesInstanceIDActionsOperation, models::InstanceAction>;
using PostInstancesInstanceIDActionsBadRequest = BadRequest<PostInstancesInstanceIDActionsOperation>;
using PostInstancesInstanceIDActionsDefault = Default<PostInstancesInstanceIDActionsOperation>;
using PostInstancesInstanceIDActionsOp =
    Op<PostInstancesInstanceIDActionsOperation, PostInstancesInstanceIDActionsParams,
       PostInstancesInstanceIDActionsCreated, PostInstancesInstanceIDActionsBadRequest>;

// DELETE /instances/{instance_id}/actions/{id}: cancels the action.
inline constexpr Operation DeleteInstancesInstanceIDActionsIDOperation{"DeleteInstancesInstanceIDActionsID", "DELETE",
                                                                       "/instances/{instance_id}/actions/{id}"};
using DeleteInstancesInstanceIDActionsIDParams = InstancePartParams;
using DeleteInstancesInstanceIDActionsIDNoContent = NoContent<DeleteInstancesInstanceIDActionsIDOperation>;
using DeleteInstancesInstanceIDActionsIDBadRequest = BadRequest<DeleteInstancesInstanceIDActionsIDOperation>;
using DeleteInstancesInstanceIDActionsIDNotFound = NotFound<DeleteInstancesInstanceIDActionsIDOperation>;
using DeleteInstancesInstanceIDActionsIDDefault = Default<DeleteInstancesInstanceIDActionsIDOperation>;
using DeleteInstancesInstanceIDActionsIDOp =
    Op<DeleteInstancesInstanceIDActionsIDOperation, DeleteInstancesInstanceIDActionsIDParams,
       DeleteInstancesInstanceIDActionsIDNoContent, DeleteInstancesInstanceIDActionsIDBadRequest,
       DeleteInstancesInstanceIDActionsIDNotFound>;

}  // namespace strato::api::client::compute
