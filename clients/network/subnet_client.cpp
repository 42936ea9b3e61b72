/*
 * Builds each subnet request from plain arguments, sends it through the session's network
 * operations with the session's credentials, and hands the answer to the shared helpers: items for
 * lists, payload for one record, done for a delete. Optional filters and references are set only
 * from non-empty text, so an empty argument means absent. No state is kept between calls. The
 * session must be set before any method runs, since each one dereferences it.
 */
#include "clients/network/subnet_client.h"

#include "api/client/network/subnets.h"
#include "api/client/vorta.h"
#include "clients/call.h"
#include "clients/network/references.h"
#include "session/session.h"

namespace strato::clients::network {

namespace api = ::strato::api::client::network;

std::pair<models::GetSubnetsOKBodySubnets, Error> SubnetClient::List() const {
  // Five empty filters, so the request carries no filter at all.
  return ListWithFilter("", "", "", "", "");
}

std::pair<models::GetSubnetsOKBodySubnets, Error> SubnetClient::ListWithFilter(
    const std::string& tag, const std::string& zoneName, const std::string& vpcID, const std::string& networkACLID,
    const std::string& resourceGroupID) const {
  api::GetSubnetsParams p;
  // Each optional query member stays unset for empty text; with tag "web" and the rest empty, only
  // the tag goes out.
  if (!tag.empty()) p.Tag = tag;
  if (!zoneName.empty()) p.ZoneName = zoneName;
  if (!vpcID.empty()) p.VpcID = vpcID;
  if (!networkACLID.empty()) p.NetworkACLID = networkACLID;
  if (!resourceGroupID.empty()) p.ResourceGroupID = resourceGroupID;
  // The member pointer tells items which member of the answer body holds the list that is
  // returned.
  return items(session->Vorta->Network.GetSubnets(p, session->Auth()), &models::GetSubnetsOKBody::Subnets);
}

std::pair<models::Subnet, Error> SubnetClient::Get(const std::string& id) const {
  api::GetSubnetsIDParams p;
  p.ID = id;
  return payload(session->Vorta->Network.GetSubnetsID(p, session->Auth()));
}

std::pair<models::Subnet, Error> SubnetClient::Create(const std::string& name, const std::string& zoneName,
                                                      const std::string& vpcID, const std::string& networkACLID,
                                                      const std::string& publicGatewayID,
                                                      const std::string& generation,
                                                      const std::string& resourceGroupID,
                                                      const std::string& ipv4CIDRBlock,
                                                      std::int64_t totalIPv4AddressCount) const {
  if (!ipv4CIDRBlock.empty() && totalIPv4AddressCount != 0) return {{}, makeError(std::string(kCidrAndCountRefusal))};
  models::PostSubnetsParamsBody body;
  body.IPVersion = "ipv4";
  body.Name = name;
  // Zone and VPC records are created unconditionally, unlike the members filled by referByID.
  body.Zone.emplace();
  body.Zone->Name = zoneName;
  body.Vpc.emplace();
  body.Vpc->ID = vpcID;
  referByID(body.NetworkACL, networkACLID);
  referByID(body.PublicGateway, publicGatewayID);
  body.Generation = generation;
  referByID(body.ResourceGroup, resourceGroupID);
  body.IPV4CidrBlock = ipv4CIDRBlock;
  body.TotalIPV4AddressCount = totalIPv4AddressCount;
  api::PostSubnetsParams p;
  p.Body = std::move(body);
  return payload(session->Vorta->Network.PostSubnets(p, session->Auth()));
}

Error SubnetClient::Delete(const std::string& id) const {
  api::DeleteSubnetsIDParams p;
  p.ID = id;
  return done(session->Vorta->Network.DeleteSubnetsID(p, session->Auth()));
}

std::pair<models::Subnet, Error> SubnetClient::Update(const std::string& id, const std::string& name,
                                                      const std::string& networkACLID,
                                                      const std::string& publicGatewayID) const {
  api::PatchSubnetsIDParams p;
  p.ID = id;
  // The body is created even when name, ACL and gateway are all empty.
  p.Body.emplace();
  p.Body->Name = name;
  referByID(p.Body->NetworkACL, networkACLID);
  referByID(p.Body->PublicGateway, publicGatewayID);
  return payload(session->Vorta->Network.PatchSubnetsID(p, session->Auth()));
}

}  // namespace strato::clients::network
