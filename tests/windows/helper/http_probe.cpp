// A child program for the Linux tests of the Windows build: sends one request
// through the program's libcurl transport and prints what came back.
//
//   http_probe.exe [-handshake-limit MS] METHOD URL [BODY]
//
// Prints "<status code>\n<body>" and exits 0, or "error <kind> <certificate
// problem>\n<message>" and exits 1.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sdk/http/transport.h"

int main(int argc, char** argv) {
  using strato::sdk::http::TransportError;
  strato::sdk::http::TransportOptions options;
  if (argc > 2 && std::string(argv[1]) == "-handshake-limit") {
    options.tlsHandshakeTimeout = std::chrono::milliseconds(std::atol(argv[2]));
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) {
    std::fputs("usage: http_probe [-handshake-limit MS] METHOD URL [BODY]\n", stderr);
    return 2;
  }
  ::_setmode(1, _O_BINARY);
  strato::sdk::http::Request request;
  request.method = argv[1];
  request.url = argv[2];
  if (argc > 3) {
    request.body = argv[3];
    request.header.Set("Content-Type", "application/json");
  }
  request.timeout = std::chrono::seconds(20);
  auto result = strato::sdk::http::NewCurlTransport(options)->RoundTrip(request);
  std::string out;
  if (result.error) {
    const auto* te = strato::errorAs<TransportError>(result.error);
    static const char* kinds[] = {"connect", "certificate", "timeout", "other"};
    static const char* problems[] = {"none", "unknown-authority", "hostname-mismatch", "invalid"};
    out = "error ";
    out += te != nullptr ? kinds[static_cast<int>(te->kind())] : "unknown";
    out += ' ';
    out += te != nullptr ? problems[static_cast<int>(te->certificateProblem())] : "none";
    out += '\n' + strato::errorText(result.error);
  } else {
    out = std::to_string(result.response->statusCode) + "\n" + result.response->body;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return result.error ? 1 : 0;
}
