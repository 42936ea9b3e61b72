#pragma once
// The tags of a server, of a network interface of a server and of a volume
// attachment of a server: list them, test for one, attach one, detach one.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/tag_lists.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// The tags of a server.

// GET /servers/{id}/tags
inline constexpr Operation GetServersIDTagsOperation{"GetServersIDTags", "GET", "/servers/{id}/tags"};
using GetServersIDTagsParams = IDParams;
using GetServersIDTagsOK = OK<GetServersIDTagsOperation, models::GetServersIDTagsOKBody>;
using GetServersIDTagsNotFound = NotFound<GetServersIDTagsOperation>;
using GetServersIDTagsDefault = Default<GetServersIDTagsOperation>;
using GetServersIDTagsOp =
    Op<GetServersIDTagsOperation, GetServersIDTagsParams, GetServersIDTagsOK, GetServersIDTagsNotFound>;

// GET /servers/{id}/tags/{tag_name}: 204 when the tag is attached, 404 when not.
inline constexpr Operation GetServersIDTagsTagNameOperation{"GetServersIDTagsTagName", "GET",
                                                            "/servers/{id}/tags/{tag_name}"};
using GetServersIDTagsTagNameParams = IDTagNameParams;
using GetServersIDTagsTagNameNoContent = NoContent<GetServersIDTagsTagNameOperation>;
using GetServersIDTagsTagNameNotFound = NotFound<GetServersIDTagsTagNameOperation>;
using GetServersIDTagsTagNameDefault = Default<GetServersIDTagsTagNameOperation>;
using GetServersIDTagsTagNameOp = Op<GetServersIDTagsTagNameOperation, GetServersIDTagsTagNameParams,
                                     GetServersIDTagsTagNameNoContent, GetServersIDTagsTagNameNotFound>;

// PUT /servers/{id}/tags/{tag_name}
inline constexpr Operation PutServersIDTagsTagNameOperation{"PutServersIDTagsTagName", "PUT",
                                                            "/servers/{id}/tags/{tag_name}"};
using PutServersIDTagsTagNameParams = IDTagNameParams;
using PutServersIDTagsTagNameNoContent = NoContent<PutServersIDTagsTagNameOperation>;
using PutServersIDTagsTagNameBadRequest = BadRequest<PutServersIDTagsTagNameOperation>;
using PutServersIDTagsTagNameNotFound = NotFound<PutServersIDTagsTagNameOperation>;
using PutServersIDTagsTagNameDefault = Default<PutServersIDTagsTagNameOperation>;
using PutServersIDTagsTagNameOp =
    Op<PutServersIDTagsTagNameOperation, PutServersIDTagsTagNameParams, PutServersIDTagsTagNameNoContent,
       PutServersIDTagsTagNameBadRequest, PutServersIDTagsTagNameNotFound>;

// DELETE /servers/{id}/tags/{tag_name}
inline constexpr Operation DeleteServersIDTagsTagNameOperation{"DeleteServersIDTagsTagName", "DELETE",
                                                               "/servers/{id}/tags/{tag_name}"};
using DeleteServersIDTagsTagNameParams = IDTagNameParams;
using DeleteServersIDTagsTagNameNoContent = NoContent<DeleteServersIDTagsTagNameOperation>;
using DeleteServersIDTagsTagNameNotFound = NotFound<DeleteServersIDTagsTagNameOperation>;
using DeleteServersIDTagsTagNameDefault = Default<DeleteServersIDTagsTagNameOperation>;
using DeleteServersIDTagsTagNameOp = Op<DeleteServersIDTagsTagNameOperation, DeleteServersIDTagsTagNameParams,
                                        DeleteServersIDTagsTagNameNoContent, DeleteServersIDTagsTagNameNotFound>;

// The tags of a network interface of a server.

// GET /servers/{server_id}/network_interfaces/{id}/tags
inline constexpr Operation GetServersServerIDNetworkInterfacesIDTagsOperation{
    "GetServersServerIDNetworkInterfacesIDTags", "GET", "/servers/{server_id}/network_interfaces/{id}/tags"};
using GetServersServerIDNetworkInterfacesIDTagsParams = IDServerIDParams;
using GetServersServerIDNetworkInterfacesIDTagsOK =
    OK<GetServersServerIDNetworkInterfacesIDTagsOperation, models::GetServersServerIDNetworkInterfacesIDTagsOKBody>;
using GetServersServerIDNetworkInterfacesIDTagsNotFound = NotFound<GetServersServerIDNetworkInterfacesIDTagsOperation>;
using GetServersServerIDNetworkInterfacesIDTagsDefault = Default<GetServersServerIDNetworkInterfacesIDTagsOperation>;
using GetServersServerIDNetworkInterfacesIDTagsOp =
    Op<GetServersServerIDNetworkInterfacesIDTagsOperation, GetServersServerIDNetworkInterfacesIDTagsParams,
       GetServersServerIDNetworkInterfacesIDTagsOK, GetServersServerIDNetworkInterfacesIDTagsNotFound>;

// GET /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}: 204 when the tag is attached, 404 when not.
inline constexpr Operation GetServersServerIDNetworkInterfacesIDTagsTagNameOperation{
    "GetServersServerIDNetworkInterfacesIDTagsTagName", "GET",
    "/servers/{server_id}/network_interfaces/{id}/tags/{tag_name}"};
using GetServersServerIDNetworkInterfacesIDTagsTagNameParams = IDServerIDTagNameParams;
using GetServersServerIDNetworkInterfacesIDTagsTagNameNoContent =
    NoContent<GetServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using GetServersServerIDNetworkInterfacesIDTagsTagNameNotFound =
    NotFound<GetServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using GetServersServerIDNetworkInterfacesIDTagsTagNameDefault =
    Default<GetServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using GetServersServerIDNetworkInterfacesIDTagsTagNameOp = Op<GetServersServerIDNetworkInterfacesIDTagsTagNameOperation,
                                                              GetServersServerIDNetworkInterfacesIDTagsTagNameParams,
                                                              GetServersServerIDNetworkInterfacesIDTagsTagNameNoContent,
                                                              GetServersServerIDNetworkInterfacesIDTagsTagNameNotFound>;

// PUT /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}
inline constexpr Operation PutServersServerIDNetworkInterfacesIDTagsTagNameOperation{
    "PutServersServerIDNetworkInterfacesIDTagsTagName", "PUT",
    "/servers/{server_id}/network_interfaces/{id}/tags/{tag_name}"};
using PutServersServerIDNetworkInterfacesIDTagsTagNameParams = IDServerIDTagNameParams;
using PutServersServerIDNetworkInterfacesIDTagsTagNameNoContent =
    NoContent<PutServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using PutServersServerIDNetworkInterfacesIDTagsTagNameBadRequest =
    BadRequest<PutServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using PutServersServerIDNetworkInterfacesIDTagsTagNameNotFound =
    NotFound<PutServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using PutServersServerIDNetworkInterfacesIDTagsTagNameDefault =
    Default<PutServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using PutServersServerIDNetworkInterfacesIDTagsTagNameOp =
    Op<PutServersServerIDNetworkInterfacesIDTagsTagNameOperation,
       PutServersServerIDNetworkInterfacesIDTagsTagNameParams,
       PutServersServerIDNetworkInterfacesIDTagsTagNameNoContent,
       PutServersServerIDNetworkInterfacesIDTagsTagNameBadRequest,
       PutServersServerIDNetworkInterfacesIDTagsTagNameNotFound>;

// DELETE /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}
inline constexpr Operation DeleteServersServerIDNetworkInterfacesIDTagsTagNameOperation{
    "DeleteServersServerIDNetworkInterfacesIDTagsTagName", "DELETE",
    "/servers/{server_id}/network_interfaces/{id}/tags/{tag_name}"};
using DeleteServersServerIDNetworkInterfacesIDTagsTagNameParams = IDServerIDTagNameParams;
using DeleteServersServerIDNetworkInterfacesIDTagsTagNameNoContent =
    NoContent<DeleteServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using DeleteServersServerIDNetworkInterfacesIDTagsTagNameNotFound =
    NotFound<DeleteServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using DeleteServersServerIDNetworkInterfacesIDTagsTagNameDefault =
    Default<DeleteServersServerIDNetworkInterfacesIDTagsTagNameOperation>;
using DeleteServersServerIDNetworkInterfacesIDTagsTagNameOp =
    Op<DeleteServersServerIDNetworkInterfacesIDTagsTagNameOperation,
       DeleteServersServerIDNetworkInterfacesIDTagsTagNameParams,
       DeleteServersServerIDNetworkInterfacesIDTagsTagNameNoContent,
       DeleteServersServerIDNetworkInterfacesIDTagsTagNameNotFound>;

// The tags of a volume attachment of a server.

// GET /servers/{server_id}/volume_attachments/{id}/tags
inline constexpr Operation GetServersServerIDVolumeAttachmentsIDTagsOperation{
    "GetServersServerIDVolumeAttachmentsIDTags", "GET", "/servers/{server_id}/volume_attachments/{id}/tags"};
using GetServersServerIDVolumeAttachmentsIDTagsParams = IDServerIDParams;
using GetServersServerIDVolumeAttachmentsIDTagsOK =
    OK<GetServersServerIDVolumeAttachmentsIDTagsOperation, models::GetServersServerIDVolumeAttachmentsIDTagsOKBody>;
using GetServersServerIDVolumeAttachmentsIDTagsNotFound = NotFound<GetServersServerIDVolumeAttachmentsIDTagsOperation>;
using GetServersServerIDVolumeAttachmentsIDTagsDefault = Default<GetServersServerIDVolumeAttachmentsIDTagsOperation>;
using GetServersServerIDVolumeAttachmentsIDTagsOp =
    Op<GetServersServerIDVolumeAttachmentsIDTagsOperation, GetServersServerIDVolumeAttachmentsIDTagsParams,
       GetServersServerIDVolumeAttachmentsIDTagsOK, GetServersServerIDVolumeAttachmentsIDTagsNotFound>;

// GET /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}: 204 when the tag is attached, 404 when not.
inline constexpr Operation GetServersServerIDVolumeAttachmentsIDTagsTagNameOperation{
    "GetServersServerIDVolumeAttachmentsIDTagsTagName", "GET",
    "/servers/{server_id}/volume_attachments/{id}/tags/{tag_name}"};
using GetServersServerIDVolumeAttachmentsIDTagsTagNameParams = IDServerIDTagNameParams;
using GetServersServerIDVolumeAttachmentsIDTagsTagNameNoContent =
    NoContent<GetServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using GetServersServerIDVolumeAttachmentsIDTagsTagNameNotFound =
    NotFound<GetServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using GetServersServerIDVolumeAttachmentsIDTagsTagNameDefault =
    Default<GetServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using GetServersServerIDVolumeAttachmentsIDTagsTagNameOp = Op<GetServersServerIDVolumeAttachmentsIDTagsTagNameOperation,
                                                              GetServersServerIDVolumeAttachmentsIDTagsTagNameParams,
                                                              GetServersServerIDVolumeAttachmentsIDTagsTagNameNoContent,
                                                              GetServersServerIDVolumeAttachmentsIDTagsTagNameNotFound>;

// PUT /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}
inline constexpr Operation PutServersServerIDVolumeAttachmentsIDTagsTagNameOperation{
    "PutServersServerIDVolumeAttachmentsIDTagsTagName", "PUT",
    "/servers/{server_id}/volume_attachments/{id}/tags/{tag_name}"};
using PutServersServerIDVolumeAttachmentsIDTagsTagNameParams = IDServerIDTagNameParams;
using PutServersServerIDVolumeAttachmentsIDTagsTagNameNoContent =
    NoContent<PutServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutServersServerIDVolumeAttachmentsIDTagsTagNameBadRequest =
    BadRequest<PutServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutServersServerIDVolumeAttachmentsIDTagsTagNameNotFound =
    NotFound<PutServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutServersServerIDVolumeAttachmentsIDTagsTagNameDefault =
    Default<PutServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutServersServerIDVolumeAttachmentsIDTagsTagNameOp =
    Op<PutServersServerIDVolumeAttachmentsIDTagsTagNameOperation,
       PutServersServerIDVolumeAttachmentsIDTagsTagNameParams,
       PutServersServerIDVolumeAttachmentsIDTagsTagNameNoContent,
       PutServersServerIDVolumeAttachmentsIDTagsTagNameBadRequest,
       PutServersServerIDVolumeAttachmentsIDTagsTagNameNotFound>;

// DELETE /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}
inline constexpr Operation DeleteServersServerIDVolumeAttachmentsIDTagsTagNameOperation{
    "DeleteServersServerIDVolumeAttachmentsIDTagsTagName", "DELETE",
    "/servers/{server_id}/volume_attachments/{id}/tags/{tag_name}"};
using DeleteServersServerIDVolumeAttachmentsIDTagsTagNameParams = IDServerIDTagNameParams;
using DeleteServersServerIDVolumeAttachmentsIDTagsTagNameNoContent =
    NoContent<DeleteServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using DeleteServersServerIDVolumeAttachmentsIDTagsTagNameNotFound =
    NotFound<DeleteServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using DeleteServersServerIDVolumeAttachmentsIDTagsTagNameDefault =
    Default<DeleteServersServerIDVolumeAttachmentsIDTagsTagNameOperation>;
using DeleteServersServerIDVolumeAttachmentsIDTagsTagNameOp =
    Op<DeleteServersServerIDVolumeAttachmentsIDTagsTagNameOperation,
       DeleteServersServerIDVolumeAttachmentsIDTagsTagNameParams,
       DeleteServersServerIDVolumeAttachmentsIDTagsTagNameNoContent,
       DeleteServersServerIDVolumeAttachmentsIDTagsTagNameNotFound>;

}  // namespace strato::api::client::compute
