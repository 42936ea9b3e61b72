#pragma once
// The SSH key collection: list, read, create, rename and delete, and the tags
// of one key.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/key.h"
#include "api/models/tag_lists.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /keys
inline constexpr Operation GetKeysOperation{"GetKeys", "GET", "/keys"};
struct GetKeysParams : Params {
  std::optional<std::int32_t> Limit = 50;
  std::optional<std::string> ResourceGroupID;
  std::optional<std::string> Start;
  std::optional<std::string> Tag;
  using P = GetKeysParams;
  static constexpr auto wire = std::tuple{query("limit", &P::Limit), query("resource_group.id", &P::ResourceGroupID),
                                          query("start", &P::Start), query("tag", &P::Tag)};
};
using GetKeysOK = OK<GetKeysOperation, models::GetKeysOKBody>;
using GetKeysDefault = Default<GetKeysOperation>;
using GetKeysOp = Op<GetKeysOperation, GetKeysParams, GetKeysOK>;

// GET /keys/{id}
inline constexpr Operation GetKeysIDOperation{"GetKeysID", "GET", "/keys/{id}"};
using GetKeysIDParams = IDParams;
using GetKeysIDOK = OK<GetKeysIDOperation, models::Key>;
using GetKeysIDNotFound = NotFound<GetKeysIDOperation>;
using GetKeysIDDefault = Default<GetKeysIDOperation>;
using GetKeysIDOp = Op<GetKeysIDOperation, GetKeysIDParams, GetKeysIDOK, GetKeysIDNotFound>;

// POST /keys
inline constexpr Operation PostKeysOperation{"PostKeys", "POST", "/keys", true};
using PostKeysParams = BodyParams<models::PostKeysParamsBody>;
using PostKeysCreated = Created<PostKeysOperation, models::Key>;
using PostKeysBadRequest = BadRequest<PostKeysOperation>;
using PostKeysDefault = Default<PostKeysOperation>;
using PostKeysOp = Op<PostKeysOperation, PostKeysParams, PostKeysCreated, PostKeysBadRequest>;

// PATCH /keys/{id}
inline constexpr Operation PatchKeysIDOperation{"PatchKeysID", "PATCH", "/keys/{id}"};
using PatchKeysIDParams = BodyIDParams<models::PatchKeysIDParamsBody>;
using PatchKeysIDOK = OK<PatchKeysIDOperation, models::Key>;
using PatchKeysIDBadRequest = BadRequest<PatchKeysIDOperation>;
using PatchKeysIDNotFound = NotFound<PatchKeysIDOperation>;
using PatchKeysIDDefault = Default<PatchKeysIDOperation>;
using PatchKeysIDOp = Op<PatchKeysIDOperation, PatchKeysIDParams, PatchKeysIDOK, PatchKeysIDBadRequest, PatchKeysIDNotFound>;

// DELETE /keys/{id}
inline constexpr Operation DeleteKeysIDOperation{"DeleteKeysID", "DELETE", "/keys/{id}"};
using DeleteKeysIDParams = IDParams;
using DeleteKeysIDNoContent = NoContent<DeleteKeysIDOperation>;
using DeleteKeysIDBadRequest = BadRequest<DeleteKeysIDOperation>;
using DeleteKeysIDNotFound = NotFound<DeleteKeysIDOperation>;
using DeleteKeysIDDefault = Default<DeleteKeysIDOperation>;
using DeleteKeysIDOp =
    Op<DeleteKeysIDOperation, DeleteKeysIDParams, DeleteKeysIDNoContent, DeleteKeysIDBadRequest, DeleteKeysIDNotFound>;

// GET /keys/{id}/tags
inline constexpr Operation GetKeysIDTagsOperation{"GetKeysIDTags", "GET", "/keys/{id}/tags"};
using GetKeysIDTagsParams = IDParams;
using GetKeysIDTagsOK = OK<GetKeysIDTagsOperation, models::GetKeysIDTagsOKBody>;
using GetKeysIDTagsNotFound = NotFound<GetKeysIDTagsOperation>;
using GetKeysIDTagsDefault = Default<GetKeysIDTagsOperation>;
using GetKeysIDTagsOp = Op<GetKeysIDTagsOperation, GetKeysIDTagsParams, GetKeysIDTagsOK, GetKeysIDTagsNotFound>;

// GET /keys/{id}/tags/{tag_name}: 204 when the key carries the tag, 404 when not.
inline constexpr Operation GetKeysIDTagsTagNameOperation{"GetKeysIDTagsTagName", "GET", "/keys/{id}/tags/{tag_name}"};
using GetKeysIDTagsTagNameParams = IDTagNameParams;
using GetKeysIDTagsTagNameNoContent = NoContent<GetKeysIDTagsTagNameOperation>;
using GetKeysIDTagsTagNameNotFound = NotFound<GetKeysIDTagsTagNameOperation>;
using GetKeysIDTagsTagNameDefault = Default<GetKeysIDTagsTagNameOperation>;
using GetKeysIDTagsTagNameOp = Op<GetKeysIDTagsTagNameOperation, GetKeysIDTagsTagNameParams,
                                  GetKeysIDTagsTagNameNoContent, GetKeysIDTagsTagNameNotFound>;

// PUT /keys/{id}/tags/{tag_name}
inline constexpr Operation PutKeysIDTagsTagNameOperation{"PutKeysIDTagsTagName", "PUT", "/keys/{id}/tags/{tag_name}"};
using PutKeysIDTagsTagNameParams = IDTagNameParams;
using PutKeysIDTagsTagNameNoContent = NoContent<PutKeysIDTagsTagNameOperation>;
using PutKeysIDTagsTagNameBadRequest = BadRequest<PutKeysIDTagsTagNameOperation>;
using PutKeysIDTagsTagNameNotFound = NotFound<PutKeysIDTagsTagNameOperation>;
using PutKeysIDTagsTagNameDefault = Default<PutKeysIDTagsTagNameOperation>;
using PutKeysIDTagsTagNameOp = Op<PutKeysIDTagsTagNameOperation, PutKeysIDTagsTagNameParams, PutKeysIDTagsTagNameNoContent,
                                  PutKeysIDTagsTagNameBadRequest, PutKeysIDTagsTagNameNotFound>;

// DELETE /keys/{id}/tags/{tag_name}
inline constexpr Operation DeleteKeysIDTagsTagNameOperation{"DeleteKeysIDTagsTagName", "DELETE",
                                                            "/keys/{id}/tags/{tag_name}"};
using DeleteKeysIDTagsTagNameParams = IDTagNameParams;
using DeleteKeysIDTagsTagNameNoContent = NoContent<DeleteKeysIDTagsTagNameOperation>;
using DeleteKeysIDTagsTagNameNotFound = NotFound<DeleteKeysIDTagsTagNameOperation>;
using DeleteKeysIDTagsTagNameDefault = Default<DeleteKeysIDTagsTagNameOperation>;
using DeleteKeysIDTagsTagNameOp = Op<DeleteKeysIDTagsTagNameOperation, DeleteKeysIDTagsTagNameParams,
                                     DeleteKeysIDTagsTagNameNoContent, DeleteKeysIDTagsTagNameNotFound>;

}  // namespace strato::api::client::compute
