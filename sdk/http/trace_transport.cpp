/*
 * Wraps another transport to print each request and response to the trace printer. RoundTrip dumps
 * the request in HTTP/1.1 wire form, sends it through rt, and on success prints the response with
 * the time since the call began. A request that cannot be dumped is still sent. Multipart bodies
 * are replaced by a placeholder, and responses are only printed when the inner call returns one
 * without error.
 */
#include "sdk/http/trace_transport.h"

#include <chrono>
#include <ctime>

#include "base/os.h"
#include "sdk/http/url.h"
#include "sdk/i18n/i18n.h"
#include "sdk/terminal/colors.h"
#include "sdk/trace/printer.h"

namespace strato::sdk::http {

namespace {

bool isMultipart(const Request& request) {
  // Looks only at the first Content-Type value, and the match is case-sensitive.
  return request.header.Get("Content-Type").find("multipart/form-data") != std::string::npos;
}

}  // namespace

std::string rfc3339Now() {
  std::time_t now = std::time(nullptr);
  long offset = 0;
  std::tm local = os::localTime(now, offset);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
  std::string out = stamp;
  // Seconds resolution; a zero offset is written as "Z" rather than "+00:00".
  if (offset == 0) return out + "Z";
  char zone[32];
  // The offset is in seconds, so 19800 gives 330 minutes and "+05:30", and -18000 gives "-05:00".
  long minutes = (offset < 0 ? -offset : offset) / 60;
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return out + zone;
}

std::pair<std::string, Error> dumpRequest(const Request& request, bool withBody) {
  Error err;
  auto url = parseUrl(request.url, &err);
  if (!url) return {std::string(), err};
  std::string out = request.method + " " + url->requestUri() + " HTTP/1.1\r\n";
  std::string host = request.header.Get("Host");
  // An explicit Host field wins over the URL's host and port, and it is removed from the copy
  // below so that it is not written twice.
  out += "Host: " + (host.empty() ? url->hostPort() : host) + "\r\n";
  Header fields = request.header;
  fields.Del("Host");
  out += fields.wireText();
  out += "\r\n";
  // A null error pairs with the text on success; on a parse failure the text is empty.
  if (withBody && request.body) out += *request.body;
  return {out, nullptr};
}

std::string dumpResponse(const Response& response) {
  std::string out = response.proto + " " + response.status + "\r\n";
  out += response.header.wireText();
  out += "\r\n";
  out += response.body;
  return out;
}

Result TraceLoggingTransport::RoundTrip(const Request& request) {
  // The timer starts before the request is dumped, so the elapsed time printed later includes the
  // time spent printing the request.
  const auto start = std::chrono::steady_clock::now();
  const bool multipart = isMultipart(request);
  auto [requestText, dumpErr] = dumpRequest(request, !multipart);
  if (dumpErr) {
    trace::TracePrinter()->Print(
        {i18n::T("An error occurred while dumping request:\n{{.Error}}\n", {{"Error", errorText(dumpErr)}})});
  } else {
    trace::TracePrinter()->Printf("\n%s [%s]\n%s\n", {terminal::HeaderColor(i18n::T("REQUEST:")), rfc3339Now(),
                                                     trace::SanitizedDump(requestText)});
  }
  if (multipart) trace::TracePrinter()->Println({"[MULTIPART/FORM-DATA CONTENT HIDDEN]"});

  Result result = rt->RoundTrip(request);
  // Failures and empty results are passed back unchanged, with no response section printed.
  if (result.error || !result.response) return result;

  const double elapsedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  trace::TracePrinter()->Printf("\n%s [%s] %s %.0fms\n%s\n",
                                {terminal::HeaderColor(i18n::T("RESPONSE:")), rfc3339Now(),
                                 terminal::HeaderColor(i18n::T("Elapsed:")), elapsedMs,
                                 trace::SanitizedDump(dumpResponse(*result.response))});
  return result;
}

std::shared_ptr<TraceLoggingTransport> NewTraceLoggingTransport(std::shared_ptr<Transport> rt) {
  // A null inner transport falls back to DefaultTransport().
  return std::make_shared<TraceLoggingTransport>(rt ? std::move(rt) : DefaultTransport());
}

}  // namespace strato::sdk::http
