// What an answer makes the program hold, end to end: the built executable
// against the loopback API. An answer of a few megabytes whose items are
// empty (a few bytes of text each, a whole record each once read) took
// gigabytes and, under an address space of 2 GiB, ended in an uncaught
// std::bad_alloc (status 134). Now every reading takes from one budget: past
// it the command ends with "FAILED", the budget's text and status 1, prints
// nothing as data, and its peak memory stays within 512 MiB, through each
// of the program's clients (the API session, the older regions client).
// Where memory runs out all the same, the command fails with a text too.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/json.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

// {"<key>":[<item>,<item>,...]} with n items.
std::string listOf(const std::string& key, const std::string& item, std::size_t n) {
  std::string body = "{\"" + key + "\":[";
  body.reserve(body.size() + n * (item.size() + 1) + 2);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) body += ',';
    body += item;
  }
  return body + "]}";
}

const std::string kTooLarge =
    "the answer is too large to hold: it decodes to more than 128 MiB, the most that is accepted";

constexpr std::size_t kAddressSpace = std::size_t{2} << 30;
constexpr long kMostPeakKiB = 512 * 1024;

struct Oversized {
  std::string name;
  std::vector<std::string> args;
  std::string path;
  Reply reply;
  std::string out;
};

TEST(AnswerBudget, AnswersThatDecodeTooLargeAreRefusedWithinTheMemoryGoal) {
  ASSERT_EQ(json::kMaxDecodedBytes, std::size_t{128} << 20);
  const std::string emptyInstances = listOf("instances", "{}", 2'000'000);  // 6 MB
  const std::string emptyVpcs = listOf("vpcs", "{}", 10'000'000);           // 30 MB
  const std::string emptyErrors = listOf("errors", "{}", 10'000'000);       // 30 MB
  const std::vector<Oversized> rows = {
      {"a list of empty items, as JSON", {"instances", "--json"}, "/v1/instances", Reply{200, emptyInstances},
       failed(kTooLarge)},
      {"a list of empty items, as a table", {"instances"}, "/v1/instances", Reply{200, emptyInstances},
       underAccount("Listing instances") + failed(kTooLarge)},
      {"ten million empty VPCs", {"vpcs"}, "/v1/vpcs", Reply{200, emptyVpcs},
       underAccount("Listing VPCs") + failed(kTooLarge)},
      {"an error answer of ten million empty items", {"vpcs"}, "/v1/vpcs", Reply{500, emptyErrors},
       underAccount("Listing VPCs") + failed(kTooLarge)},
      // Items that say something would each be five rows of the error table.
      {"an error answer of items that say something", {"vpcs"}, "/v1/vpcs",
       Reply{400, listOf("errors", R"({"code":"a"})", 500'000)}, underAccount("Listing VPCs") + failed(kTooLarge)},
      // Nothing of it is kept, but its document would be.
      {"a member no record has, of two million numbers", {"instances", "--json"}, "/v1/instances",
       Reply{200, R"({"instances":[],"junk":)" + listOf("x", "0", 2'000'000) + "}"}, failed(kTooLarge)},
      {"an object of one and a half million keys", {"instances", "--json"}, "/v1/instances",
       Reply{200,
             [] {
               std::string body = R"({"junk":{)";
               for (int i = 0; i < 1'500'000; ++i) body += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
               return body + "}}";
             }()},
       failed(kTooLarge)},
      {"the older regions client", {"regions"}, "/v1/regions", Reply{200, listOf("regions", "{}", 1'000'000)},
       underAccount("Listing regions") + failed(kTooLarge)},
  };
  CommandWorld world;
  world.addressSpaceLimit = kAddressSpace;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    world.server.on("GET", row.path, row.reply);
    ProcessResult r = world.run(row.args);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, row.out);
    EXPECT_LT(r.peakKiB, kMostPeakKiB) << "peak resident memory in KiB";
  }
}

// The largest answers of empty items within the budget are read and
// printed, table and JSON, within the same memory.
TEST(AnswerBudget, TheLargestAnswersWithinTheBudgetArePrinted) {
  CommandWorld world;
  world.addressSpaceLimit = kAddressSpace;
  // Each empty instance takes its record and its node of the document.
  world.server.on("GET", "/v1/instances", Reply{200, listOf("instances", "{}", 70'000)});
  for (const std::vector<std::string>& args : {std::vector<std::string>{"instances"}, {"instances", "--json"}}) {
    ProcessResult r = world.run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LT(r.peakKiB, kMostPeakKiB) << "peak resident memory in KiB";
    EXPECT_EQ(r.out.find("FAILED"), std::string::npos);
  }
  // The error table holds five rows for each item that says something.
  world.server.on("GET", "/v1/vpcs", Reply{400, listOf("errors", R"({"code":"a"})", 340'000)});
  ProcessResult r = world.run({"vpcs"});
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_LT(r.peakKiB, kMostPeakKiB) << "peak resident memory in KiB";
  EXPECT_TRUE(r.out.starts_with(underAccount("Listing VPCs") + "FAILED\n")) << r.out.substr(0, 200);
}

// An allocation that fails all the same ends the command with a text and
// status 1: here an answer within the budget in an address space too small
// for it.
TEST(AnswerBudget, RunningOutOfMemoryIsAFailureNotAnAbort) {
  CommandWorld world;
  world.addressSpaceLimit = std::size_t{96} << 20;
  world.server.on("GET", "/v1/instances", Reply{200, listOf("instances", "{}", 70'000)});
  const std::string outOfMemory = failed("Out of memory: the command could not get the memory it needed");
  ProcessResult r = world.run({"instances", "--json"});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, outOfMemory);
  r = world.run({"instances"});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, underAccount("Listing instances") + outOfMemory);
}

}  // namespace
}  // namespace strato::test
