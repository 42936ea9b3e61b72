#pragma once
// The bodies of the requests of the older server family that change an
// existing server or one of its sub-resources: the shapes of
// instance_change_requests.h under the server family's names.

#include "api/models/instance_change_requests.h"

namespace strato::api::models {

using PatchServersIDParamsBody = InstanceUpdateOf<"PatchServersIDParamsBody">;
using PatchServersIDParamsBodyProfile = CrnNameReferenceOf<"PatchServersIDParamsBodyProfile">;
using PostServersServerIDActionsParamsBody = ActionRequestOf<"PostServersServerIDActionsParamsBody">;
using PostServersServerIDNetworkInterfacesParamsBody =
    NetworkInterfaceRequestOf<"PostServersServerIDNetworkInterfacesParamsBody">;
using PostServersServerIDNetworkInterfacesParamsBodyResourceGroup =
    IDReferenceOf<"PostServersServerIDNetworkInterfacesParamsBodyResourceGroup">;
using PostServersServerIDNetworkInterfacesParamsBodySecurityGroupsItems =
    CrnIDNameReferenceOf<"PostServersServerIDNetworkInterfacesParamsBodySecurityGroupsItems">;
using PostServersServerIDNetworkInterfacesParamsBodySecurityGroups =
    ModelList<PostServersServerIDNetworkInterfacesParamsBodySecurityGroupsItems,
              "PostServersServerIDNetworkInterfacesParamsBodySecurityGroups">;
using PostServersServerIDNetworkInterfacesParamsBodySubnet =
    CrnIDNameReferenceOf<"PostServersServerIDNetworkInterfacesParamsBodySubnet">;
using PatchServersServerIDNetworkInterfacesIDParamsBody =
    NetworkInterfaceUpdateOf<"PatchServersServerIDNetworkInterfacesIDParamsBody">;
using PostServersServerIDVolumeAttachmentsParamsBody =
    VolumeAttachmentByReferenceOf<"PostServersServerIDVolumeAttachmentsParamsBody">;
using PostServersServerIDVolumeAttachmentsParamsBodyResourceGroup =
    IDReferenceOf<"PostServersServerIDVolumeAttachmentsParamsBodyResourceGroup">;
using PostServersServerIDVolumeAttachmentsParamsBodyVolume =
    CrnIDNameReferenceOf<"PostServersServerIDVolumeAttachmentsParamsBodyVolume">;
using PatchServersServerIDVolumeAttachmentsIDParamsBody =
    RenameBodyOf<"PatchServersServerIDVolumeAttachmentsIDParamsBody">;

}  // namespace strato::api::models
