// The libcurl transport and the client against real loopback servers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include "sdk/http/transport.h"
#include "tests/support/https_server.h"
#include "tests/support/silent_listener.h"

namespace strato::sdk::http {
namespace {

using strato::test::HttpsServer;
using strato::test::Reply;
using strato::test::ScopedEnv;
using strato::test::ServerOptions;
using ::testing::HasSubstr;
using ::testing::Not;

// Every test runs with the test CA trusted and with the proxy variables and SSL_CERT_DIR cleared,
// so the machine's environment changes neither the route nor the trusted authorities; server_ is a
// TLS loopback server that records what it receives.
class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override { HttpsServer::trustTestCa(); }

  // No proxy of the machine's own gets in the way.
  ScopedEnv noHttpsProxy_{"HTTPS_PROXY", std::nullopt};
  ScopedEnv noHttpsProxyLower_{"https_proxy", std::nullopt};
  ScopedEnv noHttpProxy_{"HTTP_PROXY", std::nullopt};
  ScopedEnv noHttpProxyLower_{"http_proxy", std::nullopt};
  ScopedEnv noNoProxy_{"NO_PROXY", std::nullopt};
  ScopedEnv noNoProxyLower_{"no_proxy", std::nullopt};
  // A certificate directory from the environment could otherwise add or replace the authorities
  // the tests rely on.
  ScopedEnv noCertDir_{"SSL_CERT_DIR", std::nullopt};
  HttpsServer server_;
};

TEST_F(TransportTest, SendsTheRequestAsBuilt) {
  // The route is registered with the literal dot segment, so it only answers if the path arrives
  // uncollapsed.
  server_.on("GET", "/v1/a/../b", Reply{200, R"({"ok":true})"});
  Request req;
  req.url = server_.url("/v1/a/../b?x=1&y=a%20b");
  // Set in lower case; the server sees the canonical X-Auth-Token, checked below.
  req.header.Set("x-auth-token", "secret");
  req.header.Set("accept", "");
  Result r = DefaultClient().Do(req);
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_TRUE(networkStackInitialised());
  EXPECT_EQ(r.response->statusCode, 200);
  EXPECT_EQ(r.response->status, "200 OK");
  EXPECT_EQ(r.response->body, R"({"ok":true})");
  EXPECT_EQ(r.response->header.Get("content-type"), "application/json");

  auto got = server_.lastRequest();
  EXPECT_EQ(got.method, "GET");
  EXPECT_EQ(got.target, "/v1/a/../b?x=1&y=a%20b");
  EXPECT_THAT(got.headerNames(), ::testing::Contains("X-Auth-Token"));
  EXPECT_EQ(got.header("X-Auth-Token"), "secret");
  EXPECT_EQ(got.header("Accept"), "");  // sent empty, not libcurl's "*/*"
  // With no body neither Content-Type nor Expect is added.
  EXPECT_FALSE(got.hasHeader("Content-Type"));
  EXPECT_FALSE(got.hasHeader("Expect"));
}

// A body of 2 * 1024 * 1024 = 2097152 bytes goes out with only the Content-Length that matches it:
// no Expect, Accept or Content-Type is added.
TEST_F(TransportTest, AddsNoHeadersOfItsOwn) {
  Request req{.method = "POST", .url = server_.url("/upload")};
  req.body = std::string(2 * 1024 * 1024, 'z');  // large enough for a 100-continue handshake
  Result r = DefaultClient().Do(req);
  ASSERT_FALSE(r.error) << errorText(r.error);
  auto got = server_.lastRequest();
  EXPECT_EQ(got.body.size(), req.body->size());
  EXPECT_FALSE(got.hasHeader("Expect"));
  EXPECT_FALSE(got.hasHeader("Accept"));
  EXPECT_FALSE(got.hasHeader("Content-Type"));
  EXPECT_EQ(got.header("Content-Length"), std::to_string(req.body->size()));
}

TEST_F(TransportTest, MethodsAndBodies) {
  struct Case {
    std::string method;
    std::optional<std::string> body;
    std::string contentLength;  // "" when absent
  };
  // An absent body on POST still sends Content-Length: 0, while GET and DELETE without a body send
  // no length at all; a DELETE with a body sends its length.
  const Case cases[] = {
      {"PUT", std::string("{}"), "2"},
      {"PATCH", std::string("{\"a\":1}"), "7"},
      {"POST", std::nullopt, "0"},
      {"DELETE", std::nullopt, ""},
      {"DELETE", std::string("x"), "1"},
      {"GET", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Request req{.method = c.method, .url = server_.url("/m")};
    req.body = c.body;
    Result r = DefaultClient().Do(req);
    ASSERT_FALSE(r.error) << errorText(r.error);
    auto got = server_.lastRequest();
    EXPECT_EQ(got.method, c.method);
    // An absent body is expected to arrive as an empty one.
    EXPECT_EQ(got.body, c.body.value_or(""));
    EXPECT_EQ(got.header("Content-Length"), c.contentLength);
  }
}

// A 404 is an answer, not an error: the body comes back for the caller to read.
TEST_F(TransportTest, ErrorStatusesComeBackAsResponses) {
  server_.on("GET", "/missing", Reply{404, R"({"errors":[]})"});
  Result r = DefaultClient().Do(Request{.url = server_.url("/missing")});
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.response->statusCode, 404);
  EXPECT_EQ(r.response->body, R"({"errors":[]})");
}

// --- answer size -------------------------------------------------------------

// The gzip form of a text.
std::string gzip(const std::string& text) {
  z_stream zs{};
  // Window bits 15 + 16 ask zlib for the gzip wrapper rather than the zlib one; memory level 9 is
  // the highest.
  EXPECT_EQ(deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives the most the output can need, so a single deflate call with Z_FINISH must
  // reach Z_STREAM_END.
  std::string out(deflateBound(&zs, text.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  // Trimmed to the bytes actually written.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// An answer body is taken in up to 32 MiB. Past that the transfer stops and
// the exchange fails with an error naming the limit, whether the answer
// announced its length, came in chunks without one, or carried a compressed
// transfer coding that libcurl expands on the way. A compressed content
// coding, which nobody asked for, is handed on as it came.
TEST_F(TransportTest, AnswerBodiesAreCappedAt32MiB) {
  // 32 * 1024 * 1024 = 33554432 bytes; the cases below sit at it and one byte past it.
  ASSERT_EQ(kMaxAnswerBytes, 32u * 1024 * 1024);
  const std::string atLimit(kMaxAnswerBytes, 'a');
  const std::string pastLimit = atLimit + "b";
  const std::string bomb = gzip(std::string(kMaxAnswerBytes + 1, '0'));  // about 33 KB
  // Kept under 100 KiB so the wire carries little while the expansion lands just past the limit.
  ASSERT_LT(bomb.size(), 100u * 1024);
  struct Case {
    std::string name;
    Reply reply;
    std::optional<std::string> body;  // nullopt: refused
  };
  const Case cases[] = {
      {"at the limit, length announced", Reply{200, atLimit}, atLimit},
      {"at the limit, in chunks", Reply{.body = atLimit, .chunked = true}, atLimit},
      {"one byte past, length announced", Reply{200, pastLimit}, std::nullopt},
      {"one byte past, in chunks", Reply{.body = pastLimit, .chunked = true}, std::nullopt},
      {"an error answer past the limit", Reply{.status = 500, .body = pastLimit, .chunked = true}, std::nullopt},
      {"a gzip transfer coding expanding past the limit",
       Reply{.body = bomb, .headers = {{"Transfer-Encoding", "gzip"}}}, std::nullopt},
      {"a gzip content coding", Reply{.body = bomb, .headers = {{"Content-Encoding", "gzip"}}}, bomb},
  };
  const std::string url = server_.url("/big");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Re-registering /big gives each case its own reply at the same url.
    server_.on("GET", "/big", c.reply);
    Result r = DefaultClient().Do(Request{.url = url});
    if (c.body) {
      ASSERT_FALSE(r.error) << errorText(r.error);
      EXPECT_EQ(r.response->body.size(), c.body->size());
      // Compared with == inside EXPECT_TRUE, so a mismatch does not print both 32 MiB bodies; the
      // size check before it reports the difference.
      EXPECT_TRUE(r.response->body == *c.body);
    } else {
      EXPECT_FALSE(r.response);
      // The error starts with the method as Get and the quoted url, like the other transport
      // errors here.
      EXPECT_EQ(errorText(r.error), "Get \"" + url +
                                        "\": the answer is larger than 32 MiB, the most that is accepted; the "
                                        "transfer was stopped");
    }
  }
}

TEST_F(TransportTest, TimeOut) {
  server_.on("GET", "/slow", Reply{.body = "late", .delay = std::chrono::milliseconds(3000)});
  Request req{.url = server_.url("/slow")};
  // 200 ms against a 3000 ms delay: ending under 2 s shows the transfer was abandoned, not waited
  // out.
  req.timeout = std::chrono::milliseconds(200);
  auto start = std::chrono::steady_clock::now();
  Result r = DefaultClient().Do(req);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  ASSERT_TRUE(r.error);
  EXPECT_FALSE(r.response);
  auto* te = errorAs<TransportError>(r.error);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(te->kind(), TransportError::Kind::Timeout);

  // The client's own time-out applies the same way.
  Client client(DefaultTransport(), std::chrono::milliseconds(200));
  r = client.Do(Request{.url = server_.url("/slow")});
  ASSERT_NE(errorAs<TransportError>(r.error), nullptr);
  EXPECT_EQ(errorAs<TransportError>(r.error)->kind(), TransportError::Kind::Timeout);
}

// The handshake limit covers the TLS handshake alone: a slow answer after a
// completed handshake, on a new or on a kept connection, is waited for.
TEST_F(TransportTest, HandshakeLimitLeavesSlowAnswersAlone) {
  // The 2500 ms delay is well past the 1 s handshake limit, so success shows the limit stops
  // counting once the handshake is done.
  server_.on("GET", "/slow", Reply{.body = "late", .delay = std::chrono::milliseconds(2500)});
  TransportOptions options;
  options.tlsHandshakeTimeout = std::chrono::seconds(1);
  Client client(NewCurlTransport(options));
  // The second round can go over the connection kept from the first.
  for (int round = 0; round < 2; ++round) {
    Result r = client.Do(Request{.url = server_.url("/slow")});
    ASSERT_FALSE(r.error) << round << ": " << errorText(r.error);
    EXPECT_EQ(r.response->body, "late");
  }
}

TEST_F(TransportTest, HandshakeLimitEndsAHandshakeThatNeverCompletes) {
  test::SilentListener silent;
  TransportOptions options;
  options.tlsHandshakeTimeout = std::chrono::seconds(1);
  Request req{.url = silent.url("/x")};
  // The request's own 20 s is far above the 1 s handshake limit, so ending under 15 s shows the
  // handshake limit is what stopped it.
  req.timeout = std::chrono::seconds(20);
  const auto start = std::chrono::steady_clock::now();
  Result r = Client(NewCurlTransport(options)).Do(req);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  auto* te = errorAs<TransportError>(r.error);
  ASSERT_NE(te, nullptr) << errorText(r.error);
  EXPECT_EQ(te->kind(), TransportError::Kind::Timeout);
  // The message names the url and the handshake time-out, not the request's time-out.
  EXPECT_EQ(te->message(), "Get \"" + silent.url("/x") + "\": net/http: TLS handshake timeout");
}

TEST_F(TransportTest, ConnectionRefused) {
  // A port with no listener gives a Connect error whose message begins with the method and the
  // quoted url.
  std::string url = "https://127.0.0.1:" + std::to_string(HttpsServer::unusedPort()) + "/x";
  Result r = DefaultClient().Do(Request{.method = "GET", .url = url});
  auto* te = errorAs<TransportError>(r.error);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(te->kind(), TransportError::Kind::Connect);
  EXPECT_THAT(te->message(), ::testing::StartsWith("Get \"" + url + "\": "));
  EXPECT_FALSE(r.response);
}

TEST_F(TransportTest, CertificateChecks) {
  HttpsServer untrusted(ServerOptions{.trustedCertificate = false});
  HttpsServer otherHost(ServerOptions{.certificateHosts = {"api.elsewhere.example"}});
  // One server's certificate comes from an authority outside the trust store, the other's names a
  // different host; each maps to its own CertificateProblem.
  const std::pair<HttpsServer*, TransportError::CertificateProblem> cases[] = {
      {&untrusted, TransportError::CertificateProblem::UnknownAuthority},
      {&otherHost, TransportError::CertificateProblem::HostnameMismatch},
  };
  for (const auto& [server, problem] : cases) {
    Result r = DefaultClient().Do(Request{.url = server->url("/")});
    auto* te = errorAs<TransportError>(r.error);
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te->kind(), TransportError::Kind::Certificate) << te->message();
    EXPECT_EQ(te->certificateProblem(), problem) << te->message();
    // The failure comes during the handshake, so no HTTP request reaches the server.
    EXPECT_TRUE(server->requests().empty());

    // Only a transport told to skip the check gets through.
    Client insecure(NewCurlTransport(TransportOptions{.insecureSkipVerify = true}));
    r = insecure.Do(Request{.url = server->url("/")});
    EXPECT_FALSE(r.error) << errorText(r.error);
  }
}

TEST_F(TransportTest, TrustComesFromSslCertFile) {
  // Pointing SSL_CERT_FILE at a missing file makes the test CA untrusted, so trust follows that
  // variable.
  ScopedEnv noTestCa("SSL_CERT_FILE", "/nonexistent/ca.pem");
  Result r = DefaultClient().Do(Request{.url = server_.url("/")});
  ASSERT_TRUE(r.error);
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(TransportTest, TrustComesFromSslCertDir) {
  ScopedEnv noFile("SSL_CERT_FILE", std::nullopt);
  {
    // A missing certificate directory leaves the server untrusted; the directory holding the test
    // CA makes it trusted.
    ScopedEnv dir("SSL_CERT_DIR", "/nonexistent");
    EXPECT_TRUE(DefaultClient().Do(Request{.url = server_.url("/")}).error);
  }
  ScopedEnv dir("SSL_CERT_DIR", HttpsServer::caDir());
  Result r = DefaultClient().Do(Request{.url = server_.url("/")});
  EXPECT_FALSE(r.error) << errorText(r.error);
}

TEST_F(TransportTest, RefusesHeaderInjection) {
  Request req{.url = server_.url("/")};
  // A CR LF in the value would start a new header line; the request is refused before anything is
  // sent.
  req.header.Set("X-Note", "a\r\nX-Injected: 1");
  Result r = DefaultClient().Do(req);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(errorText(r.error), "Get \"" + req.url + "\": net/http: invalid header field value for \"X-Note\"");
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(TransportTest, RefusesOtherSchemes) {
  // A file url is refused with an error naming its scheme.
  Result r = DefaultClient().Do(Request{.url = "file:///etc/passwd"});
  EXPECT_EQ(errorText(r.error), "Get \"file:///etc/passwd\": unsupported protocol scheme \"file\"");
}

// --- proxies ---------------------------------------------------------------

TEST_F(TransportTest, LoopbackIsNeverProxied) {
  // Both proxy variables point at a port with nothing listening, so any request sent through them
  // would fail.
  std::string nowhere = "http://127.0.0.1:" + std::to_string(HttpsServer::unusedPort());
  ScopedEnv a("HTTPS_PROXY", nowhere);
  ScopedEnv b("HTTP_PROXY", nowhere);
  server_.on("GET", "/direct", Reply{200, "{}"});
  // The loopback address and the name localhost are both reached directly.
  for (const std::string& host : {std::string("127.0.0.1"), std::string("localhost")}) {
    Result r = DefaultClient().Do(Request{.url = "https://" + host + ":" + std::to_string(server_.port()) + "/direct"});
    EXPECT_FALSE(r.error) << errorText(r.error);
  }
}

TEST_F(TransportTest, OtherHostsGoThroughTheProxy) {
  HttpsServer proxy(ServerOptions{.tls = false});
  // A plain-http server acts as the proxy and answers any target with its own body.
  proxy.on("GET", "*", Reply{200, "from the proxy", "text/plain"});
  ScopedEnv p("http_proxy", proxy.url());
  Request req{.url = "http://example.invalid/some/path?q=1"};
  req.header.Set("Accept", "application/json");
  Result r = DefaultClient().Do(req);
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->body, "from the proxy");
  auto got = proxy.lastRequest();
  // Through the proxy the request line carries the absolute url, and Host keeps the original host.
  EXPECT_EQ(got.target, "http://example.invalid/some/path?q=1");
  EXPECT_EQ(got.header("Host"), "example.invalid");
}

TEST_F(TransportTest, UpperCaseProxyVariableWins) {
  HttpsServer proxy(ServerOptions{.tls = false});
  proxy.on("GET", "*", Reply{200, "proxied", "text/plain"});
  std::string nowhere = "http://127.0.0.1:" + std::to_string(HttpsServer::unusedPort());
  // The upper-case variable names the working proxy and the lower-case one a dead port; the answer
  // arriving shows which was used.
  ScopedEnv upper("HTTP_PROXY", proxy.url());
  ScopedEnv lower("http_proxy", nowhere);
  Result r = DefaultClient().Do(Request{.url = "http://example.invalid/"});
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->body, "proxied");
  EXPECT_EQ(proxy.requests().size(), 1u);
}

// --- redirects ---------------------------------------------------------------

class RedirectTest : public TransportTest {
 protected:
  // A POST carrying three credential headers, a Content-Type, an ordinary header and a JSON body.
  Request credentialed(const std::string& path) {
    Request req{.method = "POST", .url = server_.url(path)};
    req.header.Set("X-Auth-Token", "tok");
    req.header.Set("Authorization", "Basic abc");
    req.header.Set("X-Auth-Refresh-Token", "rt");
    req.header.Set("Content-Type", "application/json");
    req.header.Set("X-Other", "kept");
    req.body = "{\"a\":1}";
    return req;
  }
};

TEST_F(RedirectTest, SameHostKeepsCredentials) {
  server_.on("POST", "/old", Reply{.status = 307, .headers = {{"Location", "/new"}}});
  server_.on("POST", "/new", Reply{200, "{}"});
  // A 307 to a path on the same origin is followed with method, body and credentials kept.
  Result r = DefaultClient().Do(credentialed("/old"));
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->statusCode, 200);
  auto got = server_.lastRequest();
  EXPECT_EQ(got.target, "/new");
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.body, "{\"a\":1}");
  EXPECT_EQ(got.header("X-Auth-Token"), "tok");
  EXPECT_EQ(got.header("Authorization"), "Basic abc");
}

// Another origin is another scheme, host or port: "localhost" names another
// host than "127.0.0.1", though both lead here.
TEST_F(RedirectTest, AnotherOriginGetsNoCredentials) {
  HttpsServer other;
  other.on("GET", "/landing", Reply{200, "{}"});
  const std::vector<std::string> targets = {
      "https://localhost:" + std::to_string(other.port()) + "/landing",
      other.url("/landing"),  // same host, another port
  };
  for (const auto& target : targets) {
    // Each target is tried with a 302, 307 and 308; the request is a GET without a body, so every
    // one of them is followed.
    for (int status : {302, 307, 308}) {
      SCOPED_TRACE(std::to_string(status) + " " + target);
      other.clearRequests();
      server_.on("GET", "/away", Reply{.status = status, .headers = {{"Location", target}}});
      Request req = credentialed("/away");
      req.method = "GET";
      req.body.reset();
      req.header.Set("Cookie", "session=s1");
      Result r = DefaultClient().Do(req);
      ASSERT_FALSE(r.error) << errorText(r.error);
      EXPECT_EQ(r.response->statusCode, 200);
      auto got = other.lastRequest();
      EXPECT_EQ(got.method, "GET");
      EXPECT_FALSE(got.hasHeader("X-Auth-Token"));
      EXPECT_FALSE(got.hasHeader("X-Auth-Refresh-Token"));
      EXPECT_FALSE(got.hasHeader("Authorization"));
      EXPECT_FALSE(got.hasHeader("Cookie"));
      // Credential headers and Cookie are dropped for the other origin, while an ordinary header
      // goes on.
      EXPECT_EQ(got.header("X-Other"), "kept");
    }
  }
}

// 307 and 308 would repeat the body: to another origin they are not
// followed, and the redirect is the answer.
TEST_F(RedirectTest, BodyNeverGoesToAnotherOrigin) {
  HttpsServer other;
  // The other server answers any path, so a request reaching it would be recorded and seen below.
  other.otherwise(Reply{200, "{}"});
  const std::vector<std::string> targets = {
      "https://localhost:" + std::to_string(other.port()) + "/landing",
      other.url("/landing"),
  };
  for (const auto& target : targets) {
    for (int status : {307, 308}) {
      SCOPED_TRACE(std::to_string(status) + " " + target);
      server_.on("POST", "/away", Reply{.status = status, .headers = {{"Location", target}}});
      Result r = DefaultClient().Do(credentialed("/away"));
      ASSERT_FALSE(r.error) << errorText(r.error);
      // The redirect itself is returned as the answer.
      EXPECT_EQ(r.response->statusCode, status);
      EXPECT_TRUE(other.requests().empty());
    }
  }
}

TEST_F(RedirectTest, NotFollowedWhenTheRequestSaysSo) {
  server_.on("GET", "/old", Reply{.status = 308, .headers = {{"Location", "/new"}}});
  server_.on("GET", "/new", Reply{200, "{}"});
  // followRedirects = false makes the 308 the answer, with no second request sent.
  Result r = DefaultClient().Do(Request{.url = server_.url("/old"), .followRedirects = false});
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->statusCode, 308);
  EXPECT_EQ(server_.requests().size(), 1u);
}

// Leaving https for plain http is never followed, whatever the status and
// method, also to the same host and port or after an https hop elsewhere:
// the exchange fails naming the refused location, and nothing is sent there.
TEST_F(RedirectTest, DowngradeToPlainHttpIsRefused) {
  HttpsServer plain(ServerOptions{.tls = false});
  HttpsServer hop;
  plain.otherwise(Reply{200, R"({"said":"in the clear"})"});
  hop.on("GET", "/hop", Reply{.status = 302, .headers = {{"Location", plain.url("/insecure")}}});
  // The server's own port with the http scheme: same host and port, still a downgrade.
  const std::string samePort = "http://127.0.0.1:" + std::to_string(server_.port()) + "/insecure";
  const std::string down = server_.url("/down");
  struct Case {
    int status;
    std::string method;
    std::string location;
    std::string failed;   // the exchange that was answered with the redirect to plain http
    std::string refused;  // the location the error names
  };
  const Case cases[] = {
      {301, "GET", plain.url("/insecure"), "Get \"" + down, plain.url("/insecure")},
      {302, "POST", plain.url("/insecure?x=1"), "Post \"" + down, plain.url("/insecure?x=1")},
      {303, "POST", plain.url("/insecure"), "Post \"" + down, plain.url("/insecure")},
      {307, "POST", plain.url("/insecure"), "Post \"" + down, plain.url("/insecure")},
      {308, "PUT", plain.url("/insecure"), "Put \"" + down, plain.url("/insecure")},
      {302, "GET", samePort, "Get \"" + down, samePort},
      {302, "GET", "HTTP://127.0.0.1:" + std::to_string(plain.port()) + "/insecure", "Get \"" + down,
       plain.url("/insecure")},
      {302, "GET", hop.url("/hop"), "Get \"" + hop.url("/hop"), plain.url("/insecure")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.method + " to " + c.location);
    server_.on(c.method, "/down", Reply{.status = c.status, .headers = {{"Location", c.location}}});
    Request req = credentialed("/down");
    req.method = c.method;
    // A GET goes without the body that credentialed() adds.
    if (c.method == "GET") req.body.reset();
    Result r = DefaultClient().Do(req);
    EXPECT_FALSE(r.response);
    // The error names the exchange that got the redirect, which for the hop case is the hop's url,
    // and the refused location with its scheme in lower case.
    EXPECT_EQ(errorText(r.error), c.failed + "\": refused to follow the redirect to \"" + c.refused +
                                      "\": it leaves https for plain http");
    // The plain-http server never receives a request.
    EXPECT_TRUE(plain.requests().empty());
  }
}

TEST_F(RedirectTest, StopsAfterTenRedirects) {
  server_.on("GET", "/loop", Reply{.status = 302, .headers = {{"Location", "/loop"}}});
  Result r = DefaultClient().Do(Request{.url = server_.url("/loop")});
  EXPECT_THAT(errorText(r.error), HasSubstr("stopped after 10 redirects"));
  // One first request and ten followed redirects: 11 requests reach the server before the exchange
  // fails.
  EXPECT_EQ(server_.requests().size(), 11u);
}

TEST_F(RedirectTest, RedirectWithoutLocationIsTheAnswer) {
  // A 302 without Location is not followed; its status and body are the answer.
  server_.on("GET", "/nowhere", Reply{302, "moved"});
  Result r = DefaultClient().Do(Request{.url = server_.url("/nowhere")});
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.response->statusCode, 302);
  EXPECT_EQ(r.response->body, "moved");
}

}  // namespace
}  // namespace strato::sdk::http
