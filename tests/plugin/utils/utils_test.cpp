/*
 * Checks the plug-in's helper functions: how failures are printed and which exit status they
 * carry, the yes-or-no prompts for deletions and power actions, indented JSON output, relative
 * dates, short display forms of ids and numbers, the stored-token check, and the endpoint and
 * debug settings read from the environment. Each test builds its own Terminal, whose output is an
 * in-memory string with colors off, so every expected text is exact. The token tests drive
 * getTokens through a TokenAccess of fake callbacks, with a fixed clock and counted pauses in
 * place of a real configuration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/format.h"
#include "errors/vorta_error.h"
#include "plugin/utils/output.h"
#include "plugin/utils/settings.h"
#include "sdk/configuration/nx_config.h"
#include "sdk/configuration/repository.h"
#include "sdk/configuration/token_claims.h"
#include "sdk/plugin/plugin_context.h"
#include "sdk/terminal/colors.h"
#include "sdk/terminal/streams.h"
#include "tests/support/temp_home.h"

namespace strato::plugin::utils {
namespace {

using sdk::terminal::StringInput;
using sdk::terminal::StringOutput;

// Colors are switched off before the UI is made so no escape codes enter the captured text; the
// input string holds the answers to any prompt, and an empty one makes the first read hit end of
// input.
struct Terminal {
  explicit Terminal(std::string input = "") {
    sdk::terminal::setColorsEnabled(false);
    out = std::make_shared<StringOutput>();
    ui = sdk::terminal::NewUI(std::make_shared<StringInput>(std::move(input)), out);
  }
  std::shared_ptr<StringOutput> out;
  std::unique_ptr<UI> ui;
};

// Returns the exit status an error carries, or -1 for any error that is not an ExitStatusError, so
// a comparison against 1 or 2 fails on it.
int statusOf(const Error& e) {
  const auto* exit = errorAs<ExitStatusError>(e);
  return exit ? exit->status() : -1;
}

TEST(Failures, FailWithErrorPrintsTheMessageAsItStands) {
  Terminal t;
  // The argument is printed as text, not used as a format, so "%d" stays; the error carries status
  // 1 and an empty message because its text has already been printed.
  Error e = FailWithError("disk %d is full", *t.ui);
  EXPECT_EQ(statusOf(e), 1);
  EXPECT_EQ(e->message(), "");
  EXPECT_EQ(t.out->str(), "FAILED\ndisk %d is full\n\n");

  Terminal t2;
  EXPECT_EQ(statusOf(FailGotError(makeError("connection refused"), *t2.ui)), 1);
  EXPECT_EQ(t2.out->str(), "FAILED\nconnection refused\n\n");

  // A failure's text may quote an answer: its line breaks stay, every other
  // control is shown.
  Terminal t3;
  FailWithError("TIP: check the proxy.\nrefused: \x1b]0;owned\x07 \xC2\x9B" "2J\r\nend\r", *t3.ui);
  EXPECT_EQ(t3.out->str(), "FAILED\nTIP: check the proxy.\nrefused: \\x1b]0;owned\\x07 \\u009b2J\r\nend\\r\n\n");
}

// Builds one table line: the label is cut or padded to 9 characters, then come three spaces, the
// value, three trailing spaces and a newline; row("Code", "not_found") is "Code", 5 blanks, "
// not_found   " and a newline.
std::string row(std::string label, std::string value) {
  label.resize(9, ' ');
  return label + "   " + value + "   \n";
}

TEST(Failures, FailGotErrorPrintsTheApiErrorTable) {
  api::models::Vortaerror doc;
  api::models::VortaerrorErrorsItems first;
  first.Code = "not_found";
  first.Message = "Instance not found";
  first.MoreInfo = "https://docs/errors";
  first.Target = api::models::VortaerrorErrorsItemsTarget{};
  first.Target->Name = "id";
  first.Target->Type = "parameter";
  api::models::VortaerrorErrorsItems second;  // no target
  second.Code = "bad_request";
  second.Message = "Bad";
  doc.Errors.push_back(first);
  doc.Errors.push_back(second);
  doc.Trace = "6e6b4d5e-8a0f-4c52-9a1e-2b5d1b0f6a11";

  struct Case {
    std::string name;
    api::models::Vortaerror doc;
    std::string expected;
  };
  api::models::Vortaerror empty;
  empty.Trace = "t-1";
  // Each item is an empty line followed by five labelled lines, a missing target leaving its two
  // cells blank, and the trace comes last after one more empty line. The label column is as wide
  // as the longest label shown: 9 for "Caused by" when there are items, but only 8 for "Trace ID"
  // when there are none, hence the 8 blanks in the second case.
  const Case cases[] = {
      {"two items", doc,
       row("", "") + row("Message", "Instance not found") + row("Code", "not_found") +
           row("Refer to", "https://docs/errors") + row("Caused by", "id") + row("Of type", "parameter") +
           row("", "") + row("Message", "Bad") + row("Code", "bad_request") + row("Refer to", "") +
           row("Caused by", "") + row("Of type", "") + row("", "") +
           row("Trace ID", "6e6b4d5e-8a0f-4c52-9a1e-2b5d1b0f6a11")},
      {"no items", empty, std::string(8, ' ') + "   " + "   \n" + "Trace ID   t-1   \n"},
  };
  for (const auto& c : cases) {
    Terminal t;
    Error e = FailGotError(errors::makeVortaError(c.doc), *t.ui);
    // API error documents end with status 2, while plain failures carry 1.
    EXPECT_EQ(statusOf(e), 2) << c.name;
    EXPECT_EQ(t.out->str(), "FAILED\n" + c.expected) << c.name;
  }
  // The error's own text is the document as compact JSON.
  EXPECT_EQ(errors::makeVortaError(empty)->message(), R"({"trace":"t-1"})");
}

// Parses args against one boolean option with the long name force and the short name f; one static
// command object serves every context built here, and the parse must report no error.
cli::Context commandLine(std::vector<std::string> args) {
  static cli::Command command;
  cli::Context c(command, {{cli::OptionKind::Bool, "force, f", ""}});
  EXPECT_FALSE(c.parse(args));
  return c;
}

TEST(PromptDelete, ForceSkipsTheQuestionAndNoAborts) {
  for (auto flag : {"--force", "-f"}) {
    Terminal t("n\n");
    // A force flag returns at once: nothing is printed and the "n" waiting on the input is never
    // read.
    EXPECT_EQ(PromptDelete(commandLine({flag}), "Stop it?", *t.ui), nullptr);
    EXPECT_EQ(t.out->str(), "");
  }
  Terminal yes("y\n");
  EXPECT_EQ(PromptDelete(commandLine({}), "Stop it?", *yes.ui), nullptr);

  Terminal no("no\n");
  Error e = PromptDelete(commandLine({}), "Stop it?", *no.ui);
  EXPECT_EQ(statusOf(e), 2);
  EXPECT_NE(no.out->str().find("Aborted.\n"), std::string::npos) << no.out->str();

  // Input that cannot be read is a failure, reported the plain way.
  Terminal closed("");
  e = PromptDelete(commandLine({}), "Stop it?", *closed.ui);
  EXPECT_EQ(statusOf(e), 1);
  EXPECT_NE(closed.out->str().find("FAILED\n"), std::string::npos) << closed.out->str();
}

// One routine asks both kinds of question; they part only in how a no and an
// unreadable answer end.
TEST(AskToGoOn, DeletionsAndPowerActionsEndApartOnNoAndOnUnreadableInput) {
  using enum Question;
  // A result with no value means go on; a value holding null means stop without an error; any
  // other value is the exit error.
  struct Case {
    Question kind;
    std::vector<std::string> args;
    std::string input;
    bool goesOn;
    int status;            // of the result when it does not go on; 0: success
    std::string message;   // the exit error's message (standard error)
    bool failedBanner;     // "FAILED" on the output
  };
  // For unreadable input the deletion's message starts with this text, while the power action
  // prints FAILED and leaves its message empty.
  const std::string unreadable = "Could not read from input: EOF";
  // A declined deletion ("n") ends quietly with null, while a declined power action, here an empty
  // answer, ends with status 2; both print "Aborted.".
  const Case cases[] = {
      {Deletion, {"-f"}, "", true, 0, "", false},
      {PowerAction, {"--force"}, "", true, 0, "", false},
      {Deletion, {}, "yes\n", true, 0, "", false},
      {PowerAction, {}, "y\n", true, 0, "", false},
      {Deletion, {}, "n\n", false, 0, "", false},
      {PowerAction, {}, "\n", false, 2, "", false},
      {Deletion, {}, "", false, 1, unreadable, false},
      {PowerAction, {}, "", false, 1, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind == Deletion ? "deletion " : "power action ") + "input " + c.input);
    Terminal t(c.input);
    auto result = askToGoOn(commandLine(c.args), "Go?", c.kind, *t.ui);
    ASSERT_EQ(!result.has_value(), c.goesOn);
    std::string out = t.out->str();
    EXPECT_EQ(out.find("Go?") != std::string::npos, c.args.empty());
    EXPECT_EQ(out.find("FAILED") != std::string::npos, c.failedBanner) << out;
    if (c.goesOn) continue;
    if (c.status == 0) {
      EXPECT_EQ(*result, nullptr);
      EXPECT_TRUE(out.ends_with("Aborted.\n")) << out;
      continue;
    }
    EXPECT_EQ(statusOf(*result), c.status);
    // Only a prefix is compared, and an empty expected message matches any text, so the power
    // action's messages are not pinned here.
    EXPECT_EQ(errorText(*result).substr(0, c.message.size()), c.message);
    if (c.status == 2) {
      EXPECT_TRUE(out.ends_with("Aborted.\n")) << out;
    }
  }
}

TEST(WriteJSON, IndentedWithoutLineEndAndFailuresReported) {
  Terminal t;
  api::models::ResourceReference r;
  r.ID = "id-1";
  r.Name = "a<b>&c";
  EXPECT_EQ(WriteJSON(r, *t.ui), nullptr);
  EXPECT_EQ(t.out->str(), "{\n    \"id\": \"id-1\",\n    \"name\": \"a\\u003cb\\u003e\\u0026c\"\n}");
  Terminal t2;
  // A list that was never given is null; a given empty one is [].
  EXPECT_EQ(WriteJSON(api::models::VortaerrorErrors{}, *t2.ui), nullptr);
  EXPECT_EQ(t2.out->str(), "null");
  api::models::VortaerrorErrors given;
  given.given = true;
  Terminal t4;
  EXPECT_EQ(WriteJSON(given, *t4.ui), nullptr);
  EXPECT_EQ(t4.out->str(), "[]");
  Terminal t3;
  EXPECT_EQ(WriteJSON(json::Value::object({{"b", json::Value::array()}, {"a", json::Value()}}), *t3.ui), nullptr);
  // Object keys come out sorted: b was added before a, but a is written first.
  EXPECT_EQ(t3.out->str(), "{\n    \"a\": null,\n    \"b\": []\n}");

  // An output stream whose every write fails, to see how WriteJSON reports a broken pipe.
  struct Broken : sdk::terminal::OutputStream {
    Error writeAll(std::string_view) override { return makeError("broken pipe"); }
  };
  auto broken = std::make_shared<Broken>();
  auto ui = sdk::terminal::NewUI(std::make_shared<StringInput>(""), broken);
  Error e = WriteJSON(r, *ui);
  EXPECT_EQ(statusOf(e), 1);
  // The reason stays on the stream, for the end of the run to report.
  EXPECT_EQ(e->message(), "");
  EXPECT_EQ(errorText(broken->error()), "broken pipe");
}

TEST(HumanizeDate, Boundaries) {
  const std::int64_t now = 1700000000;  // 2023-11-14T22:13:20Z
  struct Case {
    std::int64_t offsetSeconds;  // time stamp = now + offset
    const char* expected;
  };
  const std::int64_t day = 86400;
  // The table pins each step's edges: 59 seconds is still seconds and 60 is a minute, 29 days is 4
  // weeks and 30 is a month, and 13319 days is 36 years while one more day gives "a long while
  // ago". Positive offsets lie in the future, so 45 days ahead reads "1 month from now".
  const Case cases[] = {
      {0, "now"},
      {-1, "1 second ago"},
      {-2, "2 seconds ago"},
      {-30, "30 seconds ago"},
      {-59, "59 seconds ago"},
      {-60, "1 minute ago"},
      {-119, "1 minute ago"},
      {-120, "2 minutes ago"},
      {-3599, "59 minutes ago"},
      {-3600, "1 hour ago"},
      {-7200, "2 hours ago"},
      {-day, "1 day ago"},
      {-2 * day, "2 days ago"},
      {-7 * day, "1 week ago"},
      {-14 * day, "2 weeks ago"},
      {-29 * day, "4 weeks ago"},
      {-30 * day, "1 month ago"},
      {45 * day, "1 month from now"},
      {-60 * day, "2 months ago"},
      {-359 * day, "11 months ago"},
      {-360 * day, "1 year ago"},
      {-400 * day, "1 year ago"},
      {-540 * day, "2 years ago"},
      {-720 * day, "2 years ago"},
      {-13319 * day, "36 years ago"},
      {-13320 * day, "a long while ago"},
      {90, "1 minute from now"},
  };
  // Writes epoch seconds as UTC text ending in Z, the form the cases read, using the POSIX
  // gmtime_r.
  auto stamp = [](std::int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return std::string(buf);
  };
  for (const auto& c : cases) {
    // The last argument is the sub-second part of now in nanoseconds; zero keeps each offset
    // exact.
    EXPECT_EQ(humanizeDateAt(stamp(now + c.offsetSeconds), now, 0), c.expected) << c.offsetSeconds;
  }
  // Fractions of a second, either way.
  EXPECT_EQ(humanizeDateAt("2023-11-14T22:13:20.500Z", now, 0), "now");
  EXPECT_EQ(humanizeDateAt("2023-11-14T22:13:19.500Z", now, 0), "now");
  // With now's fraction at 999999999, both instants end in .999999999, so the gap is exactly one
  // second.
  EXPECT_EQ(humanizeDateAt("2023-11-14T22:13:19.999999999Z", now, 999999999), "1 second ago");
  // 22:12:50.123 is 29.877 seconds before 22:13:20, and the part below one second is dropped.
  EXPECT_EQ(humanizeDateAt("2023-11-14T22:12:50.123Z", now, 0), "29 seconds ago");
  // Texts that do not read are returned as they are.
  for (auto text : {"2023-11-14T22:13:20+01:00", "2023-11-14 22:13:20Z", "2023-11-14T22:13:20.Z",
                    "2023-11-14T22:13:20.1234567890Z", "2023-02-29T00:00:00Z", "", "yesterday"}) {
    // Rejected forms: a zone other than Z, a blank in place of T, an empty fraction, a ten-digit
    // fraction, and 29 February of a non-leap year.
    EXPECT_EQ(humanizeDateAt(text, now, 0), text);
  }
  EXPECT_EQ(humanizeDateAt("2024-02-29T00:00:00Z", now, 0), "3 months from now");
}

// A date-time's relative time is that of its written form, which it is taken
// from without writing it where that form reads back as the same instant.
TEST(HumanizeDate, DateTimeAsItsWrittenForm) {
  const std::int64_t now = 1700000000;
  // The list spans the zero value, the edges of four-digit years and sub-second values on both
  // sides of now, so both paths must agree even where a written form has to be produced.
  std::vector<api::models::DateTime> times = {
      api::models::DateTime{},  // the zero date-time of year 1
      api::models::DateTime::fromUnix(-62167219200),       // 0000-01-01
      api::models::DateTime::fromUnix(-62167219201),       // a year before 0000
      api::models::DateTime::fromUnix(253402300799, 999999999),  // 9999-12-31T23:59:59.999999999
      api::models::DateTime::fromUnix(253402300800),       // 10000-01-01
      api::models::DateTime::fromUnix(now, 999999999),
      api::models::DateTime::fromUnix(now - 1, 999500000),
      api::models::DateTime::fromUnix(now + 3 * 86400, 1),
      api::models::DateTime::fromUnix(now - 61, 0, 2 * 3600),  // at an offset: its written form does not read
  };
  for (const char* text : {"2019-01-29T14:58:51.123456789Z", "", "2023-11-14T22:13:20+00:00"}) {
    times.push_back(*api::models::DateTime::parse(text));
  }
  for (const auto& t : times) {
    for (std::int64_t nanos : {0, 999000000, 999999999}) {
      EXPECT_EQ(humanizeDateTimeAt(t, now, nanos), humanizeDateAt(t.format(), now, nanos)) << t.format();
    }
  }
}

TEST(DisplayForms, IdsTagsNumbersAndLists) {
  api::models::ResourceReference r;
  r.ID = "0738-4c9b1e2f-aaaa";
  r.Name = "vpc1";
  // The short form is the name, then the id's first 8 characters and "-." in parentheses, so
  // "0738-4c9" here.
  EXPECT_EQ(HumanizeID(&r, true), "vpc1(0738-4c9-.)");
  EXPECT_EQ(HumanizeID(&r, false), "vpc1(0738-4c9b1e2f-aaaa)");
  EXPECT_EQ(HumanizeID(nullptr, false), "-");
  EXPECT_EQ(HumanizeID(std::optional<api::models::ResourceReference>{}, true), "-");
  // An id shorter than eight characters is kept whole, and an empty name leaves nothing before the
  // parenthesis.
  EXPECT_EQ(HumanizeIDHelper("abc", "", true), "(abc-.)");
  // The short form keeps eight characters, not bytes.
  for (std::string id : {"", "0738-4c9b", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E-\xE8\xAD\x98\xE5\x88\xA5\xE5\xAD\x90-x",
                         "ab\xFF\xFE\xC3" "cdefgh"}) {
    // The expectation uses the library's own format with %.8s, so both sides must cut multi-byte
    // and invalid input at the same point.
    EXPECT_EQ(HumanizeIDHelper(id, "n", true), format("%s(%.8s-.)", {"n", id})) << id;
    EXPECT_EQ(HumanizeIDHelper(id, "n", false), format("%s(%s)", {"n", id})) << id;
  }
  EXPECT_EQ(HumanizeTags({}), "-");
  EXPECT_EQ(HumanizeTags({"a", "b c"}), "a,b c");
  EXPECT_EQ(PItoA(std::nullopt), "-");
  EXPECT_EQ(PItoA(-5), "-5");
  EXPECT_EQ(Itoa(INT64_MIN), "-9223372036854775808");
  // An empty text gives no items, but a lone comma gives two empty ones, and blanks around items
  // are kept.
  EXPECT_EQ(CommaSeparated(""), std::vector<std::string>{});
  EXPECT_EQ(CommaSeparated(","), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(CommaSeparated(" a,b ,"), (std::vector<std::string>{" a", "b ", ""}));
}

// --- Token check without the identity service --------------------------------

std::string base64url(std::string_view in) {
  // Encodes three bytes at a time into four URL-safe characters without padding; a last single
  // byte gives 2 characters and a last pair gives 3, the same output as b64 in the token check
  // test.
  static const char* chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                 static_cast<unsigned char>(in[i + 2]);
    out += {chars[(v >> 18) & 63], chars[(v >> 12) & 63], chars[(v >> 6) & 63], chars[v & 63]};
  }
  if (in.size() - i == 1) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    out += {chars[(v >> 18) & 63], chars[(v >> 12) & 63]};
  } else if (in.size() - i == 2) {
    unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
    out += {chars[(v >> 18) & 63], chars[(v >> 12) & 63], chars[(v >> 6) & 63]};
  }
  return out;
}

std::string jwt(const std::string& claims) {
  // The claims text goes in verbatim, so each case can set exactly the time claims it needs.
  return base64url(R"({"alg":"RS256","typ":"JWT"})") + "." + base64url(claims) + ".c2ln";
}

TEST(GetTokens, ChecksAndRenewsOnce) {
  const std::int64_t now = 1700000000;
  const std::string valid = jwt(R"({"exp":1700000000})");
  const std::string expired = jwt(R"({"exp":1699999999})");
  const std::string renewed = jwt(R"({"exp":1700003600})");
  struct Case {
    std::string name;
    std::string stored;
    bool renewalWorks;
    std::string token;
    std::string error;
    int refreshes;
  };
  // With the clock fixed at 1700000000, an exp equal to now is still valid while one second
  // earlier is expired, and an iat or nbf one second ahead also forces a renewal. "Bearer" is read
  // in any case and a bare token is taken whole, but any other type word is refused as no login.
  const Case cases[] = {
      {"expires this second", "Bearer " + valid, true, valid, "", 0},
      {"lower-case type word", "bearer " + valid, true, valid, "", 0},
      {"no time claims", "Bearer " + jwt("{}"), true, jwt("{}"), "", 0},
      {"bare token", valid, true, valid, "", 0},
      {"issued in the future", "Bearer " + jwt(R"({"iat":1700000001})"), true, renewed, "", 1},
      {"not before in the future", "Bearer " + jwt(R"({"nbf":1700000001})"), true, renewed, "", 1},
      {"expired and renewed", "Bearer " + expired, true, renewed, "", 1},
      {"expired, renewal fails", "Bearer " + expired, false, "", std::string(kLoginExpired), 1},
      {"missing", "", true, "", std::string(kLoginFirst), 0},
      {"not a web token", "Bearer abc.def", true, "", std::string(kLoginFirst), 0},
      {"capital type word", "BEARER " + valid, true, valid, "", 0},
      {"capital type word, expired", "BEARER " + expired, true, renewed, "", 1},
      {"another type word", "MAC " + valid, true, "", std::string(kLoginFirst), 0},
  };
  for (const auto& c : cases) {
    std::string stored = c.stored;
    int refreshes = 0, pauses = 0;
    TokenAccess access;
    access.storedToken = [&] { return stored; };
    // The fake renewal stores the new token the way the real one writes it to the configuration;
    // getTokens gets the token only by reading storedToken again, since refresh returns nothing
    // else.
    access.refresh = [&]() -> Error {
      ++refreshes;
      if (!c.renewalWorks) return makeError("identity service unreachable");
      stored = "Bearer " + renewed;
      return nullptr;
    };
    access.now = [&] { return now; };
    access.pause = [&] { ++pauses; };
    auto [token, err] = getTokens(access);
    EXPECT_EQ(token, c.token) << c.name;
    EXPECT_EQ(errorText(err), c.error) << c.name;
    EXPECT_EQ(refreshes, c.refreshes) << c.name;
    // A pause follows only a renewal that produced a token, so a failed renewal counts one refresh
    // and no pause.
    EXPECT_EQ(pauses, c.error.empty() ? c.refreshes : 0) << c.name;
  }
}

// The host logged out or in while the token was renewed: the renewal stored
// nothing, and the login stored now is taken as if the command had found
// it, without a renewal of its own or the pause that follows one.
TEST(GetTokens, ALoginChangedDuringTheRenewalIsCheckedAsFound) {
  const std::int64_t now = 1700000000;
  const std::string expired = jwt(R"({"exp":1699999999})");
  const std::string other = jwt(R"({"email":"bob@example.com","exp":1700003600})");
  struct Case {
    std::string name;
    std::string storedNow;
    std::string token;
    std::string error;
  };
  const Case cases[] = {
      {"logged out", "", "", std::string(kLoginFirst)},
      {"logged in again", "Bearer " + other, other, ""},
      {"logged in again, expired too", "Bearer " + jwt(R"({"exp":1})"), "", std::string(kLoginExpired)},
  };
  for (const auto& c : cases) {
    std::string stored = "Bearer " + expired;
    int refreshes = 0, pauses = 0;
    TokenAccess access;
    access.storedToken = [&] { return stored; };
    access.refresh = [&]() -> Error {
      ++refreshes;
      stored = c.storedNow;
      // The stored text is changed before the error comes back; getTokens reads it once more and
      // checks it without a second refresh.
      return makeErrorOf<sdk::configuration::LoginChangedError>();
    };
    access.now = [&] { return now; };
    access.pause = [&] { ++pauses; };
    auto [token, err] = getTokens(access);
    EXPECT_EQ(token, c.token) << c.name;
    EXPECT_EQ(errorText(err), c.error) << c.name;
    EXPECT_EQ(refreshes, 1) << c.name;
    EXPECT_EQ(pauses, 0) << c.name;
  }
}

TEST(GetTokens, PiecesOfTheStoredText) {
  const std::string tok = jwt("{}");
  struct Case {
    std::string stored, expected;
  };
  // Text after a blank that follows the token is dropped, a second blank makes the token start
  // with a blank, and a token without a type word is taken whole.
  const Case cases[] = {{"Bearer " + tok + " extra", tok}, {"Bearer  " + tok, ""}, {tok, tok}};
  for (const auto& c : cases) {
    TokenAccess access;
    access.storedToken = [&] { return c.stored; };
    // No renewal is wanted here: a token with no time claims passes without one, so no clock is
    // injected.
    access.refresh = [] { return Error(); };
    auto [token, err] = getTokens(access);
    // "Bearer  <jwt>" reads as a token with a leading blank, which is no web token.
    if (c.expected.empty()) {
      EXPECT_EQ(errorText(err), kLoginFirst);
    } else {
      EXPECT_EQ(token, c.expected);
    }
  }
}

TEST(Settings, EndpointAndDebug) {
  ::setenv("SX_URL", "", 1);
  // An empty SX_URL counts as unset and gives the default endpoint.
  EXPECT_EQ(GetEndpoint(), kDefaultEndpoint);
  ::setenv("SX_URL", "api.example.test", 1);
  EXPECT_EQ(GetEndpoint(), "api.example.test");
  ::unsetenv("SX_URL");

  struct Case {
    const char* sxDebug;
    const char* trace;
    const char* contextTrace;
    bool on;
  };
  // SX_DEBUG turns debug on for "1" but not for "yes"; a trace source turns it on with a true
  // value such as "true", "T" or "True", but not with a file path. One source is enough: a "false"
  // SX_DEBUG with trace "T" is on.
  const Case cases[] = {
      {"1", "false", "false", true},   {"yes", "", "", false},       {"", "true", "", true},
      {"false", "T", "", true},        {"", "/tmp/trace.log", "", false}, {"", "", "True", true},
      {"", "", "/tmp/file", false},    {"", "", "", false},
  };
  for (const auto& c : cases) {
    ::setenv("SX_DEBUG", c.sxDebug, 1);
    ::setenv("ZEROVARADADU_RARAZ", c.trace, 1);
    ::unsetenv("NIMBREL_TRACE");
    // The context's trace: the host's trace variables when set, else its configuration.
    test::TempDir dir;
    dir.write("config.json", std::string(R"({"Trace":")") + c.contextTrace + "\"}");
    auto repo = sdk::configuration::NewCoreConfigFromPath(dir.file(".cf/config.json"), dir.file("config.json"),
                                                           [](const Error&) {});
    auto context = sdk::plugin::createPluginContext(dir.file("plugins/stratoline"), repo);
    EXPECT_EQ(GetDebug(*context), c.on) << c.sxDebug << "|" << c.trace << "|" << c.contextTrace;
  }
  ::unsetenv("SX_DEBUG");
  ::unsetenv("ZEROVARADADU_RARAZ");
}

}  // namespace
}  // namespace strato::plugin::utils
