// Where the program finds the authorities it trusts when SSL_CERT_FILE is not
// set: the directory SSL_CERT_DIR names, else the system's store. A refused
// certificate is told as it always was.
#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <filesystem>

#include "tests/support/command_cases.h"
#include "tests/support/trust_stores.h"

namespace strato::test {
namespace {

// The instance list and the region list: the API session and the older
// regions client, each with its own words for a refused certificate.
std::vector<CommandCase> listings(const CommandWorld& world, bool trusted) {
  const std::string host = world.server.hostPort();
  CommandCase instances{.name = "instances",
                        .args = {"instances"},
                        .answers = {{"GET", "/v1/instances", Reply{200, R"({"instances":[]})"}}},
                        .requests = {{"GET", "/v1/instances?limit=50"}},
                        .out = "Listing instances under account acme as user ann@example.com...\n"
                               "ID   Name   Address   Profile   Image   Created   Status   VPC   Zone   "
                               "Resource Group   Tags   \n"};
  CommandCase regions{.name = "regions",
                      .args = {"regions"},
                      .answers = {{"GET", "/v1/regions", Reply{200, R"({"regions":[]})"}}},
                      .requests = {{"GET", "/v1/regions"}},
                      .out = "Listing regions under account acme as user ann@example.com...\n"
                             "Name   Endpoint   Status   \n"};
  if (!trusted) {
    instances.requests.clear();
    instances.status = 1;
    instances.out = "Listing instances under account acme as user ann@example.com...\nFAILED\nGet \"https://" +
                    host + "/v1/instances?limit=50\": SSL certificate problem: unable to get local issuer "
                    "certificate\n\n";
    regions.requests.clear();
    regions.status = 1;
    regions.out = "Listing regions under account acme as user ann@example.com...\nFAILED\n"
                  "Received invalid SSL certificate from " + host + " - unknown authority\n\n";
  }
  return {instances, regions};
}

TEST(TrustedAuthorities, SslCertDirAloneNamesTheDirectory) {
  TrustStores stores;
  CommandWorld world;
  world.env["SSL_CERT_FILE"] = std::nullopt;
  for (bool holdsTheAuthority : {true, false}) {
    SCOPED_TRACE(holdsTheAuthority ? "the directory holds the authority" : "the directory lacks the authority");
    std::vector<std::string> pems = {HttpsServer::untrustedCaFile()};
    if (holdsTheAuthority) pems.push_back(HttpsServer::caFile());
    world.env["SSL_CERT_DIR"] = stores.hashedDirectory(holdsTheAuthority ? "with" : "without", pems);
    world.check(listings(world, holdsTheAuthority));
  }
}

// The system's store itself, in a mount namespace of the child's own where a
// store made here stands over the system's certificate directory (which
// holds libcurl's built-in bundle too, as on Debian). Needs the right to
// make one (root); elsewhere the test is skipped.
class SystemStore : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    systemDir_ = std::filesystem::canonical(X509_get_default_cert_dir(), ec).string();
    if (ec || !std::filesystem::exists(systemDir_ + "/" + kBundle)) {
      GTEST_SKIP() << "no bundle " << kBundle << " in the system's certificate directory";
    }
    if (runProcess({kUnshare, "--mount", "--propagation", "private", "/bin/true"}).exitCode != 0) {
      GTEST_SKIP() << "cannot make a mount namespace here";
    }
    world_.env["SSL_CERT_FILE"] = std::nullopt;
    world_.env["SSL_CERT_DIR"] = std::nullopt;
  }

  // A store for the system's directory: certificate files, with or without
  // hash links, and the bundle (nullopt: a file that fails to load).
  std::string store(const std::string& name, const std::vector<std::string>& files, bool hashed,
                    const std::optional<std::vector<std::string>>& bundle) {
    const std::string dir = hashed ? stores_.hashedDirectory(name, files) : stores_.plainDirectory(name, files);
    const std::string bundleFile = name + "/" + kBundle;
    if (bundle) {
      stores_.bundle(bundleFile, *bundle);
    } else {
      stores_.write(bundleFile, "not a certificate\n", 0644);
    }
    return dir;
  }

  // The rows, run with store standing over the system's directory.
  void checkOver(const std::string& store, bool trusted) {
    world_.program.command = {kUnshare, "--mount", "--propagation", "private", "/bin/sh", "-c",
                              "mount --bind \"$0\" \"$1\" && shift && exec \"$@\"", store, systemDir_,
                              stratolineBinary()};
    world_.check(listings(world_, trusted));
  }

  static constexpr const char* kUnshare = "/usr/bin/unshare";
  static constexpr const char* kBundle = "ca-certificates.crt";
  const std::string ca_ = HttpsServer::caFile();
  const std::string other_ = HttpsServer::untrustedCaFile();
  std::string systemDir_;
  TrustStores stores_;
  CommandWorld world_;
};

TEST_F(SystemStore, HashLinksAreLookedUpAndTheBundleIsNotRead) {
  {
    SCOPED_TRACE("hash links to the authority, a bundle that fails to load");
    checkOver(store("with", {other_, ca_}, true, std::nullopt), true);
  }
  {
    SCOPED_TRACE("hash links without the authority, a bundle holding it");
    checkOver(store("without", {other_}, true, std::vector{other_, ca_}), false);
  }
}

TEST_F(SystemStore, WithoutHashLinksTheBundle) {
  {
    SCOPED_TRACE("a bundle holding the authority");
    checkOver(store("with", {other_, ca_}, false, std::vector{other_, ca_}), true);
  }
  {
    SCOPED_TRACE("a bundle without it");
    checkOver(store("without", {other_, ca_}, false, std::vector{other_}), false);
  }
}

// SSL_CERT_DIR alone leaves libcurl's built-in bundle out too.
TEST_F(SystemStore, SslCertDirAloneLeavesTheSystemBundleOut) {
  world_.env["SSL_CERT_DIR"] = stores_.hashedDirectory("variable", {other_});
  checkOver(store("system", {}, false, std::vector{other_, ca_}), false);
}

}  // namespace
}  // namespace strato::test
