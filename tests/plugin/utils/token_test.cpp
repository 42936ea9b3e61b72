// The token check against the plug-in context over real configuration files,
// with a loopback identity service renewing tokens.
#include <gtest/gtest.h>

#include <chrono>

#include "base/json.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_context.h"
#include "plugin/utils/settings.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_home.h"

namespace strato::plugin::utils {
namespace {

using test::HttpsServer;
using test::Reply;
using test::ScopedEnv;
using test::TempDir;

// Encodes bytes in the URL-safe base64 alphabet without padding, shifting each byte into an
// accumulator and emitting six bits whenever at least six are held; 1 byte gives 2 characters, 2
// bytes give 3 and 3 bytes give 4. The accumulator wraps as unsigned arithmetic, which does no
// harm because at most its 13 low bits are ever read.
std::string b64(std::string_view in) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned v = 0;
  int bits = 0;
  for (unsigned char c : in) {
    v = (v << 8) | c;
    bits += 8;
    while (bits >= 6) out += abc[(v >> (bits -= 6)) & 63];
  }
  if (bits > 0) out += abc[(v << (6 - bits)) & 63];
  return out;
}

// Builds a three-part web token whose middle part carries only an exp claim in epoch seconds; the
// first and last parts are the same for every token made here.
std::string jwt(std::int64_t exp) {
  return b64(R"({"alg":"RS256"})") + "." + b64(R"({"exp":)" + std::to_string(exp) + "}") + ".c2ln";
}

// No clock is injected in these tests, so exp values are set relative to the real time the check
// reads.
std::int64_t now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class TokenCheck : public ::testing::Test {
 protected:
  void SetUp() override { HttpsServer::trustTestCa(); }

  std::shared_ptr<sdk::plugin::PluginContext> context(const std::string& storedToken) {
    dir_.write("config.json", json::write(json::Value::object({
                                  {"IAMToken", json::Value::string(storedToken)},
                                  {"IAMRefreshToken", json::Value::string("old-refresh")},
                              })));
    // The path under .cf is never written, so settings come from the config.json just written;
    // load errors are dropped by the empty callback. Each call rewrites config.json, so every case
    // starts from its own stored token.
    auto repo = sdk::configuration::NewCoreConfigFromPath(dir_.file(".cf/config.json"), dir_.file("config.json"),
                                                           [](const Error&) {});
    return sdk::plugin::createPluginContext(dir_.file("plugins/stratoline"), repo);
  }

  HttpsServer server_;
  // Members initialize in declaration order, so server_ must stay above this line for its URL to
  // exist; the variable sends the context's renewal to the loopback server.
  ScopedEnv iam_{"IAM_ENDPOINT", server_.url()};
  // Both spellings of the proxy variable are cleared so the renewal is not routed through a proxy.
  ScopedEnv proxy_{"HTTPS_PROXY", std::nullopt};
  ScopedEnv proxyLower_{"https_proxy", std::nullopt};
  TempDir dir_;
};

TEST_F(TokenCheck, Cases) {
  const std::string valid = jwt(now() + 3600);
  const std::string expired = jwt(now() - 60);
  const std::string renewed = jwt(now() + 7200);
  const std::string renewedBody =
      R"({"access_token":")" + renewed + R"(","refresh_token":"new-refresh","token_type":"Bearer"})";
  struct Case {
    std::string name;
    std::string stored;
    Reply identity;
    std::string token;
    std::string error;
    std::size_t renewals;
  };
  // Stored texts that are empty or hold no web token end with the login-first text and no request;
  // an expired token makes exactly one renewal request, and a refusal and a 500 both end with the
  // login-expired text.
  const Case cases[] = {
      {"missing", "", Reply{200, renewedBody}, "", std::string(kLoginFirst), 0},
      {"not a web token", "Bearer not-a-token", Reply{200, renewedBody}, "", std::string(kLoginFirst), 0},
      {"Bearer prefix", "Bearer " + valid, Reply{200, renewedBody}, valid, "", 0},
      {"bearer prefix", "bearer " + valid, Reply{200, renewedBody}, valid, "", 0},
      {"expired and renewed", "Bearer " + expired, Reply{200, renewedBody}, renewed, "", 1},
      {"expired, renewal refused", "Bearer " + expired,
       Reply{400, R"({"errorCode":"NXNIM0407E","errorMessage":"Refresh token expired"})"}, "",
       std::string(kLoginExpired), 1},
      {"expired, service failing", "Bearer " + expired, Reply{500, "{}"}, "", std::string(kLoginExpired), 1},
  };
  for (const auto& c : cases) {
    // Requests are counted per case, so the log from earlier cases is cleared.
    server_.clearRequests();
    server_.on("POST", "/identity/token", c.identity);
    auto ctx = context(c.stored);
    int pauses = 0;
    TokenAccess access;
    access.storedToken = [&] { return ctx->IAMToken(); };
    // Only the error half of the context's result is passed on; getTokens reads the renewed token
    // back through storedToken.
    access.refresh = [&] { return ctx->RefreshIAMToken().second; };
    access.pause = [&] { ++pauses; };
    auto [token, err] = getTokens(access);
    EXPECT_EQ(token, c.token) << c.name;
    EXPECT_EQ(errorText(err), c.error) << c.name;
    EXPECT_EQ(server_.requests().size(), c.renewals) << c.name;
    // A pause follows only a renewal that produced a token: "expired and renewed" expects 1, and
    // the refused and failing renewals expect 0.
    EXPECT_EQ(pauses, c.token.empty() ? 0 : static_cast<int>(c.renewals)) << c.name;
    if (c.renewals && c.error.empty()) {
      // The renewed token is written back to config.json with its type word.
      EXPECT_NE(dir_.read("config.json").find("Bearer " + renewed), std::string::npos) << c.name;
    }
  }
}

TEST_F(TokenCheck, RenewalThroughTheContextPausesOneSecond) {
  const std::string renewed = jwt(now() + 7200);
  server_.on("POST", "/identity/token",
             Reply{200, R"({"access_token":")" + renewed + R"(","refresh_token":"r2","token_type":"Bearer"})"});
  auto ctx = context("Bearer " + jwt(now() - 10));
  auto start = std::chrono::steady_clock::now();
  // GetTokens uses the real pause here, so an expired token costs at least one second of wall
  // time.
  auto [token, err] = GetTokens(*ctx);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(err, nullptr);
  EXPECT_EQ(token, renewed);
  EXPECT_EQ(ctx->IAMToken(), "Bearer " + renewed);
}

}  // namespace
}  // namespace strato::plugin::utils
