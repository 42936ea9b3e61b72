#pragma once
// The libcurl functions the transport calls, reached through a table so that
// the library can be loaded on first use (POSIX: sdk/http/posix) or linked in
// (Windows: sdk/http/win32), and the reading of certificate failures of the
// TLS library that libcurl uses there.

#include <curl/curl.h>

#include <string>
#include <type_traits>

#include "base/error.h"
#include "sdk/http/transport.h"

namespace strato::sdk::http {

// The libcurl functions the transport calls.
struct CurlApi {
  CURLcode (*globalInit)(long flags);
  CURL* (*easyInit)();
  CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
  CURLcode (*easyPerform)(CURL* handle);
  CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
  void (*easyReset)(CURL* handle);
  void (*easyCleanup)(CURL* handle);
  const char* (*easyStrerror)(CURLcode code);
  curl_slist* (*slistAppend)(curl_slist* list, const char* text);
  void (*slistFreeAll)(curl_slist* list);

  // setopt with the argument types libcurl takes: long (curl_off_t is the
  // same type here), pointers and callbacks.
  template <class T>
  CURLcode set(CURL* handle, CURLoption option, T value) const {
    static_assert(std::is_same_v<T, long> || std::is_same_v<T, curl_off_t> || std::is_pointer_v<T>,
                  "libcurl options take a long, a curl_off_t or a pointer");
    return easySetopt(handle, option, value);
  }
};

struct CurlLoad {
  CurlApi api{};
  Error error;  // why libcurl could not be loaded
  // The directory of certificates named by subject hash where the TLS
  // library under libcurl looks by default; "" where it has none (Schannel
  // keeps the system's certificates in the system's own store).
  std::string caDirectory;
};

// Fills the table; libcurl is not initialised yet.
CurlLoad loadCurl();

// Whether the TCP connection of one of libcurl's sockets is up (the peer's
// address is known), while libcurl is still connecting it or after.
bool socketConnected(curl_socket_t socket);

// The kind of certificate failure, from the TLS library's verification
// result (CURLINFO_SSL_VERIFYRESULT) and libcurl's message.
TransportError::CertificateProblem certificateProblem(long verifyResult, const std::string& message);

}  // namespace strato::sdk::http
