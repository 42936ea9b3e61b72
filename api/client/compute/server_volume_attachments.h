#pragma once
// The volume attachments of one server.

#include "api/client/compute/servers.h"
#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/server.h"
#include "api/models/server_change_requests.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /servers/{server_id}/volume_attachments
inline constexpr Operation GetServersServerIDVolumeAttachmentsOperation{"GetServersServerIDVolumeAttachments", "GET",
                                                                        "/servers/{server_id}/volume_attachments"};
using GetServersServerIDVolumeAttachmentsParams = ServerIDFilterParams;
using GetServersServerIDVolumeAttachmentsOK =
    OK<GetServersServerIDVolumeAttachmentsOperation, models::GetServersServerIDVolumeAttachmentsOKBody>;
using GetServersServerIDVolumeAttachmentsNotFound = NotFound<GetServersServerIDVolumeAttachmentsOperation>;
using GetServersServerIDVolumeAttachmentsDefault = Default<GetServersServerIDVolumeAttachmentsOperation>;
using GetServersServerIDVolumeAttachmentsOp =
    Op<GetServersServerIDVolumeAttachmentsOperation, GetServersServerIDVolumeAttachmentsParams,
       GetServersServerIDVolumeAttachmentsOK, GetServersServerIDVolumeAttachmentsNotFound>;

// GET /servers/{server_id}/volume_attachments/{id}
inline constexpr Operation GetServersServerIDVolumeAttachmentsIDOperation{
    "GetServersServerIDVolumeAttachmentsID", "GET", "/servers/{server_id}/volume_attachments/{id}"};
using GetServersServerIDVolumeAttachmentsIDParams = IDServerIDParams;
using GetServersServerIDVolumeAttachmentsIDOK =
    OK<GetServersServerIDVolumeAttachmentsIDOperation, models::ServerVolumeAttachment>;
using GetServersServerIDVolumeAttachmentsIDNotFound = NotFound<GetServersServerIDVolumeAttachmentsIDOperation>;
using GetServersServerIDVolumeAttachmentsIDDefault = Default<GetServersServerIDVolumeAttachmentsIDOperation>;
using GetServersServerIDVolumeAttachmentsIDOp =
    Op<GetServersServerIDVolumeAttachmentsIDOperation, GetServersServerIDVolumeAttachmentsIDParams,
       GetServersServerIDVolumeAttachmentsIDOK, GetServersServerIDVolumeAttachmentsIDNotFound>;

// POST /servers/{server_id}/volume_attachments
inline constexpr Operation PostServersServerIDVolumeAttachmentsOperation{
    "PostServersServerIDVolumeAttachments", "POST", "/servers/{server_id}/volume_attachments", true};
using PostServersServerIDVolumeAttachmentsParams =
    BodyServerIDParams<models::PostServersServerIDVolumeAttachmentsParamsBody>;
using PostServersServerIDVolumeAttachmentsCreated =
    Created<PostServersServerIDVolumeAttachmentsOperation, models::ServerVolumeAttachment>;
using PostServersServerIDVolumeAttachmentsBadRequest = BadRequest<PostServersServerIDVolumeAttachmentsOperation>;
using PostServersServerIDVolumeAttachmentsDefault = Default<PostServersServerIDVolumeAttachmentsOperation>;
using PostServersServerIDVolumeAttachmentsOp =
    Op<PostServersServerIDVolumeAttachmentsOperation, PostServersServerIDVolumeAttachmentsParams,
       PostServersServerIDVolumeAttachmentsCreated, PostServersServerIDVolumeAttachmentsBadRequest>;

// PATCH /servers/{server_id}/volume_attachments/{id}: the rename answers 201.
inline constexpr Operation PatchServersServerIDVolumeAttachmentsIDOperation{
    "PatchServersServerIDVolumeAttachmentsID", "PATCH", "/servers/{server_id}/volume_attachments/{id}"};
using PatchServersServerIDVolumeAttachmentsIDParams =
    BodyIDServerIDParams<models::PatchServersServerIDVolumeAttachmentsIDParamsBody>;
using PatchServersServerIDVolumeAttachmentsIDCreated =
    Created<PatchServersServerIDVolumeAttachmentsIDOperation, models::ServerVolumeAttachment>;
using PatchServersServerIDVolumeAttachmentsIDBadRequest = BadRequest<PatchServersServerIDVolumeAttachmentsIDOperation>;
using PatchServersServerIDVolumeAttachmentsIDNotFound = NotFound<PatchServersServerIDVolumeAttachmentsIDOperation>;
using PatchServersServerIDVolumeAttachmentsIDDefault = Default<PatchServersServerIDVolumeAttachmentsIDOperation>;
using PatchServersServerIDVolumeAttachmentsIDOp =
    Op<PatchServersServerIDVolumeAttachmentsIDOperation, PatchServersServerIDVolumeAttachmentsIDParams,
       PatchServersServerIDVolumeAttachmentsIDCreated, PatchServersServerIDVolumeAttachmentsIDBadRequest,
       PatchServersServerIDVolumeAttachmentsIDNotFound>;

// DELETE /servers/{server_id}/volume_attachments/{id}
inline constexpr Operation DeleteServersServerIDVolumeAttachmentsIDOperation{
    "DeleteServersServerIDVolumeAttachmentsID", "DELETE", "/servers/{server_id}/volume_attachments/{id}"};
using DeleteServersServerIDVolumeAttachmentsIDParams = IDServerIDParams;
using DeleteServersServerIDVolumeAttachmentsIDNoContent = NoContent<DeleteServersServerIDVolumeAttachmentsIDOperation>;
using DeleteServersServerIDVolumeAttachmentsIDNotFound = NotFound<DeleteServersServerIDVolumeAttachmentsIDOperation>;
using DeleteServersServerIDVolumeAttachmentsIDDefault = Default<DeleteServersServerIDVolumeAttachmentsIDOperation>;
using DeleteServersServerIDVolumeAttachmentsIDOp =
    Op<DeleteServersServerIDVolumeAttachmentsIDOperation, DeleteServersServerIDVolumeAttachmentsIDParams,
       DeleteServersServerIDVolumeAttachmentsIDNoContent, DeleteServersServerIDVolumeAttachmentsIDNotFound>;

}  // namespace strato::api::client::compute
