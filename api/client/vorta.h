#pragma once
// The root API client: the compute, geography, network and storage area
// clients over one runtime, and the making of that runtime from a host, a
// base path and a list of schemes.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/client/compute/compute_client.h"
#include "api/client/geography/geography_client.h"
#include "api/client/network/network_client.h"
#include "api/client/runtime.h"
#include "api/client/storage/storage_client.h"

namespace strato::api::client {

// Where a runtime made by NewHTTPClient sends unless told otherwise. The API
// session makes its own runtime (the API host, "/v1", HTTPS); these defaults
// only serve a root client made without a configuration.
inline constexpr std::string_view DefaultHost = "localhost";
inline constexpr std::string_view DefaultBasePath = "/v1";
inline const std::vector<std::string>& DefaultSchemes() {
  static const std::vector<std::string> schemes{"http"};
  return schemes;
}

// The description of a runtime to make.
struct TransportConfig {
  std::string Host;      // "name" or "name:port", without a scheme
  std::string BasePath;  // placed before every operation's path
  std::vector<std::string> Schemes;

  // Each replaces its field and returns the same configuration, for chaining.
  TransportConfig& WithHost(std::string host) {
    Host = std::move(host);
    return *this;
  }
  TransportConfig& WithBasePath(std::string basePath) {
    BasePath = std::move(basePath);
    return *this;
  }
  TransportConfig& WithSchemes(std::vector<std::string> schemes) {
    Schemes = std::move(schemes);
    return *this;
  }
};

// A fresh configuration holding the defaults. Its scheme list is a copy:
// changing it leaves the defaults alone.
inline TransportConfig DefaultTransportConfig() {
  return TransportConfig{std::string(DefaultHost), std::string(DefaultBasePath), DefaultSchemes()};
}

class Vorta {
 public:
  // Composes the four area clients over a runtime the caller made.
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

// Makes the runtime a configuration describes (the defaults when none is
// given), then the root client over it. Sends nothing; the configuration is
// used as it stands.
inline std::shared_ptr<Vorta> NewHTTPClientWithConfig(std::optional<TransportConfig> config = std::nullopt) {
  if (!config) config = DefaultTransportConfig();
  return Vorta::New(std::make_shared<Runtime>(std::move(config->Host), std::move(config->BasePath),
                                              std::move(config->Schemes)));
}

// The root client over a runtime for the defaults.
inline std::shared_ptr<Vorta> NewHTTPClient() { return NewHTTPClientWithConfig(); }

}  // namespace strato::api::client
