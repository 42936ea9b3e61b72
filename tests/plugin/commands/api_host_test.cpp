// The API host, proxies and headers as a command meets them, end to end:
// the built executable against the loopback API. An API host that would
// change what a request asks for, or names another scheme than https or a
// host name outside ASCII, is refused before anything is sent; an https://
// prefix and a final "/" change nothing that is sent; a
// password in a URL (the API host's, a proxy's, a redirect's) never shows,
// in failure texts, the trace or the debug dumps; a header too large for the
// HTTP library is named as such.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"
#include "tests/support/temp_home.h"

namespace strato::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::TempDir;

std::string refusedHost(const std::string& shown, const std::string& what,
                        const std::string& advice = "give a host name, with a port if it needs one") {
  return failed("The API host in SX_URL cannot be used: \"" + shown + "\" holds " + what + "; " + advice);
}

// Both clients of the API host: the session (vpcs) and the older regions
// client (regions). An expired login shows that nothing at all is sent, not
// even the renewal; nothing is printed before the refusal.
TEST(ApiHost, AHostThatWouldChangeTheRequestIsRefused) {
  CommandWorld world;
  world.login("Bearer " + CommandWorld::expiredToken(), world.server.url());
  world.server.otherwise(Reply{200, R"({"vpcs":[],"regions":[]})"});
  const std::string host = world.server.hostPort();
  const std::string port = std::to_string(world.server.port());
  struct Case {
    std::string value;
    std::string shown;
    std::string what;
    std::string advice = "give a host name, with a port if it needs one";
  };
  const std::vector<Case> cases = {
      {host + "#f", host + "#f", "a fragment"},
      {host + "?q=", host + "?q=", "a query"},
      {host + "/v1?x=1#", host + "/v1?x=1#", "a query"},
      {host + " ", host + " ", "white space"},
      {host + "\xC2\xA0", host + "\xC2\xA0", "white space"},
      {host + "\r\nX-Evil: 1", host + R"(\r\nX-Evil: 1)", "a control character"},
      {host + "\xE2\x80\xAE", host + R"(\u202e)", "a control character"},
      {host + "\xFF", host + R"(\xff)", "a byte that is not UTF-8"},
      {"u:PWSECRET@" + host + "#", "u:***@" + host + "#", "a fragment"},
      // Plain HTTP, or any scheme but https, is never taken.
      {"http://" + host, "http://" + host, "a scheme other than https://"},
      {"FTP://u:PWSECRET@" + host + "/api/", "FTP://u:***@" + host + "/api/", "a scheme other than https://"},
      {"https://https://" + host, "https://https://" + host, "a second scheme"},
      // A host name in another script: its ASCII form is named, when IDNA
      // gives one.
      {"bücher.example:" + port, "bücher.example:" + port, "characters outside ASCII in its host name",
       "use its ASCII form xn--bcher-kva.example"},
      {"İstanbul.tr:" + port, "İstanbul.tr:" + port, "characters outside ASCII in its host name",
       "use its ASCII form xn--istanbul-o0e.tr"},
      {"xn--ü.example:" + port, "xn--ü.example:" + port, "characters outside ASCII in its host name",
       "give the host name in its ASCII (xn--) form"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    world.env["SX_URL"] = c.value;
    for (const char* command : {"vpcs", "regions"}) {
      ProcessResult r = world.run({command});
      EXPECT_EQ(r.exitCode, 1) << command << ": " << r.err;
      EXPECT_EQ(r.out, refusedHost(c.shown, c.what, c.advice)) << command;
      EXPECT_EQ(r.err, "") << command;
    }
  }
  EXPECT_TRUE(world.server.requests().empty());
}

// libidn2, which gives the ASCII form, is loaded only by a refusal that
// names one (the dynamic loader reports each library it opens); one that
// cannot be loaded leaves the refusal without a form.
TEST(ApiHost, LibIdn2IsLoadedOnlyForTheAsciiForm) {
  CommandWorld world;
  world.env["LD_DEBUG"] = "libs";
  world.env["SX_URL"] = "http://api.example.test";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"SendMetadata"}, {"vpcs"}}) {
    ProcessResult r = world.run(args);
    EXPECT_THAT(r.err, HasSubstr("libc.so")) << args[0];
    EXPECT_THAT(r.err, Not(HasSubstr("libidn2"))) << args[0];
  }
  world.env["SX_URL"] = "bücher.example";
  ProcessResult named = world.run({"vpcs"});
  EXPECT_THAT(named.out, HasSubstr("use its ASCII form xn--bcher-kva.example"));
  EXPECT_THAT(named.err, HasSubstr("libidn2.so.0"));

  TempDir dir;
  dir.write("libidn2.so.0", "not a shared object");
  world.env.erase("LD_DEBUG");
  world.env["LD_LIBRARY_PATH"] = dir.path();
  ProcessResult r = world.run({"vpcs"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, refusedHost("bücher.example", "characters outside ASCII in its host name",
                               "give the host name in its ASCII (xn--) form"));
}

// An https:// prefix (in any letter case) and a final "/" of the host or of
// a path prefix change nothing: both clients send what they send for the
// bare host, the path prefix joined to "/v1" with one "/".
TEST(ApiHost, AnHttpsPrefixAndAFinalSlashSendTheSameRequests) {
  CommandWorld world;
  world.server.otherwise(Reply{200, R"({"vpcs":[],"regions":[{"name":"us-south","status":"available"}]})"});
  const std::string host = world.server.hostPort();
  struct Sent {
    ProcessResult result;
    std::vector<ReceivedRequest> requests;
  };
  auto send = [&](const char* command, const std::string& value) {
    world.env["SX_URL"] = value;
    world.server.clearRequests();
    ProcessResult r = world.run({command});
    return Sent{r, world.server.requests()};
  };
  struct Form {
    std::string value;
    std::string pathPrefix;
  };
  const std::vector<Form> forms = {
      {"https://" + host, ""},
      {"HTTPS://" + host + "/", ""},
      {host + "/api/", "/api"},
      {"https://" + host + "/api//", "/api"},
  };
  for (const char* command : {"vpcs", "regions"}) {
    const Sent bare = send(command, host);
    ASSERT_EQ(bare.result.exitCode, 0) << command << ": " << bare.result.out << bare.result.err;
    ASSERT_EQ(bare.requests.size(), 1u) << command;
    for (const auto& form : forms) {
      SCOPED_TRACE(std::string(command) + " with " + form.value);
      const Sent got = send(command, form.value);
      EXPECT_EQ(got.result.exitCode, 0) << got.result.err;
      EXPECT_EQ(got.result.out, bare.result.out);
      EXPECT_EQ(got.result.err, bare.result.err);
      ASSERT_EQ(got.requests.size(), 1u);
      EXPECT_EQ(got.requests[0].target, form.pathPrefix + bare.requests[0].target);
      EXPECT_EQ(got.requests[0].header("Host"), host);
      EXPECT_EQ(got.requests[0].header("X-Auth-Token"), bare.requests[0].header("X-Auth-Token"));
    }
  }
}

// The API host's password, a proxy's and a redirect's: in the failure text
// on standard output, the trace and the debug dump on standard error, each
// reads "***".
TEST(ApiHost, PasswordsInUrlsAreNeverShown) {
  CommandWorld world;
  world.env["SX_DEBUG"] = "true";
  world.env["NIMBREL_TRACE"] = "true";
  const std::string secret = "PWSECRET";
  auto shows = [&](const ProcessResult& r, const std::string& shown) {
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_THAT(r.out, HasSubstr(shown));
    EXPECT_THAT(r.out + r.err, Not(HasSubstr(secret)));
  };

  // The API host with a user and password, where nothing listens.
  const std::string nobody = "127.0.0.1:" + std::to_string(HttpsServer::unusedPort());
  world.env["SX_URL"] = "ann:" + secret + "@" + nobody;
  const std::string shownHost = "https://ann:***@" + nobody;
  shows(world.run({"vpcs"}), "Get \"" + shownHost + "/v1/vpcs?limit=50\": ");
  shows(world.run({"regions"}), "Get \"" + shownHost + "/v1/regions\": ");

  // A proxy with a password that libcurl cannot use, and quotes.
  world.env["SX_URL"] = "api.example.test";
  world.env["HTTPS_PROXY"] = "http://ann:" + secret + "@127.0.0.1:99999";
  shows(world.run({"vpcs"}), "'http://ann:***@127.0.0.1:99999'");
  shows(world.run({"regions"}), "'http://ann:***@127.0.0.1:99999'");
  world.env.erase("HTTPS_PROXY");

  // A redirect to plain http carrying a password: refused, and dumped.
  world.env.erase("SX_URL");
  const std::string to = "http://ann:" + secret + "@127.0.0.1:1/v1/vpcs";
  world.server.on("GET", "/v1/vpcs", Reply{.status = 302, .headers = {{"Location", to}}});
  ProcessResult r = world.run({"vpcs"});
  shows(r, "refused to follow the redirect to \"http://ann:***@127.0.0.1:1/v1/vpcs\"");
  EXPECT_THAT(r.err, HasSubstr("Location: http://ann:***@127.0.0.1:1/v1/vpcs"));
}

// libcurl refuses an answer's header line of more than 100 KiB and a request
// of more than 1 MiB, both as "Out of memory": the failure says which.
TEST(ApiHost, OverlongHeadersAreNamed) {
  CommandWorld world;
  world.server.on("GET", "/v1/vpcs",
                  Reply{.body = R"({"vpcs":[]})", .headers = {{"X-Long", std::string(200 * 1024, 'a')}}});
  ProcessResult r = world.run({"vpcs"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, underAccount("Listing VPCs") +
                       failed("Get \"" + world.server.url("/v1/vpcs?limit=50") +
                              "\": the answer's header has a line longer than 100 KiB, the most that is read; "
                              "the transfer was stopped"));

  // A stored token of 1.5 MB goes out as X-Auth-Token.
  world.login("Bearer " + webToken(R"({"email":"ann@example.com","exp":)" + std::to_string(nowSeconds() + 3600) +
                                   R"(,"pad":")" + std::string(1100 * 1024, 'p') + "\"}"));
  world.server.clearRequests();
  r = world.run({"vpcs"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_THAT(r.out, HasSubstr("\": the request's header is larger than 1 MiB, the most that can be sent ("));
  EXPECT_THAT(r.out, Not(HasSubstr("Out of memory")));
  EXPECT_TRUE(world.server.requests().empty());
}

}  // namespace
}  // namespace strato::test
