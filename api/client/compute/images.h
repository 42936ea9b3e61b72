#pragma once
// The image collection: list, read, create, update and delete, and the tags
// of one image.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/image.h"
#include "api/models/tag_lists.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /images
inline constexpr Operation GetImagesOperation{"GetImages", "GET", "/images"};
struct GetImagesParams : Params {
  std::optional<std::int32_t> Limit = 50;
  std::optional<std::string> Start;
  std::optional<std::string> Tag;
  std::optional<std::string> Visibility;
  using P = GetImagesParams;
  static constexpr auto wire = std::tuple{query("limit", &P::Limit), query("start", &P::Start), query("tag", &P::Tag),
                                          query("visibility", &P::Visibility)};
};
using GetImagesOK = OK<GetImagesOperation, models::GetImagesOKBody>;
using GetImagesDefault = Default<GetImagesOperation>;
using GetImagesOp = Op<GetImagesOperation, GetImagesParams, GetImagesOK>;

// GET /images/{id}
inline constexpr Operation GetImagesIDOperation{"GetImagesID", "GET", "/images/{id}"};
using GetImagesIDParams = IDParams;
using GetImagesIDOK = OK<GetImagesIDOperation, models::Image>;
using GetImagesIDNotFound = NotFound<GetImagesIDOperation>;
using GetImagesIDDefault = Default<GetImagesIDOperation>;
using GetImagesIDOp = Op<GetImagesIDOperation, GetImagesIDParams, GetImagesIDOK, GetImagesIDNotFound>;

// POST /images: the body is the image record itself, and the answer is 200
// with the new image's address in "Location".
inline constexpr Operation PostImagesOperation{"PostImages", "POST", "/images", true};
using PostImagesParams = BodyParams<models::Image>;
using PostImagesOK = OK<PostImagesOperation, models::Image, true>;
using PostImagesBadRequest = BadRequest<PostImagesOperation>;
using PostImagesDefault = Default<PostImagesOperation>;
using PostImagesOp = Op<PostImagesOperation, PostImagesParams, PostImagesOK, PostImagesBadRequest>;

// PATCH /images/{id}: no body; the answer carries "Location" too.
inline constexpr Operation PatchImagesIDOperation{"PatchImagesID", "PATCH", "/images/{id}"};
using PatchImagesIDParams = IDParams;
using PatchImagesIDOK = OK<PatchImagesIDOperation, models::Image, true>;
using PatchImagesIDBadRequest = BadRequest<PatchImagesIDOperation>;
using PatchImagesIDNotFound = NotFound<PatchImagesIDOperation>;
using PatchImagesIDDefault = Default<PatchImagesIDOperation>;
using PatchImagesIDOp =
    Op<PatchImagesIDOperation, PatchImagesIDParams, PatchImagesIDOK, PatchImagesIDBadRequest, PatchImagesIDNotFound>;

// DELETE /images/{id}
inline constexpr Operation DeleteImagesIDOperation{"DeleteImagesID", "DELETE", "/images/{id}"};
using DeleteImagesIDParams = IDParams;
using DeleteImagesIDNoContent = NoContent<DeleteImagesIDOperation>;
using DeleteImagesIDNotFound = NotFound<DeleteImagesIDOperation>;
using DeleteImagesIDDefault = Default<DeleteImagesIDOperation>;
using DeleteImagesIDOp = Op<DeleteImagesIDOperation, DeleteImagesIDParams, DeleteImagesIDNoContent, DeleteImagesIDNotFound>;

// GET /images/{id}/tags
inline constexpr Operation GetImagesIDTagsOperation{"GetImagesIDTags", "GET", "/images/{id}/tags"};
using GetImagesIDTagsParams = IDParams;
using GetImagesIDTagsOK = OK<GetImagesIDTagsOperation, models::GetImagesIDTagsOKBody>;
using GetImagesIDTagsNotFound = NotFound<GetImagesIDTagsOperation>;
using GetImagesIDTagsDefault = Default<GetImagesIDTagsOperation>;
using GetImagesIDTagsOp = Op<GetImagesIDTagsOperation, GetImagesIDTagsParams, GetImagesIDTagsOK, GetImagesIDTagsNotFound>;

// GET /images/{id}/tags/{tag_name}: 204 when the image carries the tag, 404 when not.
inline constexpr Operation GetImagesIDTagsTagNameOperation{"GetImagesIDTagsTagName", "GET", "/images/{id}/tags/{tag_name}"};
using GetImagesIDTagsTagNameParams = IDTagNameParams;
using GetImagesIDTagsTagNameNoContent = NoContent<GetImagesIDTagsTagNameOperation>;
using GetImagesIDTagsTagNameNotFound = NotFound<GetImagesIDTagsTagNameOperation>;
using GetImagesIDTagsTagNameDefault = Default<GetImagesIDTagsTagNameOperation>;
using GetImagesIDTagsTagNameOp = Op<GetImagesIDTagsTagNameOperation, GetImagesIDTagsTagNameParams,
                                    GetImagesIDTagsTagNameNoContent, GetImagesIDTagsTagNameNotFound>;

// PUT /images/{id}/tags/{tag_name}
inline constexpr Operation PutImagesIDTagsTagNameOperation{"PutImagesIDTagsTagName", "PUT", "/images/{id}/tags/{tag_name}"};
using PutImagesIDTagsTagNameParams = IDTagNameParams;
using PutImagesIDTagsTagNameNoContent = NoContent<PutImagesIDTagsTagNameOperation>;
using PutImagesIDTagsTagNameBadRequest = BadRequest<PutImagesIDTagsTagNameOperation>;
using PutImagesIDTagsTagNameNotFound = NotFound<PutImagesIDTagsTagNameOperation>;
using PutImagesIDTagsTagNameDefault = Default<PutImagesIDTagsTagNameOperation>;
using PutImagesIDTagsTagNameOp =
    Op<PutImagesIDTagsTagNameOperation, PutImagesIDTagsTagNameParams, PutImagesIDTagsTagNameNoContent,
       PutImagesIDTagsTagNameBadRequest, PutImagesIDTagsTagNameNotFound>;

// DELETE /images/{id}/tags/{tag_name}
inline constexpr Operation DeleteImagesIDTagsTagNameOperation{"DeleteImagesIDTagsTagName", "DELETE",
                                                              "/images/{id}/tags/{tag_name}"};
using DeleteImagesIDTagsTagNameParams = IDTagNameParams;
using DeleteImagesIDTagsTagNameNoContent = NoContent<DeleteImagesIDTagsTagNameOperation>;
using DeleteImagesIDTagsTagNameNotFound = NotFound<DeleteImagesIDTagsTagNameOperation>;
using DeleteImagesIDTagsTagNameDefault = Default<DeleteImagesIDTagsTagNameOperation>;
using DeleteImagesIDTagsTagNameOp = Op<DeleteImagesIDTagsTagNameOperation, DeleteImagesIDTagsTagNameParams,
                                       DeleteImagesIDTagsTagNameNoContent, DeleteImagesIDTagsTagNameNotFound>;

}  // namespace strato::api::client::compute
