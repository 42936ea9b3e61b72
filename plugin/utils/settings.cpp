#include "plugin/utils/settings.h"

#include <cstdlib>
#include <thread>

#include "plugin/cli/cli.h"
#include "sdk/configuration/env.h"
#include "sdk/plugin/plugin_context.h"

namespace strato::plugin::utils {

void Logf(std::string_view format, const sdk::trace::Values& values) {
  sdk::trace::TracePrinter()->Printf(std::string(format) + "\n", values);
}

std::pair<sdk::configuration::TimeClaims, Error> parseJWTToken(std::string_view storedToken) {
  return sdk::configuration::ReadStoredTokenTimeClaims(storedToken);
}

std::pair<std::string, Error> getTokens(const TokenAccess& access) {
  auto [claims, err] = parseJWTToken(access.storedToken());
  if (err) return {"", makeError(std::string(kLoginFirst))};
  if (!claims.Valid(access.now())) {
    Logf("The IAM token is expired, attempting to refresh");
    if (Error failed = access.refresh()) {
      Logf("Failed to refresh IAM token");
      // Another command renewed all along: the login itself may be sound.
      if (errorAs<sdk::plugin::RenewalWaitError>(failed)) return {"", failed};
      return {"", makeError(std::string(kLoginExpired))};
    }
    Logf("");
    Logf("Updated IAM token successfully, new token is: %s", {"[PRIVATE DATA HIDDEN]"});
    Logf("Sleeping for a moment to allow token issue time to become valid");
    access.pause();
  }
  std::string stored = access.storedToken();
  // The second piece when split at every blank; the whole text without one.
  auto first = stored.find(' ');
  if (first == std::string::npos) return {stored, nullptr};
  auto second = stored.find(' ', first + 1);
  return {stored.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1), nullptr};
}

std::pair<std::string, Error> GetTokens(sdk::plugin::PluginContext& context) {
  TokenAccess access;
  access.storedToken = [&context] { return context.IAMToken(); };
  access.refresh = [&context] { return context.RefreshIAMToken().second; };
  return getTokens(access);
}

std::string GetEndpoint() {
  const char* url = std::getenv("SX_URL");
  return url && *url ? std::string(url) : std::string(kDefaultEndpoint);
}

bool GetDebug(sdk::plugin::PluginContext& context) {
  const char* debug = std::getenv("SX_DEBUG");
  if (debug && cli::parseBool(debug).value_or(false)) return true;
  if (cli::parseBool(sdk::configuration::TraceEnv.Get()).value_or(false)) return true;
  return cli::parseBool(context.Trace()).value_or(false);
}

}  // namespace strato::plugin::utils
