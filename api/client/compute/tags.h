#pragma once
// The tags of an instance, of one of its network interfaces and of one of its
// volume attachments, and the same for the older servers: for each, list the
// tags, test one (204 when attached, 404 when not), attach one (a PUT without
// a body) and detach one (see tags.h). A tag is the last segment of the path,
// escaped like every path value.

#include "api/client/compute/instance_parameters.h"
#include "api/client/param_shapes.h"
#include "api/client/tags.h"

namespace strato::api::client::compute {

STRATO_TAG_OPERATIONS(InstancesID, "/instances/{id}")
STRATO_TAG_OPERATIONS_OF(InstancesInstanceIDNetworkInterfacesID, "/instances/{instance_id}/network_interfaces/{id}",
                         InstancePartParams, InstancesInstanceIDNetworkInterfacesID,
                         "/instances/{instance_id}/network_interfaces/{id}", InstancePartTagParams)
STRATO_TAG_OPERATIONS_OF(InstancesInstanceIDVolumeAttachmentsID, "/instances/{instance_id}/volume_attachments/{id}",
                         InstancePartParams, InstancesInstanceIDVolumeAttachmentsID,
                         "/instances/{instance_id}/volume_attachments/{id}", InstancePartTagParams)

STRATO_TAG_OPERATIONS(ServersID, "/servers/{id}")
STRATO_TAG_OPERATIONS_OF(ServersServerIDNetworkInterfacesID, "/servers/{server_id}/network_interfaces/{id}",
                         IDServerIDParams, ServersServerIDNetworkInterfacesID,
                         "/servers/{server_id}/network_interfaces/{id}", IDServerIDTagNameParams)
STRATO_TAG_OPERATIONS_OF(ServersServerIDVolumeAttachmentsID, "/servers/{server_id}/volume_attachments/{id}",
                         IDServerIDParams, ServersServerIDVolumeAttachmentsID,
                         "/servers/{server_id}/volume_attachments/{id}", IDServerIDTagNameParams)

STRATO_TAG_OPERATIONS(ImagesID, "/images/{id}")
STRATO_TAG_OPERATIONS(KeysID, "/keys/{id}")

}  // namespace strato::api::client::compute
