// The trace-logging transport writing to a real trace file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "sdk/http/trace_transport.h"
#include "sdk/terminal/colors.h"
#include "sdk/trace/printer.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::http {
namespace {

using strato::test::HttpsServer;
using strato::test::Reply;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test gets its own temporary directory whose trace.log receives the trace output, an HTTPS
// server on loopback, and HTTPS_PROXY and https_proxy cleared for its length so requests reach
// that server directly; the client wraps the tracing transport.
class TraceTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loopback server's certificate must be trusted before any request, or every exchange
    // would fail in the TLS handshake.
    HttpsServer::trustTestCa();
    // With colours off the titles are plain text, which the substring and regex checks below
    // depend on.
    terminal::setColorsEnabled(false);
    trace::SetTracePrinter(trace::NewFileLogger(dir_.file("trace.log")));
  }
  // Points the printer away from this test's file so that trace output of later tests does not
  // land in it.
  void TearDown() override { trace::SetTracePrinter(trace::NewLogger("")); }

  // Yields an empty string when nothing was traced, so such a test fails on its matchers rather
  // than on reading a missing file.
  std::string traced() const { return dir_.exists("trace.log") ? dir_.read("trace.log") : std::string(); }

  Client client_{NewTraceLoggingTransport()};
  strato::test::ScopedEnv noProxy_{"HTTPS_PROXY", std::nullopt};
  strato::test::ScopedEnv noProxyLower_{"https_proxy", std::nullopt};
  strato::test::TempDir dir_;
  HttpsServer server_;
};

TEST_F(TraceTransportTest, RequestAndResponseBlocksWithCredentialsMasked) {
  const std::string answer = R"({"access_token":"new-secret","refresh_token":"rt-secret","token_type":"Bearer"})";
  server_.on("POST", "/v1/regions", Reply{200, answer});
  Request req{.method = "POST", .url = server_.url("/v1/regions?limit=50")};
  req.header.Set("X-Auth-Token", "tok-secret");
  req.header.Set("Authorization", "Basic dXNlcjpwYXNz");
  req.header.Set("Content-Type", "application/x-www-form-urlencoded");
  req.body = "grant_type=refresh_token&refresh_token=body-secret&response_type=ruroz_iam";
  Result r = client_.Do(req);
  ASSERT_FALSE(r.error) << errorText(r.error);
  EXPECT_EQ(r.response->body, answer);  // the caller still reads the whole body

  const std::string log = traced();
  // The secrets come from both credential headers, the form body and two fields of the JSON
  // answer.
  for (const char* secret : {"tok-secret", "dXNlcjpwYXNz", "body-secret", "new-secret", "rt-secret"}) {
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }
  const std::string requestBlock = "\nREQUEST: [";
  auto reqAt = log.find(requestBlock);
  auto respAt = log.find("\nRESPONSE: [");
  ASSERT_NE(reqAt, std::string::npos) << log;
  ASSERT_NE(respAt, std::string::npos) << log;
  EXPECT_LT(reqAt, respAt);
  // The log begins with a newline and the request title, so the request block is the first thing
  // written.
  EXPECT_EQ(reqAt, 0u);

  std::smatch m;
  // A timestamp to the second with either Z or a numeric offset such as +02:00.
  const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d))";
  // The request is shown in wire form: request line with the query kept, CRLF line ends, then the
  // Host header carrying the server's port.
  EXPECT_TRUE(std::regex_search(log, m, std::regex("^\nREQUEST: \\[" + stamp + "\\]\nPOST /v1/regions\\?limit=50 HTTP/1.1\r\nHost: 127\\.0\\.0\\.1:" +
                                                   std::to_string(server_.port()) + "\r\n")))
      << log;
  EXPECT_THAT(log, HasSubstr("Authorization: [PRIVATE DATA HIDDEN]\n"));
  EXPECT_THAT(log, HasSubstr("X-Auth-Token: [PRIVATE DATA HIDDEN]\n"));
  // Only the refresh_token value is hidden; the following form parameter stays readable.
  EXPECT_THAT(log, HasSubstr("refresh_token=[PRIVATE DATA HIDDEN]&response_type=ruroz_iam\n"));
  EXPECT_TRUE(std::regex_search(log, std::regex("\nRESPONSE: \\[" + stamp + "\\] Elapsed: \\d+ms\nHTTP/1.1 200 OK\r\n")))
      << log;
  // Fields of the answer that hold no credential stay visible.
  EXPECT_THAT(log, HasSubstr("\"token_type\":\"Bearer\""));
}

TEST_F(TraceTransportTest, MultipartBodyIsHiddenButSent) {
  server_.on("POST", "/upload", Reply{200, "{}"});
  Request req{.method = "POST", .url = server_.url("/upload")};
  req.header.Set("Content-Type", "multipart/form-data; boundary=XyZ");
  req.body =
      "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"data.bin\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\nPAYLOAD-BYTES\r\n--XyZ--\r\n";
  Result r = client_.Do(req);
  ASSERT_FALSE(r.error) << errorText(r.error);

  const std::string log = traced();
  EXPECT_THAT(log, Not(HasSubstr("PAYLOAD-BYTES")));
  EXPECT_THAT(log, HasSubstr("Content-Type: multipart/form-data; boundary="));
  // The blank CRLF line ends the headers; a newline and the marker stand where the body would be.
  EXPECT_THAT(log, HasSubstr("\r\n\r\n\n[MULTIPART/FORM-DATA CONTENT HIDDEN]\n"));
  // The server still received the file part intact, so the hiding applies to the log only.
  auto got = server_.lastRequest();
  ASSERT_EQ(got.parts.size(), 1u);
  EXPECT_EQ(got.parts[0].content, "PAYLOAD-BYTES");
  EXPECT_EQ(got.parts[0].filename, "data.bin");
}

TEST_F(TraceTransportTest, ConnectionFailureShowsOnlyTheRequest) {
  Request req{.url = "https://127.0.0.1:" + std::to_string(HttpsServer::unusedPort()) + "/x"};
  Result r = client_.Do(req);
  ASSERT_NE(errorAs<TransportError>(r.error), nullptr);
  EXPECT_FALSE(r.response);
  const std::string log = traced();
  EXPECT_THAT(log, HasSubstr("REQUEST: ["));
  EXPECT_THAT(log, Not(HasSubstr("RESPONSE:")));
}

TEST_F(TraceTransportTest, UnrenderableRequestIsReportedAndStillSent) {
  Request req{.url = "https://host:bad/"};
  Result r = client_.Do(req);
  EXPECT_TRUE(r.error);  // the wrapped transport refuses it in its own way
  // The trace records the failure to render the request, with the parse error naming the bad port.
  EXPECT_THAT(traced(), HasSubstr("An error occurred while dumping request:\nparse \"https://host:bad/\": invalid port"));
}

TEST_F(TraceTransportTest, TitlesCarryColoursIntoAFile) {
  terminal::setColorsEnabled(true);
  server_.on("GET", "/c", Reply{200, "{}"});
  ASSERT_FALSE(client_.Do(Request{.url = server_.url("/c")}).error);
  terminal::setColorsEnabled(false);
  // The bold title escape codes are written even though the trace goes to a file.
  EXPECT_THAT(traced(), HasSubstr("\x1b[1;39mREQUEST:\x1b[0m ["));
}

}  // namespace
}  // namespace strato::sdk::http
