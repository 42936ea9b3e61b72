/*
 * Builds the network area client from one list of operation names, expanded several times with
 * different macros. The combined list, expanded with STRATO_OPERATION inside Client, declares one
 * method per name. Each half of that list is expanded again in one of the area's two source files:
 * once to instantiate the operations and once to define the methods. Declaration and definition
 * read the same names, so a name added to a half is both declared and defined with no other edit.
 * A name placed in both halves would be defined twice.
 */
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

// The operations of the network area, in the order of the client's methods:
// OP(Name) names one operation, STRATO_TAG_OPERATION_NAMES the four tag
// operations of a kind. The header declares the methods; the area's sources
// define them, and instantiate the operations, once: the VPCs with their
// address prefixes, the subnets, public gateways and floating IPs in
// network_client.cpp, the security groups, network ACLs and the tags in
// access_operations.cpp.
#define STRATO_NETWORK_OPERATIONS(OP)                                         \
  STRATO_NETWORK_VPC_OPERATIONS(OP)                                           \
  STRATO_NETWORK_ACCESS_OPERATIONS(OP)

// This half is expanded in network_client.cpp and holds 32 named operations. The combined macro
// above can name it before this definition because a macro body is only expanded where the macro
// is used, and by then both halves are defined. The trailing backslash on each line continues the
// definition, so a blank separator line still needs one, or the list ends at that line.
#define STRATO_NETWORK_VPC_OPERATIONS(OP)                                     \
  /* VPCs */                                                                  \
  OP(GetVpcs)                                                                 \
  OP(GetVpcsID)                                                               \
  OP(PostVpcs)                                                                \
  OP(PatchVpcsID)                                                             \
  OP(DeleteVpcsID)                                                            \
  OP(GetVpcsVpcIDDefaultNetworkACL)                                           \
  OP(PutVpcsVpcIDDefaultNetworkACL)                                           \
                                                                              \
  /* Address prefixes of a VPC */                                             \
  OP(GetVpcsVpcIDAddressPrefixes)                                             \
  OP(PostVpcsVpcIDAddressPrefixes)                                            \
  OP(GetVpcsVpcIDAddressPrefixesID)                                           \
  OP(PatchVpcsVpcIDAddressPrefixesID)                                         \
  OP(DeleteVpcsVpcIDAddressPrefixesID)                                        \
                                                                              \
  /* Subnets */                                                               \
  OP(GetSubnets)                                                              \
  OP(GetSubnetsID)                                                            \
  OP(PostSubnets)                                                             \
  OP(PatchSubnetsID)                                                          \
  OP(DeleteSubnetsID)                                                         \
  OP(GetSubnetsSubnetIDNetworkACL)                                            \
  OP(PutSubnetsSubnetIDNetworkACL)                                            \
  OP(GetSubnetsSubnetIDPublicGateway)                                         \
  OP(PutSubnetsSubnetIDPublicGateway)                                         \
  OP(DeleteSubnetsSubnetIDPublicGateway)                                      \
                                                                              \
  /* Public gateways */                                                       \
  OP(GetPublicGateways)                                                       \
  OP(GetPublicGatewaysID)                                                     \
  OP(PostPublicGateways)                                                      \
  OP(PatchPublicGatewaysID)                                                   \
  OP(DeletePublicGatewaysID)                                                  \
                                                                              \
  /* Floating IPs */                                                          \
  OP(GetFloatingIps)                                                          \
  OP(GetFloatingIpsID)                                                        \
  OP(PostFloatingIps)                                                         \
  OP(PatchFloatingIpsID)                                                      \
  OP(DeleteFloatingIpsID)

// This half is expanded in access_operations.cpp and holds 24 named operations plus one
// STRATO_TAG_OPERATION_NAMES group for each of six kinds. Each group hands OP on to that macro, so
// the tag operations pass through the same declare, instantiate and define expansions as the named
// entries. Entries appear in the order of the client's methods, so reordering them only reorders
// the declarations.
#define STRATO_NETWORK_ACCESS_OPERATIONS(OP)                                  \
  /* Security groups */                                                       \
  OP(GetSecurityGroups)                                                       \
  OP(PostSecurityGroups)                                                      \
  OP(GetSecurityGroupsID)                                                     \
  OP(PatchSecurityGroupsID)                                                   \
  OP(DeleteSecurityGroupsID)                                                  \
                                                                              \
  /* Rules of a security group */                                             \
  OP(GetSecurityGroupsSecurityGroupIDRules)                                   \
  OP(PostSecurityGroupsSecurityGroupIDRules)                                  \
  OP(GetSecurityGroupsSecurityGroupIDRulesID)                                 \
  OP(PatchSecurityGroupsSecurityGroupIDRulesID)                               \
  OP(DeleteSecurityGroupsSecurityGroupIDRulesID)                              \
                                                                              \
  /* Member network interfaces of a security group */                         \
  OP(GetSecurityGroupsSecurityGroupIDNetworkInterfaces)                       \
  OP(PutSecurityGroupsSecurityGroupIDNetworkInterfacesID)                     \
  OP(GetSecurityGroupsSecurityGroupIDNetworkInterfacesID)                     \
  OP(DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesID)                  \
                                                                              \
  /* Network ACLs */                                                          \
  OP(GetNetworkAcls)                                                          \
  OP(GetNetworkAclsID)                                                        \
  OP(PostNetworkAcls)                                                         \
  OP(PatchNetworkAclsID)                                                      \
  OP(DeleteNetworkAclsID)                                                     \
                                                                              \
  /* Rules of a network ACL */                                                \
  OP(GetNetworkAclsNetworkACLIDRules)                                         \
  OP(GetNetworkAclsNetworkACLIDRulesID)                                       \
  OP(PostNetworkAclsNetworkACLIDRules)                                        \
  OP(PatchNetworkAclsNetworkACLIDRulesID)                                     \
  OP(DeleteNetworkAclsNetworkACLIDRulesID)                                    \
                                                                              \
  /* Tags: list, test, attach and detach one tag of each network resource */  \
  STRATO_TAG_OPERATION_NAMES(OP, FloatingIpsID, FloatingIpsID)                \
  STRATO_TAG_OPERATION_NAMES(OP, NetworkAclsID, NetworkAclsID)                \
  STRATO_TAG_OPERATION_NAMES(OP, PublicGatewaysID, PublicGatewaysID)          \
  STRATO_TAG_OPERATION_NAMES(OP, SecurityGroupsID, SecurityGroupsID)          \
  STRATO_TAG_OPERATION_NAMES(OP, SubnetsServerID, SubnetsID)                  \
  STRATO_TAG_OPERATION_NAMES(OP, VpcsID, VpcsID)

// Client adds no state or constructor of its own. It takes AreaClient's constructors, so it is
// built like any other area client, and its only members of its own are the operation methods
// declared below.
class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  // Declares one method per name, in list order. The bodies come from STRATO_DEFINE_OPERATION over
  // the same halves in the two sources. Moving a name from one half to the other therefore changes
  // only which file compiles its body and instantiation.
  STRATO_NETWORK_OPERATIONS(STRATO_OPERATION)
};

}  // namespace strato::api::client::network
