// What reaches the terminal: standard output that cannot be written fails
// the command, and text from the API cannot steer the terminal. The built
// executable against the loopback HTTPS API, with a real home.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "base/json.h"
#include "tests/support/command_cases.h"

namespace strato::test {
namespace {

const std::string kFullDisk = "Unable to write output: write: No space left on device\n";
const std::string kBrokenPipe = "Unable to write output: write: Broken pipe\n";
const std::string kClosed = "Unable to write output: write: Bad file descriptor\n";

const std::string kVpc = R"({"id":"v-1","name":"web","status":"available"})";
const std::string kNotFound = R"({"errors":[{"code":"not_found","message":"no such VPC"}],"trace":"t-1"})";

// A list, a detail, a deletion, JSON, help and both kinds of failure, with
// standard output on a full disk, on a pipe that nobody reads and closed
// (`>&-`): the command still does its work (the deletion is sent), then
// ends with status 1 and the reason on standard error, where it would have
// ended with 0 or 2. A closed pipe must not end the process half-way, before
// the request; a closed standard output must not lend its number to a socket
// that then receives the output.
TEST(UnwritableOutput, FailsTheCommandWithTheReason) {
  CommandWorld world;
  std::vector<CommandCase> cases;
  for (const auto& [to, reason, where] : {std::tuple{StdoutTo::Full, kFullDisk, " on a full disk"},
                                          std::tuple{StdoutTo::ClosedPipe, kBrokenPipe, " into a closed pipe"},
                                          std::tuple{StdoutTo::Closed, kClosed, " with standard output closed"}}) {
    auto row = [&](std::string name, CommandCase c) {
      c.name = name + where;
      c.status = 1;
      c.err = reason;
      c.stdoutTo = to;
      cases.push_back(std::move(c));
    };
    row("a list", {.args = {"instances"},
                   .answers = {{"GET", "/v1/instances", Reply{200, R"({"instances":[{"id":"i-1","name":"web"}]})"}}},
                   .requests = {{"GET", "/v1/instances?limit=50"}}});
    row("a detail", {.args = {"vpc", "v-1"},
                     .answers = {{"GET", "/v1/vpcs/v-1", Reply{200, kVpc}}},
                     .requests = {{"GET", "/v1/vpcs/v-1"}}});
    row("a deletion", {.args = {"vpc-delete", "v-1", "-f"},
                       .answers = {{"DELETE", "/v1/vpcs/v-1", Reply{204, ""}}},
                       .requests = {{"DELETE", "/v1/vpcs/v-1"}}});
    row("JSON", {.args = {"vpcs", "--json"},
                 .answers = {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[)" + kVpc + "]}"}}},
                 .requests = {{"GET", "/v1/vpcs?limit=50"}}});
    row("the API error table (status 2 once written)",
        {.args = {"vpc", "v-9"},
         .answers = {{"GET", "/v1/vpcs/v-9", Reply{404, kNotFound}}},
         .requests = {{"GET", "/v1/vpcs/v-9"}}});
    row("a plain failure", {.args = {"vpc"}});
    row("a command's help", {.args = {"vpcs", "--help"}});
    row("the older regions client's table", {.args = {"regions"},
                                             .answers = {{"GET", "/v1/regions", Reply{200, R"({"regions":[]})"}}},
                                             .requests = {{"GET", "/v1/regions"}}});
  }
  world.check(cases);
}

// Text of the API as the answer carries it (the contents of a JSON string)
// and as the terminal must show it.
struct Hostile {
  std::string what;
  std::string json;
  std::string shown;
  // Whether --json output carries the text escaped too: it escapes the
  // controls and the line separators, and leaves the other characters that
  // rearrange a line as they are (a JSON reader takes them as text).
  bool escapedInJSON = true;
};

const std::vector<Hostile>& hostileTexts() {
  static const std::vector<Hostile> texts = {
      {"plain text", "web", "web"},
      {"clear screen", R"(\u001b[2J\u001b[H)", R"(\x1b[2J\x1b[H)"},
      {"window title (OSC 0)", R"(\u001b]0;owned\u0007)", R"(\x1b]0;owned\x07)"},
      {"clipboard write (OSC 52)", R"(\u001b]52;c;cm0gLXJmIH4=\u001b\\)", R"(\x1b]52;c;cm0gLXJmIH4=\x1b\)"},
      {"carriage return", R"(fine\rEVIL)", R"(fine\rEVIL)"},
      {"backspaces", R"(evil\b\b\b\bgood)", R"(evil\x08\x08\x08\x08good)"},
      {"bell", R"(ding\u0007)", R"(ding\x07)"},
      {"tab and DEL", R"(a\tb\u007f)", R"(a\tb\x7f)"},
      {"line feed forging a row", R"(web\nv-9   forged   available)", R"(web\nv-9   forged   available)"},
      {"C1 control sequence introducer", R"(\u009b2J)", R"(\u009b2J)"},
      {"C1 operating system command", R"(\u009d0;owned\u009c)", R"(\u009d0;owned\u009c)"},
      {"right-to-left override making a name read backwards", R"(web\u202e1-v)", R"(web\u202e1-v)", false},
      {"isolates and a mark", R"(\u2067web\u2069\u200f)", R"(\u2067web\u2069\u200f)", false},
      {"line and paragraph separators", R"(web\u2028v-9\u2029)", R"(web\u2028v-9\u2029)"},
  };
  return texts;
}

// Nothing but printable ASCII and line feeds: the program's own texts here
// are ASCII, and every control of an answer must have become visible. JSON
// output leaves DEL as it is (it steers no terminal), and so may the check.
::testing::AssertionResult onlyVisible(const std::string& out, bool delAllowed = false) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c == 0x7F && delAllowed) continue;
    if (c != '\n' && (c < 0x20 || c > 0x7E)) {
      return ::testing::AssertionFailure() << "byte " << static_cast<int>(c) << " at " << i << " in:\n" << out;
    }
  }
  return ::testing::AssertionSuccess();
}

// Dumps keep the CR LF line ends of HTTP; without those, only printable
// ASCII and line feeds may remain.
::testing::AssertionResult onlyVisibleDump(std::string dump) {
  for (std::size_t at = dump.find("\r\n"); at != std::string::npos; at = dump.find("\r\n", at)) dump.erase(at, 1);
  return onlyVisible(dump);
}

std::size_t lineCount(const std::string& out) {
  std::size_t n = 0;
  for (char c : out) n += c == '\n';
  return n;
}

// A list, a detail and the API error table show each text with its controls
// as visible escapes, on the row it belongs to (no forged rows: the line
// count is that of plain text); JSON output decodes to the text as answered
// and carries the C1 controls escaped too.
TEST(HostileAnswers, ShowControlsAsVisibleEscapes) {
  CommandWorld world;
  std::size_t listLines = 0, detailLines = 0, errorLines = 0;
  for (const auto& h : hostileTexts()) {
    SCOPED_TRACE(h.what);
    const std::string q = "\"" + h.json + "\"";
    const std::string vpc = R"({"id":"v-1","name":)" + q + R"(,"status":)" + q + R"(,"tags":[)" + q + "]}";
    world.server.on("GET", "/v1/vpcs", Reply{200, R"({"vpcs":[)" + vpc + "]}"});
    world.server.on("GET", "/v1/vpcs/v-1", Reply{200, vpc});
    world.server.on("GET", "/v1/vpcs/v-9",
                    Reply{404, R"({"errors":[{"code":)" + q + R"(,"message":)" + q + R"(,"more_info":)" + q +
                                   R"(,"target":{"name":)" + q + R"(,"type":)" + q + R"(}}],"trace":)" + q + "}"});

    auto list = world.run({"vpcs"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("v-1   " + h.shown), std::string::npos) << list.out;
    EXPECT_TRUE(onlyVisible(list.out));

    auto detail = world.run({"vpc", "v-1"});
    EXPECT_EQ(detail.exitCode, 0) << detail.err;
    EXPECT_NE(detail.out.find("Name      " + h.shown + "   \n"), std::string::npos) << detail.out;
    EXPECT_TRUE(onlyVisible(detail.out));

    auto failure = world.run({"vpc", "v-9"});
    EXPECT_EQ(failure.exitCode, 2) << failure.err;
    for (const char* label : {"Message", "Code", "Refer to", "Caused by", "Of type", "Trace ID"}) {
      EXPECT_NE(failure.out.find(std::string(label) + " "), std::string::npos) << label;
    }
    EXPECT_NE(failure.out.find("Trace ID    " + h.shown + "   \n"), std::string::npos) << failure.out;
    EXPECT_TRUE(onlyVisible(failure.out));

    if (h.what == "plain text") {
      listLines = lineCount(list.out);
      detailLines = lineCount(detail.out);
      errorLines = lineCount(failure.out);
    }
    EXPECT_EQ(lineCount(list.out), listLines);
    EXPECT_EQ(lineCount(detail.out), detailLines);
    EXPECT_EQ(lineCount(failure.out), errorLines);

    auto json = world.run({"vpc", "v-1", "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    if (h.escapedInJSON) {
      EXPECT_TRUE(onlyVisible(json.out, /*delAllowed=*/true));
    }
    auto decoded = strato::json::parse(json.out);
    auto answered = strato::json::parse(q);
    ASSERT_TRUE(decoded && answered) << json.out;
    ASSERT_TRUE(decoded->find("name") && decoded->find("status")) << json.out;
    EXPECT_EQ(decoded->find("name")->text(), answered->text());
    EXPECT_EQ(decoded->find("status")->text(), answered->text());
  }
}

// The user's e-mail address comes from the token's claims, which the
// identity service wrote: the progress line shows its controls and the
// characters that rearrange a line as visible escapes.
TEST(HostileAnswers, ProgressLinesShowTheClaimsEscaped) {
  CommandWorld world;
  world.login("Bearer " + webToken(R"({"email":"ann\u202emoc.elpmaxe@\u001b[2J","exp":)" +
                                   std::to_string(nowSeconds() + 3600) + "}"));
  world.server.on("GET", "/v1/vpcs", Reply{200, R"({"vpcs":[]})"});
  auto r = world.run({"vpcs"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find(R"(Listing VPCs under account acme as user ann\u202emoc.elpmaxe@\x1b[2J...)"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(onlyVisible(r.out));
}

// Bodies that are not JSON reach the error table as they came: bytes that
// are not UTF-8 are shown too, so that no decoder can make a control of them
// (a lone C1 byte, an overlong ESC, a lead byte before an ESC). The debug
// dump of the same exchange shows them the same way, its line breaks kept.
TEST(HostileAnswers, RawBodiesAndTheDebugDumpShowEveryByte) {
  CommandWorld world;
  world.env["SX_DEBUG"] = "true";
  const std::string body = "bad\xc2\x1b[2J \xc0\x9b \x9b\r\n\x1b]0;owned\x07";
  world.server.on("GET", "/v1/vpcs/v-1", Reply{502, body});
  auto r = world.run({"vpc", "v-1"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find(R"(Message     bad\xc2\x1b[2J \xc0\x9b \x9b\r\n\x1b]0;owned\x07   )"), std::string::npos)
      << r.out;
  EXPECT_TRUE(onlyVisible(r.out));

  EXPECT_NE(r.err.find("HTTP/1.1 502 Bad Gateway\r\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(R"(bad\xc2\x1b[2J \xc0\x9b \x9b)" "\r\n" R"(\x1b]0;owned\x07)"), std::string::npos) << r.err;
  EXPECT_TRUE(onlyVisibleDump(r.err));
}

// The older regions client: its table, its trace (the raw C1 bytes of the
// answer's JSON text) and its failure text, which quotes the error document.
TEST(HostileAnswers, RegionCommandsShowControlsAsVisibleEscapes) {
  CommandWorld world;
  world.env["NIMBREL_TRACE"] = "true";
  world.server.on("GET", "/v1/regions",
                  Reply{200, R"({"regions":[{"name":"us\u001b[2J\nforged","endpoint":"e)" "\xc2\x9b"
                             R"(","status":"ok"}]})"});
  auto list = world.run({"regions"});
  EXPECT_EQ(list.exitCode, 0) << list.err;
  EXPECT_NE(list.out.find(R"(us\x1b[2J\nforged   e\u009b    ok   )"), std::string::npos) << list.out;
  EXPECT_EQ(lineCount(list.out), 3u) << list.out;
  EXPECT_TRUE(onlyVisible(list.out));
  EXPECT_NE(list.err.find(R"("endpoint":"e\u009b")"), std::string::npos) << list.err;
  EXPECT_TRUE(onlyVisibleDump(list.err));

  world.env.clear();
  world.server.on("GET", "/v1/regions/r-9",
                  Reply{404, R"({"errors":[{"code":"not_found","message":"no\u001b[2J\nFAKE"}],"trace":"t\r"})"});
  auto failure = world.run({"region", "r-9"});
  EXPECT_EQ(failure.exitCode, 1);
  EXPECT_NE(failure.out.find(R"(Message:no\x1b[2J\nFAKE)"), std::string::npos) << failure.out;
  EXPECT_NE(failure.out.find(R"(Trace:t\r})"), std::string::npos) << failure.out;
  EXPECT_TRUE(onlyVisible(failure.out));
}

// A refused key deletion reports the status record's text, which quotes the
// answer.
TEST(HostileAnswers, StatusRecordTextsShowControlsAsVisibleEscapes) {
  CommandWorld world;
  world.server.on("DELETE", "/v1/keys/k-1",
                  Reply{404, R"({"errors":[{"code":"x\u0007","message":"gone\n\u001b[1A\u009b"}]})"});
  auto r = world.run({"key-delete", "k-1", "-f"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find(R"(&{Errors:[&{Code:x\x07 Message:gone\n\x1b[1A\u009b MoreInfo:)"), std::string::npos)
      << r.out;
  EXPECT_TRUE(onlyVisible(r.out));
}

}  // namespace
}  // namespace strato::test
