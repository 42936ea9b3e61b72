#include "tests/support/https_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace strato::test {

namespace {

struct KeyDeleter {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertDeleter {
  void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

KeyPtr makeKey() {
  KeyPtr key(EVP_EC_gen("P-256"));
  check(key != nullptr, "key generation");
  return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  check(ext != nullptr, "extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

bool isAddress(const std::string& host) {
  in6_addr a6{};
  in_addr a4{};
  return inet_pton(AF_INET, host.c_str(), &a4) == 1 || inet_pton(AF_INET6, host.c_str(), &a6) == 1;
}

// Whether both halves of the certificate's ECDSA signature, r and s, take
// the key's full 32 bytes. Wine's certificate chain check joins the two at
// their own lengths rather than at the key's, so a signature with a shorter
// half (about one in 128) is refused there as not valid, and the Windows
// rows, run under Wine, would fail now and then for no fault of the program.
bool fullLengthSignature(const X509* cert) {
  const ASN1_BIT_STRING* signature = nullptr;
  X509_get0_signature(&signature, nullptr, cert);
  const unsigned char* der = signature->data;
  ECDSA_SIG* ecdsa = d2i_ECDSA_SIG(nullptr, &der, signature->length);
  check(ecdsa != nullptr, "reading the signature");
  const BIGNUM* r = nullptr;
  const BIGNUM* s = nullptr;
  ECDSA_SIG_get0(ecdsa, &r, &s);
  const bool full = BN_num_bytes(r) == 32 && BN_num_bytes(s) == 32;
  ECDSA_SIG_free(ecdsa);
  return full;
}

// A certificate for key, signed by issuerKey (itself when issuer is null).
CertPtr makeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey,
                 const std::vector<std::string>& hosts) {
  CertPtr cert(X509_new());
  check(cert != nullptr, "allocation");
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("stratoline tests"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                             0);
  X509* signer = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  if (issuer == nullptr) {
    addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    std::string san;
    for (const auto& h : hosts) {
      if (!san.empty()) san += ",";
      san += (isAddress(h) ? "IP:" : "DNS:") + h;
    }
    if (!san.empty()) addExtension(cert.get(), signer, NID_subject_alt_name, san);
  }
  addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  do {
    check(X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "signing");
  } while (!fullLengthSignature(cert.get()));
  return cert;
}

// A certificate authority made once per test process; its certificate is
// written to a temporary directory that goes away at exit.
class TestCa {
 public:
  explicit TestCa(const std::string& name) {
    key_ = makeKey();
    cert_ = makeCert(key_.get(), name, nullptr, nullptr, {});
  }

  X509* cert() const { return cert_.get(); }
  EVP_PKEY* key() const { return key_.get(); }

  const std::string& pemFile() {
    std::call_once(written_, [this] {
      char dirTemplate[] = "/tmp/strato-test-ca-XXXXXX";
      char* dir = mkdtemp(dirTemplate);
      check(dir != nullptr, "temporary directory");
      dir_ = dir;
      file_ = dir_ + "/ca.pem";
      FILE* f = std::fopen(file_.c_str(), "w");
      check(f != nullptr, "writing the CA file");
      PEM_write_X509(f, cert_.get());
      std::fclose(f);
      // The same certificate in a directory under its subject hash, the
      // layout that SSL_CERT_DIR names.
      certDir_ = dir_ + "/certs";
      std::filesystem::create_directory(certDir_);
      char hashName[32];
      std::snprintf(hashName, sizeof hashName, "%08lx.0", X509_subject_name_hash(cert_.get()));
      std::filesystem::copy_file(file_, certDir_ + "/" + hashName);
    });
    return file_;
  }

  const std::string& certDir() {
    pemFile();
    return certDir_;
  }

  ~TestCa() {
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }

 private:
  KeyPtr key_;
  CertPtr cert_;
  std::once_flag written_;
  std::string dir_;
  std::string file_;
  std::string certDir_;
};

TestCa& trustedCa() {
  static TestCa ca("stratoline test CA");
  return ca;
}

TestCa& untrustedCa() {
  static TestCa ca("stratoline untrusted CA");
  return ca;
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::string ReceivedRequest::header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (equalsIgnoreCase(k, name)) return v;
  }
  return std::string();
}

bool ReceivedRequest::hasHeader(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& kv) { return equalsIgnoreCase(kv.first, name); });
}

std::vector<std::string> ReceivedRequest::headerNames() const {
  std::vector<std::string> names;
  for (const auto& kv : headers) names.push_back(kv.first);
  return names;
}

struct HttpsServer::Impl {
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };

  std::unique_ptr<httplib::Server> server;
  KeyPtr key;
  CertPtr cert;
  std::thread thread;

  mutable std::mutex mu;
  std::condition_variable stopping;
  bool stopped = false;
  std::vector<Route> routes;
  Reply fallback{404, "404 page not found\n", "text/plain; charset=utf-8"};
  std::vector<ReceivedRequest> received;

  void serve(const httplib::Request& req, httplib::Response& res) {
    ReceivedRequest r;
    r.method = req.method;
    r.target = req.target;
    auto q = r.target.find('?');
    r.path = r.target.substr(0, q);
    if (q != std::string::npos) r.rawQuery = r.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) {
      // The server adds its own notes on the peer; they were not sent.
      if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
      r.headers.emplace_back(k, v);
    }
    r.body = req.body;
    for (const auto& [field, file] : req.files) {
      r.parts.push_back(ReceivedPart{file.name, file.filename, file.content_type, file.content});
    }
    Handler handler;
    Reply reply;
    {
      std::lock_guard<std::mutex> lock(mu);
      received.push_back(r);
      reply = fallback;
      for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
        if (it->method == r.method && (it->path == "*" || it->path == r.path)) {
          handler = it->handler;
          break;
        }
      }
    }
    if (handler) reply = handler(r);
    if (reply.delay.count() > 0) {
      std::unique_lock<std::mutex> lock(mu);
      stopping.wait_for(lock, reply.delay, [this] { return stopped; });
    }
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    if (reply.abort) {
      res.set_content_provider(
          reply.contentType.empty() ? "application/octet-stream" : reply.contentType,
          [](size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (reply.chunked) {
      res.set_chunked_content_provider(
          reply.contentType.empty() ? "application/octet-stream" : reply.contentType,
          [body = std::move(reply.body)](size_t offset, httplib::DataSink& sink) {
            const std::size_t chunk = 64 * 1024;
            if (offset < body.size()) return sink.write(body.data() + offset, std::min(chunk, body.size() - offset));
            sink.done();
            return true;
          });
      return;
    }
    if (!reply.contentType.empty()) {
      res.set_content(reply.body, reply.contentType.c_str());
    } else {
      res.body = reply.body;
    }
  }
};

HttpsServer::HttpsServer(ServerOptions options) : impl_(std::make_unique<Impl>()), tls_(options.tls) {
  // A client may hang up while an answer is still being written (an answer
  // it refuses to take in whole): the write fails, the test goes on.
  std::signal(SIGPIPE, SIG_IGN);
  if (options.tls) {
    TestCa& ca = options.trustedCertificate ? trustedCa() : untrustedCa();
    impl_->key = makeKey();
    impl_->cert = makeCert(impl_->key.get(), options.certificateHosts.empty() ? "server" : options.certificateHosts[0],
                           ca.cert(), ca.key(), options.certificateHosts);
    impl_->server = std::make_unique<httplib::SSLServer>(impl_->cert.get(), impl_->key.get());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  auto& s = *impl_->server;
  auto handler = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) { impl->serve(req, res); };
  s.Get(".*", handler);
  s.Post(".*", handler);
  s.Put(".*", handler);
  s.Patch(".*", handler);
  s.Delete(".*", handler);
  s.Options(".*", handler);
  // One request per connection: a stopping server then waits for no idle client.
  s.set_keep_alive_max_count(1);
  port_ = s.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
  impl_->thread = std::thread([&s] { s.listen_after_bind(); });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!s.is_running()) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("test server: did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

HttpsServer::~HttpsServer() {
  {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->stopped = true;
  }
  impl_->stopping.notify_all();
  impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string HttpsServer::hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

std::string HttpsServer::url(const std::string& path) const {
  return std::string(tls_ ? "https://" : "http://") + hostPort() + path;
}

void HttpsServer::on(const std::string& method, const std::string& path, Reply reply) {
  on(method, path, Handler([reply](const ReceivedRequest&) { return reply; }));
}

void HttpsServer::on(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->routes.push_back(Impl::Route{method, path, std::move(handler)});
}

void HttpsServer::otherwise(Reply reply) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->fallback = std::move(reply);
}

std::vector<ReceivedRequest> HttpsServer::requests() const {
  std::lock_guard<std::mutex> lock(impl_->mu);
  return impl_->received;
}

ReceivedRequest HttpsServer::lastRequest() const {
  std::lock_guard<std::mutex> lock(impl_->mu);
  if (impl_->received.empty()) {
    ADD_FAILURE() << "the test server received no request";
    return ReceivedRequest{};
  }
  return impl_->received.back();
}

void HttpsServer::clearRequests() {
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->received.clear();
}

std::string HttpsServer::caFile() { return trustedCa().pemFile(); }

std::string HttpsServer::caDir() { return trustedCa().certDir(); }

std::string HttpsServer::untrustedCaFile() { return untrustedCa().pemFile(); }

void HttpsServer::trustTestCa() { setenv("SSL_CERT_FILE", caFile().c_str(), 1); }

std::map<std::string, std::optional<std::string>> HttpsServer::env() { return {{"SSL_CERT_FILE", caFile()}}; }

int HttpsServer::unusedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    setenv(name_.c_str(), old_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedUnsetEnv::ScopedUnsetEnv(const std::vector<std::string>& names) {
  for (const auto& name : names) saved_.emplace_back(name, std::nullopt);
}

const std::vector<std::string>& proxyVariables() {
  static const std::vector<std::string> names = {"HTTPS_PROXY", "https_proxy", "HTTP_PROXY",
                                                 "http_proxy",  "NO_PROXY",    "no_proxy"};
  return names;
}

}  // namespace strato::test
