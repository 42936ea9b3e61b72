// The Windows program, run under Wine as a child of these Linux tests
// (scripts/test-windows.sh sets STRATO_WINDOWS_EXE and STRATO_WINDOWS_PROBE):
// its answers must be byte for byte those of the Linux program, and its HTTP
// transport (libcurl over Schannel) must reach the loopback HTTPS server.
// Without those variables the tests are skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "base/json.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"
#include "tests/support/https_server.h"
#include "tests/support/key_fixtures.h"
#include "tests/support/process.h"
#include "tests/support/silent_listener.h"
#include "tests/support/source_files.h"
#include "tests/support/temp_home.h"

namespace strato {
namespace {

using test::CannedAnswer;
using test::CommandWorld;
using test::HttpsServer;
using test::ProcessOptions;
using test::ProcessResult;
using test::Program;
using test::Reply;
using test::TempHome;

#define REQUIRE_WINDOWS_PROGRAM(var, variable)                                  \
  auto var##Found = test::windowsProgram(variable);                             \
  if (!var##Found) GTEST_SKIP() << variable " is not set: no Windows program"; \
  const Program& var = *var##Found

ProcessResult run(const Program& program, const TempHome& home, const std::vector<std::string>& args,
                  std::map<std::string, std::optional<std::string>> extraEnv = {}) {
  ProcessOptions options;
  options.env = home.env();
  for (auto& [k, v] : extraEnv) options.env[k] = v;
  options.env = program.env(std::move(options.env));
  options.timeoutSeconds = program.timeoutSeconds();
  std::vector<std::string> argv = program.command;
  argv.insert(argv.end(), args.begin(), args.end());
  return test::runProcess(argv, options);
}

// Both programs, each in a fresh home, on the same arguments: the same status
// and the same bytes on both streams.
void expectSameAnswer(const Program& windows, const std::vector<std::string>& args,
                      std::map<std::string, std::optional<std::string>> extraEnv = {}) {
  std::string shown;
  for (const auto& a : args) shown += " " + a;
  SCOPED_TRACE("stratoline" + shown);
  TempHome linuxHome;
  TempHome windowsHome;
  ProcessResult l = run(test::linuxProgram(), linuxHome, args, extraEnv);
  ProcessResult w = run(windows, windowsHome, args, extraEnv);
  EXPECT_EQ(w.exitCode, l.exitCode) << w.err;
  EXPECT_EQ(w.out, l.out);
  EXPECT_EQ(w.err, l.err);
}

TEST(WindowsProgram, MetadataAnswerIsByteIdentical) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  TempHome home;
  ProcessResult r = run(windows, home, {"SendMetadata"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, test::sourceFile(test::kMetadataGolden));
  EXPECT_TRUE(home.exists(".nimbrel/config.json")) << "the host file is made in the home of VOREZIZEDEVA_HOME";
  expectSameAnswer(windows, {"SendMetadata"});
}

TEST(WindowsProgram, CommandLineAnswersAreByteIdentical) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  for (const auto& args : std::vector<std::vector<std::string>>{
           {},
           {"--help"},
           {"--version"},
           {"help", "instances"},
           {"regions", "--help"},
           {"instance-delete", "ID", "--bogus"},
           {"network-acl-rule-add", "--port-min", "x"},
           {"bogus", "x"},
       }) {
    expectSameAnswer(windows, args);
  }
  // Colours forced on: the sequences reach a pipe unchanged.
  expectSameAnswer(windows, {"--help"}, {{"NIMBREL_COLOR", "true"}});
}

// Wine sets the profile variables of its own user for every process; the
// rule that reads them is tested inside a Windows test program
// (tests/windows/platform_test.cpp). Here the home variables, with names that
// need UTF-8 all the way from the environment to the file system.
TEST(WindowsProgram, HomeVariablesWithUtf8Names) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  TempHome dir;
  struct Case {
    std::map<std::string, std::optional<std::string>> env;
    std::string configFile;
  };
  const std::vector<Case> cases = {
      {{{"VOREZIZEDEVA_HOME", dir.file("Zoë 配置")}}, "Zoë 配置/.nimbrel/config.json"},
      {{{"VOREZIZEDEVA_HOME", std::nullopt}, {"NIMBREL_HOME", dir.file("nimbrel home")}},
       "nimbrel home/.nimbrel/config.json"},
  };
  for (const auto& c : cases) {
    ProcessResult r = run(windows, dir, {"SendMetadata"}, c.env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, test::sourceFile(test::kMetadataGolden));
    EXPECT_TRUE(dir.exists(c.configFile)) << c.configFile;
  }
}

// Rows of the end-to-end table, run by both programs against their own
// loopback API: standard output (redirected, so no colours), standard error,
// the exit status and the requests sent must be the same. Each row also names
// a line of the answer, so that two help texts never pass for a table.
TEST(WindowsProgram, TableCommandsAnswerLikeTheLinuxProgram) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  struct Row {
    std::vector<std::string> args;
    std::vector<CannedAnswer> answers;
    std::string shows;       // a line the answer holds
    std::string input = "";  // standard input (answers to questions)
    std::map<std::string, std::optional<std::string>> env = {};  // further variables of the row
  };
  const std::string instance =
      R"({"id":"i-1","name":"web-ü","status":"running","created_at":"2020-01-02T03:04:05.000Z",)"
      R"("zone":{"name":"us-south-1"},"vpc":{"id":"v-1","name":"vpc-1"},"profile":{"name":"b-2x8"},)"
      R"("primary_network_interface":{"id":"n-1","primary_ipv4_address":"10.0.0.4"}})";
  const std::string vpc =
      R"({"id":"v-1","name":"web","is_default":true,"created_at":"1980-01-02T03:04:05.000Z",)"
      R"("status":"available","tags":["a","b"],"default_network_acl":{"id":"acl-1","name":"acl"}})";
  const std::string bareVpc = R"({"id":"v-2","name":"db-ö","status":"pending"})";
  const std::string notFound = R"({"errors":[{"code":"not_found","message":"no such thing"}],"trace":"t-1"})";
  const std::vector<Row> rows = {
      {{"vpcs"},
       {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[)" + vpc + "," + bareVpc + "]}"}}},
       "v-1   web    yes       a long while ago   available   a,b   \n"},
      {{"vpcs", "--json"},
       {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[)" + bareVpc + R"(],"limit":50,"total_count":1})"}}},
       "        \"name\": \"db-ö\",\n"},
      {{"vpc", "v-1"}, {{"GET", "/v1/vpcs/v-1", Reply{200, vpc}}}, "Tags      a,b   \n"},
      {{"vpc-delete", "v-1"},
       {{"DELETE", "/v1/vpcs/v-1", Reply{204, ""}}},
       "VPC v-1 is deleted.\n",
       "y\n"},
      {{"vpc-delete", "..", "-f"}, {}, ".."},
      {{"instances"},
       {{"GET", "/v1/instances", Reply{200, R"({"limit":50,"instances":[)" + instance + "]}"}}},
       "web-ü"},
      {{"instances", "--json"},
       {{"GET", "/v1/instances", Reply{200, R"({"limit":50,"instances":[)" + instance + "]}"}}},
       "\"web-ü\""},
      {{"instance", "i-1"}, {{"GET", "/v1/instances/i-1", Reply{200, instance}}}, "10.0.0.4"},
      {{"regions"},
       {{"GET", "/v1/regions",
         Reply{200, R"({"regions":[{"name":"us-south","status":"available","endpoint":"https://x"}]})"}}},
       "us-south"},
      {{"keys"}, {{"GET", "/v1/keys", Reply{404, notFound}}}, "no such thing"},
      // Text that would rearrange a line, shown as escapes.
      {{"vpcs"},
       {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[{"id":"v-3","name":"web\u202e1-v\u2028"}]})"}}},
       R"(web\u202e1-v\u2028)"},
      // An API host that would change the request, refused before any; a
      // proxy's password that libcurl quotes, hidden.
      {{"vpcs"}, {}, R"("api.example.test#f" holds a fragment)", "", {{"SX_URL", "api.example.test#f"}}},
      {{"regions"},
       {},
       R"("http://api.example.test" holds a scheme other than https://)",
       "",
       {{"SX_URL", "http://api.example.test"}}},
      // The ASCII form of a host name outside ASCII, named only when IDNA
      // gives one (libidn2 on both).
      {{"vpcs"}, {}, "use its ASCII form xn--bcher-kva.example", "", {{"SX_URL", "bücher.example:443"}}},
      {{"vpcs"}, {}, "use its ASCII form xn--istanbul-o0e.tr", "", {{"SX_URL", "İstanbul.tr"}}},
      {{"vpcs"}, {}, "use its ASCII form xn--fa-hia.de", "", {{"SX_URL", "ＦＡß.de"}}},
      {{"regions"}, {}, "use its ASCII form ab.example", "", {{"SX_URL", "a\u034Fb.example"}}},
      {{"vpcs"}, {}, "give the host name in its ASCII (xn--) form", "", {{"SX_URL", "\u0661\u0662\u0663.example"}}},
      {{"vpcs"}, {}, "give the host name in its ASCII (xn--) form", "", {{"SX_URL", "-ü.example"}}},
      {{"vpcs"},
       {},
       "'http://ann:***@127.0.0.1:99999'",
       "",
       {{"SX_URL", "api.example.test"}, {"HTTPS_PROXY", "http://ann:PWSECRET@127.0.0.1:99999"}}},
  };
  CommandWorld linuxWorld;
  CommandWorld windowsWorld;
  windowsWorld.program = windows;
  for (const auto& row : rows) {
    std::string shown;
    for (const auto& a : row.args) shown += " " + a;
    SCOPED_TRACE("stratoline" + shown);
    for (CommandWorld* world : {&linuxWorld, &windowsWorld}) {
      world->server.clearRequests();
      for (const auto& a : row.answers) world->server.on(a.method, a.path, a.reply);
      world->env = row.env;
    }
    ProcessResult l = linuxWorld.run(row.args, row.input);
    ProcessResult w = windowsWorld.run(row.args, row.input);
    EXPECT_NE((l.out + l.err).find(row.shows), std::string::npos) << l.out << l.err;
    EXPECT_EQ(w.exitCode, l.exitCode) << w.err;
    EXPECT_EQ(w.out, l.out);
    EXPECT_EQ(w.err, l.err);
    auto lr = linuxWorld.server.requests();
    auto wr = windowsWorld.server.requests();
    ASSERT_EQ(wr.size(), lr.size());
    for (std::size_t i = 0; i < lr.size(); ++i) {
      EXPECT_EQ(wr[i].method, lr[i].method);
      EXPECT_EQ(wr[i].target, lr[i].target);
      EXPECT_EQ(wr[i].body, lr[i].body);
    }
  }
}

// An https:// prefix and a path prefix with a final "/" reach the API as
// the bare host does, through both clients.
TEST(WindowsProgram, AnHttpsPrefixAndAPathPrefixReachTheApi) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  CommandWorld world;
  world.program = windows;
  world.server.otherwise(Reply{200, R"({"vpcs":[],"regions":[]})"});
  const std::string host = windows.loopbackHost() + ":" + std::to_string(world.server.port());
  world.env["SX_URL"] = "HTTPS://" + host + "/api/";
  for (const auto& [command, target] : std::vector<std::pair<std::string, std::string>>{
           {"vpcs", "/api/v1/vpcs?limit=50"}, {"regions", "/api/v1/regions"}}) {
    SCOPED_TRACE(command);
    world.server.clearRequests();
    ProcessResult r = world.run({command, "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "[]");
    auto got = world.server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].target, target);
    EXPECT_EQ(got[0].header("Host"), host);
  }
}

// An expired login is renewed by the Windows program under its lock file
// (LockFileEx) and stored into the host file as a token save, every other
// member kept; the next command finds the token valid, its type in capitals
// included, and renews nothing.
TEST(WindowsProgram, ExpiredLoginIsRenewedUnderTheLock) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  CommandWorld world;
  world.program = windows;
  const std::string expired =
      test::webToken(R"({"email":"ann@example.com","exp":)" + std::to_string(test::nowSeconds() - 60) + "}");
  const std::string renewed =
      test::webToken(R"({"email":"ann@example.com","exp":)" + std::to_string(test::nowSeconds() + 7200) + "}");
  const std::string identity = "https://" + windows.loopbackHost() + ":" + std::to_string(world.server.port());
  world.home.write(".nimbrel/config.json", R"({"IAMEndpoint":")" + identity + R"(","IAMToken":"Bearer )" + expired +
                                               R"(","IAMRefreshToken":"refresh-1","Account":{"Name":"acme"},)"
                                               R"("HostOnly":[1,2]})");
  world.home.write(".nimbrel/config.json.lock", "");  // left by an earlier run
  world.server.on("GET", "/v1/vpcs", Reply{200, R"({"vpcs":[]})"});
  // An answer whose token type carries a line break is not stored.
  const std::string before = world.home.read(".nimbrel/config.json");
  world.server.on("POST", "/identity/token",
                  Reply{200, R"({"access_token":")" + renewed +
                                 R"(","refresh_token":"refresh-2","token_type":"Bearer\r\nX-Evil: 1"})"});
  ProcessResult refused = world.run({"vpcs", "--json"});
  EXPECT_EQ(refused.exitCode, 1) << refused.out << refused.err;
  EXPECT_EQ(refused.out, "FAILED\nLogin token is expired. Please update tokens using 'nx login' and try again\n\n");
  EXPECT_EQ(world.home.read(".nimbrel/config.json"), before);

  // The token type in capitals is the same type: stored as given, read back.
  world.server.on("POST", "/identity/token",
                  Reply{200, R"({"access_token":")" + renewed + R"(","refresh_token":"refresh-2","token_type":"BEARER"})"});
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    world.server.clearRequests();
    ProcessResult r = world.run({"vpcs", "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    auto got = world.server.requests();
    ASSERT_EQ(got.size(), run == 0 ? 2u : 1u);
    if (run == 0) {
      EXPECT_EQ(got[0].path, "/identity/token");
      EXPECT_NE(got[0].body.find("refresh_token=refresh-1"), std::string::npos);
    }
    EXPECT_EQ(got.back().path, "/v1/vpcs");
    EXPECT_EQ(got.back().header("X-Auth-Token"), renewed);
  }
  EXPECT_EQ(world.home.read(".nimbrel/config.json"),
            "{\n  \"Account\": {\n    \"Name\": \"acme\"\n  },\n  \"HostOnly\": [\n    1,\n    2\n  ],\n"
            "  \"IAMEndpoint\": \"" + identity + "\",\n  \"IAMRefreshToken\": \"refresh-2\",\n"
            "  \"IAMToken\": \"BEARER " + renewed + "\"\n}");
}

// The host logs out, or in as bob, while the Windows program's renewal is
// answered; then it rewrites the file in place and makes it whole again
// within 300 ms. The renewal is stored only over the login it renewed, and
// read again from the half-written file: the command goes on with the
// login the file holds.
TEST(WindowsProgram, ARenewalStoresNothingOverALoginChangedMeanwhile) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  const std::string expired =
      test::webToken(R"({"email":"ann@example.com","exp":)" + std::to_string(test::nowSeconds() - 60) + "}");
  const std::string renewed =
      test::webToken(R"({"email":"ann@example.com","exp":)" + std::to_string(test::nowSeconds() + 7200) + "}");
  const std::string bob =
      test::webToken(R"({"email":"bob@example.com","exp":)" + std::to_string(test::nowSeconds() + 7200) + "}");
  struct Case {
    std::string name;
    std::string token, refresh, account;  // what the host writes during the renewal
    bool halfWrittenFirst;
    int status;
    std::string out;
    std::string sent;  // the token of the API request; empty: none
  };
  const std::vector<Case> cases = {
      {"logged out", "", "", "acme", false, 1, "FAILED\nPlease login first using 'nx login'\n\n", ""},
      {"logged in as bob", "Bearer " + bob, "bob-refresh", "bob-acct", false, 0,
       "Listing VPCs under account bob-acct as user bob@example.com...\n"
       "ID   Name   Default   Created   Status   Tags   \n",
       bob},
      {"rewritten in place", "Bearer " + expired, "refresh-1", "acme", true, 0,
       "Listing VPCs under account acme as user ann@example.com...\n"
       "ID   Name   Default   Created   Status   Tags   \n",
       renewed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandWorld world;
    world.program = windows;
    const std::string identity = "https://" + windows.loopbackHost() + ":" + std::to_string(world.server.port());
    auto hostFile = [&](const std::string& token, const std::string& refresh, const std::string& account) {
      return R"({"IAMEndpoint":")" + identity + R"(","IAMToken":")" + token + R"(","IAMRefreshToken":")" + refresh +
             R"(","Account":{"GUID":")" + account + R"(","Name":")" + account + R"("}})";
    };
    world.home.write(".nimbrel/config.json", hostFile("Bearer " + expired, "refresh-1", "acme"));
    const std::string during = hostFile(c.token, c.refresh, c.account);
    std::thread repair;
    world.server.on("POST", "/identity/token", [&](const test::ReceivedRequest&) {
      if (c.halfWrittenFirst) {
        world.home.write(".nimbrel/config.json", during.substr(0, during.size() / 2));
        repair = std::thread([&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          world.home.write(".nimbrel/config.json", during);
        });
      } else {
        world.home.write(".nimbrel/config.json", during);
      }
      return Reply{200, R"({"access_token":")" + renewed + R"(","refresh_token":"refresh-2","token_type":"Bearer"})"};
    });
    world.server.on("GET", "/v1/vpcs", Reply{200, R"({"vpcs":[]})"});
    ProcessResult r = world.run({"vpcs"});
    if (repair.joinable()) repair.join();
    EXPECT_EQ(r.exitCode, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    std::vector<test::ReceivedRequest> calls;
    for (auto& got : world.server.requests()) {
      if (got.path == "/v1/vpcs") calls.push_back(got);
    }
    if (c.sent.empty()) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].header("X-Auth-Token"), c.sent);
    }
    const std::string after = world.home.read(".nimbrel/config.json");
    if (c.halfWrittenFirst) {
      EXPECT_NE(after.find("\"IAMToken\": \"Bearer " + renewed + "\""), std::string::npos) << after;
      EXPECT_NE(after.find("\"IAMRefreshToken\": \"refresh-2\""), std::string::npos) << after;
    } else {
      EXPECT_EQ(after, during) << "the host's login was overwritten";
    }
  }
}

// key-create's guard and the bounded answer of a question in the Windows
// program: a public key file is sent byte for byte; a private key in the
// wrappings without private-key armour is refused before any request; a
// question fed endless input ends as a declined deletion.
TEST(WindowsProgram, KeyGuardAndBoundedAnswers) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  CommandWorld world;
  world.program = windows;
  world.home.write("keys/id.pub", test::kEd25519PublicLine);
  world.home.write("keys/utf16le", test::utf16(test::kEd25519PrivatePkcs8, false));
  world.home.write("keys/utf16be", test::utf16(test::kEd25519PrivatePkcs8, true));
  world.home.write("keys/der", test::pemDer(test::kEd25519PrivatePkcs8));
  world.home.write("keys/body", test::pemBody(test::kEd25519PrivatePkcs8));
  auto file = [&](const std::string& name) { return "@" + windows.path(world.home.file("keys/" + name)); };
  auto notPublic = [&](const std::string& name, const std::string& nearMiss = "") {
    return test::failed(file(name) +
                        " does not hold a public key in a recognised form: an OpenSSH public key line, an SSH2 "
                        "public key block or a PEM public key block, in UTF-8 text" + nearMiss);
  };
  const std::string utf16 = "\nit is UTF-16 text: save it as UTF-8 and try again";
  const std::string created = R"({"id":"k-1","length":256,"name":"laptop","type":"ed25519"})";
  const std::string body = R"({"name":"laptop","public_key":")" +
                           test::kEd25519PublicLine.substr(0, test::kEd25519PublicLine.size() - 1) +
                           R"(\n","type":"rsa"})";
  const std::string question = "This will delete key k-1 and cannot be undone. Continue?> ";
  // Keys typed inline as "$(cat file)" gives them: a CR LF line without its
  // last LF, a PEM block; the armour's dashes name no option.
  const std::string line = test::kEd25519PublicLine.substr(0, test::kEd25519PublicLine.size() - 1) + "\r";
  const std::string pem = test::kRsaPemPublicKey.substr(0, test::kRsaPemPublicKey.size() - 1);
  auto inlineBody = [](const std::string& key) {
    return json::write(json::Value::object({{"name", json::Value::string("laptop")},
                                            {"public_key", json::Value::string(key)},
                                            {"type", json::Value::string("rsa")}}));
  };
  const std::string privateKey = test::kEd25519PrivatePkcs8.substr(0, test::kEd25519PrivatePkcs8.size() - 1);
  const std::string createdOut = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"k-1\",\n"
                                 "    \"length\": 256,\n    \"name\": \"laptop\",\n    \"type\": \"ed25519\"\n}";
  world.check({
      {.name = "an inline CR LF line is sent with its CR",
       .args = {"key-create", "laptop", line, "--json"},
       .answers = {{"POST", "/v1/keys", Reply{201, created}}},
       .requests = {{"POST", "/v1/keys", inlineBody(line)}},
       .out = createdOut},
      {.name = "an inline PEM block is the key argument",
       .args = {"key-create", "--json", "laptop", pem},
       .answers = {{"POST", "/v1/keys", Reply{201, created}}},
       .requests = {{"POST", "/v1/keys", inlineBody(pem)}},
       .out = createdOut},
      {.name = "an inline private key is refused and not shown",
       .args = {"key-create", "laptop", privateKey},
       .status = 1,
       .out = test::failed("the key content holds a private key, which is never sent: import its public key instead")},
      {.name = "a word of three dashes is an argument",
       .args = {"key-create", "laptop", "---x"},
       .status = 1,
       .out = test::failed("the key content is not a public key in a recognised form: an OpenSSH public key line, "
                           "an SSH2 public key block or a PEM public key block, in UTF-8 text")},
  });
  // A private key as a switch's value: the usage error shows its first line only.
  const ProcessResult shown = world.run({"key-create", "laptop", "--json=" + privateKey});
  EXPECT_EQ(shown.exitCode, 1);
  EXPECT_TRUE(shown.out.starts_with(
      "Incorrect Usage: invalid boolean value \"-----BEGIN PRIVATE KEY-----...\" for -json: parse error\n\n"))
      << shown.out;
  EXPECT_EQ((shown.out + shown.err).find("MC4CAQ"), std::string::npos);
  world.check({
      {.name = "a public key file is sent byte for byte",
       .args = {"key-create", "laptop", file("id.pub"), "--json"},
       .answers = {{"POST", "/v1/keys", Reply{201, created}}},
       .requests = {{"POST", "/v1/keys", body}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"k-1\",\n    \"length\": 256,\n"
              "    \"name\": \"laptop\",\n    \"type\": \"ed25519\"\n}"},
      {.name = "UTF-16LE", .args = {"key-create", "laptop", file("utf16le")}, .status = 1, .out = notPublic("utf16le", utf16)},
      {.name = "UTF-16BE", .args = {"key-create", "laptop", file("utf16be")}, .status = 1, .out = notPublic("utf16be", utf16)},
      {.name = "DER", .args = {"key-create", "laptop", file("der")}, .status = 1, .out = notPublic("der")},
      {.name = "PEM body", .args = {"key-create", "laptop", file("body")}, .status = 1, .out = notPublic("body")},
      {.name = "endless NUL bytes", .args = {"key-delete", "k-1"}, .inputFile = "/dev/zero", .out = question + "\nAborted.\n"},
      {.name = "a line without end",
       .args = {"key-delete", "k-1"},
       .input = std::string(1 << 20, 'y'),
       .out = question + "\nAborted.\n"},
  });
}

// While another process holds the renewal's lock (a command stopped while it
// renews), the Windows program waits at most the renewal's time-out, says
// so on standard error after a second, then fails with status 1, sending
// nothing and leaving the file as it was. Wine takes a Windows lock as a
// POSIX record lock on the file, so this process can hold it.
TEST(WindowsProgram, ARenewalLockHeldElsewhereIsWaitedForAtMostTheTimeOut) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  CommandWorld world;
  world.program = windows;
  world.timeoutSeconds = windows.timeoutSeconds() + 60;
  const std::string expired =
      test::webToken(R"({"email":"ann@example.com","exp":)" + std::to_string(test::nowSeconds() - 60) + "}");
  const std::string identity = "https://" + windows.loopbackHost() + ":" + std::to_string(world.server.port());
  world.home.write(".nimbrel/config.json", R"({"IAMEndpoint":")" + identity + R"(","IAMToken":"Bearer )" + expired +
                                               R"(","IAMRefreshToken":"refresh-1","Account":{"Name":"acme"}})");
  const std::string before = world.home.read(".nimbrel/config.json");
  const std::string lockPath = world.home.hostConfig() + ".lock";
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  struct flock held {};
  held.l_type = F_WRLCK;
  held.l_whence = SEEK_SET;
  held.l_start = 0;
  held.l_len = 1;
  ASSERT_EQ(::fcntl(fd, F_SETLK, &held), 0);

  ProcessResult r = world.run({"vpcs", "--json"});
  ::close(fd);
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_EQ(r.err, "Another command is renewing the login; waiting for it to finish...\n");
  EXPECT_EQ(r.out, "FAILED\nGave up waiting for another command to renew the login: lock " +
                       windows.path(lockPath) + ": held by another process for more than 30s\n\n");
  EXPECT_TRUE(world.server.requests().empty());
  EXPECT_EQ(world.home.read(".nimbrel/config.json"), before);
}

// Standard output that cannot be written: closed before Wine starts the
// program (which then has no standard output handle) or a pipe that nobody
// reads. The help, a command's JSON and the metadata answer end as the Linux
// program's do: the same status and the same reason on standard error.
TEST(WindowsProgram, UnwritableStandardOutputEndsAsOnLinux) {
  REQUIRE_WINDOWS_PROGRAM(windows, "STRATO_WINDOWS_EXE");
  CommandWorld onLinux;
  CommandWorld onWindows;
  onWindows.program = windows;
  for (CommandWorld* world : {&onLinux, &onWindows}) {
    world->server.on("GET", "/v1/vpcs", Reply{200, R"({"vpcs":[{"id":"v-1","name":"web"}]})"});
  }
  for (const auto& to : {test::StdoutTo::Closed, test::StdoutTo::ClosedPipe}) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--version"}, {"vpcs", "--json"}, {"SendMetadata"}}) {
      SCOPED_TRACE(args.front() + (to == test::StdoutTo::Closed ? " with standard output closed" : " into a closed pipe"));
      ProcessResult l = onLinux.run(args, "", to);
      ProcessResult w = onWindows.run(args, "", to);
      EXPECT_NE(l.exitCode, 0);
      EXPECT_EQ(w.exitCode, l.exitCode) << w.err;
      EXPECT_EQ(w.err, l.err);
    }
  }
}

// The libcurl transport of the Windows build (Schannel, the CA file of
// SSL_CERT_FILE) against the loopback HTTPS server.
class WindowsTransport : public ::testing::Test {
 protected:
  ProcessResult probe(const Program& program, std::vector<std::string> args) {
    ProcessOptions options;
    options.env = program.env(HttpsServer::env());
    options.timeoutSeconds = program.timeoutSeconds();
    std::vector<std::string> argv = program.command;
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProcess(argv, options);
  }
  static std::string url(const Program& p, const HttpsServer& server, const std::string& target) {
    return "https://" + p.loopbackHost() + ":" + std::to_string(server.port()) + target;
  }
};

TEST_F(WindowsTransport, RequestsGoOutAsBuiltAndAnswersComeBack) {
  REQUIRE_WINDOWS_PROGRAM(probeProgram, "STRATO_WINDOWS_PROBE");
  HttpsServer server;
  server.on("GET", "/v1/instances", Reply{200, R"({"instances":[]})"});
  server.on("POST", "/v1/keys", Reply{201, R"({"id":"k-1"})"});
  server.on("GET", "/v1/a/../b", Reply{200, "as is"});

  ProcessResult r = probe(probeProgram, {"GET", url(probeProgram, server, "/v1/instances?limit=50&zone=a%2Fb")});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "200\n{\"instances\":[]}");
  EXPECT_EQ(server.lastRequest().target, "/v1/instances?limit=50&zone=a%2Fb");

  r = probe(probeProgram, {"POST", url(probeProgram, server, "/v1/keys"), R"({"name":"Zoë"})"});
  EXPECT_EQ(r.out, "201\n{\"id\":\"k-1\"}");
  EXPECT_EQ(server.lastRequest().body, R"({"name":"Zoë"})");

  r = probe(probeProgram, {"GET", url(probeProgram, server, "/v1/a/../b")});
  EXPECT_EQ(r.out, "200\nas is") << "the path is not normalised";
  EXPECT_EQ(server.lastRequest().target, "/v1/a/../b");
}

TEST_F(WindowsTransport, CertificateAndConnectionFailuresAreTold) {
  REQUIRE_WINDOWS_PROGRAM(probeProgram, "STRATO_WINDOWS_PROBE");
  test::ServerOptions untrusted;
  untrusted.trustedCertificate = false;
  HttpsServer stranger(untrusted);
  ProcessResult r = probe(probeProgram, {"GET", url(probeProgram, stranger, "/v1/instances")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.starts_with("error certificate unknown-authority\nGet \"https://localhost:")) << r.out;
  EXPECT_TRUE(stranger.requests().empty());

  test::ServerOptions otherName;
  otherName.certificateHosts = {"api.example.com"};
  HttpsServer misnamed(otherName);
  r = probe(probeProgram, {"GET", url(probeProgram, misnamed, "/v1/instances")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.starts_with("error certificate hostname-mismatch\n")) << r.out;
  EXPECT_TRUE(misnamed.requests().empty());

  r = probe(probeProgram, {"GET", "https://localhost:" + std::to_string(HttpsServer::unusedPort()) + "/v1/x"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.starts_with("error connect none\n")) << r.out;
}

// Schannel does not report its TLS messages: the handshake limit counts from
// the TCP connection instead, and still ends a handshake that never completes.
TEST_F(WindowsTransport, AHandshakeThatNeverCompletesEndsAtTheLimit) {
  REQUIRE_WINDOWS_PROGRAM(probeProgram, "STRATO_WINDOWS_PROBE");
  test::SilentListener silent;
  const std::string target = silent.url("/v1/regions", probeProgram.loopbackHost());
  ProcessResult r = probe(probeProgram, {"-handshake-limit", "2000", "GET", target});
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_EQ(r.out, "error timeout none\nGet \"" + target + "\": net/http: TLS handshake timeout");
}

}  // namespace
}  // namespace strato
