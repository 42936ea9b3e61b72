#pragma once
// The body of a server creation (POST /servers) of the older server family:
// the instance creation body's shape under the server family's names, with a
// flavor of its own whose name is optional, follows the flavor name pattern
// and is read with a default.

#include <optional>
#include <string>

#include "api/models/engine.h"
#include "api/models/flavor.h"
#include "api/models/post_instances_params_body.h"

namespace strato::api::models {

// The working record of a flavor's reading: the flavor's two fields, read by
// the table alone. It is never written.
struct PostServersParamsBodyFlavorAlias {
  std::string Crn;
  std::optional<std::string> Name;

  static const Schema<PostServersParamsBodyFlavorAlias>& schema();
};

// The flavor of a new server, by CRN or by name. Read from a JSON object, a
// flavor without `name` takes the name "u1.1x2"; a `name` holding null leaves
// the name absent.
struct PostServersParamsBodyFlavor : Model<PostServersParamsBodyFlavor> {
  std::string Crn;
  std::optional<std::string> Name;

  static const Schema<PostServersParamsBodyFlavor>& schema();
  // Reads the flavor from one JSON value (an object or null) with the default
  // name; on failure the flavor keeps what it held.
  Error UnmarshalJSON(const json::Value& v);
  bool operator==(const PostServersParamsBodyFlavor&) const = default;
};

using PostServersParamsBody = NewInstanceBodyOf<"PostServersParamsBody", PostServersParamsBodyFlavor>;
using PostServersParamsBodyBootVolumeAttachment = NewVolumeAttachmentOf<"PostServersParamsBodyBootVolumeAttachment">;
using PostServersParamsBodyBootVolumeAttachmentResourceGroup =
    IDReferenceOf<"PostServersParamsBodyBootVolumeAttachmentResourceGroup">;
using PostServersParamsBodyBootVolumeAttachmentVolume = NewVolumeOf<"PostServersParamsBodyBootVolumeAttachmentVolume">;
using PostServersParamsBodyBootVolumeAttachmentVolumeEncryptionKey =
    CrnReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeEncryptionKey">;
using PostServersParamsBodyBootVolumeAttachmentVolumeProfile =
    CrnNameReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeProfile">;
using PostServersParamsBodyBootVolumeAttachmentVolumeResourceGroup =
    IDReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeResourceGroup">;
using PostServersParamsBodyBootVolumeAttachmentVolumeSourceSnapshot =
    CrnIDNameReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeSourceSnapshot">;
using PostServersParamsBodyImage = CrnIDNameReferenceOf<"PostServersParamsBodyImage">;
using PostServersParamsBodyKeysItems = NewInstanceKeyOf<"PostServersParamsBodyKeysItems">;
using PostServersParamsBodyKeys = ModelList<PostServersParamsBodyKeysItems, "PostServersParamsBodyKeys">;
using PostServersParamsBodyNetworkInterfacesItems =
    NetworkInterfaceRequestOf<"PostServersParamsBodyNetworkInterfacesItems">;
using PostServersParamsBodyNetworkInterfaces =
    ModelList<PostServersParamsBodyNetworkInterfacesItems, "PostServersParamsBodyNetworkInterfaces">;
using PostServersParamsBodyNetworkInterfacesItemsResourceGroup =
    IDReferenceOf<"PostServersParamsBodyNetworkInterfacesItemsResourceGroup">;
using PostServersParamsBodyNetworkInterfacesItemsSecurityGroupsItems =
    CrnIDNameReferenceOf<"PostServersParamsBodyNetworkInterfacesItemsSecurityGroupsItems">;
using PostServersParamsBodyNetworkInterfacesItemsSecurityGroups =
    ModelList<PostServersParamsBodyNetworkInterfacesItemsSecurityGroupsItems,
              "PostServersParamsBodyNetworkInterfacesItemsSecurityGroups">;
using PostServersParamsBodyNetworkInterfacesItemsSubnet =
    CrnIDNameReferenceOf<"PostServersParamsBodyNetworkInterfacesItemsSubnet">;
using PostServersParamsBodyPrimaryNetworkInterface =
    NewPrimaryNetworkInterfaceOf<"PostServersParamsBodyPrimaryNetworkInterface">;
using PostServersParamsBodyPrimaryNetworkInterfaceFloatingIpsItems =
    NewFloatingIPOf<"PostServersParamsBodyPrimaryNetworkInterfaceFloatingIpsItems">;
using PostServersParamsBodyPrimaryNetworkInterfaceFloatingIps =
    ModelList<PostServersParamsBodyPrimaryNetworkInterfaceFloatingIpsItems,
              "PostServersParamsBodyPrimaryNetworkInterfaceFloatingIps">;
using PostServersParamsBodyPrimaryNetworkInterfaceFloatingIpsItemsResourceGroup =
    IDReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceFloatingIpsItemsResourceGroup">;
using PostServersParamsBodyPrimaryNetworkInterfaceResourceGroup =
    IDReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceResourceGroup">;
using PostServersParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems =
    CrnIDNameReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems">;
using PostServersParamsBodyPrimaryNetworkInterfaceSecurityGroups =
    ModelList<PostServersParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems,
              "PostServersParamsBodyPrimaryNetworkInterfaceSecurityGroups">;
using PostServersParamsBodyPrimaryNetworkInterfaceSubnet =
    CrnIDNameReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceSubnet">;
using PostServersParamsBodyProfile = CrnNameReferenceOf<"PostServersParamsBodyProfile">;
using PostServersParamsBodyResourceGroup = IDReferenceOf<"PostServersParamsBodyResourceGroup">;
using PostServersParamsBodyVolumeAttachmentsItems =
    NewVolumeAttachmentOf<"PostServersParamsBodyVolumeAttachmentsItems">;
using PostServersParamsBodyVolumeAttachments =
    ModelList<PostServersParamsBodyVolumeAttachmentsItems, "PostServersParamsBodyVolumeAttachments">;
using PostServersParamsBodyVolumeAttachmentsItemsResourceGroup =
    IDReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsResourceGroup">;
using PostServersParamsBodyVolumeAttachmentsItemsVolume =
    NewVolumeOf<"PostServersParamsBodyVolumeAttachmentsItemsVolume">;
using PostServersParamsBodyVolumeAttachmentsItemsVolumeEncryptionKey =
    CrnReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeEncryptionKey">;
using PostServersParamsBodyVolumeAttachmentsItemsVolumeProfile =
    CrnNameReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeProfile">;
using PostServersParamsBodyVolumeAttachmentsItemsVolumeResourceGroup =
    IDReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeResourceGroup">;
using PostServersParamsBodyVolumeAttachmentsItemsVolumeSourceSnapshot =
    CrnIDNameReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeSourceSnapshot">;
using PostServersParamsBodyVpc = CrnIDNameReferenceOf<"PostServersParamsBodyVpc">;

}  // namespace strato::api::models
