#pragma once
// The instance collection: list, read, create, update and delete.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/get_instances_okbody.h"
#include "api/models/instance.h"
#include "api/models/instance_change_requests.h"
#include "api/models/post_instances_params_body.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /instances
inline constexpr Operation GetInstancesOperation{"GetInstances", "GET", "/instances"};
using GetInstancesParams = ParamsOf<LimitQuery, NetworkInterfacesSubnetQuery, ResourceGroupQuery, StartQuery,
                                    TagQuery, VpcQuery, ZoneQuery>;
using GetInstancesOK = OK<GetInstancesOperation, models::GetInstancesOKBody>;
using GetInstancesDefault = Default<GetInstancesOperation>;
using GetInstancesOp = Op<GetInstancesOperation, GetInstancesParams, GetInstancesOK>;

// GET /instances/{id}
inline constexpr Operation GetInstancesIDOperation{"GetInstancesID", "GET", "/instances/{id}"};
using GetInstancesIDParams = IDParams;
using GetInstancesIDOK = OK<GetInstancesIDOperation, models::Instance>;
using GetInstancesIDNotFound = NotFound<GetInstancesIDOperation>;
using GetInstancesIDDefault = Default<GetInstancesIDOperation>;
using GetInstancesIDOp = Op<GetInstancesIDOperation, GetInstancesIDParams, GetInstancesIDOK, GetInstancesIDNotFound>;

// POST /instances
inline constexpr Operation PostInstancesOperation{"PostInstances", "POST", "/instances", true};
using PostInstancesParams = BodyParams<models::PostInstancesParamsBody>;
using PostInstancesCreated = Created<PostInstancesOperation, models::Instance>;
using PostInstancesBadRequest = BadRequest<PostInstancesOperation>;
using PostInstancesDefault = Default<PostInstancesOperation>;
using PostInstancesOp = Op<PostInstancesOperation, PostInstancesParams, PostInstancesCreated, PostInstancesBadRequest>;

// PATCH /instances/{id}
inline constexpr Operation PatchInstancesIDOperation{"PatchInstancesID", "PATCH", "/instances/{id}"};
using PatchInstancesIDParams = BodyIDParams<models::PatchInstancesIDParamsBody>;
using PatchInstancesIDOK = OK<PatchInstancesIDOperation, models::Instance>;
using PatchInstancesIDBadRequest = BadRequest<PatchInstancesIDOperation>;
using PatchInstancesIDNotFound = NotFound<PatchInstancesIDOperation>;
using PatchInstancesIDDefault = Default<PatchInstancesIDOperation>;
using PatchInstancesIDOp = Op<PatchInstancesIDOperation, PatchInstancesIDParams, PatchInstancesIDOK,
                              PatchInstancesIDBadRequest, PatchInstancesIDNotFound>;

// DELETE /instances/{id}
inline constexpr Operation DeleteInstancesIDOperation{"DeleteInstancesID", "DELETE", "/instances/{id}"};
using DeleteInstancesIDParams = IDParams;
using DeleteInstancesIDNoContent = NoContent<DeleteInstancesIDOperation>;
using DeleteInstancesIDBadRequest = BadRequest<DeleteInstancesIDOperation>;
using DeleteInstancesIDNotFound = NotFound<DeleteInstancesIDOperation>;
using DeleteInstancesIDDefault = Default<DeleteInstancesIDOperation>;
using DeleteInstancesIDOp = Op<DeleteInstancesIDOperation, DeleteInstancesIDParams, DeleteInstancesIDNoContent,
                               DeleteInstancesIDBadRequest, DeleteInstancesIDNotFound>;

}  // namespace strato::api::client::compute
