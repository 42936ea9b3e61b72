/*
 * Wraps the floating IP endpoints of the session's API client. Each method fills one generated
 * parameter struct and makes a single call authorized with session->Auth(). It passes the response
 * to items, payload or done from clients/call.h to get the result and error pair. Filters and
 * references are set only for non-empty strings, so callers use the empty string to mean not
 * given. The client holds no state beyond the shared session, which must be set before any call
 * because every method dereferences it.
 */
#include "clients/network/floating_ip_client.h"

#include "api/client/network/floating_ips.h"
#include "api/client/vorta.h"
#include "clients/call.h"
#include "clients/network/references.h"
#include "session/session.h"

namespace strato::clients::network {

namespace api = ::strato::api::client::network;

std::pair<models::GetFloatingIpsOKBodyFloatingIps, Error> FloatingIPClient::List() const {
  // Three empty strings leave every filter unset, so this is the unfiltered list.
  return ListWithFilter("", "", "");
}

std::pair<models::GetFloatingIpsOKBodyFloatingIps, Error> FloatingIPClient::ListWithFilter(
    const std::string& tag, const std::string& zoneName, const std::string& resourceGroupID) const {
  api::GetFloatingIpsParams p;
  if (!tag.empty()) p.Tag = tag;
  if (!zoneName.empty()) p.ZoneName = zoneName;
  if (!resourceGroupID.empty()) p.ResourceGroupID = resourceGroupID;
  return items(session->Vorta->Network.GetFloatingIps(p, session->Auth()),
               &models::GetFloatingIpsOKBody::FloatingIps);
}

std::pair<models::FloatingIP, Error> FloatingIPClient::Get(const std::string& id) const {
  api::GetFloatingIpsIDParams p;
  p.ID = id;
  return payload(session->Vorta->Network.GetFloatingIpsID(p, session->Auth()));
}

std::pair<models::FloatingIP, Error> FloatingIPClient::Create(const std::string& name, const std::string& zoneName,
                                                              const std::string& resourceGroupID,
                                                              const std::string& targetInterfaceID) const {
  models::PostFloatingIpsParamsBody body;
  body.Name = name;
  // Each helper returns early on an empty value, so, for example, an empty zoneName with a target
  // interface ID gives a body with a target but no zone.
  referByName(body.Zone, zoneName);
  referByID(body.Target, targetInterfaceID);
  referByID(body.ResourceGroup, resourceGroupID);
  api::PostFloatingIpsParams p;
  p.Body = std::move(body);
  return payload(session->Vorta->Network.PostFloatingIps(p, session->Auth()));
}

Error FloatingIPClient::Delete(const std::string& id) const {
  api::DeleteFloatingIpsIDParams p;
  p.ID = id;
  return done(session->Vorta->Network.DeleteFloatingIpsID(p, session->Auth()));
}

std::pair<models::FloatingIP, Error> FloatingIPClient::Update(const std::string& id, const std::string& name,
                                                              const std::string& targetInterfaceID) const {
  api::PatchFloatingIpsIDParams p;
  p.ID = id;
  p.Body.emplace();
  p.Body->Name = name;
  referByID(p.Body->Target, targetInterfaceID);
  return payload(session->Vorta->Network.PatchFloatingIpsID(p, session->Auth()));
}

}  // namespace strato::clients::network
