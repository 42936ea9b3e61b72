#pragma once
// The HTTP layer of the whole program. A Transport carries out one exchange
// (one request, one response; redirects are not followed there). A Client
// sends a request through a Transport, follows redirects under the rules
// below and applies the time-out. Every client of the program (token
// renewal, the API session, the older regions client) sends through these,
// and the trace-logging transport wraps a Transport.
//
//   Client client;                               // the default transport
//   Request req{.method = "GET", .url = "https://host/v1/instances"};
//   req.header.Set("X-Auth-Token", token);
//   req.timeout = std::chrono::seconds(30);
//   Result r = client.Do(req);
//   if (r.error) ...; else r.response->statusCode, ->header, ->body

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "base/error.h"
#include "sdk/http/header.h"

namespace strato::sdk::http {

struct Request {
  std::string method = "GET";
  std::string url;
  Header header;
  // Absent: the request has no body. Present (even empty): it is sent with
  // its length.
  std::optional<std::string> body;
  // Limit of the whole exchange, redirects included; zero means none.
  std::chrono::milliseconds timeout{0};
  // false: a redirect is not followed but comes back as the answer.
  bool followRedirects = true;
};

struct Response {
  int statusCode = 0;
  std::string status;  // "200 OK"
  std::string proto = "HTTP/1.1";
  Header header;
  std::string body;
  // The request this response answers (the last one, after redirects).
  Request request;
};

// The outcome of one exchange: a response, or an error (a transport failure
// carries no response).
struct Result {
  std::optional<Response> response;
  Error error;
};

// A failure to carry out an exchange. Its text reads like
// `Get "https://host/path": <cause>`.
class TransportError : public ErrorBase {
 public:
  enum class Kind {
    Connect,      // the connection could not be opened (name lookup, refused, unreachable)
    Certificate,  // the server's certificate was not accepted
    Timeout,      // the time-out ran out
    Other,
  };
  enum class CertificateProblem { None, UnknownAuthority, HostnameMismatch, Invalid };

  TransportError(Kind kind, std::string method, std::string url, std::string cause,
                 CertificateProblem certificate = CertificateProblem::None);

  std::string message() const override;
  Kind kind() const { return kind_; }
  CertificateProblem certificateProblem() const { return certificate_; }
  // "Get", "Post": the method with only its first letter in upper case.
  const std::string& op() const { return op_; }
  const std::string& url() const { return url_; }
  const std::string& cause() const { return cause_; }

 private:
  Kind kind_;
  std::string op_;
  std::string url_;
  std::string cause_;
  CertificateProblem certificate_;
};

// The piece of an HTTP client that carries out one exchange.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual Result RoundTrip(const Request& request) = 0;
};

// A store of trusted certificate authorities as systems keep one: a
// directory of certificates named by subject hash (the links `openssl
// rehash` makes) and a bundle file holding them all.
struct TrustStore {
  std::string directory;
  std::string bundle;  // "": libcurl's built-in bundle
};

struct TransportOptions {
  // Skips the check of the server's certificate and host name.
  bool insecureSkipVerify = false;
  // For tests only: stands in for the system's trust store (which the
  // program never names itself: it is the TLS library's own).
  std::optional<TrustStore> testSystemTrustStore;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
  std::chrono::seconds keepAlive = std::chrono::seconds(30);
  // Limit of the TLS handshake of an https connection, from its first
  // message (or, where the TLS library does not tell, from the moment the
  // TCP connection to the server stands); zero means none. Checked about
  // once a second, so the exchange ends up to a second after the limit, with
  // a Timeout error "net/http: TLS handshake timeout".
  std::chrono::milliseconds tlsHandshakeTimeout{0};
};

// The largest answer body the transport takes in: 32 MiB, far beyond any
// real answer (a page of 50 full instance records is about 110 KB). Past it
// the transfer stops and the exchange fails with an error naming the limit;
// the count is of the bytes as they are handed on, so an answer that the
// transfer decodes (a compressed transfer coding) cannot expand past it.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t{32} << 20;

// The libcurl transport. HTTP/1.1 only; proxies from the environment
// (HTTPS_PROXY/https_proxy, HTTP_PROXY/http_proxy, NO_PROXY/no_proxy, read
// at each request; loopback hosts never go through a proxy); certificates
// verified against SSL_CERT_FILE / SSL_CERT_DIR, else the system's store,
// read one certificate at a time from its hashed directory (see
// trust_store.h); the
// request goes out as given (path kept as is, no added Accept, Content-Type
// or Expect). Header values holding line breaks are refused. Answer bodies
// are capped at kMaxAnswerBytes. libcurl itself
// (libcurl.so.4) is loaded on the first request of the process; when it cannot
// be, every request fails with "cannot load libcurl.so.4: <reason>".
std::shared_ptr<Transport> NewCurlTransport(TransportOptions options = {});

// Whether this process has initialised libcurl yet: that happens on the first
// request only, so a process that sends none (the metadata request, start-up)
// pays nothing for the network stack.
bool networkStackInitialised();

// The process-wide default transport (certificates verified).
std::shared_ptr<Transport> DefaultTransport();

// Sends requests through a transport. Redirects (301, 302, 303, 307, 308
// with a Location) are followed up to ten times, unless the request says
// otherwise: 301 to 303 turn a request other than GET or HEAD into a
// body-less GET, 307 and 308 repeat method and body. A redirect to another
// origin (another scheme, host or port) drops the credential headers
// (Authorization, Proxy-Authorization, Cookie, and every header whose name
// begins with X-Auth); a 307 or 308 that would carry a body to another
// origin is not followed at all, and comes back as the answer. A redirect
// from https to plain http is never followed: the exchange fails with an
// error naming the refused location, and nothing is sent there.
class Client {
 public:
  Client() = default;
  explicit Client(std::shared_ptr<Transport> transport, std::chrono::milliseconds timeout = {})
      : transport_(std::move(transport)), timeout_(timeout) {}

  // A zero request time-out takes the client's; when both are set the
  // shorter one wins.
  Result Do(Request request) const;

  const std::shared_ptr<Transport>& transport() const { return transport_; }
  std::chrono::milliseconds timeout() const { return timeout_; }

 private:
  std::shared_ptr<Transport> transport_;  // empty: DefaultTransport()
  std::chrono::milliseconds timeout_{0};
};

// The process-wide default client: the default transport, no time-out of its own.
const Client& DefaultClient();

// Whether a header carries a credential that a redirect to another origin must drop.
bool isCredentialHeader(std::string_view canonicalName);

}  // namespace strato::sdk::http
