#pragma once
// The bodies of the requests that change an existing instance or one of its
// sub-resources: update, action, network-interface creation and update,
// volume-attachment creation and update. The server family's bodies
// (server_change_requests.h) are the same shapes under their own names.

#include <cstdint>
#include <optional>
#include <string>

#include "api/models/engine.h"
#include "api/models/name_join.h"
#include "api/models/request_shapes.h"

namespace strato::api::models {

// An update: a new name and/or the profile to change to.
template <FixedName RecordName>
struct InstanceUpdateOf : Model<InstanceUpdateOf<RecordName>> {
  using ProfileType = CrnNameReferenceOf<joinName(RecordName, "Profile")>;

  std::string Name;
  std::optional<ProfileType> Profile;

  static const Schema<InstanceUpdateOf>& schema();
  bool operator==(const InstanceUpdateOf&) const = default;
};

// An action request: start, stop, reboot or reset.
template <FixedName RecordName>
struct ActionRequestOf : Model<ActionRequestOf<RecordName>> {
  std::string Type;

  static const Schema<ActionRequestOf>& schema();
  bool operator==(const ActionRequestOf&) const = default;
};

// A network-interface update: a new name and/or port speed.
template <FixedName RecordName>
struct NetworkInterfaceUpdateOf : Model<NetworkInterfaceUpdateOf<RecordName>> {
  std::string Name;
  std::int64_t PortSpeed = 0;

  static const Schema<NetworkInterfaceUpdateOf>& schema();
  bool operator==(const NetworkInterfaceUpdateOf&) const = default;
};

// The attachment of an existing volume, named by CRN, identifier or name.
template <FixedName RecordName>
using VolumeAttachmentByReferenceOf =
    VolumeAttachmentRequestOf<RecordName, CrnIDNameReferenceOf<joinName(RecordName, "Volume")>>;

using PatchInstancesIDParamsBody = InstanceUpdateOf<"PatchInstancesIDParamsBody">;
using PatchInstancesIDParamsBodyProfile = CrnNameReferenceOf<"PatchInstancesIDParamsBodyProfile">;
using PostInstancesInstanceIDActionsParamsBody = ActionRequestOf<"PostInstancesInstanceIDActionsParamsBody">;
using PostInstancesInstanceIDNetworkInterfacesParamsBody =
    NetworkInterfaceRequestOf<"PostInstancesInstanceIDNetworkInterfacesParamsBody">;
using PostInstancesInstanceIDNetworkInterfacesParamsBodyResourceGroup =
    IDReferenceOf<"PostInstancesInstanceIDNetworkInterfacesParamsBodyResourceGroup">;
using PostInstancesInstanceIDNetworkInterfacesParamsBodySecurityGroupsItems =
    CrnIDNameReferenceOf<"PostInstancesInstanceIDNetworkInterfacesParamsBodySecurityGroupsItems">;
using PostInstancesInstanceIDNetworkInterfacesParamsBodySecurityGroups =
    ModelList<PostInstancesInstanceIDNetworkInterfacesParamsBodySecurityGroupsItems,
              "PostInstancesInstanceIDNetworkInterfacesParamsBodySecurityGroups">;
using PostInstancesInstanceIDNetworkInterfacesParamsBodySubnet =
    CrnIDNameReferenceOf<"PostInstancesInstanceIDNetworkInterfacesParamsBodySubnet">;
using PatchInstancesInstanceIDNetworkInterfacesIDParamsBody =
    NetworkInterfaceUpdateOf<"PatchInstancesInstanceIDNetworkInterfacesIDParamsBody">;
using PostInstancesInstanceIDVolumeAttachmentsParamsBody =
    VolumeAttachmentByReferenceOf<"PostInstancesInstanceIDVolumeAttachmentsParamsBody">;
using PostInstancesInstanceIDVolumeAttachmentsParamsBodyResourceGroup =
    IDReferenceOf<"PostInstancesInstanceIDVolumeAttachmentsParamsBodyResourceGroup">;
using PostInstancesInstanceIDVolumeAttachmentsParamsBodyVolume =
    CrnIDNameReferenceOf<"PostInstancesInstanceIDVolumeAttachmentsParamsBodyVolume">;
using PatchInstancesInstanceIDVolumeAttachmentsIDParamsBody =
    RenameBodyOf<"PatchInstancesInstanceIDVolumeAttachmentsIDParamsBody">;

}  // namespace strato::api::models
