/*
 * Builds the field table of each single-list answer record declared in the header. Every schema()
 * keeps its table in a function-local static, so the table is built on the first call, with
 * initialization the language makes thread-safe, and the same object is returned on every later
 * call. Each table is named with its record's own type name and holds exactly one row, which binds
 * the JSON key to the record's list member.
 */
#include "api/models/plain_list_envelopes.h"

namespace strato::api::models {

// The static lives until the program ends, so callers may keep the returned reference for as long
// as they need it.
const Schema<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody>& GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::schema() {
  static const Schema<GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody> s("GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody", {{"floating_ips", &GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps}});
  return s;
}

const Schema<GetInstancesInstanceIDNetworkInterfacesOKBody>& GetInstancesInstanceIDNetworkInterfacesOKBody::schema() {
  static const Schema<GetInstancesInstanceIDNetworkInterfacesOKBody> s("GetInstancesInstanceIDNetworkInterfacesOKBody", {{"network_interfaces", &GetInstancesInstanceIDNetworkInterfacesOKBody::NetworkInterfaces}});
  return s;
}

const Schema<GetInstancesInstanceIDVolumeAttachmentsOKBody>& GetInstancesInstanceIDVolumeAttachmentsOKBody::schema() {
  static const Schema<GetInstancesInstanceIDVolumeAttachmentsOKBody> s("GetInstancesInstanceIDVolumeAttachmentsOKBody", {{"volume_attachments", &GetInstancesInstanceIDVolumeAttachmentsOKBody::VolumeAttachments}});
  return s;
}

// This uses the same key as the instance interfaces table. The member it binds is of a different
// list type, because the header gives each list its own name argument.
const Schema<GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody>& GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody::schema() {
  static const Schema<GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody> s("GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody", {{"network_interfaces", &GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody::NetworkInterfaces}});
  return s;
}

const Schema<GetSecurityGroupsSecurityGroupIDRulesOKBody>& GetSecurityGroupsSecurityGroupIDRulesOKBody::schema() {
  static const Schema<GetSecurityGroupsSecurityGroupIDRulesOKBody> s("GetSecurityGroupsSecurityGroupIDRulesOKBody", {{"rules", &GetSecurityGroupsSecurityGroupIDRulesOKBody::Rules}});
  return s;
}

// This mirrors the instance floating IP table above, with only the record and table names changed.
const Schema<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody>& GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::schema() {
  static const Schema<GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody> s("GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody", {{"floating_ips", &GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps}});
  return s;
}

const Schema<GetServersServerIDNetworkInterfacesOKBody>& GetServersServerIDNetworkInterfacesOKBody::schema() {
  static const Schema<GetServersServerIDNetworkInterfacesOKBody> s("GetServersServerIDNetworkInterfacesOKBody", {{"network_interfaces", &GetServersServerIDNetworkInterfacesOKBody::NetworkInterfaces}});
  return s;
}

const Schema<GetServersServerIDVolumeAttachmentsOKBody>& GetServersServerIDVolumeAttachmentsOKBody::schema() {
  static const Schema<GetServersServerIDVolumeAttachmentsOKBody> s("GetServersServerIDVolumeAttachmentsOKBody", {{"volume_attachments", &GetServersServerIDVolumeAttachmentsOKBody::VolumeAttachments}});
  return s;
}

// No row in this file carries a third rule argument such as oneOf or nested, unlike the rows of
// the creation request tables.
const Schema<GetVolumesVolumeIDSnapshotsOKBody>& GetVolumesVolumeIDSnapshotsOKBody::schema() {
  static const Schema<GetVolumesVolumeIDSnapshotsOKBody> s("GetVolumesVolumeIDSnapshotsOKBody", {{"snapshots", &GetVolumesVolumeIDSnapshotsOKBody::Snapshots}});
  return s;
}

// Key and member differ only in spelling style: the string is the JSON key, and the member pointer
// says where the list is stored.
const Schema<GetVpcsVpcIDAddressPrefixesOKBody>& GetVpcsVpcIDAddressPrefixesOKBody::schema() {
  static const Schema<GetVpcsVpcIDAddressPrefixesOKBody> s("GetVpcsVpcIDAddressPrefixesOKBody", {{"address_prefixes", &GetVpcsVpcIDAddressPrefixesOKBody::AddressPrefixes}});
  return s;
}

}  // namespace strato::api::models
