#pragma once
// A transport that writes every request and every response passing through
// it to the trace (TracePrinter), with credentials masked by Sanitize. The
// wrapped transport does the work; this one only watches.
//
//   http::Client client(http::NewTraceLoggingTransport(http::NewCurlTransport(options)), timeout);

#include <memory>
#include <string>

#include "sdk/http/transport.h"

namespace strato::sdk::http {

class TraceLoggingTransport : public Transport {
 public:
  explicit TraceLoggingTransport(std::shared_ptr<Transport> rt) : rt(std::move(rt)) {}

  // The wrapped transport's result, unchanged. The request block is written
  // before sending; the response block only when a response came back.
  Result RoundTrip(const Request& request) override;

 private:
  std::shared_ptr<Transport> rt;
};

// Over the given transport, or over the default transport when none is given.
std::shared_ptr<TraceLoggingTransport> NewTraceLoggingTransport(std::shared_ptr<Transport> rt = nullptr);

// The HTTP/1.1 text of a request (request line, Host, header fields, empty
// line, and the body unless withBody is false) and of a response (status
// line, header fields, empty line, body). Line ends are CR LF.
std::pair<std::string, Error> dumpRequest(const Request& request, bool withBody);
std::string dumpResponse(const Response& response);

// Local time in RFC 3339 form with whole seconds: "2024-05-01T10:20:30+02:00",
// or with "Z" when the zone is UTC.
std::string rfc3339Now();

}  // namespace strato::sdk::http
