/*
 * Checks the trace printers. loggerImpl writes each Print, Println or Printf call to its output as
 * one piece ending in a line feed, even under concurrent calls. NewLogger chooses from its setting
 * string among a discarding NullLogger, standard error, and a file opened with mode 0600 and
 * appended to. An unopenable file falls back to the error stream after a message. The process-wide
 * trace printer discards until SetTracePrinter replaces it, and the last test puts a NullLogger
 * back.
 */
#include "sdk/trace/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_home.h"

namespace strato::sdk::trace {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(PrinterTest, WritesEachCallInOnePieceEndingInALineFeed) {
  auto out = std::make_shared<terminal::StringOutput>();
  loggerImpl logger(out);
  // Print puts a space only between two adjacent operands when neither is a string: {"x", 1, 2,
  // "y", true} gives "x1 2ytrue". Println separates every operand with a space.
  logger.Print({"a", "b"});
  logger.Print({1, 2});
  logger.Print({"x", 1, 2, "y", true});
  logger.Println();
  logger.Println({"a", 1, 2.5});
  logger.Printf("id %s, %d ms\n", {"r-1", 12});
  // Printf adds a line feed only when the text lacks one, and Print with no operands writes just
  // the line feed.
  logger.Printf("no line feed");
  logger.Print({});
  EXPECT_EQ(out->str(), "ab\n1 2\nx1 2ytrue\n\na 1 2.5\nid r-1, 12 ms\nno line feed\n\n");
}

TEST(PrinterTest, ConcurrentCallsDoNotInterleave) {
  auto out = std::make_shared<terminal::StringOutput>();
  loggerImpl logger(out);
  const std::string line(200, 'x');
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&logger, &line, t] {
      for (int i = 0; i < 200; ++i) logger.Println({t, line});
    });
  }
  for (auto& th : threads) th.join();
  std::istringstream lines(out->str());
  std::string l;
  int count = 0;
  while (std::getline(lines, l)) {
    // Each line is one digit, a space and 200 x's, 202 bytes. A torn or merged line would have
    // another length, and 4 threads of 200 lines make 800.
    ASSERT_EQ(l.size(), line.size() + 2) << l;
    ++count;
  }
  EXPECT_EQ(count, 800);
}

struct SettingCase {
  std::string setting;
  bool discards;
};

class NewLoggerSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(NewLoggerSetting, ChoosesTheDestination) {
  ::testing::internal::CaptureStderr();
  auto printer = NewLogger(GetParam().setting);
  printer->Println({"traced"});
  std::string err = ::testing::internal::GetCapturedStderr();
  // Only the spellings listed below are checked: the empty and "false" forms discard, and the
  // "true" forms write to standard error.
  if (GetParam().discards) {
    EXPECT_NE(dynamic_cast<NullLogger*>(printer.get()), nullptr);
    EXPECT_EQ(err, "");
  } else {
    EXPECT_NE(dynamic_cast<loggerImpl*>(printer.get()), nullptr);
    EXPECT_EQ(err, "traced\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NewLoggerSetting,
                         ::testing::Values(SettingCase{"", true}, SettingCase{"false", true},
                                           SettingCase{"FALSE", true}, SettingCase{"False", true},
                                           SettingCase{"true", false}, SettingCase{"TRUE", false},
                                           SettingCase{"True", false}));

TEST(PrinterTest, OtherSettingsAreFilePathsAsGiven) {
  TempDir dir;
  fs::path cwd = fs::current_path();
  // The relative path " true" must land in the temporary directory. The working directory is
  // restored before the check.
  fs::current_path(dir.path());
  auto printer = NewLogger(" true");
  printer->Println({"one"});
  fs::current_path(cwd);
  EXPECT_EQ(dir.read(" true"), "one\n");
}

TEST(PrinterTest, TraceFileIsPrivateAndAppendedTo) {
  TempDir dir;
  fs::path file = dir.file("Trace.LOG");
  // With the umask at 0, the 0600 checked below comes from the logger's own open, not from
  // masking.
  mode_t old = ::umask(0);
  auto first = NewLogger(file.string());
  ::umask(old);
  first->Printf("request %d", {1});
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A second logger on the same file appends, keeping the first logger's line.
  auto second = NewFileLogger(file.string());
  second->Println({"request", 2});
  EXPECT_EQ(dir.read("Trace.LOG"), "request 1\nrequest 2\n");
  EXPECT_EQ(second->Close(), nullptr);
}

TEST(PrinterTest, UnopenableFileFallsBackToStandardError) {
  TempDir dir;
  std::string path = dir.file("missing/trace.log");
  auto err = std::make_shared<terminal::StringOutput>();
  auto printer = NewFileLogger(path, err);
  printer->Println({"after"});
  // The parent directory is missing, so the open fails. The message names the path twice, and
  // later output goes to the given error stream.
  EXPECT_EQ(err->str(), "An error occurred when creating log file '" + path + "':\nopen " + path +
                            ": No such file or directory\n\nafter\n");
}

TEST(PrinterTest, TracePrinterDiscardsUntilReplaced) {
  EXPECT_NE(dynamic_cast<NullLogger*>(TracePrinter().get()), nullptr);
  auto out = std::make_shared<terminal::StringOutput>();
  SetTracePrinter(std::make_shared<loggerImpl>(out));
  Println({"a"});
  Printf("%s=%d", {"b", 2});
  Print({"c"});
  // The printer is process-wide, so it is reset to a NullLogger for any test that runs later.
  SetTracePrinter(std::make_shared<NullLogger>());
  Println({"dropped"});
  EXPECT_EQ(out->str(), "a\nb=2\nc\n");
}

}  // namespace
}  // namespace strato::sdk::trace
