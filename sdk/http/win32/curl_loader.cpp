// libcurl (with Schannel) linked in: the table holds its own functions.

#include "sdk/http/curl_api.h"

namespace strato::sdk::http {

CurlLoad loadCurl() {
  CurlLoad out;
  CurlApi& a = out.api;
  a.globalInit = curl_global_init;
  a.easyInit = curl_easy_init;
  a.easySetopt = curl_easy_setopt;
  a.easyPerform = curl_easy_perform;
  a.easyGetinfo = curl_easy_getinfo;
  a.easyReset = curl_easy_reset;
  a.easyCleanup = curl_easy_cleanup;
  a.easyStrerror = curl_easy_strerror;
  a.slistAppend = curl_slist_append;
  a.slistFreeAll = curl_slist_free_all;
  return out;
}

bool socketConnected(curl_socket_t socket) {
  sockaddr_storage peer{};
  int len = sizeof peer;
  return ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &len) == 0;
}

// Schannel gives no verification code; libcurl's message names the
// security status of the failed check.
TransportError::CertificateProblem certificateProblem(long, const std::string& message) {
  auto says = [&](const char* text) { return message.find(text) != std::string::npos; };
  if (says("SEC_E_WRONG_PRINCIPAL") || says("CERT_E_CN_NO_MATCH") || says("failed to match connection hostname")) {
    return TransportError::CertificateProblem::HostnameMismatch;
  }
  if (says("SEC_E_UNTRUSTED_ROOT") || says("CERT_E_UNTRUSTEDROOT") || says("CERT_E_CHAINING") ||
      says("CERT_TRUST_IS_UNTRUSTED_ROOT") || says("CERT_TRUST_IS_PARTIAL_CHAIN")) {
    return TransportError::CertificateProblem::UnknownAuthority;
  }
  return TransportError::CertificateProblem::Invalid;
}

}  // namespace strato::sdk::http
