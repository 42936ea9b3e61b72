// Answers too large to take in and redirects to plain http, end to end: the
// built executable against the loopback API, through each of the program's
// three clients: the API session (instances), the token renewal at the
// identity service, and the older regions client (regions). Each refusal
// ends with "FAILED", a text saying what was refused, and status 1; nothing
// of the refused answer reaches standard output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/utils/settings.h"
#include "sdk/http/transport.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A list answer past the cap, its length not announced, the way a stream
// without end would come.
Reply oversized(const std::string& listKey) {
  return Reply{.body = R"({")" + listKey + R"(":[)" + std::string(sdk::http::kMaxAnswerBytes, ' ') + "]}",
               .chunked = true};
}

const std::string kTooLarge = "the answer is larger than 32 MiB, the most that is accepted; the transfer was stopped";

const std::string kPlainAnswer = R"({"instances":[{"id":"i-plain","name":"in-the-clear"}],)"
                                 R"("regions":[{"name":"in-the-clear"}],"access_token":"in-the-clear"})";

class AnswerSizeAndRedirects : public ::testing::Test {
 protected:
  // The address of the API for one request of the command.
  std::string api(const std::string& pathAndQuery) const { return world.server.url(pathAndQuery); }

  std::string refusedRedirect(const std::string& op, const std::string& from, const std::string& to) const {
    return op + " \"" + from + "\": refused to follow the redirect to \"" + to + "\": it leaves https for plain http";
  }

  // The stored login after the command: unchanged by a failed renewal.
  std::string storedLogin() const { return world.home.read(".nimbrel/config.json"); }

  CommandWorld world;
  HttpsServer plain{ServerOptions{.tls = false}};
};

TEST_F(AnswerSizeAndRedirects, AnAnswerPastTheCapFailsEveryClient) {
  world.server.on("GET", "/v1/instances", oversized("instances"));
  world.server.on("GET", "/v1/regions", oversized("regions"));

  ProcessResult r = world.run({"instances", "--json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, failed("Get \"" + api("/v1/instances?limit=50") + "\": " + kTooLarge));
  // What the command held stays near the cap (the answer itself, up to
  // 32 MiB, and the program): a reading of the whole answer took gigabytes.
  EXPECT_LT(r.peakKiB, 128 * 1024) << "peak resident memory in KiB";

  r = world.run({"regions"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, underAccount("Listing regions") + failed("Get \"" + api("/v1/regions") + "\": " + kTooLarge));

  // The renewal after the regions client's 401: its failure text is shown.
  world.login("Bearer " + CommandWorld::token(), world.server.url());
  world.server.on("GET", "/v1/regions", Reply{401, R"({"errors":[]})"});
  world.server.on("POST", "/identity/token", oversized("access_token"));
  const std::string before = storedLogin();
  r = world.run({"regions"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, underAccount("Listing regions") +
                       failed("\nAuthentication failed. Unable to refresh auth token: Post \"" +
                              world.server.url("/identity/token") + "\": " + kTooLarge + ". Try again later.\n"));
  EXPECT_EQ(storedLogin(), before);

  // The renewal of an expired token before a command: the token check
  // reports every failed renewal with the one text of an expired login.
  world.login("Bearer " + CommandWorld::expiredToken(), world.server.url());
  const std::string expired = storedLogin();
  world.server.clearRequests();
  r = world.run({"instances", "--json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, failed(std::string(plugin::utils::kLoginExpired)));
  ASSERT_EQ(world.server.requests().size(), 1u);
  EXPECT_EQ(world.server.lastRequest().path, "/identity/token");
  EXPECT_EQ(storedLogin(), expired);
}

TEST_F(AnswerSizeAndRedirects, ARedirectToPlainHttpIsRefusedByEveryClient) {
  plain.otherwise(Reply{200, kPlainAnswer});
  const std::string plainInstances = plain.url("/v1/instances");
  const std::string plainRegions = plain.url("/v1/regions");
  world.server.on("GET", "/v1/instances", Reply{.status = 302, .headers = {{"Location", plainInstances}}});
  world.server.on("GET", "/v1/regions", Reply{.status = 301, .headers = {{"Location", plainRegions}}});

  ProcessResult r = world.run({"instances", "--json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, failed(refusedRedirect("Get", api("/v1/instances?limit=50"), plainInstances)));

  r = world.run({"regions"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, underAccount("Listing regions") +
                       failed(refusedRedirect("Get", api("/v1/regions"), plainRegions)));

  // Token requests follow no redirect at all: the renewal fails.
  world.login("Bearer " + CommandWorld::expiredToken(), world.server.url());
  world.server.on("POST", "/identity/token",
                  Reply{.status = 307, .headers = {{"Location", plain.url("/identity/token")}}});
  const std::string before = storedLogin();
  r = world.run({"instances", "--json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, failed(std::string(plugin::utils::kLoginExpired)));
  EXPECT_EQ(storedLogin(), before);

  EXPECT_TRUE(plain.requests().empty());
}

// The debug dump shows every hop of a followed redirect, credentials masked;
// of a refused one it shows the redirect and nothing after it.
TEST_F(AnswerSizeAndRedirects, TheDebugDumpShowsEveryHop) {
  world.env["SX_DEBUG"] = "true";
  world.server.on("GET", "/v1/instances", Reply{.status = 302, .headers = {{"Location", "/v1/moved?limit=50"}}});
  world.server.on("GET", "/v1/moved", Reply{200, R"({"instances":[{"id":"i-1","name":"web"}]})"});

  ProcessResult r = world.run({"instances", "--json"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr(R"("id": "i-1")"));
  const std::vector<std::string> hops = {
      "GET /v1/instances?limit=50 HTTP/1.1",
      "X-Auth-Token: [PRIVATE DATA HIDDEN]",
      "HTTP/1.1 302 Found",
      "Location: /v1/moved?limit=50",
      "GET /v1/moved?limit=50 HTTP/1.1",
      "X-Auth-Token: [PRIVATE DATA HIDDEN]",
      "HTTP/1.1 200 OK",
      R"({"instances":[{"id":"i-1","name":"web"}]})",
  };
  std::size_t at = 0;
  for (const auto& line : hops) {
    std::size_t found = r.err.find(line, at);
    ASSERT_NE(found, std::string::npos) << "after byte " << at << ": " << line << "\n" << r.err;
    at = found + line.size();
  }
  EXPECT_THAT(r.err, Not(HasSubstr(CommandWorld::token())));

  world.server.on("GET", "/v1/instances",
                  Reply{.status = 302, .headers = {{"Location", plain.url("/v1/instances")}}});
  r = world.run({"instances", "--json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_THAT(r.err, HasSubstr("Location: " + plain.url("/v1/instances")));
  EXPECT_THAT(r.err, Not(HasSubstr("GET /v1/instances HTTP/1.1")));
  EXPECT_TRUE(plain.requests().empty());
}

}  // namespace
}  // namespace strato::test
