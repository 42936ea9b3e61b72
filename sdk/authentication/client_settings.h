#pragma once
// The OAuth client credentials that this SDK presents to the identity token
// service and to the Ruroz Foundry UAA, and the time limit of a token
// request. The credentials identify the client program, not the user; they
// travel only inside the Basic Authorization header and the UAA client form
// fields, which the trace masks, and are never printed.

#include <chrono>
#include <string_view>

namespace strato::sdk::authentication {

struct ClientCredential {
  std::string_view id;
  std::string_view secret;
};

// Presented by every request to the identity token service.
inline constexpr ClientCredential kIdentityClient{"nx", "nx"};
// Presented to the UAA, and sent as "uaa_client_id"/"uaa_client_secret" when
// the identity service is asked for a UAA token. The secret is empty.
inline constexpr ClientCredential kUAAClient{"cf", ""};

// Every token request gives up after this long.
inline constexpr std::chrono::seconds kTokenRequestTimeout{30};

}  // namespace strato::sdk::authentication
