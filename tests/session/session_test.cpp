// The API session against the loopback HTTPS server: where requests go, the
// token header, the decoding of answers, the conversion of failures and the
// report the user sees, and the debug dumps.

#include "session/session.h"

#include <gtest/gtest.h>

#include "api/client/vorta.h"
#include "api/models/get_instances_okbody.h"
#include "api/models/vortaerror.h"
#include "base/json.h"
#include "session/answer_decoder.h"
#include "errors/vorta_error.h"
#include "plugin/cli/exit_status.h"
#include "plugin/utils/output.h"
#include "sdk/http/transport.h"
#include "sdk/terminal/colors.h"
#include "sdk/terminal/streams.h"
#include "tests/api/client/wire_support.h"


namespace strato::session {
namespace {

namespace compute = api::client::compute;
using api::client::AuthInfoWriter;
using sdk::http::TransportError;
using test::HttpsServer;
using test::Reply;
using test::ServerOptions;
using namespace test::wire;

// The token the wire harness expects in "X-Auth-Token".
constexpr const char* kToken = "tok-123";

struct Clients {
  std::shared_ptr<Session> session;
  const compute::Client& compute() const { return session->Vorta->Compute; }
};

// An operation's result as the service clients hand it on: the payload's
// identifier on success, the converted failure's text otherwise.
template <class S>
Outcome converted(const std::pair<std::shared_ptr<S>, Error>& r) {
  if (Error e = errors::ToError(r.second)) return {false, e->message(), e};
  std::string id;
  if constexpr (requires { r.first->Payload->ID; }) id = r.first->Payload->ID;
  return {true, "id=" + id, nullptr};
}

std::shared_ptr<Session> open(const std::string& endpoint, bool debug = false, std::string token = kToken) {
  auto [session, err] = New(std::move(token), endpoint, debug);
  EXPECT_EQ(err, nullptr);
  return session;
}

compute::GetInstancesIDParams instance(std::string id) {
  compute::GetInstancesIDParams p;
  p.ID = std::move(id);
  return p;
}

// The single item the decoder makes of an unreadable error body, converted,
// with the trace the body held.
std::string marker(int status, const std::string& messageJSON, const std::string& trace = "") {
  std::string item = R"({"code":"unexpected_return_value",)";
  if (!messageJSON.empty()) item += R"("message":)" + messageJSON + ",";
  std::string out = R"({"errors":[)" + item + R"("target":{"name":")" + std::to_string(status) + R"(","type":"http_code"}}])";
  if (!trace.empty()) out += R"(,"trace":")" + trace + R"(")";
  return out + "}";
}

class SessionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }
  HttpsServer server;
  Clients clients{open(server.hostPort())};
};

TEST_F(SessionTest, NewKeepsTheTokenAndSendsEverythingToTheEndpointUnderV1OverHttps) {
  const Session& s = *clients.session;
  EXPECT_EQ(s.IAMToken, kToken);
  EXPECT_EQ(s.YolenToken, "");
  ASSERT_NE(s.Vorta, nullptr);
  const auto& runtime = s.Vorta->Transport;
  EXPECT_EQ(runtime->host(), server.hostPort());
  EXPECT_EQ(runtime->basePath(), "/v1");
  EXPECT_EQ(runtime->scheme(), "https");
  EXPECT_FALSE(runtime->debug());
  for (const auto* area : {static_cast<const api::client::AreaClient*>(&s.Vorta->Compute),
                           static_cast<const api::client::AreaClient*>(&s.Vorta->Geography),
                           static_cast<const api::client::AreaClient*>(&s.Vorta->Network),
                           static_cast<const api::client::AreaClient*>(&s.Vorta->Storage)}) {
    EXPECT_EQ(area->transport, runtime);
  }

  // The endpoint carries the server's port: the request reaches that host
  // and port, under /v1, over TLS, with the token.
  server.on("GET", "/v1/instances", Reply{200, R"({"instances":[]})"});
  auto [ok, err] = clients.compute().GetInstances(std::nullopt, s.Auth());
  ASSERT_EQ(err, nullptr) << err->message();
  auto got = server.lastRequest();
  EXPECT_EQ(got.target, "/v1/instances?limit=50");
  EXPECT_EQ(got.header("Host"), server.hostPort());
  EXPECT_EQ(got.header("X-Auth-Token"), kToken);

  // A server that speaks plain HTTP on that endpoint is not talked to in the clear.
  HttpsServer plain(ServerOptions{.tls = false});
  plain.on("GET", "*", Reply{200, "{}"});
  auto [ok2, err2] = open(plain.hostPort())->Vorta->Compute.GetInstances(std::nullopt, s.Auth());
  EXPECT_NE(errorAs<TransportError>(err2), nullptr) << errorText(err2);
  EXPECT_TRUE(plain.requests().empty());
}

TEST_F(SessionTest, AnswersDecodedAndConvertedOnTheWire) {
  const std::string instanceBody = R"({"id":"i-1","name":"web"})";
  std::vector<WireCase<Clients>> cases = {
      {"GetInstancesID: success, error documents and unreadable bodies",
       [](const Clients& c, const AuthInfoWriter&) {
         return converted(c.compute().GetInstancesID(instance("i 1/2"), c.session->Auth()));
       },
       {"GET", "/v1/instances/i%201%2F2", "application/json", std::nullopt, ""},
       {
           {200, instanceBody, true, "id=i-1"},
           // An empty success body is the empty record.
           {200, "", true, "id="},
           // The first value is read, the text after it ignored.
           {200, instanceBody + "\n<trailer>", true, "id=i-1"},
           // A success body that is not JSON, or of the wrong shape, is a
           // failure, not an empty instance.
           {200, "<html>maintenance</html>", false, "the answer is not valid JSON: syntax error at line 1, column 1 while parsing value - invalid literal"},
           {200, R"({"id":42})", false, "the answer does not fit the expected record: json: member \"id\" of Instance expects a UUID text (a JSON string)"},
           {200, "[]", false, "the answer does not fit the expected record: json: Instance takes a JSON object, not an array"},
           // The error document, declared (404) or not (500), as sent.
           {404, errorDocument, false, R"({"errors":[{"code":"not_found","message":"no such thing"}],"trace":"t-1"})"},
           {500, R"({"errors":[{"code":"internal_error","message":"a<b","more_info":"https://docs/e","target":{"name":"id","type":"parameter"}}],"trace":"t-2"} tail)",
            false,
            R"({"errors":[{"code":"internal_error","message":"a\u003cb","more_info":"https://docs/e","target":{"name":"id","type":"parameter"}}],"trace":"t-2"})"},
           // Bodies that do not read as the document give the marker item
           // with the whole body, named by the status.
           {404, "", false, marker(404, "")},
           {404, "null", false, marker(404, R"("null")")},
           {502, "<html><body>Bad gateway</body></html>\n", false,
            marker(502, R"("\u003chtml\u003e\u003cbody\u003eBad gateway\u003c/body\u003e\u003c/html\u003e\n")")},
           {503, R"({"errors":"busy"})", false, marker(503, R"("{\"errors\":\"busy\"}")")},
           // An undeclared success status is an error answer like any other.
           {202, "", false, marker(202, "")},
           // A document whose items say nothing gives the marker too, so the
           // status is shown: JSON null, no items, empty items, a record of
           // the success type. A trace that came stays.
           {500, " null", false, marker(500, R"(" null")")},
           {500, "null\n", false, marker(500, R"("null\n")")},
           {500, R"({"errors":[]})", false, marker(500, R"("{\"errors\":[]}")")},
           {404, R"({"errors":[{},null,{"target":{}}],"trace":"t-3"})", false,
            marker(404, R"("{\"errors\":[{},null,{\"target\":{}}],\"trace\":\"t-3\"}")", "t-3")},
           {202, instanceBody, false, marker(202, R"("{\"id\":\"i-1\",\"name\":\"web\"}")")},
           // One item that says anything is the document as sent.
           {400, R"({"errors":[{},{"more_info":"https://docs/e"}]})", false,
            R"({"errors":[{},{"more_info":"https://docs/e"}]})"},
           // An error body read whatever its media type: a page is shown as
           // it came, a document is read.
           {500, "<html>Internal error</html>", false,
            marker(500, R"("\u003chtml\u003eInternal error\u003c/html\u003e")"), "text/html"},
           {503, "busy", false, marker(503, R"("busy")"), "text/plain; charset=utf-8"},
           {404, "", false, marker(404, ""), "not a media type"},
           {400, errorDocument, false, R"({"errors":[{"code":"not_found","message":"no such thing"}],"trace":"t-1"})",
            "application/octet-stream"},
           // A success answer still needs a media type it can read.
           {200, instanceBody, false, "no consumer: \"text/html\"", "text/html"},
       }},
      {"DeleteInstancesID: an empty 204 succeeds, an unreadable 404 is converted",
       [](const Clients& c, const AuthInfoWriter&) {
         compute::DeleteInstancesIDParams p;
         p.ID = "i-1";
         return converted(c.compute().DeleteInstancesID(p, c.session->Auth()));
       },
       {"DELETE", "/v1/instances/i-1", "application/json", "application/json", ""},
       {{204, "", true, "id="}, {404, "404 page not found", false, marker(404, R"("404 page not found")")}}},
      {"PostInstances: a declared 400 without a body, a created answer of the wrong shape",
       [](const Clients& c, const AuthInfoWriter&) {
         compute::PostInstancesParams p;
         p.Body.emplace();
         p.Body->Name = "web";
         return converted(c.compute().PostInstances(p, c.session->Auth()));
       },
       {"POST", "/v1/instances", "", "application/json", R"({"name":"web"})"},
       {{201, instanceBody, true, "id=i-1"},
        {400, "", false, marker(400, "")},
        {201, "Created", false, "the answer is not valid JSON: syntax error at line 1, column 1 while parsing value - invalid literal"}}},
  };
  runWireCases(server, clients, cases);
}

struct Terminal {
  Terminal() {
    sdk::terminal::setColorsEnabled(false);
    out = std::make_shared<sdk::terminal::StringOutput>();
    ui = sdk::terminal::NewUI(std::make_shared<sdk::terminal::StringInput>(""), out);
  }
  std::shared_ptr<sdk::terminal::StringOutput> out;
  std::unique_ptr<sdk::terminal::UI> ui;
};

int exitStatus(const Error& e) {
  const auto* exit = errorAs<plugin::cli::ExitStatusError>(e);
  return exit ? exit->status() : -1;
}

// A table row as the terminal UI lays out the failure table (no colours).
std::string row(std::string label, const std::string& value) {
  label.resize(9, ' ');
  return label + "   " + value + "   \n";
}

TEST_F(SessionTest, TheUserSeesTheApiErrorTableWithStatusTwo) {
  server.on("GET", "/v1/instances/i-9",
            Reply{404, R"({"errors":[{"code":"not_found","message":"Instance not found","more_info":"https://docs/errors",)"
                       R"("target":{"name":"id","type":"parameter"}}],"trace":"6e6b4d5e-8a0f-4c52-9a1e-2b5d1b0f6a11"})"});
  server.on("GET", "/v1/instances/i-5", Reply{502, "Bad gateway"});
  server.on("GET", "/v1/instances/i-0", Reply{404, "", ""});
  struct Case {
    std::string id;
    std::string table;
  };
  const Case cases[] = {
      {"i-9", row("", "") + row("Message", "Instance not found") + row("Code", "not_found") +
                  row("Refer to", "https://docs/errors") + row("Caused by", "id") + row("Of type", "parameter") +
                  row("", "") + row("Trace ID", "6e6b4d5e-8a0f-4c52-9a1e-2b5d1b0f6a11")},
      // A body that is no document.
      {"i-5", row("", "") + row("Message", "Bad gateway") + row("Code", "unexpected_return_value") +
                  row("Refer to", "") + row("Caused by", "502") + row("Of type", "http_code") + row("", "") +
                  row("Trace ID", "")},
      // A declared status with neither body nor media type.
      {"i-0", row("", "") + row("Message", "") + row("Code", "unexpected_return_value") + row("Refer to", "") +
                  row("Caused by", "404") + row("Of type", "http_code") + row("", "") + row("Trace ID", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto [ok, failure] = clients.compute().GetInstancesID(instance(c.id), clients.session->Auth());
    ASSERT_EQ(ok, nullptr);
    Terminal t;
    Error reported = plugin::utils::FailGotError(errors::ToError(failure), *t.ui);
    EXPECT_EQ(exitStatus(reported), 2);
    EXPECT_EQ(t.out->str(), "FAILED\n" + c.table);
  }
}

TEST_F(SessionTest, TransportFailuresPassThroughAndAreReportedPlainly) {
  // Nothing listens on the endpoint.
  auto refused = open("127.0.0.1:" + std::to_string(HttpsServer::unusedPort()));
  // A certificate from an authority the system does not trust.
  HttpsServer stranger(ServerOptions{.trustedCertificate = false});
  stranger.on("GET", "*", Reply{200, "{}"});
  auto untrusted = open(stranger.hostPort());
  // A server that never answers within the call's time-out.
  server.on("GET", "/v1/instances/slow", Reply{200, "{}", "application/json", {}, std::chrono::seconds(10)});

  struct Case {
    std::string name;
    std::shared_ptr<Session> session;
    std::string id;
    TransportError::Kind kind;
    TransportError::CertificateProblem certificate = TransportError::CertificateProblem::None;
  };
  const Case cases[] = {
      {"connection refused", refused, "i-1", TransportError::Kind::Connect},
      {"unknown authority", untrusted, "i-1", TransportError::Kind::Certificate,
       TransportError::CertificateProblem::UnknownAuthority},
      {"no answer", clients.session, "slow", TransportError::Kind::Timeout},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = instance(c.id);
    p.timeout = std::chrono::milliseconds(300);
    auto started = std::chrono::steady_clock::now();
    auto [ok, failure] = c.session->Vorta->Compute.GetInstancesID(p, c.session->Auth());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_EQ(ok, nullptr);
    const auto* transport = errorAs<TransportError>(failure);
    ASSERT_NE(transport, nullptr) << errorText(failure);
    EXPECT_EQ(transport->kind(), c.kind) << failure->message();
    EXPECT_EQ(transport->certificateProblem(), c.certificate);

    Error converted = errors::ToError(failure);
    EXPECT_EQ(converted, failure);
    Terminal t;
    EXPECT_EQ(exitStatus(plugin::utils::FailGotError(converted, *t.ui)), 1);
    EXPECT_EQ(t.out->str(), "FAILED\n" + failure->message() + "\n\n");
  }
  EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(SessionTest, AStoredTokenWithALineBreakCannotAddHeaders) {
  auto broken = open(server.hostPort(), false, "tok\r\nX-Injected: 1");
  auto [ok, failure] = broken->Vorta->Compute.GetInstancesID(instance("i-1"), broken->Auth());
  EXPECT_EQ(ok, nullptr);
  EXPECT_NE(failure, nullptr);
  EXPECT_EQ(errorAs<errors::VortaError>(errors::ToError(failure)), nullptr);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(SessionTest, DebugDumpsGoToStandardErrorWithTheTokenMasked) {
  const std::string token = "eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1In0.c2VjcmV0";
  server.on("PATCH", "/v1/instances/i-1", Reply{200, R"({"id":"i-1","name":"renamed"})"});
  compute::PatchInstancesIDParams p;
  p.ID = "i-1";
  p.Body.emplace();
  p.Body->Name = "renamed";

  auto debugging = open(server.hostPort(), true, token);
  ::testing::internal::CaptureStderr();
  auto [ok, err] = debugging->Vorta->Compute.PatchInstancesID(p, debugging->Auth());
  std::string dump = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(err, nullptr) << err->message();
  EXPECT_EQ(server.lastRequest().header("X-Auth-Token"), token);

  EXPECT_EQ(dump.find(token), std::string::npos) << dump;
  EXPECT_EQ(dump.find("c2VjcmV0"), std::string::npos) << dump;
  EXPECT_NE(dump.find("X-Auth-Token: [PRIVATE DATA HIDDEN]\n"), std::string::npos) << dump;
  // The request as it goes out, then the answer with its body.
  auto request = dump.find("PATCH /v1/instances/i-1 HTTP/1.1\r\nHost: " + server.hostPort() + "\r\n");
  auto body = dump.find(R"({"name":"renamed"})");
  auto response = dump.find("HTTP/1.1 200 OK\r\n");
  auto answer = dump.find(R"({"id":"i-1","name":"renamed"})");
  ASSERT_NE(request, std::string::npos) << dump;
  ASSERT_NE(response, std::string::npos) << dump;
  EXPECT_LT(request, body);
  EXPECT_LT(body, response);
  EXPECT_LT(response, answer);
  EXPECT_NE(answer, std::string::npos) << dump;
  // The answer's body is still decoded after the dump.
  EXPECT_EQ(ok->Payload->Name, "renamed");

  // Without the switch nothing is written.
  ::testing::internal::CaptureStderr();
  auto quiet = clients.compute().PatchInstancesID(p, clients.session->Auth());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(quiet.second, nullptr);
}

// What an answer decodes to takes from one budget: an answer of either
// status that decodes to more is refused with the budget's text, by both
// ways of reading (an error answer too, instead of the marker item with its
// whole body); with enough it decodes as ever.
TEST(AnswerDecoder, AnswersPastTheBudgetAreRefusedWhateverTheirStatus) {
  struct Case {
    std::string body;
    bool success;
  };
  const Case cases[] = {
      {R"({"instances":[{},{"id":"i-1","network_interfaces":[{},{}]},null]})", true},
      {R"({"errors":[{"code":"a"},{},{"message":"m"}],"trace":"t"})", false},
      {R"({"errors":[{},{}]})", false},  // the marker, within the budget
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    auto decode = [&](JSONReaders readers, std::size_t limit, std::string& written) {
      Error failed;
      if (c.success) {
        api::models::GetInstancesOKBody record;
        api::client::RecordTarget<api::models::GetInstancesOKBody> target(record);
        target.success = true;
        failed = vortaJSONConsumer(readers, limit)(c.body, target);
        written = record.MarshalBinary();
      } else {
        api::models::Vortaerror record;
        api::client::RecordTarget<api::models::Vortaerror> target(record);
        failed = vortaJSONConsumer(readers, limit)(c.body, target);
        written = record.MarshalBinary();
      }
      return failed;
    };
    // What it takes: the least budget it decodes within.
    std::string asEver;
    ASSERT_FALSE(decode(JSONReaders::QuickFirst, json::kMaxDecodedBytes, asEver));
    std::size_t least = 0;
    for (std::size_t step = std::size_t{1} << 20; step > 0; step /= 2) {
      std::string unused;
      if (decode(JSONReaders::ExactOnly, least + step - 1, unused)) least += step;
    }
    ASSERT_GT(least, 0u);
    for (JSONReaders readers : {JSONReaders::QuickFirst, JSONReaders::ExactOnly}) {
      std::string written;
      EXPECT_FALSE(decode(readers, least, written));
      EXPECT_EQ(written, asEver);
      Error refused = decode(readers, least - 1, written);
      ASSERT_TRUE(refused);
      EXPECT_EQ(refused->message(), json::Budget(least - 1).tooLarge("the answer"));
    }
  }
}

}  // namespace
}  // namespace strato::session
