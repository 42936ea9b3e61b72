// The built program, run as the host runs it: one child process per request,
// with a temporary home holding the host's configuration.
#include <gtest/gtest.h>

#include "tests/support/process.h"
#include "tests/support/source_files.h"
#include "tests/support/temp_home.h"

namespace strato {
namespace {

using test::ProcessResult;
using test::TempHome;

ProcessResult run(const TempHome& home, std::vector<std::string> args,
                  std::map<std::string, std::optional<std::string>> extraEnv = {}) {
  test::ProcessOptions options;
  options.env = home.env();
  for (auto& [k, v] : extraEnv) options.env[k] = v;
  args.insert(args.begin(), STRATO_BINARY);
  return test::runProcess(args, options);
}

TEST(Metadata, AnswerIsTheGoldenDocumentAndCreatesTheHostFile) {
  TempHome home;
  auto r = run(home, {"SendMetadata"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  test::expectSourceFile(test::kMetadataGolden, r.out, test::kGolden);
  EXPECT_TRUE(home.exists(".vorezizedeva/config.json") || home.exists(".nimbrel/config.json"));
  // Spot checks against the catalogue rules.
  EXPECT_TRUE(r.out.starts_with(R"({"Name":"stratoline","Version":{"Major":0,"Minor":1,"Build":1},)"
                                R"("MinCliVersion":{"Major":0,"Minor":6,"Build":4},)"
                                R"("Namespaces":[{"Name":"sx","Description":"Plug-in for Vorta"}],"Commands":[)"
                                R"({"Namespace":"sx","Name":"floating-ip","Alias":"ip",)"));
  EXPECT_TRUE(r.out.ends_with(R"("SDKVersion":{"Major":0,"Minor":2,"Build":0}})"));
  EXPECT_NE(r.out.find(R"({"Namespace":"sx","Name":"instance-action-cancel","Alias":"in-acd",)"
                       R"("Description":"Cancel a pending server instance action",)"
                       R"("Usage":"nx sx instance-action-cancel INSTANCE_ID ACTION_ID","Flags":[],"Hidden":false})"),
            std::string::npos);
  EXPECT_NE(r.out.find(R"("Usage":"nx sx region \u003cregion name\u003e")"), std::string::npos);
  EXPECT_NE(r.out.find(R"({"Name":"force, f","Description":"Force the operation without confirmation",)"
                       R"("HasValue":false,"Hidden":false})"),
            std::string::npos);
  EXPECT_NE(r.out.find(R"({"Name":"resource-group, g","Description":"List images which belong to the given )"
                       R"(resource group ID","HasValue":true,"Hidden":false})"),
            std::string::npos);
  EXPECT_EQ(r.out.find("\"servers\""), std::string::npos);
}

TEST(Metadata, BrokenOrForeignHostFilesDoNotStopIt) {
  const std::string expected = test::sourceFile(test::kMetadataGolden);
  for (std::string content : {"{not json", "", R"({"Locale":"fr_FR"})", R"({"Locale":"nl_NL"})", "[]"}) {
    TempHome home;
    home.write(".vorezizedeva/config.json", content);
    auto r = run(home, {"SendMetadata"});
    EXPECT_EQ(r.exitCode, 0) << content;
    EXPECT_EQ(r.out, expected) << content;
    EXPECT_EQ(home.read(".vorezizedeva/config.json"), content) << "the file is not written over";
  }
}

// The answer that cannot be written ends with status 2 and the reason, on a
// full disk, into a pipe that nobody reads (not killed by SIGPIPE) and with
// standard output closed (not written into a file the program opened).
TEST(Metadata, AnAnswerThatCannotBeWrittenEndsWithStatusTwo) {
  for (const auto& [to, reason] : std::vector<std::pair<test::StdoutTo, std::string>>{
           {test::StdoutTo::Full, "No space left on device"},
           {test::StdoutTo::ClosedPipe, "Broken pipe"},
           {test::StdoutTo::Closed, "Bad file descriptor"}}) {
    SCOPED_TRACE(reason);
    TempHome home;
    test::ProcessOptions options;
    options.env = home.env();
    options.stdoutTo = to;
    auto r = test::runProcess({STRATO_BINARY, "SendMetadata"}, options);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "could not write the metadata: " + reason + "\n");
  }
}

TEST(CommandLine, WordsThatNameNoCommand) {
  // Every word is checked in-process against the same catalogue (see the
  // command application's tests); here a few of each kind go through the program.
  TempHome home;
  for (std::string w : {"bogus", "ins", "vpcc", "servers", "volume-create", "flavors", "vpc-address-prefixes",
                        "sendmetadata"}) {
    auto r = run(home, {w, "x", "--json"});
    EXPECT_EQ(r.exitCode, 3) << w;
    EXPECT_EQ(r.out, "") << w;
    EXPECT_EQ(r.err, "No help topic for '" + w + "'\n") << w;
  }
}

TEST(CommandLine, VersionHelpAndUsage) {
  TempHome home;
  auto r = run(home, {"--version"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "nimbrel vorta version 0.1.1\n");

  test::expectSourceFile(test::kHelpGolden, run(home, {}).out, test::kGolden);
  const std::string appHelp = test::sourceFile(test::kHelpGolden);
  for (auto args : std::vector<std::vector<std::string>>{{}, {"--help"}, {"help"}}) {
    r = run(home, args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, appHelp);
  }
  EXPECT_NE(appHelp.find("\n   Instance-Profiles:\n     instance-profile   nx sx instance-profile PROFILE_NAME\n"),
            std::string::npos);

  r = run(home, {"help", "instances"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out,
            "NAME:\n   stratoline instances - nx sx instances\n\nUSAGE:\n   stratoline instances [command options] "
            "[arguments...]\n\nCATEGORY:\n   Instances\n\nDESCRIPTION:\n   List all server instances\n\nOPTIONS:\n"
            "   --tag value                       List server instances which have given tag\n"
            "   --zone value                      Zone name which the server instance belongs to\n"
            "   --vpc value                       ID of the VPC which the server belongs to.\n"
            "   --subnet value                    ID of the subnet which the server instance belongs to.\n"
            "   --resource-group value, -g value  List server instances which belongs to the given ID of a resource "
            "group.\n"
            "   --json                            Format output in JSON\n"
            "   --help, -h                        show help\n"
            "   \n");

  r = run(home, {"instance-delete", "ID", "--bogus"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.starts_with("Incorrect Usage: flag provided but not defined: -bogus\n\nNAME:\n   stratoline "
                                "instance-delete - nx sx instance-delete INSTANCE_ID\n"))
      << r.out;

  r = run(home, {"network-acl-rule-add", "--port-min", "x"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.starts_with("Incorrect Usage: invalid value \"x\" for flag -port-min: parse error\n\n"));
  EXPECT_NE(r.out.find("   --port-min value     Minimum port nubmer. Valid values are from 1 to 65535. This is "
                       "specified only when protocol is set to tcp or udp (default: 0)\n"),
            std::string::npos)
      << r.out;
}

// Help, usage and version text that cannot be written is a failure (status 1,
// the reason on standard error), as a failed JSON write is.
TEST(CommandLine, HelpWrittenToAFullDiskFails) {
  TempHome home;
  for (auto args : std::vector<std::vector<std::string>>{{"--help"}, {"vpcs", "-h"}, {"help", "instances"},
                                                         {"--version"}, {}}) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    // The shell puts the program's standard output on /dev/full.
    args.insert(args.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full", STRATO_BINARY});
    test::ProcessOptions options;
    options.env = home.env();
    auto r = test::runProcess(args, options);
    EXPECT_EQ(r.exitCode, 1) << shown;
    EXPECT_EQ(r.err, "Unable to write output: write: No space left on device\n") << shown;
  }
}

// A broken host file stops a command request; the message names the file and
// the place of the fault and quotes nothing of the file, which holds tokens.
TEST(CommandLine, BrokenHostFileIsReportedWithoutItsContent) {
  TempHome home;
  const std::string content = "{\"IAMToken\":\"Bearer VISIBLE-ACCESS\",\"IAMRefreshToken\":\"SECRET-REFRESH\x01\"}";
  home.write(".vorezizedeva/config.json", content);
  auto r = run(home, {"vpcs"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("configuration error: " + home.hostConfig() +
                                ": invalid JSON: syntax error at line 1, column "))
      << r.err;
  EXPECT_EQ(r.err.find("SECRET"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("VISIBLE"), std::string::npos) << r.err;
  EXPECT_EQ(home.read(".vorezizedeva/config.json"), content);
}

}  // namespace
}  // namespace strato
