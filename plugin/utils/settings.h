#pragma once
// What a command needs before it talks to the API: the bare access token
// (renewed once when its time claims no longer hold), the API host and the
// debug switch of the API transport; and the trace line helper.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "base/error.h"
#include "sdk/configuration/token_claims.h"
#include "sdk/trace/printer.h"

namespace strato::sdk::plugin {
class PluginContext;
}

namespace strato::plugin::utils {

// The API host used when SX_URL is not set.
inline constexpr std::string_view kDefaultEndpoint = "us-south.iaas.nimbrel.cloud";

inline constexpr std::string_view kLoginFirst = "Please login first using 'nx login'";
inline constexpr std::string_view kLoginExpired =
    "Login token is expired. Please update tokens using 'nx login' and try again";

// One formatted line to the trace.
void Logf(std::string_view format, const sdk::trace::Values& values = {});

// The time claims of a stored token ("Bearer <jwt>", "bearer <jwt>" or a
// bare token), read without checking the signature.
std::pair<sdk::configuration::TimeClaims, Error> parseJWTToken(std::string_view storedToken);

// How GetTokens reaches the stored login; the plug-in context in the program.
struct TokenAccess {
  std::function<std::string()> storedToken;
  // Renews the token and stores it; the error when renewal failed.
  std::function<Error()> refresh;
  std::function<std::int64_t()> now = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  std::function<void()> pause = [] { std::this_thread::sleep_for(std::chrono::seconds(1)); };
};

// The bare access token: the second blank-separated piece of the stored
// token (the whole text when it has no blank), after one renewal when the
// time claims fail. When the renewal finds that the host logged out or in
// meanwhile (LoginChangedError), the login stored now is checked as the
// first one was and used when its time claims hold, without a renewal of
// its own. Errors: kLoginFirst, kLoginExpired, or the renewal's
// RenewalWaitError when another command held the renewal's lock all along
// (no exit status).
std::pair<std::string, Error> getTokens(const TokenAccess& access);
std::pair<std::string, Error> GetTokens(sdk::plugin::PluginContext& context);

// SX_URL, else the default host.
std::string GetEndpoint();

// The API host as requests are sent to it, from an SX_URL value, or the
// error that says why it cannot be used. The value is a host name, with a
// port if it needs one, optionally behind user information and before a path
// prefix, and may begin with "https://" (any letter case), which is dropped:
// requests go over HTTPS in any case. Refused: another scheme; no host name;
// a host name outside ASCII (the error names its "xn--" form when it has
// one); a port that is not a number from 1 to 65535; and anything that would
// change what a request asks for, or where, as the API host is placed in
// front of each request's path: a query ("?"), a fragment ("#"), white space
// or a control character. A path prefix loses its final "/"s, since the base
// path that follows brings its own.
std::pair<std::string, Error> usableEndpoint(std::string_view value);
// usableEndpoint of GetEndpoint().
std::pair<std::string, Error> UsableEndpoint();

// On when SX_DEBUG reads as true, else the host's trace variables, else the
// context's trace setting.
bool GetDebug(sdk::plugin::PluginContext& context);

}  // namespace strato::plugin::utils
