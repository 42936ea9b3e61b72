// The older REST client against a loopback HTTPS server that plays the API
// and the identity service: addresses, credentials, the one renewal after a
// 401, the transport settings and the texts of network failures.

#include "client/api_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "sdk/http/basic_auth.h"
#include "sdk/terminal/colors.h"
#include "sdk/trace/printer.h"
#include "tests/client/older_fixture.h"
#include "tests/support/silent_listener.h"

namespace strato::client {
namespace {

using strato::test::HttpsServer;
using strato::test::ReceivedRequest;
using strato::test::Reply;
using strato::test::ScopedEnv;
using strato::test::ServerOptions;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A parameter record that fills nothing in.
struct NoParams : RequestBuilder {
  // Hands the address back unchanged with a null error, so each request goes to exactly the
  // address that FullURL builds from the path, with nothing added.
  std::pair<std::string, Error> PopulatePath(std::string address) const override {
    return {std::move(address), nullptr};
  }
};

// gtest builds a new fixture for each test, so each test gets its own server, temporary directory
// and configuration files, and tokens that one test stores cannot reach another.
class APIClientTest : public strato::test::OlderClientFixture {
 protected:
  // Each call reads the configuration files as they are at that moment, so a writeHost call
  // earlier in the test takes effect. An empty baseAddress means base(), the server's "/v1"
  // address. The lambda captures the string by value because BaseURL is called after this function
  // returns.
  APIClient client(std::string baseAddress = "") {
    APIClient c;
    c.context = context();
    if (baseAddress.empty()) baseAddress = base();
    c.BaseURL = [baseAddress] { return baseAddress; };
    return c;
  }

  // The default "/regions" joined to base() reaches the server as "/v1/regions", the target that
  // most tests register.
  http::Result get(const APIClient& c, const std::string& path = "/regions") {
    return c.GET(path, NoParams{}, nullptr);
  }

  // The Basic credential for the user and password that SetUp writes into the plug-in's
  // configuration; the tests compare the Authorization header with it.
  const std::string credential = http::BasicAuth("svc", "s3cret");
};

// ---------------------------------------------------------------------------
// Addresses and time-outs
// ---------------------------------------------------------------------------

struct AddressCase {
  // Without a base, BaseURL stays unset, and the last row expects the path back as given, with no
  // cleaning.
  const char* base;  // nullptr: no base address
  const char* path;
  const char* address;
};

TEST(APIClientAddress, JoinsBaseAndCleanedPath) {
  const AddressCase cases[] = {
      {"https://api.example/v1", "regions", "https://api.example/v1/regions"},
      {"https://api.example/v1", "/regions/", "https://api.example/v1/regions"},
      {"https://api.example/v1", "", "https://api.example/v1/"},
      {"https://api.example/v1", "//a/./b/../c", "https://api.example/v1/a/c"},
      {"https://api.example/v1", "/../../x", "https://api.example/v1/x"},
      {"https://api.example/v1", "https://other.example/x", "https://other.example/x"},
      {"https://api.example/v1", "http://other.example/x/../y", "http://other.example/x/../y"},
      {"api.example/v1", "/regions", "https://api.example/v1/regions"},
      {"http://api.example/v1", "/regions", "http://api.example/v1/regions"},
      {nullptr, "/x/../regions", "/x/../regions"},
  };
  for (const auto& c : cases) {
    APIClient api;
    // The captured std::string copies the table entry once, and BaseURL returns that copy on each
    // call.
    if (c.base != nullptr) api.BaseURL = [b = std::string(c.base)] { return b; };
    EXPECT_EQ(api.FullURL(c.path), c.address) << c.base << " + " << c.path;
  }
}

// The first variable wins over the second, and an empty or non-numeric value falls through to the
// next source. Zero or a negative value from any source gives 30 seconds. A number too large for
// 64 bits counts as unparseable, so the configured 45 holds. The 64-bit maximum is capped at
// 2147483647 seconds.
TEST_F(APIClientTest, TimeOutFromEnvironmentElseConfigurationNeverUnbounded) {
  struct Case {
    std::optional<std::string> first, second;
    long configured;
    long expectedSeconds;
  } cases[] = {
      {std::nullopt, std::nullopt, 45, 45},
      {"7", std::nullopt, 45, 7},
      {std::nullopt, "8", 45, 8},
      {"7", "8", 45, 7},
      {"abc", std::nullopt, 45, 45},
      {"", "9", 45, 9},
      {"0", std::nullopt, 45, 30},  // never wait forever
      {std::nullopt, std::nullopt, 0, 30},
      {"-5", std::nullopt, 45, 30},
      {"99999999999999999999", std::nullopt, 45, 45},  // not a 64-bit integer
      {"9223372036854775807", std::nullopt, 45, 2147483647},
  };
  for (const auto& c : cases) {
    // Each row sets or clears both variables, so no value from an earlier row carries over.
    ScopedEnv first("VOREZIZEDEVA_HTTP_TIMEOUT", c.first);
    ScopedEnv second("NIMBREL_HTTP_TIMEOUT", c.second);
    // getTimeout reads through a new context on each row, so it sees the HTTPTimeout that was just
    // written.
    writeHost("Bearer access-1", c.configured);
    EXPECT_EQ(getTimeout(*context()), std::chrono::seconds(c.expectedSeconds))
        << c.first.value_or("-") << " " << c.second.value_or("-") << " " << c.configured;
  }
}

// The defaults are verification on, 30 seconds for connecting and keep-alive, and 10 for the TLS
// handshake. Storing SSLDisabled in the host file turns verification off for contexts created
// after that.
TEST_F(APIClientTest, TransportSettings) {
  auto options = transportOptions(*context());
  EXPECT_FALSE(options.insecureSkipVerify);
  EXPECT_EQ(options.connectTimeout, std::chrono::seconds(30));
  EXPECT_EQ(options.keepAlive, std::chrono::seconds(30));
  EXPECT_EQ(options.tlsHandshakeTimeout, std::chrono::seconds(10));
  writeHost("Bearer access-1", 0, true);
  EXPECT_TRUE(transportOptions(*context()).insecureSkipVerify);
}

// ---------------------------------------------------------------------------
// Credentials and renewal
// ---------------------------------------------------------------------------

TEST_F(APIClientTest, SendsTokenServiceCredentialAndJSONHeaders) {
  // The call passes "regions/" without the leading slash and with a trailing one. Both reach the
  // server cleaned to "/v1/regions".
  api.on("GET", "/v1/regions", Reply{200, "{}"});
  http::Result r = get(client(), "regions/");
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->statusCode, 200);

  // The token goes out without the "Bearer " prefix it has in the configuration, next to the Basic
  // credential. JSON Accept and Content-Type headers are sent even on a GET with no body.
  auto got = api.lastRequest();
  EXPECT_EQ(got.method, "GET");
  EXPECT_EQ(got.target, "/v1/regions");
  EXPECT_EQ(got.header("X-Auth-Token"), "access-1");
  EXPECT_EQ(got.header("Authorization"), credential);
  EXPECT_EQ(got.header("Accept"), "application/json");
  EXPECT_EQ(got.header("Content-Type"), "application/json");
}

// Entries in DefaultHeader are sent, and one for Accept replaces the built-in "application/json".
TEST_F(APIClientTest, DefaultHeadersAndBeforeHook) {
  api.on("GET", "/v1/regions", Reply{200, "{}"});
  APIClient c = client();
  c.DefaultHeader.Add("X-Extra", "one");
  c.DefaultHeader.Add("Accept", "text/plain");
  ASSERT_FALSE(get(c).error);
  EXPECT_EQ(api.lastRequest().header("X-Extra"), "one");
  EXPECT_EQ(api.lastRequest().header("Accept"), "text/plain");

  api.clearRequests();
  // An error from the Before hook ends the call. Its text comes back unchanged, and the server
  // receives nothing.
  c.Before = [](rest::Request&) { return makeError("stopped before sending"); };
  EXPECT_EQ(errorText(get(c).error), "stopped before sending");
  EXPECT_TRUE(api.requests().empty());
}

// A stored token that is empty gives the relogin text, which names "nx" by default. A single word
// with no scheme in front gives "Invalid token". Neither case sends a request.
TEST_F(APIClientTest, TokenWithoutAccessPartIsRefusedBeforeSending) {
  api.on("GET", "/v1/regions", Reply{200, "{}"});
  const std::pair<const char*, const char*> cases[] = {
      {"", "\nYour login state has expired. Use 'nx' to relogin and try again.\n"},
      {"single-word-token", "Invalid token"},
  };
  for (const auto& [token, text] : cases) {
    writeHost(token);
    EXPECT_EQ(errorText(get(client()).error), text) << token;
  }
  // NIMBREL_CLI changes the command named in the relogin text.
  ScopedEnv cli("NIMBREL_CLI", "mycli");
  writeHost("");
  EXPECT_EQ(errorText(get(client()).error), "\nYour login state has expired. Use 'mycli' to relogin and try again.\n");
  EXPECT_TRUE(api.requests().empty());
}

TEST_F(APIClientTest, A401IsAnsweredByOneRenewalAndOneRetry) {
  std::atomic<int> calls{0};
  api.on("GET", "/v1/regions", [&calls](const ReceivedRequest&) {
    // The first GET is answered with 401 and every later one with 200. The counter is atomic
    // because the handler runs inside the server, not on the test's thread.
    return ++calls == 1 ? Reply{401, R"({"errors":[]})"} : Reply{200, R"({"regions":[]})"};
  });
  http::Result r = get(client());
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->statusCode, 200);

  std::vector<ReceivedRequest> regions;
  int renewals = 0;
  // One server plays both the API and the identity service, so its requests are split by path.
  for (const auto& got : api.requests()) {
    if (got.path == "/v1/regions") regions.push_back(got);
    if (got.path == "/identity/token") ++renewals;
  }
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(renewals, 1);
  EXPECT_EQ(regions[0].header("X-Auth-Token"), "access-1");
  // The retry carries the token from the identity reply registered in SetUp, and it still sends
  // the Basic credential.
  EXPECT_EQ(regions[1].header("X-Auth-Token"), renewedToken);
  EXPECT_EQ(regions[1].header("Authorization"), credential);
  // The renewed tokens are stored for later requests and commands.
  EXPECT_EQ(context()->IAMToken(), "Bearer " + renewedToken);
  // Both renewed values are written through the context, so a new context reads them back.
  EXPECT_EQ(context()->IAMRefreshToken(), "refresh-2");
}

// A 401 on the retry comes back as a response, not as an error. There are three requests in all:
// the GET, one renewal and one retry.
TEST_F(APIClientTest, A401AfterTheRenewalGoesToTheReader) {
  api.on("GET", "/v1/regions", Reply{401, "still no"});
  http::Result r = get(client());
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->statusCode, 401);
  int renewals = 0;
  for (const auto& got : api.requests()) renewals += got.path == "/identity/token";
  EXPECT_EQ(renewals, 1);
  EXPECT_EQ(api.requests().size(), 3u);
}

// A 400 from the identity service gives the relogin text. A 500 gives the "Authentication failed"
// text with the cause between its fixed start and end. In either case the stored token stays
// "access-1".
TEST_F(APIClientTest, RefusedRenewal) {
  api.on("GET", "/v1/regions", Reply{401, ""});
  api.on("POST", "/identity/token", Reply{400, R"({"errorCode":"NXNIM0407E","errorMessage":"expired"})"});
  EXPECT_EQ(errorText(get(client()).error), "\nYour login state has expired. Use 'nx' to relogin and try again.\n");

  // Registering the same method and path again replaces the earlier reply, and the second get
  // below relies on that.
  api.on("POST", "/identity/token", Reply{500, R"({"errorCode":"NXNIM0500E","errorMessage":"down"})"});
  const std::string text = errorText(get(client()).error);
  EXPECT_THAT(text, StartsWith("\nAuthentication failed. Unable to refresh auth token: "));
  EXPECT_THAT(text, ::testing::EndsWith(". Try again later.\n"));
  // Nothing was stored.
  EXPECT_EQ(context()->IAMToken(), "Bearer access-1");
}

// The host logs in as another user while the renewal after a 401 is under
// way: the request made for the first login is not sent again with the new
// login's token, and the new login stays as the host stored it.
TEST_F(APIClientTest, A401IsNotRetriedWithTheTokenOfALoginStoredMeanwhile) {
  // Bob's file is a complete host configuration for another account, with its IAMEndpoint on the
  // same server.
  const std::string bob = strato::test::webToken(R"({"email":"bob@example.com"})");
  const std::string bobsFile = R"({"IAMEndpoint":")" + api.url() + R"(","IAMToken":"Bearer )" + bob +
                               R"(","IAMRefreshToken":"bob-refresh","Account":{"GUID":"a-2","Name":"bob-acct"}})";
  api.on("GET", "/v1/regions", Reply{401, ""});
  // The renewal handler writes Bob's login into config.json before it answers with success, so the
  // configuration changes while the renewal is in progress.
  api.on("POST", "/identity/token", [&](const ReceivedRequest&) {
    dir.write("config.json", bobsFile);
    return Reply{200, R"({"access_token":")" + renewedToken + R"(","refresh_token":"refresh-2","token_type":"Bearer"})"};
  });
  APIClient c = client();
  EXPECT_EQ(errorText(get(c).error),
            "\nAuthentication failed. Unable to refresh auth token: the login changed while the token was renewed. "
            "Try again later.\n");
  // A single "/v1/regions" request means the renewed token was never used for a retry.
  int regions = 0;
  for (const auto& got : api.requests()) regions += got.path == "/v1/regions";
  EXPECT_EQ(regions, 1);
  // The file is left exactly as Bob's login wrote it, the context reads his token, and reading the
  // configuration reported no errors.
  EXPECT_EQ(dir.read("config.json"), bobsFile);
  EXPECT_EQ(c.context->IAMToken(), "Bearer " + bob);
  EXPECT_TRUE(configErrors.empty());
}

// ---------------------------------------------------------------------------
// Network failures
// ---------------------------------------------------------------------------

TEST_F(APIClientTest, ConnectionRefusedGivesTheProxyAdvice) {
  // Nothing listens on the unused port, so the connection is refused. The text starts with the
  // proxy tip, followed by the method and the quoted full address.
  const std::string address = "https://127.0.0.1:" + std::to_string(HttpsServer::unusedPort()) + "/v1";
  const std::string text = errorText(get(client(address)).error);
  EXPECT_THAT(text, StartsWith("TIP: If you are behind a firewall and require an HTTP proxy, verify the https_proxy "
                               "environment variable is correctly set. Else, check your network connection.\nGet \"" +
                               address + "/regions\": "));
}

TEST_F(APIClientTest, RefusedCertificatesNameTheHostAndTheReason) {
  // A certificate that is not signed by the test CA gives "unknown authority" and an
  // InvalidSSLCert error. A certificate for other host names gives the host mismatch. Neither
  // server receives a request.
  HttpsServer unknown(ServerOptions{.trustedCertificate = false});
  EXPECT_EQ(errorText(get(client(unknown.url("/v1"))).error),
            "Received invalid SSL certificate from " + unknown.hostPort() + " - unknown authority");
  EXPECT_TRUE(errorAs<InvalidSSLCert>(get(client(unknown.url("/v1"))).error));

  HttpsServer elsewhere(ServerOptions{.certificateHosts = {"elsewhere.example"}});
  EXPECT_EQ(errorText(get(client(elsewhere.url("/v1"))).error),
            "Received invalid SSL certificate from " + elsewhere.hostPort() + " - not valid for the requested host");
  EXPECT_TRUE(unknown.requests().empty());
  EXPECT_TRUE(elsewhere.requests().empty());
}

// With SSLDisabled stored in the host file, the same untrusted server is reached and answers 200.
TEST_F(APIClientTest, CertificateCheckOffWhenTheHostSwitchedItOff) {
  HttpsServer unknown(ServerOptions{.trustedCertificate = false});
  unknown.on("GET", "/v1/regions", Reply{200, "{}"});
  writeHost("Bearer access-1", 0, true);
  http::Result r = get(client(unknown.url("/v1")));
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->statusCode, 200);
}

TEST_F(APIClientTest, AServerThatNeverAnswersRunsIntoTheConfiguredTimeOut) {
  // The reply is delayed 20 seconds against a configured timeout of 1. The error is a
  // TransportError of kind Timeout, with the method and address before its text.
  api.on("GET", "/v1/regions", Reply{200, "{}", "application/json", {}, std::chrono::seconds(20)});
  writeHost("Bearer access-1", 1);
  http::Result r = get(client());
  ASSERT_TRUE(r.error);
  const auto* failure = errorAs<http::TransportError>(r.error);
  ASSERT_NE(failure, nullptr) << errorText(r.error);
  EXPECT_EQ(failure->kind(), http::TransportError::Kind::Timeout);
  EXPECT_THAT(errorText(r.error), StartsWith("Get \"" + base() + "/regions\": "));
}

// The exchange timeout is set to 60 seconds, so a failure that arrives between 10 and 30 seconds
// can only come from the 10-second handshake limit.
TEST_F(APIClientTest, AHandshakeThatNeverCompletesEndsAfterTenSeconds) {
  test::SilentListener silent;
  writeHost("Bearer access-1", 60);  // the whole exchange could wait far longer
  const auto start = std::chrono::steady_clock::now();
  http::Result r = get(client(silent.url("/v1")));
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(r.error);
  EXPECT_EQ(errorText(r.error), "Get \"" + silent.url("/v1/regions") + "\": net/http: TLS handshake timeout");
  EXPECT_GE(took, std::chrono::seconds(10));
  EXPECT_LT(took, std::chrono::seconds(30));
}

// ---------------------------------------------------------------------------
// Redirects and trace
// ---------------------------------------------------------------------------

TEST_F(APIClientTest, RedirectsCarryNoCredentialToAnotherHostAndNeverGoToPlainHttp) {
  HttpsServer other;  // reached as "localhost": another host than 127.0.0.1
  HttpsServer plain(ServerOptions{.tls = false});
  other.on("GET", "/v1/landed", Reply{200, "{}"});
  plain.on("GET", "/v1/landed", Reply{200, "{}"});
  api.on("GET", "/v1/landed", Reply{200, "{}"});
  const std::string otherHost = "https://localhost:" + std::to_string(other.port()) + "/v1/landed";
  const std::string plainHttp = "http://127.0.0.1:" + std::to_string(plain.port()) + "/v1/landed";

  struct Case {
    std::string location;
    HttpsServer* lands;
    bool keepsCredentials;
  } cases[] = {{otherHost, &other, false}, {api.url("/v1/landed"), &api, true}};
  for (const auto& c : cases) {
    api.on("GET", "/v1/regions", Reply{302, "", "", {{"Location", c.location}}});
    // Clearing only the destination's requests makes lastRequest the request that followed the
    // redirect.
    c.lands->clearRequests();
    http::Result r = get(client());
    ASSERT_FALSE(r.error) << errorText(r.error);
    EXPECT_EQ(r.response->statusCode, 200) << c.location;
    auto got = c.lands->lastRequest();
    EXPECT_EQ(got.path, "/v1/landed");
    EXPECT_EQ(got.hasHeader("X-Auth-Token"), c.keepsCredentials) << c.location;
    EXPECT_EQ(got.hasHeader("Authorization"), c.keepsCredentials) << c.location;
  }

  // Plain http is not followed at all, and the refusal is passed on as it is.
  api.on("GET", "/v1/regions", Reply{302, "", "", {{"Location", plainHttp}}});
  // No response comes back, only the error. The plain-http server never receives a request.
  http::Result r = get(client());
  EXPECT_FALSE(r.response);
  EXPECT_EQ(errorText(r.error), "Get \"" + base() + "/regions\": refused to follow the redirect to \"" + plainHttp +
                                    "\": it leaves https for plain http");
  EXPECT_TRUE(plain.requests().empty());
}

// Colours are turned off so the log holds plain text. The file printer is replaced before the
// ASSERT, so a failure cannot leave it installed for later tests.
TEST_F(APIClientTest, ExchangesAreTracedWithCredentialsMasked) {
  sdk::terminal::setColorsEnabled(false);
  sdk::trace::SetTracePrinter(sdk::trace::NewFileLogger(dir.file("trace.log")));
  api.on("GET", "/v1/regions", Reply{200, R"({"regions":[]})"});
  http::Result r = get(client());
  sdk::trace::SetTracePrinter(sdk::trace::NewLogger(""));
  ASSERT_FALSE(r.error) << errorText(r.error);

  const std::string log = dir.read("trace.log");
  EXPECT_THAT(log, StartsWith("\nREQUEST: ["));
  EXPECT_THAT(log, HasSubstr("GET /v1/regions HTTP/1.1\r\n"));
  EXPECT_THAT(log, HasSubstr("\nRESPONSE: ["));
  EXPECT_THAT(log, HasSubstr("X-Auth-Token: [PRIVATE DATA HIDDEN]"));
  EXPECT_THAT(log, HasSubstr("Authorization: [PRIVATE DATA HIDDEN]"));
  // Neither the token nor the encoded part of the credential appears, since substr(6) skips "Basic
  // ".
  EXPECT_THAT(log, Not(HasSubstr("access-1")));
  EXPECT_THAT(log, Not(HasSubstr(credential.substr(6))));
}

}  // namespace
}  // namespace strato::client
