// Feeds arbitrary bytes to the readers of access-token claims, as a whole
// token and as the payload of a token. A payload comes back from its token
// byte for byte; the claims of a token do not change with a scheme word in
// front of it; the time claims give a validity answer for any moment.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/base64.h"
#include "fuzz/check.h"
#include "sdk/configuration/token_claims.h"

namespace cfg = strato::sdk::configuration;
using strato::fuzz::expect;

namespace {

void readToken(const std::string& token) {
  cfg::IAMTokenInfo iam = cfg::NewIAMTokenInfo(token);
  expect(cfg::NewIAMTokenInfo("Bearer " + token) == iam, "a scheme word changed the claims", token);
  (void)cfg::NewUAATokenInfo(token);
  auto [claims, err] = cfg::ReadJWTTimeClaims(token);
  for (std::int64_t now : {std::numeric_limits<std::int64_t>::min(), std::int64_t{0}, std::int64_t{1700000000},
                           std::numeric_limits<std::int64_t>::max()}) {
    (void)claims.Valid(now);
  }
}

// The payload as base64url without padding, as tokens carry it.
std::string segment(std::string_view bytes) {
  std::string text = strato::base64Encode(bytes, strato::Base64::Url);
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  readToken(std::string(bytes));

  const std::string token = segment(R"({"alg":"HS256","typ":"JWT"})") + "." + segment(bytes) + ".c2lnbmF0dXJl";
  auto [payload, err] = cfg::decodeAccessToken(token);
  expect(err == nullptr && payload && *payload == bytes, "a payload did not come back from its token", token);
  readToken(token);
  return 0;
}
