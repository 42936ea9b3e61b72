/*
 * Wraps the security group endpoints, including each group's rules and network interface
 * memberships, with one authorized request per method through the session's API client. Rule
 * writes first resolve the remote end with remoteOf, which refuses more than one of address, CIDR
 * block and group ID. AddRule then also derives the numbers from the protocol through
 * newRuleNumbers, while UpdateRule takes any non-negative number through changedRuleNumbers. Each
 * refusal returns before the request is built, giving an empty rule and the error.
 */
#include "clients/network/security_group_client.h"

#include "api/client/vorta.h"
#include "clients/call.h"
#include "clients/network/rule_numbers.h"
#include "session/session.h"

namespace strato::clients::network {

namespace api = ::strato::api::client::network;

namespace {

// The rule's remote end: at most one of the three, an empty object when none.
std::pair<models::SecurityGroupRuleTemplateRemote, Error> remoteOf(const std::string& address,
                                                                   const std::string& cidrBlock,
                                                                   const std::string& groupID) {
  models::SecurityGroupRuleTemplateRemote remote;
  // Counts the non-empty arguments. This local int shadows the given() helper from rule_numbers.h
  // inside this function. For example, an address and a CIDR block give 2 and are refused, while a
  // lone group ID gives 1.
  int given = int(!address.empty()) + int(!cidrBlock.empty()) + int(!groupID.empty());
  if (given > 1) return {remote, makeError("only one remote field is allowed")};
  // All three are assigned, empty or not, so with none given the remote carries three empty
  // strings.
  remote.Address = address;
  remote.CidrBlock = cidrBlock;
  remote.ID = groupID;
  return {remote, nullptr};
}

}  // namespace

std::pair<models::GetSecurityGroupsOKBodySecurityGroups, Error> SecurityGroupClient::List() const {
  // Empty strings leave the tag, VPC and resource group filters unset.
  return ListWithFilter("", "", "");
}

std::pair<models::GetSecurityGroupsOKBodySecurityGroups, Error> SecurityGroupClient::ListWithFilter(
    const std::string& tag, const std::string& vpcID, const std::string& resourceGroupID) const {
  api::GetSecurityGroupsParams p;
  if (!tag.empty()) p.Tag = tag;
  if (!vpcID.empty()) p.VpcID = vpcID;
  if (!resourceGroupID.empty()) p.ResourceGroupID = resourceGroupID;
  return items(session->Vorta->Network.GetSecurityGroups(p, session->Auth()),
               &models::GetSecurityGroupsOKBody::SecurityGroups);
}

std::pair<models::SecurityGroup, Error> SecurityGroupClient::Get(const std::string& id) const {
  api::GetSecurityGroupsIDParams p;
  p.ID = id;
  return payload(session->Vorta->Network.GetSecurityGroupsID(p, session->Auth()));
}

std::pair<models::SecurityGroup, Error> SecurityGroupClient::Create(
    const models::PostSecurityGroupsParamsBody& body) const {
  api::PostSecurityGroupsParams p;
  p.Body = body;
  return payload(session->Vorta->Network.PostSecurityGroups(p, session->Auth()));
}

Error SecurityGroupClient::Delete(const std::string& id) const {
  api::DeleteSecurityGroupsIDParams p;
  p.ID = id;
  return done(session->Vorta->Network.DeleteSecurityGroupsID(p, session->Auth()));
}

std::pair<models::SecurityGroup, Error> SecurityGroupClient::Update(const std::string& id,
                                                                    const std::string& name) const {
  api::PatchSecurityGroupsIDParams p;
  p.ID = id;
  p.Body = models::PatchSecurityGroupsIDParamsBody{};
  p.Body->Name = name;
  return payload(session->Vorta->Network.PatchSecurityGroupsID(p, session->Auth()));
}

std::pair<models::GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBodyNetworkInterfaces, Error>
SecurityGroupClient::ListNetworkInterfaces(const std::string& groupID) const {
  api::GetSecurityGroupsSecurityGroupIDNetworkInterfacesParams p;
  p.SecurityGroupID = groupID;
  return items(session->Vorta->Network.GetSecurityGroupsSecurityGroupIDNetworkInterfaces(p, session->Auth()),
               &models::GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody::NetworkInterfaces);
}

std::pair<models::InstanceNetworkInterface, Error> SecurityGroupClient::GetNetworkInterface(
    const std::string& groupID, const std::string& interfaceID) const {
  api::GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams p;
  p.SecurityGroupID = groupID;
  // Both the group ID and the interface ID address the nested resource.
  p.ID = interfaceID;
  return payload(session->Vorta->Network.GetSecurityGroupsSecurityGroupIDNetworkInterfacesID(p, session->Auth()));
}

std::pair<models::InstanceNetworkInterface, Error> SecurityGroupClient::AddNetworkInterface(
    const std::string& groupID, const std::string& interfaceID) const {
  // Membership is added with a PUT on the interface path, and the returned interface is decoded by
  // payload.
  api::PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams p;
  p.SecurityGroupID = groupID;
  p.ID = interfaceID;
  return payload(session->Vorta->Network.PutSecurityGroupsSecurityGroupIDNetworkInterfacesID(p, session->Auth()));
}

Error SecurityGroupClient::DeleteNetworkInterface(const std::string& groupID, const std::string& interfaceID) const {
  api::DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams p;
  p.SecurityGroupID = groupID;
  p.ID = interfaceID;
  // Removes the interface from the group; done yields only an error.
  return done(session->Vorta->Network.DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesID(p, session->Auth()));
}

std::pair<models::GetSecurityGroupsSecurityGroupIDRulesOKBodyRules, Error> SecurityGroupClient::ListRules(
    const std::string& groupID) const {
  api::GetSecurityGroupsSecurityGroupIDRulesParams p;
  p.SecurityGroupID = groupID;
  return items(session->Vorta->Network.GetSecurityGroupsSecurityGroupIDRules(p, session->Auth()),
               &models::GetSecurityGroupsSecurityGroupIDRulesOKBody::Rules);
}

std::pair<models::SecurityGroupRule, Error> SecurityGroupClient::AddRule(
    const std::string& groupID, const std::string& direction, const std::string& ipVersion,
    const std::string& protocol, const std::string& remoteAddress, const std::string& remoteCIDRBlock,
    const std::string& remoteGroupID, std::int64_t icmpType, std::int64_t icmpCode, std::int64_t portMin,
    std::int64_t portMax) const {
  auto [remote, tooMany] = remoteOf(remoteAddress, remoteCIDRBlock, remoteGroupID);
  // The remote check runs before the protocol check, so input that fails both reports only the
  // remote error.
  if (tooMany) return {{}, tooMany};
  // For example, protocol "icmp" with icmpType 8 and icmpCode -1 sends a type of 8 and no code,
  // and ignores both ports.
  auto [numbers, refused] = newRuleNumbers(protocol, icmpType, icmpCode, portMin, portMax);
  if (refused) return {{}, refused};
  api::PostSecurityGroupsSecurityGroupIDRulesParams p;
  p.SecurityGroupID = groupID;
  auto& b = p.Body.emplace();
  // Remote is always set here, even when it holds only empty strings.
  b.Remote = remote;
  b.Direction = direction;
  b.IPVersion = ipVersion;
  b.Protocol = protocol;
  numbers.applyTo(b);
  return payload(session->Vorta->Network.PostSecurityGroupsSecurityGroupIDRules(p, session->Auth()));
}

Error SecurityGroupClient::DeleteRule(const std::string& groupID, const std::string& ruleID) const {
  api::DeleteSecurityGroupsSecurityGroupIDRulesIDParams p;
  p.SecurityGroupID = groupID;
  p.ID = ruleID;
  return done(session->Vorta->Network.DeleteSecurityGroupsSecurityGroupIDRulesID(p, session->Auth()));
}

std::pair<models::SecurityGroupRule, Error> SecurityGroupClient::GetRule(const std::string& groupID,
                                                                         const std::string& ruleID) const {
  api::GetSecurityGroupsSecurityGroupIDRulesIDParams p;
  p.SecurityGroupID = groupID;
  p.ID = ruleID;
  return payload(session->Vorta->Network.GetSecurityGroupsSecurityGroupIDRulesID(p, session->Auth()));
}

std::pair<models::SecurityGroupRule, Error> SecurityGroupClient::UpdateRule(
    const std::string& groupID, const std::string& ruleID, const std::string& direction,
    const std::string& ipVersion, const std::string& protocol, const std::string& remoteAddress,
    const std::string& remoteCIDRBlock, const std::string& remoteGroupID, std::int64_t icmpCode,
    std::int64_t icmpType, std::int64_t portMin, std::int64_t portMax) const {
  // Only the remote count is checked on update. No protocol is validated, so any protocol text
  // goes to the API.
  auto [remote, tooMany] = remoteOf(remoteAddress, remoteCIDRBlock, remoteGroupID);
  if (tooMany) return {{}, tooMany};
  api::PatchSecurityGroupsSecurityGroupIDRulesIDParams p;
  p.SecurityGroupID = groupID;
  p.ID = ruleID;
  auto& b = p.Body.emplace();
  b.Remote = remote;
  // Direction and IP version are assigned as given, while the protocol is set only when non-empty.
  b.Direction = direction;
  b.IPVersion = ipVersion;
  if (!protocol.empty()) b.Protocol = protocol;
  // The parameters arrive with icmpCode before icmpType but are passed here as type then code, so
  // each lands in its own member. For example, icmpCode 0 with the other three -1 sends only a
  // code of 0.
  changedRuleNumbers(icmpType, icmpCode, portMin, portMax).applyTo(b);
  return payload(session->Vorta->Network.PatchSecurityGroupsSecurityGroupIDRulesID(p, session->Auth()));
}

}  // namespace strato::clients::network
