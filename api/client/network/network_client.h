#pragma once
// The network area client: one method per operation of the network area.

#include "api/client/network/tags.h"
#include "api/client/runtime.h"

namespace strato::api::client::network {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  // Tags: list, test, attach and detach one tag of each network resource
  STRATO_TAG_METHODS(FloatingIpsID)
  STRATO_TAG_METHODS(NetworkAclsID)
  STRATO_TAG_METHODS(PublicGatewaysID)
  STRATO_TAG_METHODS(SecurityGroupsID)
  STRATO_TAG_METHODS_OF(SubnetsServerID, SubnetsID)
  STRATO_TAG_METHODS(VpcsID)
};

}  // namespace strato::api::client::network
