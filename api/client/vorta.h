#pragma once
// The root API client: the compute, geography, network and storage area
// clients over one runtime.

#include <memory>

#include "api/client/compute/compute_client.h"
#include "api/client/geography/geography_client.h"
#include "api/client/network/network_client.h"
#include "api/client/runtime.h"
#include "api/client/storage/storage_client.h"

namespace strato::api::client {

class Vorta {
 public:
  // Every area client submits through `transport`.
  static std::shared_ptr<Vorta> New(std::shared_ptr<const Runtime> transport) {
    auto v = std::make_shared<Vorta>();
    v->SetTransport(std::move(transport));
    return v;
  }

  // Replaces the runtime of the root client and of all four area clients.
  void SetTransport(std::shared_ptr<const Runtime> transport) {
    Transport = transport;
    Compute.SetTransport(transport);
    Geography.SetTransport(transport);
    Network.SetTransport(transport);
    Storage.SetTransport(transport);
  }

  compute::Client Compute;
  geography::Client Geography;
  network::Client Network;
  storage::Client Storage;
  std::shared_ptr<const Runtime> Transport;
};

}  // namespace strato::api::client
