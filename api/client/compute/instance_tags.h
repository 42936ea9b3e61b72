#pragma once
// The tags of an instance, of one of its network interfaces and of one of its
// volume attachments. For each: list the tags, test one (204 when attached,
// 404 when not), attach one (a PUT without a body) and detach one (see
// tag_operations.h). A tag is the last segment of the path, escaped like every
// path value.

#include <string>
#include <tuple>

#include "api/client/compute/instance_parameters.h"
#include "api/client/compute/instances.h"
#include "api/client/runtime.h"
#include "api/client/tag_operations.h"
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

// GetInstancesIDTags, GetInstancesIDTagsTagName, PutInstancesIDTagsTagName, DeleteInstancesIDTagsTagName
STRATO_TAG_OPERATIONS(InstancesIDTags, "/instances/{id}/tags", GetInstancesIDParams, InstanceTagParams,
                      models::GetInstancesIDTagsOKBody)

// GetInstancesInstanceIDNetworkInterfacesIDTags, GetInstancesInstanceIDNetworkInterfacesIDTagsTagName,
// PutInstancesInstanceIDNetworkInterfacesIDTagsTagName, DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagName
STRATO_TAG_OPERATIONS(InstancesInstanceIDNetworkInterfacesIDTags, "/instances/{instance_id}/network_interfaces/{id}/tags",
                      InstancePartParams, InstancePartTagParams,
                      models::GetInstancesInstanceIDNetworkInterfacesIDTagsOKBody)

// GetInstancesInstanceIDVolumeAttachmentsIDTags, GetInstancesInstanceIDVolumeAttachmentsIDTagsTagName,
// PutInstancesInstanceIDVolumeAttachmentsIDTagsTagName, DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagName
STRATO_TAG_OPERATIONS(InstancesInstanceIDVolumeAttachmentsIDTags, "/instances/{instance_id}/volume_attachments/{id}/tags",
                      InstancePartParams, InstancePartTagParams,
                      models::GetInstancesInstanceIDVolumeAttachmentsIDTagsOKBody)

}  // namespace strato::api::client::compute
