#include "plugin/utils/settings.h"

#include <cstdlib>
#include <thread>

#include <utf8proc.h>

#include "base/text.h"
#include "plugin/cli/cli.h"
#include "sdk/http/url.h"
#include "sdk/configuration/env.h"
#include "sdk/configuration/nx_config.h"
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
    if (Error failed = access.refresh(); errorAs<sdk::configuration::LoginChangedError>(failed)) {
      // The host logged out or in meanwhile: the command goes on with the
      // login stored now, as if it had found that one, or ends without one.
      Logf("The login changed while the IAM token was renewed");
      auto [now, unreadable] = parseJWTToken(access.storedToken());
      if (unreadable) return {"", makeError(std::string(kLoginFirst))};
      if (!now.Valid(access.now())) return {"", makeError(std::string(kLoginExpired))};
    } else if (failed) {
      Logf("Failed to refresh IAM token");
      // Another command renewed all along: the login itself may be sound.
      if (errorAs<sdk::plugin::RenewalWaitError>(failed)) return {"", failed};
      return {"", makeError(std::string(kLoginExpired))};
    } else {
      Logf("");
      Logf("Updated IAM token successfully, new token is: %s", {"[PRIVATE DATA HIDDEN]"});
      Logf("Sleeping for a moment to allow token issue time to become valid");
      access.pause();
    }
  }
  return {sdk::configuration::BareToken(access.storedToken()), nullptr};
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

namespace {

// What in an API host would change a request's target, or nullptr: a
// character that ends the authority or the path ("?", "#"), or one that no
// URL holds as it stands (ASCII controls and the blank, and beyond ASCII
// anything that is not UTF-8 or is white space, a control or a format
// character). Letters of other scripts stay: a host name may be written in
// them.
const char* unusableInHost(std::string_view host) {
  for (std::size_t i = 0; i < host.size();) {
    auto c = static_cast<unsigned char>(host[i]);
    if (c < 0x80) {
      if (c == '?') return "a query";
      if (c == '#') return "a fragment";
      if (c <= 0x20 || c == 0x7F) return c == ' ' ? "white space" : "a control character";
      ++i;
      continue;
    }
    std::size_t n = utf8SequenceLength(host, i);
    if (n == 0) return "a byte that is not UTF-8";
    utf8proc_int32_t cp = 0;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(host.data() + i), static_cast<utf8proc_ssize_t>(n),
                     &cp);
    switch (utf8proc_category(cp)) {
      case UTF8PROC_CATEGORY_ZS:
      case UTF8PROC_CATEGORY_ZL:
      case UTF8PROC_CATEGORY_ZP:
        return "white space";
      case UTF8PROC_CATEGORY_CC:
      case UTF8PROC_CATEGORY_CF:
      case UTF8PROC_CATEGORY_CS:
      case UTF8PROC_CATEGORY_CO:
      case UTF8PROC_CATEGORY_CN:
        return "a control character";
      default:
        break;
    }
    i += n;
  }
  return nullptr;
}

}  // namespace

std::pair<std::string, Error> UsableEndpoint() {
  std::string host = GetEndpoint();
  const char* what = unusableInHost(host);
  if (what == nullptr) return {std::move(host), nullptr};
  return {std::string(), makeError("The API host in SX_URL cannot be used: \"" +
                                   escapeControls(sdk::http::redactedUrl("https://" + host).substr(8)) + "\" holds " +
                                   what + "; give a host name, with a port if it needs one")};
}

bool GetDebug(sdk::plugin::PluginContext& context) {
  const char* debug = std::getenv("SX_DEBUG");
  if (debug && cli::parseBool(debug).value_or(false)) return true;
  if (cli::parseBool(sdk::configuration::TraceEnv.Get()).value_or(false)) return true;
  return cli::parseBool(context.Trace()).value_or(false);
}

}  // namespace strato::plugin::utils
