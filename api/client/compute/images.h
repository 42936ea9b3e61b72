#pragma once
// The image collection: list, read, create, update and delete. The tags of
// an image are declared with the other compute tags (tags.h).

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/image.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /images
inline constexpr Operation GetImagesOperation{"GetImages", "GET", "/images"};
using GetImagesParams = ParamsOf<LimitQuery, StartQuery, TagQuery, VisibilityQuery>;
using GetImagesOK = OK<GetImagesOperation, models::GetImagesOKBody>;
using GetImagesOp = Op<GetImagesOperation, GetImagesParams, GetImagesOK>;

// GET /images/{id}
inline constexpr Operation GetImagesIDOperation{"GetImagesID", "GET", "/images/{id}"};
using GetImagesIDParams = IDParams;
using GetImagesIDOK = OK<GetImagesIDOperation, models::Image>;
using GetImagesIDNotFound = NotFound<GetImagesIDOperation>;
using GetImagesIDOp = Op<GetImagesIDOperation, GetImagesIDParams, GetImagesIDOK, GetImagesIDNotFound>;

// POST /images: the body is the image record itself, and the answer is 200
// with the new image's address in "Location".
inline constexpr Operation PostImagesOperation{"PostImages", "POST", "/images", true};
using PostImagesParams = BodyParams<models::Image>;
using PostImagesOK = OK<PostImagesOperation, models::Image, true>;
using PostImagesBadRequest = BadRequest<PostImagesOperation>;
using PostImagesOp = Op<PostImagesOperation, PostImagesParams, PostImagesOK, PostImagesBadRequest>;

// PATCH /images/{id}: no body; the answer carries "Location" too.
inline constexpr Operation PatchImagesIDOperation{"PatchImagesID", "PATCH", "/images/{id}"};
using PatchImagesIDParams = IDParams;
using PatchImagesIDOK = OK<PatchImagesIDOperation, models::Image, true>;
using PatchImagesIDBadRequest = BadRequest<PatchImagesIDOperation>;
using PatchImagesIDNotFound = NotFound<PatchImagesIDOperation>;
using PatchImagesIDOp =
    Op<PatchImagesIDOperation, PatchImagesIDParams, PatchImagesIDOK, PatchImagesIDBadRequest, PatchImagesIDNotFound>;

// DELETE /images/{id}
inline constexpr Operation DeleteImagesIDOperation{"DeleteImagesID", "DELETE", "/images/{id}"};
using DeleteImagesIDParams = IDParams;
using DeleteImagesIDNoContent = NoContent<DeleteImagesIDOperation>;
using DeleteImagesIDNotFound = NotFound<DeleteImagesIDOperation>;
using DeleteImagesIDOp = Op<DeleteImagesIDOperation, DeleteImagesIDParams, DeleteImagesIDNoContent, DeleteImagesIDNotFound>;

}  // namespace strato::api::client::compute
