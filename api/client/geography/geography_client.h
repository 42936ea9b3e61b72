#pragma once
// The geography area client: one method per operation of the geography area.

#include "api/client/runtime.h"

namespace strato::api::client::geography {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;
};

}  // namespace strato::api::client::geography
