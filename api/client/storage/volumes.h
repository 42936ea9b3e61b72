#pragma once
// The volume collection: list, read, create, update and delete.

#include "api/client/runtime.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/volume.h"

namespace strato::api::client::storage {

namespace models = ::strato::api::models;

// GET /volumes
inline constexpr Operation GetVolumesOperation{"GetVolumes", "GET", "/volumes"};
struct GetVolumesParams : Params {
  std::optional<std::int32_t> Limit = 50;
  std::optional<std::string> ResourceGroupID;
  std::optional<std::string> Start;
  std::optional<std::string> Tag;
  std::optional<std::string> ZoneName;
  using P = GetVolumesParams;
  static constexpr auto wire = std::tuple{
      query("limit", &P::Limit),
      query("resource_group.id", &P::ResourceGroupID),
      query("start", &P::Start),
      query("tag", &P::Tag),
      query("zone.name", &P::ZoneName),
  };
};
using GetVolumesOK = OK<GetVolumesOperation, models::GetVolumesOKBody>;
using GetVolumesDefault = Default<GetVolumesOperation>;
using GetVolumesOp = Op<GetVolumesOperation, GetVolumesParams, GetVolumesOK>;

// GET /volumes/{id}
inline constexpr Operation GetVolumesIDOperation{"GetVolumesID", "GET", "/volumes/{id}"};
struct GetVolumesIDParams : Params {
  std::string ID;
  static constexpr auto wire = std::tuple{path("id", &GetVolumesIDParams::ID)};
};
using GetVolumesIDOK = OK<GetVolumesIDOperation, models::VolumeExtended>;
using GetVolumesIDNotFound = NotFound<GetVolumesIDOperation>;
using GetVolumesIDDefault = Default<GetVolumesIDOperation>;
using GetVolumesIDOp = Op<GetVolumesIDOperation, GetVolumesIDParams, GetVolumesIDOK, GetVolumesIDNotFound>;

// POST /volumes
inline constexpr Operation PostVolumesOperation{"PostVolumes", "POST", "/volumes", true};
struct PostVolumesParams : Params {
  std::optional<models::PostVolumesParamsBody> Body;
  static constexpr auto wire = std::tuple{body(&PostVolumesParams::Body)};
};
using PostVolumesCreated = Created<PostVolumesOperation, models::Volume>;
using PostVolumesBadRequest = BadRequest<PostVolumesOperation>;
using PostVolumesDefault = Default<PostVolumesOperation>;
using PostVolumesOp = Op<PostVolumesOperation, PostVolumesParams, PostVolumesCreated, PostVolumesBadRequest>;

// PATCH /volumes/{id}
inline constexpr Operation PatchVolumesIDOperation{"PatchVolumesID", "PATCH", "/volumes/{id}"};
struct PatchVolumesIDParams : Params {
  std::optional<models::PatchVolumesIDParamsBody> Body;
  std::string ID;
  using P = PatchVolumesIDParams;
  static constexpr auto wire = std::tuple{body(&P::Body), path("id", &P::ID)};
};
using PatchVolumesIDOK = OK<PatchVolumesIDOperation, models::Volume>;
using PatchVolumesIDBadRequest = BadRequest<PatchVolumesIDOperation>;
using PatchVolumesIDNotFound = NotFound<PatchVolumesIDOperation>;
using PatchVolumesIDDefault = Default<PatchVolumesIDOperation>;
using PatchVolumesIDOp =
    Op<PatchVolumesIDOperation, PatchVolumesIDParams, PatchVolumesIDOK, PatchVolumesIDBadRequest, PatchVolumesIDNotFound>;

// DELETE /volumes/{id}
inline constexpr Operation DeleteVolumesIDOperation{"DeleteVolumesID", "DELETE", "/volumes/{id}"};
struct DeleteVolumesIDParams : Params {
  std::string ID;
  static constexpr auto wire = std::tuple{path("id", &DeleteVolumesIDParams::ID)};
};
using DeleteVolumesIDNoContent = NoContent<DeleteVolumesIDOperation>;
using DeleteVolumesIDNotFound = NotFound<DeleteVolumesIDOperation>;
using DeleteVolumesIDDefault = Default<DeleteVolumesIDOperation>;
using DeleteVolumesIDOp =
    Op<DeleteVolumesIDOperation, DeleteVolumesIDParams, DeleteVolumesIDNoContent, DeleteVolumesIDNotFound>;

}  // namespace strato::api::client::storage
