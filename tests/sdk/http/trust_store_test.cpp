// Which certificate authorities the transport trusts, shown with real TLS
// against the loopback server and stores made with `openssl rehash`.

#include "sdk/http/trust_store.h"

#include <gtest/gtest.h>

#include "sdk/http/transport.h"
#include "tests/support/https_server.h"
#include "tests/support/trust_stores.h"

namespace strato::sdk::http {
namespace {

using strato::test::HttpsServer;
using strato::test::Reply;
using strato::test::ScopedEnv;
using strato::test::ScopedUnsetEnv;
using strato::test::TempDir;
using strato::test::TrustStores;

TEST(HashLinks, OnlyTheNamesOpenSslLooksUpCount) {
  struct Case {
    std::vector<std::string> entries;
    bool holds;
  };
  const Case cases[] = {
      {{"9d04f354.0"}, true},
      {{"ca-certificates.crt", "Some_Root.pem", "9d04f354.12"}, true},
      {{}, false},
      {{"ca-certificates.crt", "Some_Root.pem"}, false},
      {{"9d04f354.r0"}, false},   // a revocation list's link
      {{"9D04F354.0"}, false},    // OpenSSL asks for lower-case names
      {{"9d04f35.0", "9d04f3540.0", "9d04f354.", "9d04f354.0a", "9d04g354.0"}, false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string listed;
    for (const auto& entry : c.entries) {
      dir.write(entry, "");
      listed += entry + " ";
    }
    EXPECT_EQ(holdsHashLinks(dir.path()), c.holds) << listed;
  }
  EXPECT_FALSE(holdsHashLinks(""));
  EXPECT_FALSE(holdsHashLinks("/nonexistent/certs"));
}

class TrustStoreTest : public ::testing::Test {
 protected:
  // Whether a transport with these options gets an answer from the server
  // (or, for a refused certificate, checks how it was refused).
  static bool trusts(const TransportOptions& options, const std::string& url, HttpsServer& server) {
    server.clearRequests();
    Result r = Client(NewCurlTransport(options)).Do(Request{.url = url});
    if (!r.error) return true;
    auto* te = errorAs<TransportError>(r.error);
    EXPECT_NE(te, nullptr) << errorText(r.error);
    if (te != nullptr) {
      EXPECT_EQ(te->kind(), TransportError::Kind::Certificate) << te->message();
      EXPECT_EQ(te->certificateProblem(), TransportError::CertificateProblem::UnknownAuthority) << te->message();
    }
    EXPECT_TRUE(server.requests().empty());
    return false;
  }
  bool trusts(const TransportOptions& options) { return trusts(options, server_.url("/"), server_); }

  static TransportOptions system(const std::string& directory, const std::string& bundle) {
    return TransportOptions{.testSystemTrustStore = TrustStore{directory, bundle}};
  }

  ScopedUnsetEnv noProxies_{strato::test::proxyVariables()};
  ScopedUnsetEnv noCaVariables_{{"SSL_CERT_FILE", "SSL_CERT_DIR"}};
  HttpsServer server_;
  TrustStores stores_;
  const std::string ca_ = HttpsServer::caFile();
  const std::string other_ = HttpsServer::untrustedCaFile();
};

// Without SSL_CERT_FILE and SSL_CERT_DIR: the system's hashed directory,
// its bundle only where the directory holds no hash links.
TEST_F(TrustStoreTest, SystemStoreIsItsHashedDirectoryElseItsBundle) {
  stores_.write("broken.pem", "not a certificate\n");
  struct Case {
    std::string name;
    std::string directory;
    std::string bundle;
    bool trusted;
  };
  const Case cases[] = {
      {"hash links holding the authority, a bundle that would fail to load",
       stores_.hashedDirectory("with", {other_, ca_}), stores_.file("broken.pem"), true},
      {"hash links without the authority, a bundle holding it",
       stores_.hashedDirectory("without", {other_}), stores_.bundle("all.pem", {other_, ca_}), false},
      {"no hash links: the bundle holding the authority",
       stores_.plainDirectory("plain", {other_}), stores_.bundle("all.pem", {other_, ca_}), true},
      {"no hash links: a bundle without the authority",
       stores_.plainDirectory("plain", {ca_}), stores_.bundle("other.pem", {other_}), false},
      {"no directory: the bundle", stores_.file("missing"), stores_.bundle("all.pem", {other_, ca_}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trusts(system(c.directory, c.bundle)), c.trusted);
  }
}

// SSL_CERT_DIR alone names the only directory; SSL_CERT_FILE works as it
// always did, with SSL_CERT_DIR beside it when both are set. Either leaves
// the system's store out (here one that would trust the server).
TEST_F(TrustStoreTest, VariablesReplaceTheSystemStore) {
  const TransportOptions options = system(stores_.hashedDirectory("system", {ca_}), "");
  const std::string with = stores_.hashedDirectory("with", {other_, ca_});
  const std::string without = stores_.hashedDirectory("without", {other_});
  const std::string otherBundle = stores_.bundle("other.pem", {other_});
  struct Case {
    std::optional<std::string> file;
    std::optional<std::string> dir;
    bool trusted;
  };
  const Case cases[] = {
      {std::nullopt, with, true},
      {std::nullopt, without, false},
      {"", without, false},
      {ca_, std::nullopt, true},
      {otherBundle, std::nullopt, false},
      {otherBundle, with, true},
      {otherBundle, without, false},
      {"", "", true},  // empty counts as unset: the system's store
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("SSL_CERT_FILE=" + c.file.value_or("(unset)") + " SSL_CERT_DIR=" + c.dir.value_or("(unset)"));
    ScopedEnv file("SSL_CERT_FILE", c.file);
    ScopedEnv dir("SSL_CERT_DIR", c.dir);
    EXPECT_EQ(trusts(options), c.trusted);
  }
}

// The certificate of an HTTPS proxy is checked against the same store.
TEST_F(TrustStoreTest, ProxyCertificateFollowsTheSamePolicy) {
  HttpsServer proxy;
  proxy.on("GET", "*", Reply{200, "from the proxy", "text/plain"});
  ScopedEnv viaProxy("http_proxy", proxy.url());
  const std::string url = "http://api.example.invalid/v1/instances";
  EXPECT_TRUE(trusts(system(stores_.hashedDirectory("with", {ca_}), ""), url, proxy));
  EXPECT_EQ(proxy.lastRequest().target, url);
  EXPECT_FALSE(trusts(system(stores_.hashedDirectory("without", {other_}), stores_.bundle("all.pem", {ca_})), url, proxy));
  {
    ScopedEnv dir("SSL_CERT_DIR", stores_.hashedDirectory("variable", {ca_}));
    EXPECT_TRUE(trusts(system(stores_.hashedDirectory("without", {other_}), ""), url, proxy));
  }
}

}  // namespace
}  // namespace strato::sdk::http
