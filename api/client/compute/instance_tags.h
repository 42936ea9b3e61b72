#pragma once
// The tags of an instance, of one of its network interfaces and of one of its
// volume attachments. For each: list the tags, test one (204 when attached,
// 404 when not), attach one (a PUT without a body) and detach one. A tag is
// the last segment of the path, escaped like every path value.

#include <string>
#include <tuple>

#include "api/client/compute/instance_parameters.h"
#include "api/client/compute/instances.h"
#include "api/client/runtime.h"
#include "api/models/tag_lists.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// One tag of an instance: "id" (the instance) and "tag_name".
struct InstanceTagParams : Params {
  std::string ID;
  std::string TagName;
  using P = InstanceTagParams;
  static constexpr auto wire = std::tuple{path("id", &P::ID), path("tag_name", &P::TagName)};
};

// One tag of a part of an instance: "id" (the part), "instance_id" and "tag_name".
struct InstancePartTagParams : Params {
  std::string ID;
  std::string InstanceID;
  std::string TagName;
  using P = InstancePartTagParams;
  static constexpr auto wire =
      std::tuple{path("id", &P::ID), path("instance_id", &P::InstanceID), path("tag_name", &P::TagName)};
};

// ---- The instance's own tags ----

// GET /instances/{id}/tags
inline constexpr Operation GetInstancesIDTagsOperation{"GetInstancesIDTags", "GET", "/instances/{id}/tags"};
using GetInstancesIDTagsParams = GetInstancesIDParams;
using GetInstancesIDTagsOK = OK<GetInstancesIDTagsOperation, models::GetInstancesIDTagsOKBody>;
using GetInstancesIDTagsNotFound = NotFound<GetInstancesIDTagsOperation>;
using GetInstancesIDTagsDefault = Default<GetInstancesIDTagsOperation>;
using GetInstancesIDTagsOp =
    Op<GetInstancesIDTagsOperation, GetInstancesIDTagsParams, GetInstancesIDTagsOK, GetInstancesIDTagsNotFound>;

// GET /instances/{id}/tags/{tag_name}
inline constexpr Operation GetInstancesIDTagsTagNameOperation{"GetInstancesIDTagsTagName", "GET",
                                                              "/instances/{id}/tags/{tag_name}"};
using GetInstancesIDTagsTagNameParams = InstanceTagParams;
using GetInstancesIDTagsTagNameNoContent = NoContent<GetInstancesIDTagsTagNameOperation>;
using GetInstancesIDTagsTagNameNotFound = NotFound<GetInstancesIDTagsTagNameOperation>;
using GetInstancesIDTagsTagNameDefault = Default<GetInstancesIDTagsTagNameOperation>;
using GetInstancesIDTagsTagNameOp = Op<GetInstancesIDTagsTagNameOperation, GetInstancesIDTagsTagNameParams,
                                       GetInstancesIDTagsTagNameNoContent, GetInstancesIDTagsTagNameNotFound>;

// PUT /instances/{id}/tags/{tag_name}
inline constexpr Operation PutInstancesIDTagsTagNameOperation{"PutInstancesIDTagsTagName", "PUT",
                                                              "/instances/{id}/tags/{tag_name}"};
using PutInstancesIDTagsTagNameParams = InstanceTagParams;
using PutInstancesIDTagsTagNameNoContent = NoContent<PutInstancesIDTagsTagNameOperation>;
using PutInstancesIDTagsTagNameBadRequest = BadRequest<PutInstancesIDTagsTagNameOperation>;
using PutInstancesIDTagsTagNameNotFound = NotFound<PutInstancesIDTagsTagNameOperation>;
using PutInstancesIDTagsTagNameDefault = Default<PutInstancesIDTagsTagNameOperation>;
using PutInstancesIDTagsTagNameOp =
    Op<PutInstancesIDTagsTagNameOperation, PutInstancesIDTagsTagNameParams, PutInstancesIDTagsTagNameNoContent,
       PutInstancesIDTagsTagNameBadRequest, PutInstancesIDTagsTagNameNotFound>;

// DELETE /instances/{id}/tags/{tag_name}
inline constexpr Operation DeleteInstancesIDTagsTagNameOperation{"DeleteInstancesIDTagsTagName", "DELETE",
                                                                 "/instances/{id}/tags/{tag_name}"};
using DeleteInstancesIDTagsTagNameParams = InstanceTagParams;
using DeleteInstancesIDTagsTagNameNoContent = NoContent<DeleteInstancesIDTagsTagNameOperation>;
using DeleteInstancesIDTagsTagNameNotFound = NotFound<DeleteInstancesIDTagsTagNameOperation>;
using DeleteInstancesIDTagsTagNameDefault = Default<DeleteInstancesIDTagsTagNameOperation>;
using DeleteInstancesIDTagsTagNameOp = Op<DeleteInstancesIDTagsTagNameOperation, DeleteInstancesIDTagsTagNameParams,
                                          DeleteInstancesIDTagsTagNameNoContent, DeleteInstancesIDTagsTagNameNotFound>;

// ---- The tags of a network interface ----

// GET /instances/{instance_id}/network_interfaces/{id}/tags
inline constexpr Operation GetInstancesInstanceIDNetworkInterfacesIDTagsOperation{
    "GetInstancesInstanceIDNetworkInterfacesIDTags", "GET", "/instances/{instance_id}/network_interfaces/{id}/tags"};
using GetInstancesInstanceIDNetworkInterfacesIDTagsParams = InstancePartParams;
using GetInstancesInstanceIDNetworkInterfacesIDTagsOK =
    OK<GetInstancesInstanceIDNetworkInterfacesIDTagsOperation, models::GetInstancesInstanceIDNetworkInterfacesIDTagsOKBody>;
using GetInstancesInstanceIDNetworkInterfacesIDTagsNotFound =
    NotFound<GetInstancesInstanceIDNetworkInterfacesIDTagsOperation>;
using GetInstancesInstanceIDNetworkInterfacesIDTagsDefault =
    Default<GetInstancesInstanceIDNetworkInterfacesIDTagsOperation>;
using GetInstancesInstanceIDNetworkInterfacesIDTagsOp =
    Op<GetInstancesInstanceIDNetworkInterfacesIDTagsOperation, GetInstancesInstanceIDNetworkInterfacesIDTagsParams,
       GetInstancesInstanceIDNetworkInterfacesIDTagsOK, GetInstancesInstanceIDNetworkInterfacesIDTagsNotFound>;

// GET /instances/{instance_id}/network_interfaces/{id}/tags/{tag_name}
inline constexpr Operation GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation{
    "GetInstancesInstanceIDNetworkInterfacesIDTagsTagName", "GET",
    "/instances/{instance_id}/network_interfaces/{id}/tags/{tag_name}"};
using GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameParams = InstancePartTagParams;
using GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameNoContent =
    NoContent<GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameNotFound =
    NotFound<GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameDefault =
    Default<GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameOp =
    Op<GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation,
       GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameParams,
       GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameNoContent,
       GetInstancesInstanceIDNetworkInterfacesIDTagsTagNameNotFound>;

// PUT /instances/{instance_id}/network_interfaces/{id}/tags/{tag_name}
inline constexpr Operation PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation{
    "PutInstancesInstanceIDNetworkInterfacesIDTagsTagName", "PUT",
    "/instances/{instance_id}/network_interfaces/{id}/tags/{tag_name}"};
using PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameParams = InstancePartTagParams;
using PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameNoContent =
    NoContent<PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameBadRequest =
    BadRequest<PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameNotFound =
    NotFound<PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameDefault =
    Default<PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameOp =
    Op<PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation,
       PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameParams,
       PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameNoContent,
       PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameBadRequest,
       PutInstancesInstanceIDNetworkInterfacesIDTagsTagNameNotFound>;

// DELETE /instances/{instance_id}/network_interfaces/{id}/tags/{tag_name}
inline constexpr Operation DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation{
    "DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagName", "DELETE",
    "/instances/{instance_id}/network_interfaces/{id}/tags/{tag_name}"};
using DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameParams = InstancePartTagParams;
using DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameNoContent =
    NoContent<DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameNotFound =
    NotFound<DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameDefault =
    Default<DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation>;
using DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameOp =
    Op<DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameOperation,
       DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameParams,
       DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameNoContent,
       DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagNameNotFound>;

// ---- The tags of a volume attachment ----

// GET /instances/{instance_id}/volume_attachments/{id}/tags
inline constexpr Operation GetInstancesInstanceIDVolumeAttachmentsIDTagsOperation{
    "GetInstancesInstanceIDVolumeAttachmentsIDTags", "GET", "/instances/{instance_id}/volume_attachments/{id}/tags"};
using GetInstancesInstanceIDVolumeAttachmentsIDTagsParams = InstancePartParams;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsOK =
    OK<GetInstancesInstanceIDVolumeAttachmentsIDTagsOperation, models::GetInstancesInstanceIDVolumeAttachmentsIDTagsOKBody>;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsNotFound =
    NotFound<GetInstancesInstanceIDVolumeAttachmentsIDTagsOperation>;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsDefault =
    Default<GetInstancesInstanceIDVolumeAttachmentsIDTagsOperation>;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsOp =
    Op<GetInstancesInstanceIDVolumeAttachmentsIDTagsOperation, GetInstancesInstanceIDVolumeAttachmentsIDTagsParams,
       GetInstancesInstanceIDVolumeAttachmentsIDTagsOK, GetInstancesInstanceIDVolumeAttachmentsIDTagsNotFound>;

// GET /instances/{instance_id}/volume_attachments/{id}/tags/{tag_name}
inline constexpr Operation GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation{
    "GetInstancesInstanceIDVolumeAttachmentsIDTagsTagName", "GET",
    "/instances/{instance_id}/volume_attachments/{id}/tags/{tag_name}"};
using GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameParams = InstancePartTagParams;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNoContent =
    NoContent<GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNotFound =
    NotFound<GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameDefault =
    Default<GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOp =
    Op<GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation,
       GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameParams,
       GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNoContent,
       GetInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNotFound>;

// PUT /instances/{instance_id}/volume_attachments/{id}/tags/{tag_name}
inline constexpr Operation PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation{
    "PutInstancesInstanceIDVolumeAttachmentsIDTagsTagName", "PUT",
    "/instances/{instance_id}/volume_attachments/{id}/tags/{tag_name}"};
using PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameParams = InstancePartTagParams;
using PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNoContent =
    NoContent<PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameBadRequest =
    BadRequest<PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNotFound =
    NotFound<PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameDefault =
    Default<PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOp =
    Op<PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation,
       PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameParams,
       PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNoContent,
       PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameBadRequest,
       PutInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNotFound>;

// DELETE /instances/{instance_id}/volume_attachments/{id}/tags/{tag_name}
inline constexpr Operation DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation{
    "DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagName", "DELETE",
    "/instances/{instance_id}/volume_attachments/{id}/tags/{tag_name}"};
using DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameParams = InstancePartTagParams;
using DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNoContent =
    NoContent<DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNotFound =
    NotFound<DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameDefault =
    Default<DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation>;
using DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOp =
    Op<DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameOperation,
       DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameParams,
       DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNoContent,
       DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagNameNotFound>;

}  // namespace strato::api::client::compute
