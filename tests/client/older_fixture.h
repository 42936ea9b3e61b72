#pragma once
// A plug-in context over real configuration files in a temporary directory,
// with a loopback HTTPS server playing both the API and the identity service,
// for the tests of the older REST client and the geography client.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/format.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_context.h"
#include "tests/support/command_cases.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_home.h"

namespace strato::test {

class OlderClientFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpsServer::trustTestCa();
    api.on("POST", "/identity/token",
           Reply{200, R"({"access_token":")" + renewedToken +
                          R"(","refresh_token":"refresh-2","token_type":"Bearer"})"});
    writeHost();
    dir.write("plugins/stratoline/config.json", R"({"RegionsServicePassword":"s3cret","RegionsServiceUser":"svc"})");
  }

  // The host's configuration file with the given stored token and settings.
  void writeHost(const std::string& token = "Bearer access-1", long timeoutSeconds = 0, bool sslDisabled = false) {
    dir.write("config.json", format(R"({"IAMEndpoint":"%s","IAMToken":"%s","IAMRefreshToken":"refresh-1",)"
                                    R"("HTTPTimeout":%d,"SSLDisabled":%t})",
                                    {api.url(), token, timeoutSeconds, sslDisabled}));
  }

  std::shared_ptr<sdk::plugin::PluginContext> context() {
    auto repo =
        sdk::configuration::NewCoreConfigFromPath(dir.file(".cf/config.json"), dir.file("config.json"),
                                                  [this](const Error& e) { configErrors.push_back(errorText(e)); });
    return sdk::plugin::createPluginContext(dir.file("plugins/stratoline"), repo);
  }

  // The base address of the API as the region commands give it.
  std::string base() const { return api.url("/v1"); }

  ScopedEnv noIamEndpoint{"IAM_ENDPOINT", std::nullopt};
  ScopedEnv noProxy{"HTTPS_PROXY", std::nullopt};
  ScopedEnv noProxyLower{"https_proxy", std::nullopt};
  ScopedEnv noTimeout{"VOREZIZEDEVA_HTTP_TIMEOUT", std::nullopt};
  ScopedEnv noTimeout2{"NIMBREL_HTTP_TIMEOUT", std::nullopt};
  ScopedEnv noCliName{"NIMBREL_CLI", std::nullopt};
  ScopedEnv noCliName2{"VOREZIZEDEVA_CLI", std::nullopt};
  HttpsServer api;
  TempDir dir;
  // The access token the identity service renews to.
  const std::string renewedToken = webToken(R"({"sub":"access-2"})");
  std::vector<std::string> configErrors;
};

}  // namespace strato::test
