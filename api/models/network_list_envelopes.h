/*
 * Declares eight list envelopes, each deriving from PagedEnvelope with itself as R. The paging
 * members, their checks and the static table come from the base, while each struct adds one item
 * list. The First and Next aliases take PageLink's default text href, so their href rows carry
 * urlPattern. Each of those names appears among the STRATO_RECORD_TABLE lines of
 * list_envelopes.cpp. The item lists are ModelLists of records from the included headers, each
 * under its own name.
 */
#pragma once
// The paged list envelopes of the network and storage collections: floating IPs, network ACLs and
// their rules, public gateways, security groups, subnets, volumes and VPCs.
// Each holds one page of its collection beside the paging members.

#include "api/models/floating_ip.h"
#include "api/models/list_envelopes.h"
#include "api/models/network_acl.h"
#include "api/models/network_acl_rule.h"
#include "api/models/public_gateway.h"
#include "api/models/security_group.h"
#include "api/models/subnet.h"
#include "api/models/volume.h"
#include "api/models/vpc.h"

namespace strato::api::models {

using GetFloatingIpsOKBodyFirst = PageLink<"GetFloatingIpsOKBodyFirst">;
using GetFloatingIpsOKBodyNext = PageLink<"GetFloatingIpsOKBodyNext">;
using GetFloatingIpsOKBodyFloatingIps = ModelList<FloatingIP, "GetFloatingIpsOKBodyFloatingIps">;

// The answer of GET /floating_ips.
struct GetFloatingIpsOKBody : PagedEnvelope<GetFloatingIpsOKBody, GetFloatingIpsOKBodyFirst, GetFloatingIpsOKBodyNext> {
  // In the table, floating_ips falls between first and limit.
  GetFloatingIpsOKBodyFloatingIps FloatingIps;

  // Not declared in PagedEnvelope; each envelope supplies it and reaches the protected pagedSchema
  // from its definition.
  static const Schema<GetFloatingIpsOKBody>& schema();
  // The defaulted == compares the PagedEnvelope base, through its own defaulted ==, before the
  // item list.
  bool operator==(const GetFloatingIpsOKBody&) const = default;
};

using GetNetworkAclsNetworkACLIDRulesOKBodyFirst = PageLink<"GetNetworkAclsNetworkACLIDRulesOKBodyFirst">;
using GetNetworkAclsNetworkACLIDRulesOKBodyNext = PageLink<"GetNetworkAclsNetworkACLIDRulesOKBodyNext">;
using GetNetworkAclsNetworkACLIDRulesOKBodyRules = ModelList<NetworkACLRule, "GetNetworkAclsNetworkACLIDRulesOKBodyRules">;

// The answer of GET /network_acls/{network_acl_id}/rules.
struct GetNetworkAclsNetworkACLIDRulesOKBody : PagedEnvelope<GetNetworkAclsNetworkACLIDRulesOKBody, GetNetworkAclsNetworkACLIDRulesOKBodyFirst, GetNetworkAclsNetworkACLIDRulesOKBodyNext> {
  // rules falls between next and total_count.
  GetNetworkAclsNetworkACLIDRulesOKBodyRules Rules;

  // Defined in network_list_envelopes.cpp, like every schema() of this file.
  static const Schema<GetNetworkAclsNetworkACLIDRulesOKBody>& schema();
  // Comparing Rules compares NetworkACLRule items, whose == also covers the NetworkACLRuleFields
  // base.
  bool operator==(const GetNetworkAclsNetworkACLIDRulesOKBody&) const = default;
};

using GetNetworkAclsOKBodyFirst = PageLink<"GetNetworkAclsOKBodyFirst">;
using GetNetworkAclsOKBodyNext = PageLink<"GetNetworkAclsOKBodyNext">;
using GetNetworkAclsOKBodyNetworkAcls = ModelList<NetworkACL, "GetNetworkAclsOKBodyNetworkAcls">;

// The answer of GET /network_acls.
struct GetNetworkAclsOKBody : PagedEnvelope<GetNetworkAclsOKBody, GetNetworkAclsOKBodyFirst, GetNetworkAclsOKBodyNext> {
  // network_acls sorts before next, since "t" comes before "x", giving first, limit, network_acls,
  // next, total_count.
  GetNetworkAclsOKBodyNetworkAcls NetworkAcls;

  static const Schema<GetNetworkAclsOKBody>& schema();
  bool operator==(const GetNetworkAclsOKBody&) const = default;
};

using GetPublicGatewaysOKBodyFirst = PageLink<"GetPublicGatewaysOKBodyFirst">;
using GetPublicGatewaysOKBodyNext = PageLink<"GetPublicGatewaysOKBodyNext">;
using GetPublicGatewaysOKBodyPublicGateways = ModelList<PublicGateway, "GetPublicGatewaysOKBodyPublicGateways">;

// The answer of GET /public_gateways.
struct GetPublicGatewaysOKBody : PagedEnvelope<GetPublicGatewaysOKBody, GetPublicGatewaysOKBodyFirst, GetPublicGatewaysOKBodyNext> {
  // public_gateways follows next and precedes total_count.
  GetPublicGatewaysOKBodyPublicGateways PublicGateways;

  static const Schema<GetPublicGatewaysOKBody>& schema();
  bool operator==(const GetPublicGatewaysOKBody&) const = default;
};

using GetSecurityGroupsOKBodyFirst = PageLink<"GetSecurityGroupsOKBodyFirst">;
using GetSecurityGroupsOKBodyNext = PageLink<"GetSecurityGroupsOKBodyNext">;
using GetSecurityGroupsOKBodySecurityGroups = ModelList<SecurityGroup, "GetSecurityGroupsOKBodySecurityGroups">;

// The answer of GET /security_groups.
struct GetSecurityGroupsOKBody : PagedEnvelope<GetSecurityGroupsOKBody, GetSecurityGroupsOKBodyFirst, GetSecurityGroupsOKBodyNext> {
  // security_groups lands just before total_count.
  GetSecurityGroupsOKBodySecurityGroups SecurityGroups;

  static const Schema<GetSecurityGroupsOKBody>& schema();
  bool operator==(const GetSecurityGroupsOKBody&) const = default;
};

using GetSubnetsOKBodyFirst = PageLink<"GetSubnetsOKBodyFirst">;
using GetSubnetsOKBodyNext = PageLink<"GetSubnetsOKBodyNext">;
using GetSubnetsOKBodySubnets = ModelList<Subnet, "GetSubnetsOKBodySubnets">;

// The answer of GET /subnets.
struct GetSubnetsOKBody : PagedEnvelope<GetSubnetsOKBody, GetSubnetsOKBodyFirst, GetSubnetsOKBodyNext> {
  // subnets also sorts after next and before total_count.
  GetSubnetsOKBodySubnets Subnets;

  static const Schema<GetSubnetsOKBody>& schema();
  bool operator==(const GetSubnetsOKBody&) const = default;
};

using GetVolumesOKBodyFirst = PageLink<"GetVolumesOKBodyFirst">;
using GetVolumesOKBodyNext = PageLink<"GetVolumesOKBodyNext">;
using GetVolumesOKBodyVolumes = ModelList<Volume, "GetVolumesOKBodyVolumes">;

// The answer of GET /volumes.
struct GetVolumesOKBody : PagedEnvelope<GetVolumesOKBody, GetVolumesOKBodyFirst, GetVolumesOKBodyNext> {
  // volumes sorts after total_count, so it is the last row of the table.
  GetVolumesOKBodyVolumes Volumes;

  static const Schema<GetVolumesOKBody>& schema();
  bool operator==(const GetVolumesOKBody&) const = default;
};

using GetVpcsOKBodyFirst = PageLink<"GetVpcsOKBodyFirst">;
using GetVpcsOKBodyNext = PageLink<"GetVpcsOKBodyNext">;
using GetVpcsOKBodyVpcs = ModelList<Vpc, "GetVpcsOKBodyVpcs">;

// The answer of GET /vpcs.
struct GetVpcsOKBody : PagedEnvelope<GetVpcsOKBody, GetVpcsOKBodyFirst, GetVpcsOKBodyNext> {
  // vpcs, like volumes, comes after total_count.
  GetVpcsOKBodyVpcs Vpcs;

  // A new collection follows the same pattern: a First and Next alias, a ModelList alias, the
  // struct, and a pagedSchema call in the .cpp.
  static const Schema<GetVpcsOKBody>& schema();
  bool operator==(const GetVpcsOKBody&) const = default;
};

}  // namespace strato::api::models
