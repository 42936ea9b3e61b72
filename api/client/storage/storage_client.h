#pragma once
// The storage area client: one method per operation of the storage area.

#include "api/client/runtime.h"

namespace strato::api::client::storage {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;
};

}  // namespace strato::api::client::storage
