// Redirects and time-outs over a transport.

#include <algorithm>
#include <cctype>

#include "sdk/http/transport.h"
#include "sdk/http/url.h"

namespace strato::sdk::http {

namespace {

// Counts redirects already followed; the check in Do lets ten through and fails on the eleventh
// redirect answer.
constexpr int kMaxRedirects = 10;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Only these codes are followed; 300, 304 and any other 3xx come back as the answer.
bool isRedirect(int code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

// Whether two URLs share an origin: scheme, host and port (a missing port
// is the scheme's default). Only then may credentials and a body go along.
bool sameOrigin(const Url& from, const Url& to) {
  return lower(from.scheme) == lower(to.scheme) && lower(from.host) == lower(to.host) &&
         from.effectivePort() == to.effectivePort();
}

}  // namespace

// Names are compared exactly as written, together with any name that begins with "X-Auth".
bool isCredentialHeader(std::string_view name) {
  return name == "Authorization" || name == "Proxy-Authorization" || name == "Cookie" || name == "Cookie2" ||
         name == "Www-Authenticate" || name.rfind("X-Auth", 0) == 0;
}

Result Client::Do(Request request) const {
  std::shared_ptr<Transport> transport = transport_ ? transport_ : DefaultTransport();
  using Clock = std::chrono::steady_clock;
  std::chrono::milliseconds limit = request.timeout;
  // The smaller positive time-out wins: a request limit of 0 with a client limit of 5000 ms gives
  // 5000 ms, and 3000 ms against 5000 ms gives 3000 ms.
  if (timeout_.count() > 0 && (limit.count() <= 0 || timeout_ < limit)) limit = timeout_;
  const bool bounded = limit.count() > 0;
  // One deadline covers every hop; each hop receives only the time still left (below).
  const auto deadline = Clock::now() + limit;

  for (int redirects = 0;; ++redirects) {
    if (bounded) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        return Result{std::nullopt, makeErrorOf<TransportError>(TransportError::Kind::Timeout, request.method, request.url,
                                                                 "time-out exceeded while following redirects")};
      }
      request.timeout = left;
    }
    Result result = transport->RoundTrip(request);
    // A transport error or a missing response ends the loop unchanged.
    if (result.error || !result.response) return result;
    const Response& response = *result.response;
    if (!request.followRedirects || !isRedirect(response.statusCode)) return result;
    const std::string location = response.header.Get("Location");
    // A redirect that names no Location is returned as the final answer.
    if (location.empty()) return result;

    auto from = parseUrl(request.url);
    Error err;
    auto ref = parseUrl(location, &err);
    if (!from || !ref) {
      return Result{std::nullopt, makeErrorOf<TransportError>(TransportError::Kind::Other, request.method, request.url,
                                                               "failed to parse Location header \"" + redactedUrl(location) + "\": " +
                                                                   errorText(err))};
    }
    if (redirects + 1 > kMaxRedirects) {
      return Result{std::nullopt, makeErrorOf<TransportError>(TransportError::Kind::Other, request.method, request.url,
                                                               "stopped after 10 redirects")};
    }
    Url to = resolveReference(*from, *ref);
    // The fragment is dropped because it never goes to a server.
    to.hasFragment = false;
    if (lower(from->scheme) == "https" && lower(to.scheme) == "http") {
      // Whatever a plain http answer said could have been written by anyone on the way.
      return Result{std::nullopt, makeErrorOf<TransportError>(TransportError::Kind::Other, request.method, request.url,
                                                               "refused to follow the redirect to \"" + redactedUrl(to.toString()) +
                                                                   "\": it leaves https for plain http")};
    }
    // A 301, 302 or 303 turns any method other than GET or HEAD into a GET without body or
    // Content-Type; 307 and 308 keep both the method and the body.
    if (response.statusCode <= 303 && request.method != "GET" && request.method != "HEAD") {
      request.method = "GET";
      request.body.reset();
      request.header.Del("Content-Type");
    }
    if (!sameOrigin(*from, to)) {
      // 307 and 308 would repeat the body: it never goes to another origin,
      // so such a redirect is not followed and comes back as the answer.
      if (request.body && !request.body->empty()) return result;
      // Names are gathered first and deleted afterwards, so the header is never changed while its
      // entries are being iterated.
      std::vector<std::string> drop;
      for (const auto& entry : request.header.entries()) {
        if (isCredentialHeader(entry.first)) drop.push_back(entry.first);
      }
      for (const auto& name : drop) request.header.Del(name);
    }
    // The next round sends the rewritten request to the new URL and counts one more redirect.
    request.url = to.toString();
  }
}

// Created on the first call and never freed; it uses the shared DefaultTransport.
const Client& DefaultClient() {
  static const auto* client = new Client(DefaultTransport());
  return *client;
}

}  // namespace strato::sdk::http
