#pragma once
// The snapshots of one volume: list, read, create, rename and delete.

#include "api/client/param_members.h"
#include "api/client/runtime.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/volume_snapshot.h"

namespace strato::api::client::storage {

namespace models = ::strato::api::models;

// GET /volumes/{volume_id}/snapshots
inline constexpr Operation GetVolumesVolumeIDSnapshotsOperation{"GetVolumesVolumeIDSnapshots", "GET",
                                                                "/volumes/{volume_id}/snapshots"};
using GetVolumesVolumeIDSnapshotsParams = ParamsOf<ResourceGroupQuery, TagQuery, VolumeIDPath>;
using GetVolumesVolumeIDSnapshotsOK = OK<GetVolumesVolumeIDSnapshotsOperation, models::GetVolumesVolumeIDSnapshotsOKBody>;
using GetVolumesVolumeIDSnapshotsNotFound = NotFound<GetVolumesVolumeIDSnapshotsOperation>;
using GetVolumesVolumeIDSnapshotsOp = Op<GetVolumesVolumeIDSnapshotsOperation, GetVolumesVolumeIDSnapshotsParams,
                                         GetVolumesVolumeIDSnapshotsOK, GetVolumesVolumeIDSnapshotsNotFound>;

// GET /volumes/{volume_id}/snapshots/{id}
inline constexpr Operation GetVolumesVolumeIDSnapshotsIDOperation{"GetVolumesVolumeIDSnapshotsID", "GET",
                                                                  "/volumes/{volume_id}/snapshots/{id}"};
using GetVolumesVolumeIDSnapshotsIDParams = ParamsOf<IDPath, VolumeIDPath>;
using GetVolumesVolumeIDSnapshotsIDOK = OK<GetVolumesVolumeIDSnapshotsIDOperation, models::VolumeSnapshot>;
using GetVolumesVolumeIDSnapshotsIDNotFound = NotFound<GetVolumesVolumeIDSnapshotsIDOperation>;
using GetVolumesVolumeIDSnapshotsIDOp = Op<GetVolumesVolumeIDSnapshotsIDOperation, GetVolumesVolumeIDSnapshotsIDParams,
                                           GetVolumesVolumeIDSnapshotsIDOK, GetVolumesVolumeIDSnapshotsIDNotFound>;

// POST /volumes/{volume_id}/snapshots
inline constexpr Operation PostVolumesVolumeIDSnapshotsOperation{"PostVolumesVolumeIDSnapshots", "POST",
                                                                 "/volumes/{volume_id}/snapshots", true};
using PostVolumesVolumeIDSnapshotsParams =
    ParamsOf<BodyMember<models::PostVolumesVolumeIDSnapshotsParamsBody>, VolumeIDPath>;
using PostVolumesVolumeIDSnapshotsCreated = Created<PostVolumesVolumeIDSnapshotsOperation, models::VolumeSnapshot>;
using PostVolumesVolumeIDSnapshotsBadRequest = BadRequest<PostVolumesVolumeIDSnapshotsOperation>;
using PostVolumesVolumeIDSnapshotsOp = Op<PostVolumesVolumeIDSnapshotsOperation, PostVolumesVolumeIDSnapshotsParams,
                                          PostVolumesVolumeIDSnapshotsCreated, PostVolumesVolumeIDSnapshotsBadRequest>;

// PATCH /volumes/{volume_id}/snapshots/{id}
inline constexpr Operation PatchVolumesVolumeIDSnapshotsIDOperation{"PatchVolumesVolumeIDSnapshotsID", "PATCH",
                                                                    "/volumes/{volume_id}/snapshots/{id}"};
using PatchVolumesVolumeIDSnapshotsIDParams =
    ParamsOf<BodyMember<models::PatchVolumesVolumeIDSnapshotsIDParamsBody>, IDPath, VolumeIDPath>;
using PatchVolumesVolumeIDSnapshotsIDOK = OK<PatchVolumesVolumeIDSnapshotsIDOperation, models::VolumeSnapshot>;
using PatchVolumesVolumeIDSnapshotsIDBadRequest = BadRequest<PatchVolumesVolumeIDSnapshotsIDOperation>;
using PatchVolumesVolumeIDSnapshotsIDNotFound = NotFound<PatchVolumesVolumeIDSnapshotsIDOperation>;
using PatchVolumesVolumeIDSnapshotsIDOp =
    Op<PatchVolumesVolumeIDSnapshotsIDOperation, PatchVolumesVolumeIDSnapshotsIDParams, PatchVolumesVolumeIDSnapshotsIDOK,
       PatchVolumesVolumeIDSnapshotsIDBadRequest, PatchVolumesVolumeIDSnapshotsIDNotFound>;

// DELETE /volumes/{volume_id}/snapshots/{id}
inline constexpr Operation DeleteVolumesVolumeIDSnapshotsIDOperation{"DeleteVolumesVolumeIDSnapshotsID", "DELETE",
                                                                     "/volumes/{volume_id}/snapshots/{id}"};
using DeleteVolumesVolumeIDSnapshotsIDParams = ParamsOf<IDPath, VolumeIDPath>;
using DeleteVolumesVolumeIDSnapshotsIDNoContent = NoContent<DeleteVolumesVolumeIDSnapshotsIDOperation>;
using DeleteVolumesVolumeIDSnapshotsIDNotFound = NotFound<DeleteVolumesVolumeIDSnapshotsIDOperation>;
using DeleteVolumesVolumeIDSnapshotsIDOp =
    Op<DeleteVolumesVolumeIDSnapshotsIDOperation, DeleteVolumesVolumeIDSnapshotsIDParams,
       DeleteVolumesVolumeIDSnapshotsIDNoContent, DeleteVolumesVolumeIDSnapshotsIDNotFound>;

}  // namespace strato::api::client::storage
