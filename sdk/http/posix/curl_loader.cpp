// libcurl (with OpenSSL) loaded with dlopen.

#include <dlfcn.h>
#include <openssl/x509_vfy.h>
#include <sys/socket.h>

#include "sdk/http/curl_api.h"

namespace strato::sdk::http {

namespace {

constexpr const char* kCurlLibrary = "libcurl.so.4";

// Resolves one function of the loaded library into its slot of the table.
template <class F>
bool resolve(void* library, const char* name, F& slot, std::string& why) {
  dlerror();
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    const char* text = dlerror();
    why = text != nullptr ? text : std::string("no symbol ") + name;
    return false;
  }
  slot = reinterpret_cast<F>(symbol);
  return true;
}

}  // namespace

CurlLoad loadCurl() {
  CurlLoad out;
  auto failed = [&](const std::string& why) {
    out.error = makeError(std::string("cannot load ") + kCurlLibrary + ": " + why);
    return out;
  };
  dlerror();
  // Kept for the life of the process: libcurl is never unloaded.
  void* library = dlopen(kCurlLibrary, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) {
    const char* text = dlerror();
    return failed(text != nullptr ? text : "unknown error");
  }
  CurlApi& a = out.api;
  std::string why;
  if (!resolve(library, "curl_global_init", a.globalInit, why) ||
      !resolve(library, "curl_easy_init", a.easyInit, why) ||
      !resolve(library, "curl_easy_setopt", a.easySetopt, why) ||
      !resolve(library, "curl_easy_perform", a.easyPerform, why) ||
      !resolve(library, "curl_easy_getinfo", a.easyGetinfo, why) ||
      !resolve(library, "curl_easy_reset", a.easyReset, why) ||
      !resolve(library, "curl_easy_cleanup", a.easyCleanup, why) ||
      !resolve(library, "curl_easy_strerror", a.easyStrerror, why) ||
      !resolve(library, "curl_slist_append", a.slistAppend, why) ||
      !resolve(library, "curl_slist_free_all", a.slistFreeAll, why)) {
    return failed(why);
  }
  // OpenSSL came with libcurl: its own idea of the certificate directory,
  // the one its build was configured with.
  const char* (*defaultCertDir)() = nullptr;
  if (resolve(library, "X509_get_default_cert_dir", defaultCertDir, why)) {
    if (const char* dir = defaultCertDir(); dir != nullptr) out.caDirectory = dir;
  }
  return out;
}

bool socketConnected(curl_socket_t socket) {
  sockaddr_storage peer{};
  socklen_t len = sizeof peer;
  return ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &len) == 0;
}

// OpenSSL's verification result and, for the host name check that libcurl
// makes itself after a chain that verified, libcurl's message.
TransportError::CertificateProblem certificateProblem(long verifyResult, const std::string& message) {
  switch (verifyResult) {
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
      return TransportError::CertificateProblem::HostnameMismatch;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
      return TransportError::CertificateProblem::UnknownAuthority;
    default:
      break;
  }
  if (message.find("target host name") != std::string::npos || message.find("does not match") != std::string::npos) {
    return TransportError::CertificateProblem::HostnameMismatch;
  }
  return TransportError::CertificateProblem::Invalid;
}

}  // namespace strato::sdk::http
