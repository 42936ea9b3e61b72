// The tables of the request shapes, and of every request record made from them.
#include "api/models/request_shapes.h"

#include "api/models/post_instances_params_body.h"

namespace strato::api::models {

// This definition lives in the source file, not the header, so the body of schema() for a given
// RecordName can be instantiated only here. The record list at the end names each instantiation.
// Each distinct RecordName string is a distinct type, so each gets its own static table, named by
// RecordName.view(). For example, IDReferenceOf<"PostKeysParamsBodyResourceGroup"> builds a table
// named PostKeysParamsBodyResourceGroup, separate from the table of every other IDReferenceOf.
template <FixedName RecordName>
auto IDReferenceOf<RecordName>::schema() -> const Schema<IDReferenceOf>& {
  // The one row, id, is passed the uuid check. The static is initialised once per instantiation,
  // and C++ runs that initialisation only once even if several threads make the first call
  // together.
  static const Schema<IDReferenceOf> s(RecordName.view(), {{"id", &IDReferenceOf::ID, uuid}});
  return s;
}

// The crn row has no third entry, so no member of this table is given a check. Each instantiation
// in the record list, such as the encryption-key places, still builds its own table with this one
// row.
template <FixedName RecordName>
auto CrnReferenceOf<RecordName>::schema() -> const Schema<CrnReferenceOf>& {
  static const Schema<CrnReferenceOf> s(RecordName.view(), {{"crn", &CrnReferenceOf::Crn}});
  return s;
}

// This shape has two rows: crn is unchecked and name gets namePattern. Every instantiation, such
// as the Profile and Flavor records at the end, gets its own table with these same two rows.
template <FixedName RecordName>
auto CrnNameReferenceOf<RecordName>::schema() -> const Schema<CrnNameReferenceOf>& {
  static const Schema<CrnNameReferenceOf> s(RecordName.view(), {
                                                                   {"crn", &CrnNameReferenceOf::Crn},
                                                                   {"name", &CrnNameReferenceOf::Name, namePattern},
                                                               });
  return s;
}

// Self abbreviates the injected class name, which inside the template already means this very
// instantiation. The member pointers below therefore refer to this RecordName's members.
template <FixedName RecordName>
auto CrnIDNameReferenceOf<RecordName>::schema() -> const Schema<CrnIDNameReferenceOf>& {
  using Self = CrnIDNameReferenceOf;
  // crn is unchecked, id gets uuid and name gets namePattern. This is the widest of the reference
  // shapes, and the record list uses it for images, VPCs, subnets, snapshots, network ACLs and
  // security group items.
  static const Schema<Self> s(RecordName.view(), {
                                                     {"crn", &Self::Crn},
                                                     {"id", &Self::ID, uuid},
                                                     {"name", &Self::Name, namePattern},
                                                 });
  return s;
}

// The single name row carries namePattern. Every PATCH rename body built from this template
// therefore passes the same check for its name: keys, VPCs, security groups, network ACLs, public
// gateways, snapshots and volume attachments in the list below.
template <FixedName RecordName>
auto RenameBodyOf<RecordName>::schema() -> const Schema<RenameBodyOf>& {
  static const Schema<RenameBodyOf> s(RecordName.view(), {{"name", &RenameBodyOf::Name, namePattern}});
  return s;
}

// The rows come from the NetworkInterfaceRequestFields base rather than being listed here. The
// interface members and their checks are written once and reused by every record that holds them.
// interfaceRows is protected, so this derived type may call it. It is instantiated with R set to
// NetworkInterfaceRequestOf, so the rows are typed for this record even though the member pointers
// in them name members of the base.
template <FixedName RecordName>
auto NetworkInterfaceRequestOf<RecordName>::schema() -> const Schema<NetworkInterfaceRequestOf>& {
  // The template keyword is required because interfaceRows is a member template of a base that
  // depends on RecordName. Without it, the < after the name would be parsed as less-than. The row
  // vector is built once, when the static is first initialised.
  static const Schema<NetworkInterfaceRequestOf> s(
      RecordName.view(),
      NetworkInterfaceRequestFields<RecordName>::template interfaceRows<NetworkInterfaceRequestOf>());
  return s;
}

// This shape is templated on the volume type as well as the name. Records that attach an existing
// volume pass a CrnIDNameReferenceOf, and those that describe a new volume pass a NewVolumeOf.
// Each pair of name and volume type is a separate type with its own table. The row layout below
// does not depend on VolumeT.
template <FixedName RecordName, class VolumeT>
auto VolumeAttachmentRequestOf<RecordName, VolumeT>::schema() -> const Schema<VolumeAttachmentRequestOf>& {
  using Self = VolumeAttachmentRequestOf;
  // These four rows serve both volume kinds. volume and resource_group are optional sub-records
  // marked nested, name gets namePattern and tags has no check.
  static const Schema<Self> s(RecordName.view(), {
                                                     {"name", &Self::Name, namePattern},
                                                     {"resource_group", &Self::ResourceGroup, nested},
                                                     {"tags", &Self::Tags},
                                                     {"volume", &Self::Volume, nested},
                                                 });
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostFloatingIpsParamsBodyTarget">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeSourceSnapshot">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostInstancesParamsBodyImage">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceSubnet">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeSourceSnapshot">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostInstancesParamsBodyVpc">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostNetworkAclsParamsBodySourceNetworkACL">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostSecurityGroupsParamsBodyVpc">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeSourceSnapshot">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostServersParamsBodyImage">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceSubnet">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeSourceSnapshot">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostServersParamsBodyVpc">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostSubnetsParamsBodyNetworkACL">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostSubnetsParamsBodyVpc">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostVolumesParamsBodySourceSnapshot">)
STRATO_RECORD_TABLE(CrnIDNameReferenceOf<"PostVpcsParamsBodyDefaultNetworkACL">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PatchInstancesIDParamsBodyProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PatchServersIDParamsBodyProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PatchVolumesIDParamsBodyProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostInstancesParamsBodyFlavor">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostInstancesParamsBodyProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostServersParamsBodyProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeProfile">)
STRATO_RECORD_TABLE(CrnNameReferenceOf<"PostVolumesParamsBodyProfile">)
STRATO_RECORD_TABLE(CrnReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeEncryptionKey">)
STRATO_RECORD_TABLE(CrnReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeEncryptionKey">)
STRATO_RECORD_TABLE(CrnReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeEncryptionKey">)
STRATO_RECORD_TABLE(CrnReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeEncryptionKey">)
STRATO_RECORD_TABLE(CrnReferenceOf<"PostVolumesParamsBodyEncryptionKey">)
STRATO_RECORD_TABLE(CrnReferenceOf<"VolumeEncryptionKey">)
STRATO_RECORD_TABLE(IDReferenceOf<"PatchFloatingIpsIDParamsBodyTarget">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostFloatingIpsParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIpsItemsResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostInstancesParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostKeysParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostNetworkAclsParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostPublicGatewaysParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostPublicGatewaysParamsBodyVpc">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostSecurityGroupsParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostServersParamsBodyBootVolumeAttachmentVolumeResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceFloatingIpsItemsResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostServersParamsBodyPrimaryNetworkInterfaceResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostServersParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostServersParamsBodyVolumeAttachmentsItemsVolumeResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostSubnetsParamsBodyPublicGateway">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostSubnetsParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostVolumesParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(IDReferenceOf<"PostVolumesVolumeIDSnapshotsParamsBodyResourceGroup">)
STRATO_RECORD_TABLE(NetworkInterfaceRequestOf<"PostInstancesInstanceIDNetworkInterfacesParamsBody">)
STRATO_RECORD_TABLE(NetworkInterfaceRequestOf<"PostInstancesParamsBodyNetworkInterfacesItems">)
STRATO_RECORD_TABLE(NetworkInterfaceRequestOf<"PostServersParamsBodyNetworkInterfacesItems">)
STRATO_RECORD_TABLE(NetworkInterfaceRequestOf<"PostServersServerIDNetworkInterfacesParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchInstancesInstanceIDVolumeAttachmentsIDParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchKeysIDParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchNetworkAclsIDParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchPublicGatewaysIDParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchSecurityGroupsIDParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchServersServerIDVolumeAttachmentsIDParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchVolumesVolumeIDSnapshotsIDParamsBody">)
STRATO_RECORD_TABLE(RenameBodyOf<"PatchVpcsIDParamsBody">)
STRATO_RECORD_TABLE(VolumeAttachmentRequestOf<"PostInstancesInstanceIDVolumeAttachmentsParamsBody", CrnIDNameReferenceOf<"PostInstancesInstanceIDVolumeAttachmentsParamsBodyVolume">>)
STRATO_RECORD_TABLE(VolumeAttachmentRequestOf<"PostInstancesParamsBodyBootVolumeAttachment", NewVolumeOf<"PostInstancesParamsBodyBootVolumeAttachmentVolume">>)
STRATO_RECORD_TABLE(VolumeAttachmentRequestOf<"PostInstancesParamsBodyVolumeAttachmentsItems", NewVolumeOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolume">>)
STRATO_RECORD_TABLE(VolumeAttachmentRequestOf<"PostServersParamsBodyBootVolumeAttachment", NewVolumeOf<"PostServersParamsBodyBootVolumeAttachmentVolume">>)
STRATO_RECORD_TABLE(VolumeAttachmentRequestOf<"PostServersParamsBodyVolumeAttachmentsItems", NewVolumeOf<"PostServersParamsBodyVolumeAttachmentsItemsVolume">>)
STRATO_RECORD_TABLE(VolumeAttachmentRequestOf<"PostServersServerIDVolumeAttachmentsParamsBody", CrnIDNameReferenceOf<"PostServersServerIDVolumeAttachmentsParamsBodyVolume">>)

}  // namespace strato::api::models
