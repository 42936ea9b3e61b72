/*
 * Wraps the public gateway endpoints with one authorized request per method through the session's
 * API client, turning each response into a result and error pair via items, payload or done.
 * Unlike the floating IP client, it builds references directly with emplace instead of the referBy
 * helpers. Its tag filter is an optional string rather than an empty-means-absent string.
 */
#include "clients/network/public_gateway_client.h"

#include "api/client/network/public_gateways.h"
#include "api/client/vorta.h"
#include "clients/call.h"
#include "session/session.h"

namespace strato::clients::network {

namespace api = ::strato::api::client::network;

std::pair<models::GetPublicGatewaysOKBodyPublicGateways, Error> PublicGatewayClient::List() const {
  // nullopt leaves the tag filter unset.
  return ListWithFilter(std::nullopt);
}

std::pair<models::GetPublicGatewaysOKBodyPublicGateways, Error> PublicGatewayClient::ListWithFilter(
    const std::optional<std::string>& tag) const {
  api::GetPublicGatewaysParams p;
  p.Tag = tag;  // an empty tag is dropped when the request is written
  return items(session->Vorta->Network.GetPublicGateways(p, session->Auth()),
               &models::GetPublicGatewaysOKBody::PublicGateways);
}

std::pair<models::PublicGateway, Error> PublicGatewayClient::Get(const std::string& id) const {
  api::GetPublicGatewaysIDParams p;
  p.ID = id;
  return payload(session->Vorta->Network.GetPublicGatewaysID(p, session->Auth()));
}

std::pair<models::PublicGateway, Error> PublicGatewayClient::Create(const std::string& name,
                                                                    const std::string& zoneName,
                                                                    const std::string& vpcID,
                                                                    const std::string& floatingIPAddress) const {
  models::PostPublicGatewaysParamsBody body;
  body.Name = name;
  // Zone and VPC are emplaced whatever their values, so an empty zoneName or vpcID still produces
  // those objects, each holding an empty member.
  body.Zone.emplace();
  body.Zone->Name = zoneName;
  body.Vpc.emplace();
  body.Vpc->ID = vpcID;
  if (!floatingIPAddress.empty()) {
    body.FloatingIP.emplace();
    body.FloatingIP->Address = floatingIPAddress;
  }
  api::PostPublicGatewaysParams p;
  p.Body = std::move(body);
  return payload(session->Vorta->Network.PostPublicGateways(p, session->Auth()));
}

Error PublicGatewayClient::Delete(const std::string& id) const {
  api::DeletePublicGatewaysIDParams p;
  p.ID = id;
  return done(session->Vorta->Network.DeletePublicGatewaysID(p, session->Auth()));
}

std::pair<models::PublicGateway, Error> PublicGatewayClient::Update(const std::string& id,
                                                                    const std::string& name) const {
  api::PatchPublicGatewaysIDParams p;
  p.ID = id;
  // Body must be emplaced before Name can be written through it.
  p.Body.emplace();
  p.Body->Name = name;
  return payload(session->Vorta->Network.PatchPublicGatewaysID(p, session->Auth()));
}

}  // namespace strato::clients::network
