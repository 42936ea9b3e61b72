#pragma once
// Table-driven wire checks of API operations against the loopback HTTPS
// server: each row sends one operation and states the request it must make,
// then each answer status is played back and the record it gives is checked.
//
//   WireCase{
//       "GetInstancesID",
//       [](const Clients& c, AuthInfoWriter a) {
//         compute::GetInstancesIDParams p;
//         p.ID = "a/b c";
//         return outcome(c.compute.GetInstancesID(p, a));
//       },
//       {"GET", "/v1/instances/a%2Fb%20c", "application/json", std::nullopt, ""},
//       {{200, "{}", true, "[GET /instances/{id}][200] getInstancesIdOK  &{...}"}, ...}}
//
// A row with no answers checks only the request it makes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "api/client/runtime.h"
#include "base/error.h"
#include "tests/support/https_server.h"

namespace strato::test::wire {

// The record or failure an operation call gave, as text.
struct Outcome {
  bool ok = false;      // the success record came back
  std::string text;     // the record's Error() text, or the failure's text
  Error error;          // the failure, when not ok
};

template <class S>
Outcome outcome(const std::pair<std::shared_ptr<S>, Error>& r) {
  if (r.second) return {false, r.second->message(), r.second};
  if (!r.first) return {true, "", nullptr};
  return {true, r.first->Error(), nullptr};
}

// The request an operation must make.
struct ExpectedRequest {
  std::string method;
  std::string target;                      // path and query as sent
  std::optional<std::string> accept;       // nullopt: no Accept header at all
  std::optional<std::string> contentType;  // nullopt: no Content-Type header
  std::optional<std::string> body;         // nullopt: not checked; "" for none
};

// One answer and what it must give.
struct Answer {
  int status = 200;
  std::string body;
  bool ok = false;        // the success record, not an error
  std::string text;       // Error() text of the record made (exact)
  std::string contentType = "application/json";  // none when empty
};

template <class Clients>
struct WireCase {
  std::string name;
  std::function<Outcome(const Clients&, const api::client::AuthInfoWriter&)> call;
  ExpectedRequest request;
  std::vector<Answer> answers;
};

// The writer every check passes: a fixed token.
inline api::client::AuthInfoWriter testAuth() {
  return [](api::client::ClientRequest& r) { return r.SetHeaderParam("X-Auth-Token", "tok-123"); };
}

// A runtime that sends to the test server under /v1 over HTTPS.
inline std::shared_ptr<api::client::Runtime> runtimeFor(const HttpsServer& server) {
  return std::make_shared<api::client::Runtime>(server.hostPort(), "/v1");
}

// A fixture holding the test server, its CA trusted for the whole suite.
class ServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }
  HttpsServer server;
};

// Runs every row: the request, then each answer in turn.
template <class Clients>
void runWireCases(HttpsServer& server, const Clients& clients, const std::vector<WireCase<Clients>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = c.request.target.substr(0, c.request.target.find('?'));
    // A row without answers checks its request alone: it is sent once and
    // answered 404, whatever record that gives.
    const bool requestOnly = c.answers.empty();
    std::vector<Answer> answers = requestOnly ? std::vector<Answer>{{404, "", false, ""}} : c.answers;
    bool first = true;
    for (const auto& a : answers) {
      SCOPED_TRACE("status " + std::to_string(a.status));
      server.on(c.request.method, path, Reply{a.status, a.body, a.contentType});
      server.clearRequests();
      Outcome got = c.call(clients, testAuth());
      if (!requestOnly) {
        EXPECT_EQ(got.ok, a.ok) << got.text;
        EXPECT_EQ(got.text, a.text);
      }
      auto reqs = server.requests();
      ASSERT_EQ(reqs.size(), 1u);
      if (!first) continue;
      first = false;
      const auto& r = reqs[0];
      EXPECT_EQ(r.method, c.request.method);
      EXPECT_EQ(r.target, c.request.target);
      EXPECT_EQ(r.header("X-Auth-Token"), "tok-123");
      // The test server drops a header sent with an empty value, so an empty
      // Accept reads as none there.
      EXPECT_EQ(r.hasHeader("Accept"), c.request.accept.has_value() && !c.request.accept->empty());
      if (c.request.accept) {
        EXPECT_EQ(r.header("Accept"), *c.request.accept);
      }
      EXPECT_EQ(r.hasHeader("Content-Type"), c.request.contentType.has_value());
      if (c.request.contentType) {
        EXPECT_EQ(r.header("Content-Type"), *c.request.contentType);
      }
      if (c.request.body) {
        EXPECT_EQ(r.body, *c.request.body);
      }
    }
  }
}

// The printed form of an error document body {"errors":[{"code":"x","message":"m"}],"trace":"t"}.
inline const char* const errorDocument = R"({"errors":[{"code":"not_found","message":"no such thing"}],"trace":"t-1"})";
inline const char* const errorDocumentFields = "&{Errors:[&{Code:not_found Message:no such thing MoreInfo: Target:<nil>}] Trace:t-1}";

// Answers of the usual kinds, given the head of the record's text
// ("[GET /images/{id}][404] getImagesIdNotFound  "):
// an error record (declared or default) made from the error document;
inline Answer failed(int status, const std::string& head) {
  return {status, errorDocument, false, head + errorDocumentFields};
}
// a 204 error record: the answer has no body, so the document stays empty;
inline Answer failedEmpty(const std::string& head) { return {204, "", false, head + "&{Errors:[] Trace:}"}; }
// a 204 success whose payload is the error document, left empty.
inline Answer emptySuccess(const std::string& head) { return {204, "", true, head + "&{Errors:[] Trace:}"}; }

inline const std::string jsonMedia = "application/json";

// A fixture base: the test authority trusted, one loopback server.
class WireTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }
  HttpsServer server;
};

}  // namespace strato::test::wire
