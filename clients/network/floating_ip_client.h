#pragma once
// The floating IP service client: one request per call through the
// command's session, failures converted for the commands' report.

#include <memory>
#include <string>
#include <utility>

#include "api/models/floating_ip.h"
#include "api/models/network_list_envelopes.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::network {

namespace models = ::strato::api::models;

struct FloatingIPClient {
  std::shared_ptr<session::Session> session;

  std::pair<models::GetFloatingIpsOKBodyFloatingIps, Error> List() const;
  // The first page (50) of floating IPs; each filter only when not empty.
  std::pair<models::GetFloatingIpsOKBodyFloatingIps, Error> ListWithFilter(const std::string& tag,
                                                                           const std::string& zoneName,
                                                                           const std::string& resourceGroupID) const;
  std::pair<models::FloatingIP, Error> Get(const std::string& id) const;
  // Zone, target interface and resource group are each sent only when not
  // empty; whether exactly one of zone and target is given is the caller's
  // check.
  std::pair<models::FloatingIP, Error> Create(const std::string& name, const std::string& zoneName,
                                              const std::string& resourceGroupID,
                                              const std::string& targetInterfaceID) const;
  Error Delete(const std::string& id) const;
  // Name and target each only when not empty; both empty send an empty object.
  std::pair<models::FloatingIP, Error> Update(const std::string& id, const std::string& name,
                                              const std::string& targetInterfaceID) const;
};

}  // namespace strato::clients::network
