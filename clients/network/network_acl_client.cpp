/*
 * Wraps the network ACL endpoints, including each ACL's nested rules, with one authorized request
 * per method through the session's API client. Rule writes share two steps: setRuleTexts copies
 * the text fields and an optional before reference into the body, then a RuleNumbers value from
 * rule_numbers.h fills the four numeric members. AddRule derives those numbers from the protocol
 * and can refuse before any request. UpdateRule takes each non-negative number regardless of
 * protocol.
 */
#include "clients/network/network_acl_client.h"

#include "api/client/vorta.h"
#include "clients/call.h"
#include "clients/network/rule_numbers.h"
#include "session/session.h"

namespace strato::clients::network {

namespace api = ::strato::api::client::network;

namespace {

// Generic over the POST and PATCH rule bodies, which only need members with these names. The texts
// are assigned even when empty.
template <class Body>
void setRuleTexts(Body& b, const std::string& name, const std::string& source, const std::string& destination,
                  const std::string& direction, const std::string& action, const std::string& protocol,
                  const std::string& beforeID) {
  // Empty texts are left out of the JSON form.
  b.Name = name;
  b.Source = source;
  b.Destination = destination;
  b.Direction = direction;
  b.Action = action;
  b.Protocol = protocol;
  // The before reference is built only for a non-empty ID, so an empty beforeID leaves Before
  // unset rather than sending an object with an empty ID.
  if (!beforeID.empty()) {
    models::ResourceReference before;
    before.ID = beforeID;
    b.Before = before;
  }
}

}  // namespace

std::pair<models::GetNetworkAclsOKBodyNetworkAcls, Error> NetworkAclClient::List() const {
  // Empty tag and resource group leave both filters unset.
  return ListWithFilter("", "");
}

std::pair<models::GetNetworkAclsOKBodyNetworkAcls, Error> NetworkAclClient::ListWithFilter(
    const std::string& tag, const std::string& resourceGroupID) const {
  api::GetNetworkAclsParams p;
  if (!tag.empty()) p.Tag = tag;
  if (!resourceGroupID.empty()) p.ResourceGroupID = resourceGroupID;
  return items(session->Vorta->Network.GetNetworkAcls(p, session->Auth()), &models::GetNetworkAclsOKBody::NetworkAcls);
}

std::pair<models::NetworkACL, Error> NetworkAclClient::Get(const std::string& id) const {
  api::GetNetworkAclsIDParams p;
  p.ID = id;
  return payload(session->Vorta->Network.GetNetworkAclsID(p, session->Auth()));
}

std::pair<models::NetworkACL, Error> NetworkAclClient::Create(const models::PostNetworkAclsParamsBody& body) const {
  api::PostNetworkAclsParams p;
  p.Body = body;
  return payload(session->Vorta->Network.PostNetworkAcls(p, session->Auth()));
}

Error NetworkAclClient::Delete(const std::string& id) const {
  api::DeleteNetworkAclsIDParams p;
  p.ID = id;
  return done(session->Vorta->Network.DeleteNetworkAclsID(p, session->Auth()));
}

std::pair<models::NetworkACL, Error> NetworkAclClient::Update(const std::string& id, const std::string& name) const {
  api::PatchNetworkAclsIDParams p;
  p.ID = id;
  p.Body = models::PatchNetworkAclsIDParamsBody{};
  p.Body->Name = name;
  return payload(session->Vorta->Network.PatchNetworkAclsID(p, session->Auth()));
}

std::pair<models::GetNetworkAclsNetworkACLIDRulesOKBodyRules, Error> NetworkAclClient::ListRules(
    const std::string& aclID) const {
  api::GetNetworkAclsNetworkACLIDRulesParams p;
  p.NetworkACLID = aclID;
  return items(session->Vorta->Network.GetNetworkAclsNetworkACLIDRules(p, session->Auth()),
               &models::GetNetworkAclsNetworkACLIDRulesOKBody::Rules);
}

std::pair<models::NetworkACLRule, Error> NetworkAclClient::AddRule(
    const std::string& aclID, const std::string& name, const std::string& source, const std::string& destination,
    const std::string& direction, const std::string& action, const std::string& protocol, std::int64_t icmpType,
    std::int64_t icmpCode, std::int64_t portMin, std::int64_t portMax, const std::string& beforeID) const {
  // The numbers are worked out first, so an unknown protocol returns the error with an empty rule
  // and no request is made. For example, protocol "tcp" with portMin 0 and portMax 443 yields no
  // minimum port and a maximum of 443.
  auto [numbers, refused] = newRuleNumbers(protocol, icmpType, icmpCode, portMin, portMax);
  if (refused) return {{}, refused};
  api::PostNetworkAclsNetworkACLIDRulesParams p;
  p.NetworkACLID = aclID;
  // emplace creates the optional body in place and returns a reference to it, so the assignments
  // that follow write into the request itself.
  auto& b = p.Body.emplace();
  setRuleTexts(b, name, source, destination, direction, action, protocol, beforeID);
  numbers.applyTo(b);
  return payload(session->Vorta->Network.PostNetworkAclsNetworkACLIDRules(p, session->Auth()));
}

Error NetworkAclClient::DeleteRule(const std::string& aclID, const std::string& ruleID) const {
  api::DeleteNetworkAclsNetworkACLIDRulesIDParams p;
  p.NetworkACLID = aclID;
  p.ID = ruleID;
  return done(session->Vorta->Network.DeleteNetworkAclsNetworkACLIDRulesID(p, session->Auth()));
}

std::pair<models::NetworkACLRule, Error> NetworkAclClient::GetRule(const std::string& aclID,
                                                                   const std::string& ruleID) const {
  api::GetNetworkAclsNetworkACLIDRulesIDParams p;
  p.NetworkACLID = aclID;
  p.ID = ruleID;
  return payload(session->Vorta->Network.GetNetworkAclsNetworkACLIDRulesID(p, session->Auth()));
}

std::pair<models::NetworkACLRule, Error> NetworkAclClient::UpdateRule(
    const std::string& aclID, const std::string& ruleID, const std::string& name, const std::string& source,
    const std::string& destination, const std::string& direction, const std::string& action,
    const std::string& protocol, std::int64_t portMin, std::int64_t portMax, std::int64_t icmpCode,
    std::int64_t icmpType, const std::string& beforeID) const {
  api::PatchNetworkAclsNetworkACLIDRulesIDParams p;
  p.NetworkACLID = aclID;
  p.ID = ruleID;
  auto& b = p.Body.emplace();
  setRuleTexts(b, name, source, destination, direction, action, protocol, beforeID);
  // Arguments are passed by name in changedRuleNumbers' own order (type, code, min, max), not in
  // this method's parameter order. For example, portMin 22 with portMax, icmpCode and icmpType all
  // -1 sends only a minimum port of 22.
  changedRuleNumbers(icmpType, icmpCode, portMin, portMax).applyTo(b);
  return payload(session->Vorta->Network.PatchNetworkAclsNetworkACLIDRulesID(p, session->Auth()));
}

}  // namespace strato::clients::network
