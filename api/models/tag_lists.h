#pragma once
// The tag lists of the API's resources, one per tag-list operation.

#include "api/models/list_envelopes.h"

namespace strato::api::models {

using GetFloatingIpsIDTagsOKBody = TagList<"GetFloatingIpsIDTagsOKBody">;
using GetImagesIDTagsOKBody = TagList<"GetImagesIDTagsOKBody">;
using GetInstancesIDTagsOKBody = TagList<"GetInstancesIDTagsOKBody">;
using GetInstancesInstanceIDNetworkInterfacesIDTagsOKBody = TagList<"GetInstancesInstanceIDNetworkInterfacesIDTagsOKBody">;
using GetInstancesInstanceIDVolumeAttachmentsIDTagsOKBody = TagList<"GetInstancesInstanceIDVolumeAttachmentsIDTagsOKBody">;
using GetKeysIDTagsOKBody = TagList<"GetKeysIDTagsOKBody">;
using GetNetworkAclsIDTagsOKBody = TagList<"GetNetworkAclsIDTagsOKBody">;
using GetPublicGatewaysIDTagsOKBody = TagList<"GetPublicGatewaysIDTagsOKBody">;
using GetSecurityGroupsIDTagsOKBody = TagList<"GetSecurityGroupsIDTagsOKBody">;
using GetServersIDTagsOKBody = TagList<"GetServersIDTagsOKBody">;
using GetServersServerIDNetworkInterfacesIDTagsOKBody = TagList<"GetServersServerIDNetworkInterfacesIDTagsOKBody">;
using GetServersServerIDVolumeAttachmentsIDTagsOKBody = TagList<"GetServersServerIDVolumeAttachmentsIDTagsOKBody">;
using GetSubnetsServerIDTagsOKBody = TagList<"GetSubnetsServerIDTagsOKBody">;
using GetVolumesIDTagsOKBody = TagList<"GetVolumesIDTagsOKBody">;
using GetVolumesVolumeIDSnapshotsIDTagsOKBody = TagList<"GetVolumesVolumeIDSnapshotsIDTagsOKBody">;
using GetVpcsIDTagsOKBody = TagList<"GetVpcsIDTagsOKBody">;

}  // namespace strato::api::models
