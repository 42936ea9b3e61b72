#pragma once
// Service client tests as tables: each row calls one method against the
// loopback HTTPS server and states the one request it must make and what the
// method hands back.
//
//   checkClientCases<ServerClient>({
//       {"get", [](const ServerClient& c) { return describe(c.Get("s-1")); }, "/v1/servers/s-1",
//        Reply{200, R"({"id":"s-1"})"}, "GET", "/v1/servers/s-1", std::nullopt, R"({...})"},
//   });

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/models/engine.h"
#include "errors/vorta_error.h"
#include "session/session.h"
#include "tests/support/https_server.h"

namespace strato::clients::compute {

// What a method handed back: the record or list as compact JSON, "done"
// for nothing, or the failure's kind and text.
inline std::string describe(const Error& e) {
  if (!e) return "done";
  return std::string(errorAs<errors::VortaError>(e) ? "VortaError " : "error ") + e->message();
}
template <class T>
std::string describe(const std::pair<T, Error>& r) {
  if (r.second) return describe(r.second);
  return api::models::toJSON(r.first);
}

template <class Client>
struct ClientCase {
  std::string name;
  std::function<std::string(const Client&)> call;
  std::string path;  // where the answer is registered
  test::Reply reply;
  std::string method;
  std::string target;
  std::optional<std::string> body;  // nullopt: the request has none
  std::string outcome;
};

// A client over a session with the token "tok" to `server`.
template <class Client>
Client clientOf(const test::HttpsServer& server) {
  test::HttpsServer::trustTestCa();
  auto [session, err] = session::New("tok", server.hostPort(), false);
  EXPECT_EQ(err, nullptr);
  return Client{session};
}

// Runs every row: one request, with the token, exactly as stated.
template <class Client>
void checkClientCases(const std::vector<ClientCase<Client>>& cases) {
  test::HttpsServer server;
  Client client = clientOf<Client>(server);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearRequests();
    server.on(c.method, c.path, c.reply);
    EXPECT_EQ(c.call(client), c.outcome);
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, c.method);
    EXPECT_EQ(got[0].target, c.target);
    EXPECT_EQ(got[0].header("X-Auth-Token"), "tok");
    EXPECT_EQ(got[0].body, c.body.value_or(""));
  }
}

}  // namespace strato::clients::compute
