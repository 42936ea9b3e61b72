#pragma once
// The network ACL service client: network ACLs and their ordered rules.
//
// Every method makes exactly one request through the command's session and
// hands back the decoded record or item list; API failures come back
// converted by ToError. The four rule numbers (ICMP type and code, minimum
// and maximum port) are -1 when not given.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/models/network_acl.h"
#include "api/models/network_acl_rule.h"
#include "api/models/network_list_envelopes.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::network {

namespace models = ::strato::api::models;

struct NetworkAclClient {
  std::shared_ptr<session::Session> session;

  std::pair<models::GetNetworkAclsOKBodyNetworkAcls, Error> List() const;
  // The first page (50) of ACLs; each filter sent only when non-empty.
  std::pair<models::GetNetworkAclsOKBodyNetworkAcls, Error> ListWithFilter(const std::string& tag,
                                                                           const std::string& resourceGroupID) const;
  std::pair<models::NetworkACL, Error> Get(const std::string& id) const;
  // Sends the body the command prepared, unchanged.
  std::pair<models::NetworkACL, Error> Create(const models::PostNetworkAclsParamsBody& body) const;
  Error Delete(const std::string& id) const;
  // An empty name sends an empty object.
  std::pair<models::NetworkACL, Error> Update(const std::string& id, const std::string& name) const;

  // The first page (50) of the ACL's rules, in the API's order.
  std::pair<models::GetNetworkAclsNetworkACLIDRulesOKBodyRules, Error> ListRules(const std::string& aclID) const;
  // Refused before any request with "Unknown protocol <protocol>" unless the
  // protocol is exactly "all", "icmp", "tcp" or "udp".
  std::pair<models::NetworkACLRule, Error> AddRule(const std::string& aclID, const std::string& name,
                                                   const std::string& source, const std::string& destination,
                                                   const std::string& direction, const std::string& action,
                                                   const std::string& protocol, std::int64_t icmpType,
                                                   std::int64_t icmpCode, std::int64_t portMin, std::int64_t portMax,
                                                   const std::string& beforeID) const;
  Error DeleteRule(const std::string& aclID, const std::string& ruleID) const;
  std::pair<models::NetworkACLRule, Error> GetRule(const std::string& aclID, const std::string& ruleID) const;
  // Sends each text only when non-empty and each number when 0 or more,
  // whatever the protocol. Note the order of the numbers.
  std::pair<models::NetworkACLRule, Error> UpdateRule(const std::string& aclID, const std::string& ruleID,
                                                      const std::string& name, const std::string& source,
                                                      const std::string& destination, const std::string& direction,
                                                      const std::string& action, const std::string& protocol,
                                                      std::int64_t portMin, std::int64_t portMax, std::int64_t icmpCode,
                                                      std::int64_t icmpType, const std::string& beforeID) const;
};

}  // namespace strato::clients::network
