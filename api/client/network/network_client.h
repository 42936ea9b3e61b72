#pragma once
// The network area client: one method per operation of the network area.

#include "api/client/runtime.h"

namespace strato::api::client::network {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;
};

}  // namespace strato::api::client::network
