#include "sdk/http/basic_auth.h"

#include <openssl/evp.h>

#include <vector>

namespace strato::sdk::http {

std::string base64Encode(std::string_view bytes) {
  std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
  int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n));
}

std::string BasicAuth(std::string_view user, std::string_view password) {
  std::string credential(user);
  credential += ':';
  credential += password;
  return "Basic " + base64Encode(credential);
}

}  // namespace strato::sdk::http
