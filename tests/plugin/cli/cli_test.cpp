#include "plugin/cli/cli.h"

#include <gtest/gtest.h>

#include "plugin/cli/exit_status.h"

namespace strato::plugin::cli {
namespace {

using metadata::OptionKind;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Options of the commands below: constant data, as the catalogue's are.
constexpr Flag kDeleteFlags[] = {{OptionKind::Bool, "force, f", "Force the operation without confirmation"}};
constexpr Flag kRuleFlags[] = {{OptionKind::String, "resource-group, g", "ID of the resource group"},
                               {OptionKind::Int64, "port-min", "Lower port"},
                               {OptionKind::StringList, "tag", " Tag, repeat for more"},
                               {OptionKind::Bool, "json", "Format output in JSON"}};

// A small application with two categories, a command without options and
// every option kind.
class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    app.name = "nimbrel vorta";
    app.version = "0.1.1";
    app.helpName = "stratoline";
    app.output = output;
    app.err = [this](std::string_view s) { run.err += s; };
    Command del;
    del.name = "thing-delete";
    del.usage = "nx sx thing-delete THING_ID";
    del.description = "Delete a thing";
    del.category = "Things";
    del.flags = kDeleteFlags;
    del.action = [this](const Context& c) {
      called = true;
      args = c.Args();
      force = c.Bool("force");
      forceShort = c.Bool("f");
      return Error();
    };
    Command rule;
    rule.name = "rule-add";
    rule.usage = "nx sx rule-add RULE ";
    rule.description = "Add a rule";
    rule.category = "Rules";
    rule.flags = kRuleFlags;
    rule.action = [this](const Context& c) {
      called = true;
      args = c.Args();
      group = c.String("g");
      port = c.Int64("port-min");
      portGiven = c.IsSet("port-min");
      tags = c.StringSlice("tag");
      json = c.Bool("json");
      return result;
    };
    Command bare;
    bare.name = "cancel";
    bare.usage = "nx sx cancel A B";
    bare.description = "Cancel";
    bare.category = "Things";
    bare.action = [this](const Context&) {
      called = true;
      return Error();
    };
    Command idle;
    idle.name = "idle";
    idle.usage = "nx sx idle";
    idle.category = "Things";
    app.commands = {bare, idle, rule, del};
  }

  Outcome go(std::vector<std::string> a) {
    run = {};
    output->clear();
    a.insert(a.begin(), "vorta");
    run.status = app.Run(a);
    run.out = output->str();
    return run;
  }

  std::shared_ptr<sdk::terminal::StringOutput> output = std::make_shared<sdk::terminal::StringOutput>();
  App app;
  Outcome run;
  bool called = false;
  std::vector<std::string> args;
  bool force = false, forceShort = false, json = false, portGiven = false;
  std::string group;
  std::int64_t port = -1;
  std::vector<std::string> tags;
  Error result;
};

const char* kAppHelp =
    "NAME:\n"
    "   nimbrel vorta - A new cli application\n"
    "\n"
    "USAGE:\n"
    "   stratoline [global options] command [command options] [arguments...]\n"
    "\n"
    "VERSION:\n"
    "   0.1.1\n"
    "\n"
    "COMMANDS:\n"
    "   help, h  Shows a list of commands or help for one command\n"
    "\n"
    "   Rules:\n"
    "     rule-add  nx sx rule-add RULE \n"
    "\n"
    "   Things:\n"
    "     cancel        nx sx cancel A B\n"
    "     idle          nx sx idle\n"
    "     thing-delete  nx sx thing-delete THING_ID\n"
    "\n"
    "GLOBAL OPTIONS:\n"
    "   --help, -h     show help\n"
    "   --version, -v  print the version\n";

const char* kRuleHelp =
    "NAME:\n"
    "   stratoline rule-add - nx sx rule-add RULE \n"
    "\n"
    "USAGE:\n"
    "   stratoline rule-add [command options] [arguments...]\n"
    "\n"
    "CATEGORY:\n"
    "   Rules\n"
    "\n"
    "DESCRIPTION:\n"
    "   Add a rule\n"
    "\n"
    "OPTIONS:\n"
    "   --resource-group value, -g value  ID of the resource group\n"
    "   --port-min value                  Lower port (default: 0)\n"
    "   --tag value                       Tag, repeat for more\n"
    "   --json                            Format output in JSON\n"
    "   --help, -h                        show help\n"
    "   \n";

TEST_F(CliTest, ApplicationHelpAndVersion) {
  for (auto argv : std::vector<std::vector<std::string>>{{}, {"--help"}, {"-h"}, {"help"}, {"h"}}) {
    auto r = go(argv);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kAppHelp);
    EXPECT_EQ(r.err, "");
  }
  for (auto flag : {"--version", "-v"}) {
    auto r = go({flag});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "nimbrel vorta version 0.1.1\n");
  }
}

TEST_F(CliTest, CommandHelp) {
  for (auto argv : std::vector<std::vector<std::string>>{
           {"help", "rule-add"}, {"rule-add", "--help"}, {"rule-add", "x", "-h"}}) {
    auto r = go(argv);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kRuleHelp);
    EXPECT_FALSE(called);
  }
  auto r = go({"help", "cancel"});
  EXPECT_EQ(r.out,
            "NAME:\n   stratoline cancel - nx sx cancel A B\n\nUSAGE:\n   stratoline cancel [command options] "
            "[arguments...]\n\nCATEGORY:\n   Things\n\nDESCRIPTION:\n   Cancel\n\nOPTIONS:\n   --help, -h  show "
            "help\n   \n");
}

TEST_F(CliTest, UnknownWordsGiveNoHelpTopic) {
  for (auto argv : std::vector<std::vector<std::string>>{{"bogus"}, {"help", "bogus"}, {"bogus", "--json"}}) {
    auto r = go(argv);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "No help topic for 'bogus'\n");
  }
  EXPECT_EQ(go({"-"}).err, "No help topic for '-'\n");
}

TEST_F(CliTest, OptionsAnywhereAndDoubleDash) {
  go({"thing-delete", "ID", "-f"});
  EXPECT_TRUE(called);
  EXPECT_EQ(args, std::vector<std::string>{"ID"});
  EXPECT_TRUE(force);
  EXPECT_TRUE(forceShort);

  go({"thing-delete", "--force", "ID"});
  EXPECT_EQ(args, std::vector<std::string>{"ID"});
  EXPECT_TRUE(force);

  go({"rule-add", "a", "--tag", "x", "-g=grp", "b", "--tag=y", "--port-min", "0x10", "--json", "--", "-f", "--tag"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(args, (std::vector<std::string>{"a", "b", "-f", "--tag"}));
  EXPECT_EQ(tags, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(group, "grp");
  EXPECT_EQ(port, 16);
  EXPECT_TRUE(portGiven);
  EXPECT_TRUE(json);

  go({"rule-add", "--resource-group", "-dash-value"});
  EXPECT_EQ(group, "-dash-value");
  EXPECT_FALSE(portGiven);
  EXPECT_EQ(port, 0);
  EXPECT_TRUE(tags.empty());

  go({"thing-delete", "-f=false", "X"});
  EXPECT_FALSE(force);
}

TEST_F(CliTest, OptionErrorsShowUsageAndEndWithStatusOne) {
  struct Case {
    std::vector<std::string> argv;
    std::string message;
  };
  const Case cases[] = {
      {{"rule-add", "ID", "--bogus"}, "flag provided but not defined: -bogus"},
      {{"rule-add", "--bogus=1"}, "flag provided but not defined: -bogus"},
      {{"rule-add", "--port-min"}, "flag needs an argument: -port-min"},
      {{"rule-add", "--port-min", "ten"}, "invalid value \"ten\" for flag -port-min: parse error"},
      {{"rule-add", "--port-min=99999999999999999999"},
       "invalid value \"99999999999999999999\" for flag -port-min: value out of range"},
      {{"rule-add", "--json=maybe"}, "invalid boolean value \"maybe\" for -json: parse error"},
      {{"rule-add", "--=x"}, "bad flag syntax: --=x"},
      {{"rule-add", "-=x"}, "bad flag syntax: -=x"},
      {{"rule-add", "-g", "a", "--resource-group", "b"}, "Cannot use two forms of the same flag: g resource-group"},
  };
  for (const auto& c : cases) {
    auto r = go(c.argv);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_EQ(r.out, "Incorrect Usage: " + c.message + "\n\n" + kRuleHelp);
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(called);
  }
  // The command without options accepts none.
  auto r = go({"cancel", "A", "--json"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.starts_with("Incorrect Usage: flag provided but not defined: -json\n\nNAME:\n"));

  r = go({"--bogus", "rule-add"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string("Incorrect Usage. flag provided but not defined: -bogus\n\n") + kAppHelp);
}

// A word of three dashes or more names no option: it is an argument, as the
// armour line that opens an inline key block is. Nothing else parses
// otherwise for it.
TEST_F(CliTest, WordsOfThreeDashesAreArguments) {
  const std::string pem = "-----BEGIN PUBLIC KEY-----\nMIIBIjAN\n-----END PUBLIC KEY-----";
  const std::string ssh2 = "---- BEGIN SSH2 PUBLIC KEY ----\nAAAA\n---- END SSH2 PUBLIC KEY ----";
  struct Case {
    std::vector<std::string> argv;
    std::vector<std::string> args;
    bool json;
  };
  const std::vector<Case> cases = {
      {{"rule-add", "k", pem}, {"k", pem}, false},
      {{"rule-add", "k", ssh2, "--json"}, {"k", ssh2}, true},
      {{"rule-add", "---x", "--json"}, {"---x"}, true},
      {{"rule-add", "---", "-g", "---g"}, {"---"}, false},
      {{"rule-add", "--json", "--", "---x", "--json"}, {"---x", "--json"}, true},
  };
  for (const auto& c : cases) {
    auto r = go(c.argv);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(args, c.args);
    EXPECT_EQ(json, c.json);
  }
  // As an option's value it stays the value.
  go({"rule-add", "-g", "---g"});
  EXPECT_EQ(group, "---g");
  // Before the command it is the first plain word, which names no command.
  auto r = go({"---x", "rule-add"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "No help topic for '---x'\n");
}

// A word of several lines may be a key pasted in the wrong place: a usage
// error shows it by its first line at most.
TEST_F(CliTest, UsageErrorsShowAWordByItsFirstLineAtMost) {
  const std::string key = "-----BEGIN OPENSSH PRIVATE KEY-----\r\nb3BlbnNzaC1rZXktdjEAAAAA\r\nSECRETLINE\r\n";
  struct Case {
    std::vector<std::string> argv;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"rule-add", "--json=" + key},
       "Incorrect Usage: invalid boolean value \"-----BEGIN OPENSSH PRIVATE KEY-----...\" for -json: parse error\n\n" +
           std::string(kRuleHelp),
       ""},
      {{"rule-add", "--port-min", "1\nSECRETLINE"},
       "Incorrect Usage: invalid value \"1...\" for flag -port-min: parse error\n\n" + std::string(kRuleHelp), ""},
      {{"rule-add", "-x\nSECRETLINE"}, "Incorrect Usage: flag provided but not defined: -x...\n\n" + std::string(kRuleHelp), ""},
      {{"rule-add", "--=\rSECRETLINE"}, "Incorrect Usage: bad flag syntax: --=...\n\n" + std::string(kRuleHelp), ""},
      {{"-x\nSECRETLINE"}, "Incorrect Usage. flag provided but not defined: -x...\n\n" + std::string(kAppHelp), ""},
      {{key}, "", "No help topic for '-----BEGIN OPENSSH PRIVATE KEY-----...'\n"},
      {{"help", "x\nSECRETLINE"}, "", "No help topic for 'x...'\n"},
  };
  for (const auto& c : cases) {
    auto r = go(c.argv);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ((r.out + r.err).find("SECRETLINE"), std::string::npos);
    EXPECT_FALSE(called);
  }
}

TEST_F(CliTest, ExitStatusOfActions) {
  result = makeExitError("", 2);
  auto r = go({"rule-add"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "");

  result = makeExitError("went wrong", 4);
  r = go({"rule-add"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.err, "went wrong\n");

  // An error without a status is reported, not dropped.
  std::string reported;
  app.onPlainError = [&](const Error& e) {
    reported = e->message();
    return 1;
  };
  result = makeError("plain failure");
  r = go({"rule-add"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(reported, "plain failure");
}

TEST_F(CliTest, CommandWithoutActionShowsItsHelp) {
  auto r = go({"idle"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with("NAME:\n   stratoline idle - nx sx idle\n")) << r.out;
  EXPECT_EQ(r.out.find("DESCRIPTION"), std::string::npos);
}

// A command reading an option it does not declare: told to the application's
// hook and read as not given; without a hook the check variable ends the
// process at the read.
TEST_F(CliTest, ReadsOfUndeclaredOptionsAreTold) {
  std::vector<std::string> told;
  app.onUndeclaredOption = [&](const Command& c, std::string_view option) {
    told.push_back(std::string(c.name) + " " + std::string(option));
  };
  bool declared = true, tagGiven = true, anyGiven = false;
  std::string zone = "unset";
  app.commands[0].action = [&](const Context& c) {  // "cancel" declares no option
    declared = c.declares("force");
    zone = c.String("zone");
    tagGiven = c.IsSet("tag");
    return Error();
  };
  app.commands[2].action = [&](const Context& c) {  // "rule-add"
    anyGiven = c.anyOptionGiven();
    declared = c.declares("g") && c.declares("port-min");
    (void)c.Bool("f");
    return Error();
  };
  EXPECT_EQ(go({"cancel", "A", "B"}).status, 0);
  EXPECT_FALSE(declared);
  EXPECT_EQ(zone, "");
  EXPECT_FALSE(tagGiven);
  EXPECT_EQ(told, (std::vector<std::string>{"cancel zone", "cancel tag"}));

  told.clear();
  EXPECT_EQ(go({"rule-add", "R"}).status, 0);
  EXPECT_FALSE(anyGiven);
  EXPECT_TRUE(declared);
  EXPECT_EQ(told, std::vector<std::string>{"rule-add f"});
  go({"rule-add", "R", "--tag", "t"});
  EXPECT_TRUE(anyGiven);
}

#ifndef _WIN32
TEST_F(CliTest, WithoutAHookTheCheckVariableEndsTheProcessAtAnUndeclaredRead) {
  app.commands[0].action = [](const Context& c) {  // "cancel" declares no option
    (void)c.String("zone");
    return Error();
  };
  ::unsetenv(kCheckOptionReadsVariable.data());
  EXPECT_EQ(go({"cancel", "A", "B"}).status, 0);
  ::setenv(kCheckOptionReadsVariable.data(), "1", 1);
  EXPECT_EXIT(go({"cancel", "A", "B"}), ::testing::ExitedWithCode(kUndeclaredOptionStatus),
              "command cancel reads the option \"zone\", which it does not declare");
  ::unsetenv(kCheckOptionReadsVariable.data());
}
#endif

TEST(ParseInteger, ReadsLikeTheOptionParserOrDecimalOnly) {
  constexpr auto P = IntegerSyntax::Prefixed;
  constexpr auto D = IntegerSyntax::Decimal;
  struct Case {
    IntegerSyntax syntax;
    const char* text;
    std::optional<std::int64_t> value;
    const char* error;
  };
  const Case cases[] = {
      {P, "0", 0, ""},
      {P, "-12", -12, ""},
      {P, "+7", 7, ""},
      {P, "0x1F", 31, ""},
      {P, "010", 8, ""},
      {P, "0o17", 15, ""},
      {P, "0b101", 5, ""},
      {P, "1_000", 1000, ""},
      {P, "9223372036854775807", INT64_MAX, ""},
      {P, "-9223372036854775808", INT64_MIN, ""},
      {P, "9223372036854775808", std::nullopt, "value out of range"},
      {P, "", std::nullopt, "parse error"},
      {P, "12a", std::nullopt, "parse error"},
      {P, "0x", std::nullopt, "parse error"},
      {P, "1__0", std::nullopt, "parse error"},
      {P, "_1", std::nullopt, "parse error"},
      {P, "08", std::nullopt, "parse error"},
      {P, " 1", std::nullopt, "parse error"},
      // Decimal only: a leading 0 is no prefix, and no prefix or "_" reads.
      {D, "0", 0, ""},
      {D, "010", 10, ""},
      {D, "08", 8, ""},
      {D, "+7", 7, ""},
      {D, "-0", 0, ""},
      {D, "9223372036854775807", INT64_MAX, ""},
      {D, "-9223372036854775808", INT64_MIN, ""},
      {D, "9223372036854775808", std::nullopt, "value out of range"},
      {D, "-9223372036854775809", std::nullopt, "value out of range"},
      {D, "99999999999999999999", std::nullopt, "value out of range"},
      {D, "0x10", std::nullopt, "parse error"},
      {D, "0b1", std::nullopt, "parse error"},
      {D, "1_000", std::nullopt, "parse error"},
      {D, "", std::nullopt, "parse error"},
      {D, "+", std::nullopt, "parse error"},
      {D, "+-5", std::nullopt, "parse error"},
      {D, "--5", std::nullopt, "parse error"},
      {D, "100 ", std::nullopt, "parse error"},
  };
  for (const auto& c : cases) {
    std::string why;
    auto v = parseInteger(c.text, &why, c.syntax);
    EXPECT_EQ(v, c.value) << c.text;
    if (!c.value) {
      EXPECT_EQ(why, c.error) << c.text;
    }
  }
}

TEST(AlignColumns, AlignsEachBlockOfLinesSeparately) {
  EXPECT_EQ(alignColumns("a\tb\nlong\tc\n\nxy\tz\n"), "a     b\nlong  c\n\nxy  z\n");
  EXPECT_EQ(alignColumns("x\ty\tz\nxx\ty\n"), "x   y  z\nxx  y\n");
  EXPECT_EQ(alignColumns("héé\t1\nab\t2"), "héé  1\nab   2");
}

}  // namespace
}  // namespace strato::plugin::cli
