/*
 * Declares the creation request records as templates over a fixed record name, so one shape yields
 * both the instance body and the server body. NewInstanceBodyOf is the top record; it nests a boot
 * volume attachment, lists of keys, network interfaces and volume attachments, and a primary
 * interface that adds a floating IP list to the common interface members. Most nested types are
 * named through joinName from their parent's name. The aliases at the end name the instance body's
 * nested types with literal strings, which must equal the joined names for an alias to denote the
 * same type as the member.
 */
#pragma once
// The body of an instance creation (POST /instances) with every record and
// list nested in it. The server creation body (post_servers_params_body.h) is
// the same shape under its own names, with a flavor of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/name_join.h"
#include "api/models/name_reference.h"
#include "api/models/request_shapes.h"

namespace strato::api::models {

// A new volume to attach: its capacity, IOPS, billing term, encryption key,
// profile, source snapshot and more.
template <FixedName RecordName>
struct NewVolumeOf : Model<NewVolumeOf<RecordName>> {
  using EncryptionKeyType = CrnReferenceOf<joinName(RecordName, "EncryptionKey")>;
  using ProfileType = CrnNameReferenceOf<joinName(RecordName, "Profile")>;
  using ResourceGroupType = IDReferenceOf<joinName(RecordName, "ResourceGroup")>;
  using SourceSnapshotType = CrnIDNameReferenceOf<joinName(RecordName, "SourceSnapshot")>;

  // Optional, so unset, true and false stay three distinct states.
  std::optional<bool> AutoDelete;
  // Optional string; its table row carries oneOf with "hourly" and "monthly".
  std::optional<std::string> BillingTerm;
  // A plain integer starting at 0, not optional; its table row carries between(10, 64000).
  std::int64_t Capacity = 0;
  std::string Crn;
  // Optional, unlike Crn and ID, which are plain strings that start empty.
  std::optional<EncryptionKeyType> EncryptionKey;
  std::string ID;
  // Starts at 0; the table row lists 1000, 10000 and 100000 as its choices.
  std::int64_t Iops = 0;
  // Its table row carries namePattern, as does every name row in the .cpp's tables.
  std::string Name;
  std::optional<ProfileType> Profile;
  std::optional<ResourceGroupType> ResourceGroup;
  std::optional<SourceSnapshotType> SourceSnapshot;
  std::vector<std::string> Tags;
  // A plain string; the table row's oneOf lists "boot" and "data".
  std::string Type;

  static const Schema<NewVolumeOf>& schema();
  // Defaulted, so the Model base and all thirteen members take part, with two empty optionals
  // comparing equal.
  bool operator==(const NewVolumeOf&) const = default;
};

// The attachment of a new volume.
template <FixedName RecordName>
using NewVolumeAttachmentOf = VolumeAttachmentRequestOf<RecordName, NewVolumeOf<joinName(RecordName, "Volume")>>;

// A floating IP for the primary interface of a new instance.
template <FixedName RecordName>
struct NewFloatingIPOf : Model<NewFloatingIPOf<RecordName>> {
  using ResourceGroupType = IDReferenceOf<joinName(RecordName, "ResourceGroup")>;

  // These are plain strings, so an unset address and an empty one are the same value.
  std::string Address;
  std::string Crn;
  std::string Name;
  // This is the only optional member of this record and the only one its table marks nested.
  std::optional<ResourceGroupType> ResourceGroup;
  std::vector<std::string> Tags;

  // Returns the floating IP table from the .cpp, with one table per RecordName.
  static const Schema<NewFloatingIPOf>& schema();
  bool operator==(const NewFloatingIPOf&) const = default;
};

// The primary network interface of a new instance: its floating IPs, then the
// members of every interface to create.
template <FixedName RecordName>
struct NewPrimaryNetworkInterfaceOf : NetworkInterfaceRequestFields<RecordName>,
                                      Model<NewPrimaryNetworkInterfaceOf<RecordName>> {
  using FloatingIpsItemsType = NewFloatingIPOf<joinName(RecordName, "FloatingIpsItems")>;
  using FloatingIpsType = ModelList<FloatingIpsItemsType, joinName(RecordName, "FloatingIps")>;

  // This comes first in the table, ahead of the inherited interface members; its items are
  // NewFloatingIPOf named with the FloatingIpsItems suffix.
  FloatingIpsType FloatingIps;

  static const Schema<NewPrimaryNetworkInterfaceOf>& schema();
  // Defaulted, so it compares the NetworkInterfaceRequestFields base, then the Model base, then
  // FloatingIps, in that order.
  bool operator==(const NewPrimaryNetworkInterfaceOf&) const = default;
};

// An SSH key of a new instance.
template <FixedName RecordName>
struct NewInstanceKeyOf : Model<NewInstanceKeyOf<RecordName>> {
  // All four members are plain strings that start empty; none is optional.
  std::string Crn;
  std::string Fingerprint;
  std::string ID;
  std::string Name;

  static const Schema<NewInstanceKeyOf>& schema();
  // Defaulted over the Model base and the four strings.
  bool operator==(const NewInstanceKeyOf&) const = default;
};

// The body of an instance (or server) creation.
template <FixedName RecordName, class FlavorT>
struct NewInstanceBodyOf : Model<NewInstanceBodyOf<RecordName, FlavorT>> {
  using BootVolumeAttachmentType = NewVolumeAttachmentOf<joinName(RecordName, "BootVolumeAttachment")>;
  using FlavorType = FlavorT;
  using ImageType = CrnIDNameReferenceOf<joinName(RecordName, "Image")>;
  using KeysItemsType = NewInstanceKeyOf<joinName(RecordName, "KeysItems")>;
  using KeysType = ModelList<KeysItemsType, joinName(RecordName, "Keys")>;
  using NetworkInterfacesItemsType = NetworkInterfaceRequestOf<joinName(RecordName, "NetworkInterfacesItems")>;
  using NetworkInterfacesType = ModelList<NetworkInterfacesItemsType, joinName(RecordName, "NetworkInterfaces")>;
  using PrimaryNetworkInterfaceType = NewPrimaryNetworkInterfaceOf<joinName(RecordName, "PrimaryNetworkInterface")>;
  using ProfileType = CrnNameReferenceOf<joinName(RecordName, "Profile")>;
  using ResourceGroupType = IDReferenceOf<joinName(RecordName, "ResourceGroup")>;
  using VolumeAttachmentsItemsType = NewVolumeAttachmentOf<joinName(RecordName, "VolumeAttachmentsItems")>;
  using VolumeAttachmentsType = ModelList<VolumeAttachmentsItemsType, joinName(RecordName, "VolumeAttachments")>;
  using VpcType = CrnIDNameReferenceOf<joinName(RecordName, "Vpc")>;

  // Optional; its volume is a NewVolumeOf whose name comes from joining Volume onto this
  // attachment's name.
  std::optional<BootVolumeAttachmentType> BootVolumeAttachment;
  // This is the one member whose type the caller chooses: the instance body passes a
  // CrnNameReferenceOf, and the server body passes its own flavor record with a default name.
  std::optional<FlavorT> Flavor;
  // Qualified with models:: because the member's own name would otherwise hide the type within the
  // class. It is not optional, yet its row is marked nested.
  models::Generation Generation;
  std::optional<ImageType> Image;
  // List members have no nested mark in the table, unlike the optional records.
  KeysType Keys;
  std::string Name;
  // Items are NetworkInterfaceRequestOf records; the primary interface is a separate
  // NewPrimaryNetworkInterfaceOf with its own floating IP list.
  NetworkInterfacesType NetworkInterfaces;
  std::optional<PrimaryNetworkInterfaceType> PrimaryNetworkInterface;
  std::optional<ProfileType> Profile;
  std::optional<ResourceGroupType> ResourceGroup;
  std::vector<std::string> Tags;
  // Optional; the table's oneOf offers "virtual" as its only value.
  std::optional<std::string> Type;
  std::string UserData;
  VolumeAttachmentsType VolumeAttachments;
  std::optional<VpcType> Vpc;
  // Like Generation, this type is not built from RecordName, so the instance and the server body
  // share it.
  std::optional<NameReference> Zone;

  // Defined in the .cpp rather than here, so other files cannot instantiate it for a new
  // RecordName on their own.
  static const Schema<NewInstanceBodyOf>& schema();
  // Defaulted over the Model base and all sixteen members, so FlavorT must be comparable too.
  bool operator==(const NewInstanceBodyOf&) const = default;
};

// The instance creation body and its nested types, by name.
using PostInstancesParamsBodyFlavor = CrnNameReferenceOf<"PostInstancesParamsBodyFlavor">;
using PostInstancesParamsBody = NewInstanceBodyOf<"PostInstancesParamsBody", PostInstancesParamsBodyFlavor>;
using PostInstancesParamsBodyBootVolumeAttachment =
    NewVolumeAttachmentOf<"PostInstancesParamsBodyBootVolumeAttachment">;
using PostInstancesParamsBodyBootVolumeAttachmentResourceGroup =
    IDReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentResourceGroup">;
using PostInstancesParamsBodyBootVolumeAttachmentVolume =
    NewVolumeOf<"PostInstancesParamsBodyBootVolumeAttachmentVolume">;
using PostInstancesParamsBodyBootVolumeAttachmentVolumeEncryptionKey =
    CrnReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeEncryptionKey">;
using PostInstancesParamsBodyBootVolumeAttachmentVolumeProfile =
    CrnNameReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeProfile">;
using PostInstancesParamsBodyBootVolumeAttachmentVolumeResourceGroup =
    IDReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeResourceGroup">;
using PostInstancesParamsBodyBootVolumeAttachmentVolumeSourceSnapshot =
    CrnIDNameReferenceOf<"PostInstancesParamsBodyBootVolumeAttachmentVolumeSourceSnapshot">;
using PostInstancesParamsBodyImage = CrnIDNameReferenceOf<"PostInstancesParamsBodyImage">;
using PostInstancesParamsBodyKeysItems = NewInstanceKeyOf<"PostInstancesParamsBodyKeysItems">;
using PostInstancesParamsBodyKeys = ModelList<PostInstancesParamsBodyKeysItems, "PostInstancesParamsBodyKeys">;
using PostInstancesParamsBodyNetworkInterfacesItems =
    NetworkInterfaceRequestOf<"PostInstancesParamsBodyNetworkInterfacesItems">;
using PostInstancesParamsBodyNetworkInterfaces =
    ModelList<PostInstancesParamsBodyNetworkInterfacesItems, "PostInstancesParamsBodyNetworkInterfaces">;
using PostInstancesParamsBodyNetworkInterfacesItemsResourceGroup =
    IDReferenceOf<"PostInstancesParamsBodyNetworkInterfacesItemsResourceGroup">;
using PostInstancesParamsBodyNetworkInterfacesItemsSecurityGroupsItems =
    CrnIDNameReferenceOf<"PostInstancesParamsBodyNetworkInterfacesItemsSecurityGroupsItems">;
using PostInstancesParamsBodyNetworkInterfacesItemsSecurityGroups =
    ModelList<PostInstancesParamsBodyNetworkInterfacesItemsSecurityGroupsItems,
              "PostInstancesParamsBodyNetworkInterfacesItemsSecurityGroups">;
using PostInstancesParamsBodyNetworkInterfacesItemsSubnet =
    CrnIDNameReferenceOf<"PostInstancesParamsBodyNetworkInterfacesItemsSubnet">;
using PostInstancesParamsBodyPrimaryNetworkInterface =
    NewPrimaryNetworkInterfaceOf<"PostInstancesParamsBodyPrimaryNetworkInterface">;
using PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIpsItems =
    NewFloatingIPOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIpsItems">;
using PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIps =
    ModelList<PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIpsItems,
              "PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIps">;
using PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIpsItemsResourceGroup =
    IDReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceFloatingIpsItemsResourceGroup">;
using PostInstancesParamsBodyPrimaryNetworkInterfaceResourceGroup =
    IDReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceResourceGroup">;
using PostInstancesParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems =
    CrnIDNameReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems">;
using PostInstancesParamsBodyPrimaryNetworkInterfaceSecurityGroups =
    ModelList<PostInstancesParamsBodyPrimaryNetworkInterfaceSecurityGroupsItems,
              "PostInstancesParamsBodyPrimaryNetworkInterfaceSecurityGroups">;
using PostInstancesParamsBodyPrimaryNetworkInterfaceSubnet =
    CrnIDNameReferenceOf<"PostInstancesParamsBodyPrimaryNetworkInterfaceSubnet">;
using PostInstancesParamsBodyProfile = CrnNameReferenceOf<"PostInstancesParamsBodyProfile">;
using PostInstancesParamsBodyResourceGroup = IDReferenceOf<"PostInstancesParamsBodyResourceGroup">;
using PostInstancesParamsBodyVolumeAttachmentsItems =
    NewVolumeAttachmentOf<"PostInstancesParamsBodyVolumeAttachmentsItems">;
using PostInstancesParamsBodyVolumeAttachments =
    ModelList<PostInstancesParamsBodyVolumeAttachmentsItems, "PostInstancesParamsBodyVolumeAttachments">;
using PostInstancesParamsBodyVolumeAttachmentsItemsResourceGroup =
    IDReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsResourceGroup">;
using PostInstancesParamsBodyVolumeAttachmentsItemsVolume =
    NewVolumeOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolume">;
using PostInstancesParamsBodyVolumeAttachmentsItemsVolumeEncryptionKey =
    CrnReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeEncryptionKey">;
using PostInstancesParamsBodyVolumeAttachmentsItemsVolumeProfile =
    CrnNameReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeProfile">;
using PostInstancesParamsBodyVolumeAttachmentsItemsVolumeResourceGroup =
    IDReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeResourceGroup">;
using PostInstancesParamsBodyVolumeAttachmentsItemsVolumeSourceSnapshot =
    CrnIDNameReferenceOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolumeSourceSnapshot">;
using PostInstancesParamsBodyVpc = CrnIDNameReferenceOf<"PostInstancesParamsBodyVpc">;

}  // namespace strato::api::models
