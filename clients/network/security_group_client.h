#pragma once
// The security group service client: security groups, their rules and their
// member network interfaces.
//
// Every method makes exactly one request through the command's session and
// hands back the decoded record or item list; API failures come back
// converted by ToError. The four rule numbers (ICMP type and code, minimum
// and maximum port) are -1 when not given.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/models/instance_network_interface.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/security_group.h"
#include "api/models/security_group_rule.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::network {

namespace models = ::strato::api::models;

struct SecurityGroupClient {
  std::shared_ptr<session::Session> session;

  std::pair<models::GetSecurityGroupsOKBodySecurityGroups, Error> List() const;
  // The first page (50) of groups; each filter sent only when non-empty.
  std::pair<models::GetSecurityGroupsOKBodySecurityGroups, Error> ListWithFilter(
      const std::string& tag, const std::string& vpcID, const std::string& resourceGroupID) const;
  std::pair<models::SecurityGroup, Error> Get(const std::string& id) const;
  // Sends the body the command prepared, unchanged.
  std::pair<models::SecurityGroup, Error> Create(const models::PostSecurityGroupsParamsBody& body) const;
  Error Delete(const std::string& id) const;
  // An empty name sends an empty object.
  std::pair<models::SecurityGroup, Error> Update(const std::string& id, const std::string& name) const;

  // The group's member interfaces, in one answer.
  std::pair<models::GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBodyNetworkInterfaces, Error>
  ListNetworkInterfaces(const std::string& groupID) const;
  std::pair<models::InstanceNetworkInterface, Error> GetNetworkInterface(const std::string& groupID,
                                                                         const std::string& interfaceID) const;
  std::pair<models::InstanceNetworkInterface, Error> AddNetworkInterface(const std::string& groupID,
                                                                         const std::string& interfaceID) const;
  Error DeleteNetworkInterface(const std::string& groupID, const std::string& interfaceID) const;

  // The group's rules, in one answer.
  std::pair<models::GetSecurityGroupsSecurityGroupIDRulesOKBodyRules, Error> ListRules(
      const std::string& groupID) const;
  // Refused before any request with "only one remote field is allowed" when
  // more than one remote is given, then with "Unknown protocol <protocol>"
  // unless the protocol is exactly "all", "icmp", "tcp" or "udp".
  std::pair<models::SecurityGroupRule, Error> AddRule(const std::string& groupID, const std::string& direction,
                                                      const std::string& ipVersion, const std::string& protocol,
                                                      const std::string& remoteAddress,
                                                      const std::string& remoteCIDRBlock,
                                                      const std::string& remoteGroupID, std::int64_t icmpType,
                                                      std::int64_t icmpCode, std::int64_t portMin,
                                                      std::int64_t portMax) const;
  Error DeleteRule(const std::string& groupID, const std::string& ruleID) const;
  std::pair<models::SecurityGroupRule, Error> GetRule(const std::string& groupID, const std::string& ruleID) const;
  // Sends each text only when non-empty and each number when 0 or more.
  // Note the order of the numbers.
  std::pair<models::SecurityGroupRule, Error> UpdateRule(
      const std::string& groupID, const std::string& ruleID, const std::string& direction,
      const std::string& ipVersion, const std::string& protocol, const std::string& remoteAddress,
      const std::string& remoteCIDRBlock, const std::string& remoteGroupID, std::int64_t icmpCode,
      std::int64_t icmpType, std::int64_t portMin, std::int64_t portMax) const;
};

}  // namespace strato::clients::network
