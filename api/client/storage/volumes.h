#pragma once
// The volume collection: list, read, create, update and delete.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/volume.h"

namespace strato::api::client::storage {

namespace models = ::strato::api::models;

// GET /volumes
inline constexpr Operation GetVolumesOperation{"GetVolumes", "GET", "/volumes"};
using GetVolumesParams = ParamsOf<LimitQuery, ResourceGroupQuery, StartQuery, TagQuery, ZoneQuery>;
using GetVolumesOK = OK<GetVolumesOperation, models::GetVolumesOKBody>;
using GetVolumesOp = Op<GetVolumesOperation, GetVolumesParams, GetVolumesOK>;

// GET /volumes/{id}
inline constexpr Operation GetVolumesIDOperation{"GetVolumesID", "GET", "/volumes/{id}"};
using GetVolumesIDParams = IDParams;
using GetVolumesIDOK = OK<GetVolumesIDOperation, models::VolumeExtended>;
using GetVolumesIDNotFound = NotFound<GetVolumesIDOperation>;
using GetVolumesIDOp = Op<GetVolumesIDOperation, GetVolumesIDParams, GetVolumesIDOK, GetVolumesIDNotFound>;

// POST /volumes
inline constexpr Operation PostVolumesOperation{"PostVolumes", "POST", "/volumes", true};
using PostVolumesParams = BodyParams<models::PostVolumesParamsBody>;
using PostVolumesCreated = Created<PostVolumesOperation, models::Volume>;
using PostVolumesBadRequest = BadRequest<PostVolumesOperation>;
using PostVolumesDefault = Default<PostVolumesOperation>;
using PostVolumesOp = Op<PostVolumesOperation, PostVolumesParams, PostVolumesCreated, PostVolumesBadRequest>;

// PATCH /volumes/{id}
inline constexpr Operation PatchVolumesIDOperation{"PatchVolumesID", "PATCH", "/volumes/{id}"};
using PatchVolumesIDParams = BodyIDParams<models::PatchVolumesIDParamsBody>;
using PatchVolumesIDOK = OK<PatchVolumesIDOperation, models::Volume>;
using PatchVolumesIDBadRequest = BadRequest<PatchVolumesIDOperation>;
using PatchVolumesIDNotFound = NotFound<PatchVolumesIDOperation>;
using PatchVolumesIDOp =
    Op<PatchVolumesIDOperation, PatchVolumesIDParams, PatchVolumesIDOK, PatchVolumesIDBadRequest, PatchVolumesIDNotFound>;

// DELETE /volumes/{id}
inline constexpr Operation DeleteVolumesIDOperation{"DeleteVolumesID", "DELETE", "/volumes/{id}"};
using DeleteVolumesIDParams = IDParams;
using DeleteVolumesIDNoContent = NoContent<DeleteVolumesIDOperation>;
using DeleteVolumesIDNotFound = NotFound<DeleteVolumesIDOperation>;
using DeleteVolumesIDOp =
    Op<DeleteVolumesIDOperation, DeleteVolumesIDParams, DeleteVolumesIDNoContent, DeleteVolumesIDNotFound>;

}  // namespace strato::api::client::storage
