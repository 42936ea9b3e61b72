/*
 * Declares ten answer records, each a Model wrapping one ModelList, and gives each list an alias
 * named after its answer. The list type carries that name as a template argument, so two lists of
 * the same element are still distinct types. For example, the instance and security group
 * interface lists both hold InstanceNetworkInterface but are separate types. Each record's
 * schema() is defined in plain_list_envelopes.cpp. Each defaulted operator== compares the Model
 * base and then the one list member.
 */
#pragma once
// The plain list envelopes: answers that hold one list of records and
// nothing else. Their Validate checks nothing (it does not run the list's).
// The geography ones are in get_regions_okbody.h.

#include "api/models/address_pool_prefix.h"
#include "api/models/engine.h"
#include "api/models/floating_ip.h"
#include "api/models/instance_network_interface.h"
#include "api/models/instance_volume_attachment.h"
#include "api/models/security_group_rule.h"
#include "api/models/server.h"
#include "api/models/volume_snapshot.h"

namespace strato::api::models {

using GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps = ModelList<FloatingIP, "GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps">;

// The answer of GET /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips.
struct GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody : Model<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody> {
  // This is the record's only member and the only row of its table, so comparing two of these
  // records comes down to comparing this list.
  GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps FloatingIps;

  // Returns the table built once in the .cpp; the reference stays valid for the rest of the
  // program.
  static const Schema<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody>& schema();
  // Defaulted, so it compares the Model base and then FloatingIps, and both must be comparable for
  // this to compile.
  bool operator==(const GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody&) const = default;
};

using GetInstancesInstanceIDNetworkInterfacesOKBodyNetworkInterfaces = ModelList<InstanceNetworkInterface, "GetInstancesInstanceIDNetworkInterfacesOKBodyNetworkInterfaces">;

// The answer of GET /instances/{instance_id}/network_interfaces.
struct GetInstancesInstanceIDNetworkInterfacesOKBody : Model<GetInstancesInstanceIDNetworkInterfacesOKBody> {
  // The element type is InstanceNetworkInterface, shared with the security group answer below,
  // though the two list types differ by their name argument.
  GetInstancesInstanceIDNetworkInterfacesOKBodyNetworkInterfaces NetworkInterfaces;

  // This is a static function, like every schema() here, so no object is needed to reach the
  // table.
  static const Schema<GetInstancesInstanceIDNetworkInterfacesOKBody>& schema();
  bool operator==(const GetInstancesInstanceIDNetworkInterfacesOKBody&) const = default;
};

using GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments = ModelList<InstanceVolumeAttachment, "GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments">;

// The answer of GET /instances/{instance_id}/volume_attachments.
struct GetInstancesInstanceIDVolumeAttachmentsOKBody : Model<GetInstancesInstanceIDVolumeAttachmentsOKBody> {
  // Holds InstanceVolumeAttachment; the server answer holds ServerVolumeAttachment instead, so the
  // two envelopes do not share a list type.
  GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments VolumeAttachments;

  static const Schema<GetInstancesInstanceIDVolumeAttachmentsOKBody>& schema();
  bool operator==(const GetInstancesInstanceIDVolumeAttachmentsOKBody&) const = default;
};

using GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBodyNetworkInterfaces = ModelList<InstanceNetworkInterface, "GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBodyNetworkInterfaces">;

// The answer of GET /security_groups/{security_group_id}/network_interfaces.
struct GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody : Model<GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody> {
  // Same element type as NetworkInterfaces of the instance answer, but a distinct list type, since
  // the name argument differs.
  GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBodyNetworkInterfaces NetworkInterfaces;

  static const Schema<GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody>& schema();
  bool operator==(const GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody&) const = default;
};

using GetSecurityGroupsSecurityGroupIDRulesOKBodyRules = ModelList<SecurityGroupRule, "GetSecurityGroupsSecurityGroupIDRulesOKBodyRules">;

// The answer of GET /security_groups/{security_group_id}/rules.
struct GetSecurityGroupsSecurityGroupIDRulesOKBody : Model<GetSecurityGroupsSecurityGroupIDRulesOKBody> {
  // This is the only list here whose elements are SecurityGroupRule.
  GetSecurityGroupsSecurityGroupIDRulesOKBodyRules Rules;

  static const Schema<GetSecurityGroupsSecurityGroupIDRulesOKBody>& schema();
  bool operator==(const GetSecurityGroupsSecurityGroupIDRulesOKBody&) const = default;
};

using GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps = ModelList<FloatingIP, "GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps">;

// The answer of GET /servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips.
struct GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody : Model<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody> {
  // Same element type, FloatingIP, as the instance floating IP answer, under the server family's
  // list name.
  GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps FloatingIps;

  static const Schema<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody>& schema();
  bool operator==(const GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody&) const = default;
};

using GetServersServerIDNetworkInterfacesOKBodyNetworkInterfaces = ModelList<ServerNetworkInterface, "GetServersServerIDNetworkInterfacesOKBodyNetworkInterfaces">;

// The answer of GET /servers/{server_id}/network_interfaces.
struct GetServersServerIDNetworkInterfacesOKBody : Model<GetServersServerIDNetworkInterfacesOKBody> {
  // This is the only list here of ServerNetworkInterface; the instance answer holds
  // InstanceNetworkInterface.
  GetServersServerIDNetworkInterfacesOKBodyNetworkInterfaces NetworkInterfaces;

  static const Schema<GetServersServerIDNetworkInterfacesOKBody>& schema();
  bool operator==(const GetServersServerIDNetworkInterfacesOKBody&) const = default;
};

using GetServersServerIDVolumeAttachmentsOKBodyVolumeAttachments = ModelList<ServerVolumeAttachment, "GetServersServerIDVolumeAttachmentsOKBodyVolumeAttachments">;

// The answer of GET /servers/{server_id}/volume_attachments.
struct GetServersServerIDVolumeAttachmentsOKBody : Model<GetServersServerIDVolumeAttachmentsOKBody> {
  GetServersServerIDVolumeAttachmentsOKBodyVolumeAttachments VolumeAttachments;

  static const Schema<GetServersServerIDVolumeAttachmentsOKBody>& schema();
  // Comparison covers the Model base and VolumeAttachments only.
  bool operator==(const GetServersServerIDVolumeAttachmentsOKBody&) const = default;
};

using GetVolumesVolumeIDSnapshotsOKBodySnapshots = ModelList<VolumeSnapshot, "GetVolumesVolumeIDSnapshotsOKBodySnapshots">;

// The answer of GET /volumes/{volume_id}/snapshots.
struct GetVolumesVolumeIDSnapshotsOKBody : Model<GetVolumesVolumeIDSnapshotsOKBody> {
  GetVolumesVolumeIDSnapshotsOKBodySnapshots Snapshots;

  static const Schema<GetVolumesVolumeIDSnapshotsOKBody>& schema();
  // Defaulted like the others, so adding a member to any of these records brings it into
  // comparison with no further change.
  bool operator==(const GetVolumesVolumeIDSnapshotsOKBody&) const = default;
};

using GetVpcsVpcIDAddressPrefixesOKBodyAddressPrefixes = ModelList<AddressPoolPrefix, "GetVpcsVpcIDAddressPrefixesOKBodyAddressPrefixes">;

// The answer of GET /vpcs/{vpc_id}/address_prefixes.
struct GetVpcsVpcIDAddressPrefixesOKBody : Model<GetVpcsVpcIDAddressPrefixesOKBody> {
  // The elements are AddressPoolPrefix records, though the key and member name speak of address
  // prefixes.
  GetVpcsVpcIDAddressPrefixesOKBodyAddressPrefixes AddressPrefixes;

  static const Schema<GetVpcsVpcIDAddressPrefixesOKBody>& schema();
  bool operator==(const GetVpcsVpcIDAddressPrefixesOKBody&) const = default;
};

}  // namespace strato::api::models
