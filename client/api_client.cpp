/*
 * Sends API requests for a plugin. The path is joined to the base URL and cleaned, then the
 * request builder fills in the address and the request. The IAM token and basic-auth headers are
 * set, an optional Before hook runs, and the request goes out. A 401 answer triggers one token
 * refresh and a single resend. Transport failures become user-facing errors with hints. The HTTP
 * client is built from context settings, with fixed connect, keep-alive and handshake limits and a
 * timeout taken from the environment or from configuration.
 */
#include "client/api_client.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "sdk/authentication/token.h"
#include "sdk/configuration/env.h"
#include "sdk/http/basic_auth.h"
#include "sdk/http/trace_transport.h"
#include "sdk/http/url.h"

namespace strato::client {

namespace {

constexpr std::chrono::seconds kConnectTimeout{30};
constexpr std::chrono::seconds kKeepAlive{30};
constexpr std::chrono::seconds kTLSHandshakeTimeout{10};
// The longest exchange limit taken from a setting: far beyond any real
// exchange, and small enough that no clock arithmetic overflows.
constexpr std::int64_t kMaxTimeoutSeconds = std::numeric_limits<std::int32_t>::max();

bool hasScheme(std::string_view address) { return address.starts_with("http://") || address.starts_with("https://"); }

Error loginExpired(const sdk::plugin::PluginContext& context) {
  return makeError(format("\nYour login state has expired. Use '%s' to relogin and try again.\n", {context.CLIName()}));
}

// A decimal integer with an optional sign and nothing else.
std::optional<std::int64_t> parseInteger(std::string_view text) {
  // A leading '+' is dropped because from_chars accepts only '-'. So "+30" gives 30, a lone "+"
  // leaves empty text and returns nullopt, and "30s" fails because end stops before the 's'.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Without a config store the setting reads as "". Only the first error is kept in failure, so a
// caller reading several keys reports the earliest one.
std::string settingText(const sdk::plugin::PluginContext& context, const char* key, Error& failure) {
  auto store = context.PluginConfig();
  if (!store) return {};
  auto [value, err] = store->GetStringWithDefault(key, "");
  if (err && !failure) failure = err;
  return value;
}

}  // namespace

std::string InvalidSSLCert::message() const {
  std::string text = "Received invalid SSL certificate from " + URL;
  if (!Reason.empty()) text += " - " + Reason;
  return text;
}

std::string ServerError::message() const {
  return format("Sever error. Status code: %d, message: %s.", {StatusCode, Message});
}

// For example, "/a/./b//../c" keeps ["a","c"] and gives "/a/c". A ".." at the root is dropped, so
// "../x" gives "/x", and an empty or all-dot path gives "/".
std::string cleanPath(std::string_view path) {
  std::vector<std::string_view> kept;
  for (std::string_view element : splitAll(path, '/')) {
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(element);
  }
  std::string out;
  for (std::string_view element : kept) {
    out += '/';
    out += element;
  }
  return out.empty() ? "/" : out;
}

std::string APIClient::FullURL(std::string_view path) const {
  // A path that already has a scheme is used as given. Without a BaseURL callback the path is
  // returned uncleaned.
  if (hasScheme(path) || !BaseURL) return std::string(path);
  std::string address = BaseURL() + cleanPath(path);
  return hasScheme(address) ? address : "https://" + address;
}

http::Result APIClient::GET(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const {
  return send("GET", path, builder, reader);
}
http::Result APIClient::POST(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const {
  return send("POST", path, builder, reader);
}
http::Result APIClient::PUT(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const {
  return send("PUT", path, builder, reader);
}
http::Result APIClient::PATCH(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const {
  return send("PATCH", path, builder, reader);
}
http::Result APIClient::DELETE(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const {
  return send("DELETE", path, builder, reader);
}

http::Result APIClient::send(std::string_view method, std::string_view path, const RequestBuilder& builder,
                             ResponseReader* reader) const {
  // PopulatePath receives the full URL. If it fails, the call stops before any request is built.
  auto [address, pathErr] = builder.PopulatePath(FullURL(path));
  if (pathErr) return http::Result{std::nullopt, pathErr};
  rest::Request request{std::string(method), std::move(address)};
  if (Error err = builder.PopulateRequest(request)) return http::Result{std::nullopt, err};
  return SendRequest(request, reader);
}

Error APIClient::setToken(const std::string& token, rest::Request& request) const {
  if (token.empty()) return loginExpired(*context);
  // The token is split on spaces and its second field goes into X-Auth-Token, so "Bearer abc"
  // sends "abc". Both settings are read before either error is checked, and the first error wins.
  auto fields = splitAll(token, ' ');
  if (fields.size() < 2) return makeError("Invalid token");
  Error settingErr;
  const std::string user = settingText(*context, kServiceUserKey, settingErr);
  const std::string password = settingText(*context, kServicePasswordKey, settingErr);
  if (settingErr) return settingErr;
  request.Set("X-Auth-Token", std::string(fields[1]));
  request.Set("Authorization", http::BasicAuth(user, password));
  return nullptr;
}

http::Result APIClient::Do(rest::Request& request) const {
  // The configured HTTPClient is used when set; otherwise a new client is built from the context
  // on each call.
  rest::Client sender{HTTPClient ? HTTPClient : newHTTPClient(*context), DefaultHeader};
  http::Result sent = sender.Do(request);
  // Every answer goes to the reader, whatever its status.
  if (sent.response && errorAs<rest::ErrorResponse>(sent.error)) sent.error = nullptr;
  return sent;
}

http::Result APIClient::SendRequest(rest::Request& request, ResponseReader* reader) const {
  // The token is set before the Before hook runs, so the hook sees the auth headers and can change
  // them.
  if (Error err = setToken(context->IAMToken(), request)) return http::Result{std::nullopt, err};
  if (Before) {
    if (Error err = Before(request)) return http::Result{std::nullopt, err};
  }
  // The host is parsed lazily, only when a network error needs wrapping.
  auto host = [&request] {
    auto url = http::parseUrl(request.rawUrl());
    return url ? url->hostPort() : std::string();
  };

  http::Result sent = Do(request);
  if (sent.error || !sent.response) return http::Result{std::nullopt, WrapNetworkErrors(host(), sent.error)};

  // Only a 401 answer triggers a token refresh and a resend.
  if (sent.response->statusCode == 401) {
    auto [token, renewErr] = context->RefreshIAMToken();
    // An invalid token means the user must log in again. Any other refresh failure is reported as
    // temporary.
    if (errorAs<sdk::authentication::InvalidTokenError>(renewErr))
      return http::Result{std::nullopt, loginExpired(*context)};
    if (renewErr) {
      return http::Result{
          std::nullopt,
          makeError(format("\nAuthentication failed. Unable to refresh auth token: %s. Try again later.\n",
                           {errorText(renewErr)}))};
    }
    if (Error err = setToken(token, request)) return http::Result{std::nullopt, err};
    // One retry, over a new connection; whatever answers it goes to the reader.
    sent = Do(request);
    if (sent.error || !sent.response) return http::Result{std::nullopt, WrapNetworkErrors(host(), sent.error)};
  }

  // The reader's result replaces the error while the response is kept. Without a reader, an answer
  // of any status comes back with no error.
  if (reader != nullptr) sent.error = reader->Read(*sent.response);
  return sent;
}

http::TransportOptions transportOptions(const sdk::plugin::PluginContext& context) {
  http::TransportOptions options;
  options.insecureSkipVerify = context.IsSSLDisabled();
  options.connectTimeout = kConnectTimeout;
  options.keepAlive = kKeepAlive;
  options.tlsHandshakeTimeout = kTLSHandshakeTimeout;
  return options;
}

std::chrono::milliseconds getTimeout(const sdk::plugin::PluginContext& context) {
  std::int64_t seconds = 0;
  // The environment value wins whenever it parses as an integer. "abc" falls back to the config,
  // but "0" falls through to kDefaultTimeout rather than to the config.
  if (auto fromEnv = parseInteger(sdk::configuration::HTTPTimeoutEnv.Get())) {
    seconds = *fromEnv;
  } else {
    seconds = context.HTTPTimeout();
  }
  // Zero or negative values give kDefaultTimeout; 5000000000 is clamped to 2147483647 seconds.
  if (seconds <= 0) return kDefaultTimeout;
  return std::chrono::seconds(std::min(seconds, kMaxTimeoutSeconds));
}

std::shared_ptr<const http::Client> newHTTPClient(const sdk::plugin::PluginContext& context) {
  // The curl transport is wrapped in trace logging, so every exchange passes through the logger.
  return std::make_shared<const http::Client>(
      http::NewTraceLoggingTransport(http::NewCurlTransport(transportOptions(context))), getTimeout(context));
}

Error WrapNetworkErrors(std::string_view host, const Error& error) {
  const auto* failure = errorAs<http::TransportError>(error);
  // Errors other than transport errors pass through unchanged.
  if (failure == nullptr) return error;
  switch (failure->kind()) {
    case http::TransportError::Kind::Connect:
      return makeError(
          "TIP: If you are behind a firewall and require an HTTP proxy, verify the https_proxy environment variable "
          "is correctly set. Else, check your network connection.\n" +
          failure->message());
    case http::TransportError::Kind::Certificate: {
      std::string reason;
      // Other certificate problems leave the reason empty, so the message ends after the URL with
      // no " - " part.
      switch (failure->certificateProblem()) {
        case http::TransportError::CertificateProblem::HostnameMismatch:
          reason = "not valid for the requested host";
          break;
        case http::TransportError::CertificateProblem::UnknownAuthority:
          reason = "unknown authority";
          break;
        default:
          break;
      }
      return makeErrorOf<InvalidSSLCert>(std::string(host), std::move(reason));
    }
    default:
      return error;
  }
}

}  // namespace strato::client
