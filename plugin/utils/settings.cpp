#include "plugin/utils/settings.h"

#include <cstdlib>
#include <thread>

#include <utf8proc.h>

#include "base/text.h"
#include "plugin/cli/cli.h"
#include "plugin/utils/host_name.h"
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
// character). Letters of other scripts pass: a path or user information
// may hold them (a host name may not, see usableEndpoint).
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

// The length of a scheme and its "://" at the start of a value ("https://"
// gives 8), else 0.
std::size_t schemePrefixLength(std::string_view value) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (value.empty() || !letter(value[0])) return 0;
  std::size_t i = 1;
  while (i < value.size() && (letter(value[i]) || (value[i] >= '0' && value[i] <= '9') || value[i] == '+' ||
                              value[i] == '-' || value[i] == '.')) {
    ++i;
  }
  return value.substr(i).starts_with("://") ? i + 3 : 0;
}

bool isHttps(std::string_view prefix) { return prefix.size() == 8 && startsWithIgnoringCase(prefix, "https://"); }

// A port as a URL gives it: ":" and a number from 1 to 65535.
bool isPort(std::string_view text) {
  if (text.size() < 2 || text.size() > 6 || text[0] != ':') return false;
  unsigned number = 0;
  for (char c : text.substr(1)) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  return number >= 1 && number <= 65535;
}

// The value as a failure shows it: its schemes as given, a password "***",
// what would steer the terminal escaped.
std::string shownValue(std::string_view value) {
  std::string schemes;
  while (std::size_t n = schemePrefixLength(value)) {
    schemes += value.substr(0, n);
    value.remove_prefix(n);
  }
  return escapeControls(schemes + sdk::http::redactedUrl("https://" + std::string(value)).substr(8));
}

}  // namespace

std::pair<std::string, Error> usableEndpoint(std::string_view value) {
  auto refuse = [value](const std::string& what, std::string_view advice = "give a host name, with a port if it needs one") {
    return std::pair<std::string, Error>{
        std::string(), makeError("The API host in SX_URL cannot be used: \"" + shownValue(value) + "\" holds " + what +
                                 "; " + std::string(advice))};
  };
  if (const char* what = unusableInHost(value)) return refuse(what);

  std::string_view host = value;
  if (std::size_t n = schemePrefixLength(host)) {
    if (!isHttps(host.substr(0, n))) return refuse("a scheme other than https://");
    host.remove_prefix(n);
    if (schemePrefixLength(host) != 0) return refuse("a second scheme");
  }
  // The authority runs to the path; the host name follows its user
  // information and comes before its port.
  const std::size_t path = host.find('/');
  std::string_view authority = host.substr(0, path);
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::size_t nameEnd = authority.starts_with('[') ? authority.find(']') : authority.find(':');
  if (authority.starts_with('[') && nameEnd != std::string_view::npos) ++nameEnd;
  std::string_view name = authority.substr(0, nameEnd);
  std::string_view port = nameEnd < authority.size() ? authority.substr(nameEnd) : std::string_view();
  if (name.empty()) return refuse("no host name");
  if (asciiPrefixLength(name) != name.size()) {
    auto ascii = asciiHostName(name);
    return refuse("characters outside ASCII in its host name",
                  ascii ? "use its ASCII form " + *ascii : "give the host name in its ASCII (xn--) form");
  }
  if (!port.empty() && !isPort(port)) return refuse("a port that is not a number from 1 to 65535");
  // A path prefix: the base path that follows brings its own "/".
  if (path != std::string_view::npos) {
    while (host.ends_with('/')) host.remove_suffix(1);
  }
  return {std::string(host), nullptr};
}

std::pair<std::string, Error> UsableEndpoint() { return usableEndpoint(GetEndpoint()); }

bool GetDebug(sdk::plugin::PluginContext& context) {
  const char* debug = std::getenv("SX_DEBUG");
  if (debug && cli::parseBool(debug).value_or(false)) return true;
  if (cli::parseBool(sdk::configuration::TraceEnv.Get()).value_or(false)) return true;
  return cli::parseBool(context.Trace()).value_or(false);
}

}  // namespace strato::plugin::utils
