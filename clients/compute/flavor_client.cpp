/*
 * Sends the flavor calls through the session's compute operations with the session's credentials
 * and turns each answer into its payload or a converted error.
 */
#include "clients/compute/flavor_client.h"

#include "api/client/vorta.h"
#include "clients/call.h"
#include "session/session.h"

namespace strato::clients::compute {

namespace ops = ::strato::api::client::compute;
namespace models = ::strato::api::models;

std::pair<models::GetFlavorsOKBodyFlavors, Error> FlavorClient::List() const {
  ops::GetFlavorsParams p;
  // Only the page body's Flavors list is returned; the rest of the page is dropped.
  return items(session->Vorta->Compute.GetFlavors(p, session->Auth()), &models::GetFlavorsOKBody::Flavors);
}

std::pair<models::Flavor, Error> FlavorClient::Get(const std::string& id) const {
  ops::GetFlavorsIDParams p;
  p.ID = id;
  return payload(session->Vorta->Compute.GetFlavorsID(p, session->Auth()));
}

}  // namespace strato::clients::compute
