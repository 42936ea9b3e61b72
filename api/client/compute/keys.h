#pragma once
// The SSH key collection: list, read, create, rename and delete. The tags of
// a key are declared with the other compute tags (tags.h).

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/key.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /keys
inline constexpr Operation GetKeysOperation{"GetKeys", "GET", "/keys"};
using GetKeysParams = ParamsOf<LimitQuery, ResourceGroupQuery, StartQuery, TagQuery>;
using GetKeysOK = OK<GetKeysOperation, models::GetKeysOKBody>;
using GetKeysOp = Op<GetKeysOperation, GetKeysParams, GetKeysOK>;

// GET /keys/{id}
inline constexpr Operation GetKeysIDOperation{"GetKeysID", "GET", "/keys/{id}"};
using GetKeysIDParams = IDParams;
using GetKeysIDOK = OK<GetKeysIDOperation, models::Key>;
using GetKeysIDNotFound = NotFound<GetKeysIDOperation>;
using GetKeysIDOp = Op<GetKeysIDOperation, GetKeysIDParams, GetKeysIDOK, GetKeysIDNotFound>;

// POST /keys
inline constexpr Operation PostKeysOperation{"PostKeys", "POST", "/keys", true};
using PostKeysParams = BodyParams<models::PostKeysParamsBody>;
using PostKeysCreated = Created<PostKeysOperation, models::Key>;
using PostKeysBadRequest = BadRequest<PostKeysOperation>;
using PostKeysOp = Op<PostKeysOperation, PostKeysParams, PostKeysCreated, PostKeysBadRequest>;

// PATCH /keys/{id}
inline constexpr Operation PatchKeysIDOperation{"PatchKeysID", "PATCH", "/keys/{id}"};
using PatchKeysIDParams = BodyIDParams<models::PatchKeysIDParamsBody>;
using PatchKeysIDOK = OK<PatchKeysIDOperation, models::Key>;
using PatchKeysIDBadRequest = BadRequest<PatchKeysIDOperation>;
using PatchKeysIDNotFound = NotFound<PatchKeysIDOperation>;
using PatchKeysIDOp = Op<PatchKeysIDOperation, PatchKeysIDParams, PatchKeysIDOK, PatchKeysIDBadRequest, PatchKeysIDNotFound>;

// DELETE /keys/{id}
inline constexpr Operation DeleteKeysIDOperation{"DeleteKeysID", "DELETE", "/keys/{id}"};
using DeleteKeysIDParams = IDParams;
using DeleteKeysIDNoContent = NoContent<DeleteKeysIDOperation>;
using DeleteKeysIDBadRequest = BadRequest<DeleteKeysIDOperation>;
using DeleteKeysIDNotFound = NotFound<DeleteKeysIDOperation>;
using DeleteKeysIDOp =
    Op<DeleteKeysIDOperation, DeleteKeysIDParams, DeleteKeysIDNoContent, DeleteKeysIDBadRequest, DeleteKeysIDNotFound>;

}  // namespace strato::api::client::compute
