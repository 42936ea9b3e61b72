#pragma once
// The public gateway service client: one request per call through the
// command's session, failures converted for the commands' report.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/models/network_list_envelopes.h"
#include "api/models/public_gateway.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::network {

namespace models = ::strato::api::models;

struct PublicGatewayClient {
  std::shared_ptr<session::Session> session;

  std::pair<models::GetPublicGatewaysOKBodyPublicGateways, Error> List() const;
  // The first page (50) of gateways; the tag filter when given and not empty.
  std::pair<models::GetPublicGatewaysOKBodyPublicGateways, Error> ListWithFilter(
      const std::optional<std::string>& tag) const;
  std::pair<models::PublicGateway, Error> Get(const std::string& id) const;
  // Zone and VPC are always sent, the floating IP (by address) only when
  // given; never a resource group.
  std::pair<models::PublicGateway, Error> Create(const std::string& name, const std::string& zoneName,
                                                 const std::string& vpcID,
                                                 const std::string& floatingIPAddress) const;
  Error Delete(const std::string& id) const;
  // An empty name sends an empty object.
  std::pair<models::PublicGateway, Error> Update(const std::string& id, const std::string& name) const;
};

}  // namespace strato::clients::network
