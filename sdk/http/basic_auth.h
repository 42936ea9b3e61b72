#pragma once
// HTTP Basic credentials.

#include <string>
#include <string_view>

namespace strato::sdk::http {

// Standard base64 (RFC 4648 section 4) with "=" padding.
std::string base64Encode(std::string_view bytes);

// "Basic " followed by the base64 of user, ":" and password: the value of an
// Authorization header.
std::string BasicAuth(std::string_view user, std::string_view password);

}  // namespace strato::sdk::http
