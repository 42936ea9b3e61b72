/*
 * Builds the value of an HTTP Basic Authorization header by base64-encoding the user, a colon and
 * the password.
 */
#include "sdk/http/basic_auth.h"

#include "base/base64.h"

namespace strato::sdk::http {

std::string base64Encode(std::string_view bytes) { return strato::base64Encode(bytes); }

std::string BasicAuth(std::string_view user, std::string_view password) {
  std::string credential(user);
  credential += ':';
  credential += password;
  return "Basic " + base64Encode(credential);
}

}  // namespace strato::sdk::http
