#pragma once
// The subnet service client: one request per call through the command's
// session, failures converted for the commands' report. Attaching a public
// gateway or a network ACL is an Update.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/models/network_list_envelopes.h"
#include "api/models/subnet.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::network {

namespace models = ::strato::api::models;

// The refusal of a creation that names both a CIDR block and an address count.
inline constexpr std::string_view kCidrAndCountRefusal = "only one of ipv4CIDR or totalIpv4AddressCount can be set";

struct SubnetClient {
  std::shared_ptr<session::Session> session;

  std::pair<models::GetSubnetsOKBodySubnets, Error> List() const;
  // The first page (50) of subnets; each filter is sent only when not empty.
  std::pair<models::GetSubnetsOKBodySubnets, Error> ListWithFilter(const std::string& tag, const std::string& zoneName,
                                                                   const std::string& vpcID,
                                                                   const std::string& networkACLID,
                                                                   const std::string& resourceGroupID) const;
  std::pair<models::Subnet, Error> Get(const std::string& id) const;
  // Always IPv4, in the zone and VPC given (each sent even when empty); the
  // ACL, gateway, generation and resource group only when not empty; the CIDR
  // block when not empty, the address count when not 0, never both (refused
  // before any request).
  std::pair<models::Subnet, Error> Create(const std::string& name, const std::string& zoneName,
                                          const std::string& vpcID, const std::string& networkACLID,
                                          const std::string& publicGatewayID, const std::string& generation,
                                          const std::string& resourceGroupID, const std::string& ipv4CIDRBlock,
                                          std::int64_t totalIPv4AddressCount) const;
  Error Delete(const std::string& id) const;
  // Each of name, ACL and gateway is sent only when not empty.
  std::pair<models::Subnet, Error> Update(const std::string& id, const std::string& name,
                                          const std::string& networkACLID,
                                          const std::string& publicGatewayID) const;
};

}  // namespace strato::clients::network
