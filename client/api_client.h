#pragma once
// The older REST client: the small HTTP client through which the region
// commands reach the API. It builds each request from a path, a parameter
// record and a response reader, adds the user's access token and the
// service credential, sends it over an HTTP client made from the host's
// settings (traced, with credentials masked), renews the access token once
// when the API answers 401 and hands the answer to the reader. Its errors are
// its own values and texts.
//
//   APIClient api{.context = ctx, .BaseURL = [] { return std::string("https://api.example/v1"); }};
//   GetRegionsReader reader;
//   http::Result r = api.GET("/regions", GetRegionsParams{}, &reader);

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "sdk/http/header.h"
#include "sdk/http/transport.h"
#include "sdk/plugin/plugin_context.h"
#include "sdk/rest/rest.h"

namespace strato::client {

namespace http = sdk::http;
namespace rest = sdk::rest;

// The parameter record of one operation.
class RequestBuilder {
 public:
  virtual ~RequestBuilder() = default;
  // The address with the operation's placeholders filled in, or why a value
  // cannot stand in a request path (nothing is sent then).
  virtual std::pair<std::string, Error> PopulatePath(std::string address) const = 0;
  // May add headers, query or form values.
  virtual Error PopulateRequest(rest::Request& request) const {
    (void)request;
    return nullptr;
  }
};

// The response reader of one operation: interprets status and body, keeps the
// decoded success record for its caller and gives an error or nothing.
class ResponseReader {
 public:
  virtual ~ResponseReader() = default;
  virtual Error Read(const http::Response& response) = 0;
};

using URLGetter = std::function<std::string()>;
using BeforeHandler = std::function<Error(rest::Request&)>;

// The server's certificate was not accepted: "Received invalid SSL
// certificate from <host[:port]>", then " - " and the reason when there is one.
class InvalidSSLCert : public ErrorBase {
 public:
  InvalidSSLCert(std::string url, std::string reason) : URL(std::move(url)), Reason(std::move(reason)) {}
  std::string message() const override;

  std::string URL;
  std::string Reason;
};

// An answer whose status the operation does not declare.
class ServerError : public ErrorBase {
 public:
  ServerError(int statusCode, std::string message) : StatusCode(statusCode), Message(std::move(message)) {}
  // "Sever error. Status code: %d, message: %s."
  std::string message() const override;

  int StatusCode;
  std::string Message;
};

// The plug-in settings that hold the service credential sent as HTTP Basic
// authorization with every request. Nothing of it is built in; unset
// settings give empty texts.
inline constexpr const char* kServiceUserKey = "RegionsServiceUser";
inline constexpr const char* kServicePasswordKey = "RegionsServicePassword";

// The limit of a whole exchange when the host's time-out is unset or not
// positive: the older client never waits forever.
inline constexpr std::chrono::seconds kDefaultTimeout{30};

class APIClient {
 public:
  // Source of the stored token, its renewal, the host tool's name, the
  // certificate switch, the configured time-out and the service credential.
  std::shared_ptr<sdk::plugin::PluginContext> context;
  // The client to send with; when absent a new one is made for every send.
  std::shared_ptr<const http::Client> HTTPClient;
  // Added to every request that does not carry the header yet.
  http::Header DefaultHeader;
  // The base address; when absent, paths are used unchanged.
  URLGetter BaseURL;
  // Run before the first send of a request; its error ends the request.
  BeforeHandler Before;

  http::Result GET(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const;
  http::Result POST(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const;
  http::Result PUT(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const;
  http::Result PATCH(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const;
  http::Result DELETE(std::string_view path, const RequestBuilder& builder, ResponseReader* reader) const;

  // Adds the credentials, sends, renews the token once on 401 and lets the
  // reader (which may be absent) read the answer. The response is meaningful
  // only when there is no error.
  http::Result SendRequest(rest::Request& request, ResponseReader* reader) const;

  // The address of a path: an absolute "http(s)://" path unchanged, else the
  // base address followed by the cleaned path, with "https://" in front when
  // the result names no scheme.
  std::string FullURL(std::string_view path) const;

 private:
  http::Result send(std::string_view method, std::string_view path, const RequestBuilder& builder,
                    ResponseReader* reader) const;
  http::Result Do(rest::Request& request) const;
  Error setToken(const std::string& token, rest::Request& request) const;
};

// The path made absolute ("/" in front) and normalised lexically: runs of
// slashes collapsed, "." dropped, ".." removing the element before it, no
// trailing slash; the empty path gives "/".
std::string cleanPath(std::string_view path);

// The transport settings of the older client: proxies from the environment,
// 30-second connection time-out and keep-alive, 10-second TLS handshake
// time-out, no compression; certificates unchecked when the host switched
// their check off.
http::TransportOptions transportOptions(const sdk::plugin::PluginContext& context);

// The limit of a whole exchange: VOREZIZEDEVA_HTTP_TIMEOUT, else
// NIMBREL_HTTP_TIMEOUT, read as whole seconds; when neither holds an
// integer, the host's configured time-out; a count that is not positive gives
// kDefaultTimeout.
std::chrono::milliseconds getTimeout(const sdk::plugin::PluginContext& context);

// A new HTTP client from the host's settings, tracing every exchange.
std::shared_ptr<const http::Client> newHTTPClient(const sdk::plugin::PluginContext& context);

// Explains a failure to reach the server: a connection that could not be
// opened gets the firewall and proxy advice in front of the failure's text; a
// refused certificate becomes InvalidSSLCert for host; anything else comes
// back unchanged.
Error WrapNetworkErrors(std::string_view host, const Error& error);

}  // namespace strato::client
