#pragma once
// The network area client: one method per operation of the network area.

#include "api/client/network/floating_ips.h"
#include "api/client/network/network_acls.h"
#include "api/client/network/public_gateways.h"
#include "api/client/network/security_groups.h"
#include "api/client/network/subnets.h"
#include "api/client/network/tags.h"
#include "api/client/network/vpcs.h"
#include "api/client/runtime.h"

namespace strato::api::client::network {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  // VPCs
  STRATO_OPERATION(GetVpcs)
  STRATO_OPERATION(GetVpcsID)
  STRATO_OPERATION(PostVpcs)
  STRATO_OPERATION(PatchVpcsID)
  STRATO_OPERATION(DeleteVpcsID)
  STRATO_OPERATION(GetVpcsVpcIDDefaultNetworkACL)
  STRATO_OPERATION(PutVpcsVpcIDDefaultNetworkACL)

  // Address prefixes of a VPC
  STRATO_OPERATION(GetVpcsVpcIDAddressPrefixes)
  STRATO_OPERATION(PostVpcsVpcIDAddressPrefixes)
  STRATO_OPERATION(GetVpcsVpcIDAddressPrefixesID)
  STRATO_OPERATION(PatchVpcsVpcIDAddressPrefixesID)
  STRATO_OPERATION(DeleteVpcsVpcIDAddressPrefixesID)

  // Subnets
  STRATO_OPERATION(GetSubnets)
  STRATO_OPERATION(GetSubnetsID)
  STRATO_OPERATION(PostSubnets)
  STRATO_OPERATION(PatchSubnetsID)
  STRATO_OPERATION(DeleteSubnetsID)
  STRATO_OPERATION(GetSubnetsSubnetIDNetworkACL)
  STRATO_OPERATION(PutSubnetsSubnetIDNetworkACL)
  STRATO_OPERATION(GetSubnetsSubnetIDPublicGateway)
  STRATO_OPERATION(PutSubnetsSubnetIDPublicGateway)
  STRATO_OPERATION(DeleteSubnetsSubnetIDPublicGateway)

  // Public gateways
  STRATO_OPERATION(GetPublicGateways)
  STRATO_OPERATION(GetPublicGatewaysID)
  STRATO_OPERATION(PostPublicGateways)
  STRATO_OPERATION(PatchPublicGatewaysID)
  STRATO_OPERATION(DeletePublicGatewaysID)

  // Floating IPs
  STRATO_OPERATION(GetFloatingIps)
  STRATO_OPERATION(GetFloatingIpsID)
  STRATO_OPERATION(PostFloatingIps)
  STRATO_OPERATION(PatchFloatingIpsID)
  STRATO_OPERATION(DeleteFloatingIpsID)

  // Security groups
  STRATO_OPERATION(GetSecurityGroups)
  STRATO_OPERATION(PostSecurityGroups)
  STRATO_OPERATION(GetSecurityGroupsID)
  STRATO_OPERATION(PatchSecurityGroupsID)
  STRATO_OPERATION(DeleteSecurityGroupsID)

  // Rules of a security group
  STRATO_OPERATION(GetSecurityGroupsSecurityGroupIDRules)
  STRATO_OPERATION(PostSecurityGroupsSecurityGroupIDRules)
  STRATO_OPERATION(GetSecurityGroupsSecurityGroupIDRulesID)
  STRATO_OPERATION(PatchSecurityGroupsSecurityGroupIDRulesID)
  STRATO_OPERATION(DeleteSecurityGroupsSecurityGroupIDRulesID)

  // Member network interfaces of a security group
  STRATO_OPERATION(GetSecurityGroupsSecurityGroupIDNetworkInterfaces)
  STRATO_OPERATION(PutSecurityGroupsSecurityGroupIDNetworkInterfacesID)
  STRATO_OPERATION(GetSecurityGroupsSecurityGroupIDNetworkInterfacesID)
  STRATO_OPERATION(DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesID)

  // Network ACLs
  STRATO_OPERATION(GetNetworkAcls)
  STRATO_OPERATION(GetNetworkAclsID)
  STRATO_OPERATION(PostNetworkAcls)
  STRATO_OPERATION(PatchNetworkAclsID)
  STRATO_OPERATION(DeleteNetworkAclsID)

  // Rules of a network ACL
  STRATO_OPERATION(GetNetworkAclsNetworkACLIDRules)
  STRATO_OPERATION(GetNetworkAclsNetworkACLIDRulesID)
  STRATO_OPERATION(PostNetworkAclsNetworkACLIDRules)
  STRATO_OPERATION(PatchNetworkAclsNetworkACLIDRulesID)
  STRATO_OPERATION(DeleteNetworkAclsNetworkACLIDRulesID)

  // Tags: list, test, attach and detach one tag of each network resource
  STRATO_TAG_METHODS(FloatingIpsID)
  STRATO_TAG_METHODS(NetworkAclsID)
  STRATO_TAG_METHODS(PublicGatewaysID)
  STRATO_TAG_METHODS(SecurityGroupsID)
  STRATO_TAG_METHODS_OF(SubnetsServerID, SubnetsID)
  STRATO_TAG_METHODS(VpcsID)
};

}  // namespace strato::api::client::network
