/*
 * Gives each network and storage list envelope its table. Each passes its single item list row to
 * the inherited pagedSchema, which joins it in key order to the first, limit, next and total_count
 * rows.
 */
#include "api/models/network_list_envelopes.h"

namespace strato::api::models {

const Schema<GetFloatingIpsOKBody>& GetFloatingIpsOKBody::schema() {
  // pagedSchema keeps one static per envelope type, so the name and row passed here matter only on
  // the first call. Later calls return the table built then.
  return pagedSchema("GetFloatingIpsOKBody", {{"floating_ips", &GetFloatingIpsOKBody::FloatingIps}});
}

const Schema<GetNetworkAclsNetworkACLIDRulesOKBody>& GetNetworkAclsNetworkACLIDRulesOKBody::schema() {
  // The rules key sorts between next and total_count.
  return pagedSchema("GetNetworkAclsNetworkACLIDRulesOKBody", {{"rules", &GetNetworkAclsNetworkACLIDRulesOKBody::Rules}});
}

const Schema<GetNetworkAclsOKBody>& GetNetworkAclsOKBody::schema() {
  return pagedSchema("GetNetworkAclsOKBody", {{"network_acls", &GetNetworkAclsOKBody::NetworkAcls}});
}

const Schema<GetPublicGatewaysOKBody>& GetPublicGatewaysOKBody::schema() {
  return pagedSchema("GetPublicGatewaysOKBody", {{"public_gateways", &GetPublicGatewaysOKBody::PublicGateways}});
}

const Schema<GetSecurityGroupsOKBody>& GetSecurityGroupsOKBody::schema() {
  return pagedSchema("GetSecurityGroupsOKBody", {{"security_groups", &GetSecurityGroupsOKBody::SecurityGroups}});
}

const Schema<GetSubnetsOKBody>& GetSubnetsOKBody::schema() {
  return pagedSchema("GetSubnetsOKBody", {{"subnets", &GetSubnetsOKBody::Subnets}});
}

const Schema<GetVolumesOKBody>& GetVolumesOKBody::schema() {
  return pagedSchema("GetVolumesOKBody", {{"volumes", &GetVolumesOKBody::Volumes}});
}

const Schema<GetVpcsOKBody>& GetVpcsOKBody::schema() {
  return pagedSchema("GetVpcsOKBody", {{"vpcs", &GetVpcsOKBody::Vpcs}});
}

}  // namespace strato::api::models
