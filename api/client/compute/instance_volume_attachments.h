#pragma once
// The volume attachments of one instance: list, read, attach a volume,
// rename an attachment (a PATCH answered 201) and detach.

#include "api/client/compute/instance_parameters.h"
#include "api/client/runtime.h"
#include "api/models/instance_change_requests.h"
#include "api/models/instance_volume_attachment.h"
#include "api/models/plain_list_envelopes.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /instances/{instance_id}/volume_attachments: not paged.
inline constexpr Operation GetInstancesInstanceIDVolumeAttachmentsOperation{
    "GetInstancesInstanceIDVolumeAttachments", "GET", "/instances/{instance_id}/volume_attachments"};
using GetInstancesInstanceIDVolumeAttachmentsParams = InstancePartListParams;
using GetInstancesInstanceIDVolumeAttachmentsOK =
    OK<GetInstancesInstanceIDVolumeAttachmentsOperation, models::GetInstancesInstanceIDVolumeAttachmentsOKBody>;
using GetInstancesInstanceIDVolumeAttachmentsNotFound = NotFound<GetInstancesInstanceIDVolumeAttachmentsOperation>;
using GetInstancesInstanceIDVolumeAttachmentsDefault = Default<GetInstancesInstanceIDVolumeAttachmentsOperation>;
using GetInstancesInstanceIDVolumeAttachmentsOp =
    Op<GetInstancesInstanceIDVolumeAttachmentsOperation, GetInstancesInstanceIDVolumeAttachmentsParams,
       GetInstancesInstanceIDVolumeAttachmentsOK, GetInstancesInstanceIDVolumeAttachmentsNotFound>;

// GET /instances/{instance_id}/volume_attachments/{id}
inline constexpr Operation GetInstancesInstanceIDVolumeAttachmentsIDOperation{
    "GetInstancesInstanceIDVolumeAttachmentsID", "GET", "/instances/{instance_id}/volume_attachments/{id}"};
using GetInstancesInstanceIDVolumeAttachmentsIDParams = InstancePartParams;
using GetInstancesInstanceIDVolumeAttachmentsIDOK =
    OK<GetInstancesInstanceIDVolumeAttachmentsIDOperation, models::InstanceVolumeAttachment>;
using GetInstancesInstanceIDVolumeAttachmentsIDNotFound = NotFound<GetInstancesInstanceIDVolumeAttachmentsIDOperation>;
using GetInstancesInstanceIDVolumeAttachmentsIDDefault = Default<GetInstancesInstanceIDVolumeAttachmentsIDOperation>;
using GetInstancesInstanceIDVolumeAttachmentsIDOp =
    Op<GetInstancesInstanceIDVolumeAttachmentsIDOperation, GetInstancesInstanceIDVolumeAttachmentsIDParams,
       GetInstancesInstanceIDVolumeAttachmentsIDOK, GetInstancesInstanceIDVolumeAttachmentsIDNotFound>;

// POST /instances/{instance_id}/volume_attachments
inline constexpr Operation PostInstancesInstanceIDVolumeAttachmentsOperation{
    "PostInstancesInstanceIDVolumeAttachments", "POST", "/instances/{instance_id}/volume_attachments", true};
using PostInstancesInstanceIDVolumeAttachmentsParams =
    InstancePartCreateParams<models::PostInstancesInstanceIDVolumeAttachmentsParamsBody>;
using PostInstancesInstanceIDVolumeAttachmentsCreated =
    Created<PostInstancesInstanceIDVolumeAttachmentsOperation, models::InstanceVolumeAttachment>;
using PostInstancesInstanceIDVolumeAttachmentsBadRequest =
    BadRequest<PostInstancesInstanceIDVolumeAttachmentsOperation>;
using PostInstancesInstanceIDVolumeAttachmentsDefault = Default<PostInstancesInstanceIDVolumeAttachmentsOperation>;
using PostInstancesInstanceIDVolumeAttachmentsOp =
    Op<PostInstancesInstanceIDVolumeAttachmentsOperation, PostInstancesInstanceIDVolumeAttachmentsParams,
       PostInstancesInstanceIDVolumeAttachmentsCreated, PostInstancesInstanceIDVolumeAttachmentsBadRequest>;

// PATCH /instances/{instance_id}/volume_attachments/{id}
inline constexpr Operation PatchInstancesInstanceIDVolumeAttachmentsIDOperation{
    "PatchInstancesInstanceIDVolumeAttachmentsID", "PATCH", "/instances/{instance_id}/volume_attachments/{id}"};
using PatchInstancesInstanceIDVolumeAttachmentsIDParams =
    InstancePartUpdateParams<models::PatchInstancesInstanceIDVolumeAttachmentsIDParamsBody>;
using PatchInstancesInstanceIDVolumeAttachmentsIDCreated =
    Created<PatchInstancesInstanceIDVolumeAttachmentsIDOperation, models::InstanceVolumeAttachment>;
using PatchInstancesInstanceIDVolumeAttachmentsIDBadRequest =
    BadRequest<PatchInstancesInstanceIDVolumeAttachmentsIDOperation>;
using PatchInstancesInstanceIDVolumeAttachmentsIDNotFound =
    NotFound<PatchInstancesInstanceIDVolumeAttachmentsIDOperation>;
using PatchInstancesInstanceIDVolumeAttachmentsIDDefault = Default<PatchInstancesInstanceIDVolumeAttachmentsIDOperation>;
using PatchInstancesInstanceIDVolumeAttachmentsIDOp =
    Op<PatchInstancesInstanceIDVolumeAttachmentsIDOperation, PatchInstancesInstanceIDVolumeAttachmentsIDParams,
       PatchInstancesInstanceIDVolumeAttachmentsIDCreated, PatchInstancesInstanceIDVolumeAttachmentsIDBadRequest,
       PatchInstancesInstanceIDVolumeAttachmentsIDNotFound>;

// DELETE /instances/{instance_id}/volume_attachments/{id}: detaches the volume.
inline constexpr Operation DeleteInstancesInstanceIDVolumeAttachmentsIDOperation{
    "DeleteInstancesInstanceIDVolumeAttachmentsID", "DELETE", "/instances/{instance_id}/volume_attachments/{id}"};
using DeleteInstancesInstanceIDVolumeAttachmentsIDParams = InstancePartParams;
using DeleteInstancesInstanceIDVolumeAttachmentsIDNoContent =
    NoContent<DeleteInstancesInstanceIDVolumeAttachmentsIDOperation>;
using DeleteInstancesInstanceIDVolumeAttachmentsIDNotFound =
    NotFound<DeleteInstancesInstanceIDVolumeAttachmentsIDOperation>;
using DeleteInstancesInstanceIDVolumeAttachmentsIDDefault =
    Default<DeleteInstancesInstanceIDVolumeAttachmentsIDOperation>;
using DeleteInstancesInstanceIDVolumeAttachmentsIDOp =
    Op<DeleteInstancesInstanceIDVolumeAttachmentsIDOperation, DeleteInstancesInstanceIDVolumeAttachmentsIDParams,
       DeleteInstancesInstanceIDVolumeAttachmentsIDNoContent, DeleteInstancesInstanceIDVolumeAttachmentsIDNotFound>;

}  // namespace strato::api::client::compute
