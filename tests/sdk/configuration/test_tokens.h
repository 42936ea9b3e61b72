/*
 * Builds unsigned JSON web tokens for tests by base64url-encoding a header and a payload and
 * joining them with a fixed third part.
 */
#pragma once
// Unsigned JSON web tokens for tests.

#include <string>
#include <string_view>

namespace strato::sdk::configuration::testing {

// Each three bytes become four characters from the URL-safe alphabet. One leftover byte gives two
// characters and two leftover bytes give three, padded with '=' to four only when pad is set.
inline std::string base64url(std::string_view bytes, bool pad = false) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Each byte is cast to unsigned char so that values above 127 do not sign-extend into the
    // higher bits.
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += abc[(v >> 6) & 63];
    out += abc[v & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    if (rest == 2) out += abc[(v >> 6) & 63];
    if (pad) out += rest == 2 ? "=" : "==";
  }
  return out;
}

// header.payload.signature with the given payload JSON.
inline std::string makeToken(std::string_view payloadJSON, std::string_view headerJSON = R"({"alg":"none"})") {
  return base64url(headerJSON) + "." + base64url(payloadJSON) + ".c2ln";
}

}  // namespace strato::sdk::configuration::testing
