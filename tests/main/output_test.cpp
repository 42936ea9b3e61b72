// What reaches the terminal: standard output that cannot be written fails
// the command. The built executable against the loopback HTTPS API, with a
// real home.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/command_cases.h"

namespace strato::test {
namespace {

const std::string kFullDisk = "Unable to write output: write: No space left on device\n";
const std::string kBrokenPipe = "Unable to write output: write: Broken pipe\n";

const std::string kVpc = R"({"id":"v-1","name":"web","status":"available"})";
const std::string kNotFound = R"({"errors":[{"code":"not_found","message":"no such VPC"}],"trace":"t-1"})";

// A list, a detail, a deletion, JSON, help and both kinds of failure, with
// standard output on a full disk and on a pipe that nobody reads: the
// command still does its work (the deletion is sent), then ends with status
// 1 and the reason on standard error, where it would have ended with 0 or
// 2. A closed pipe must not end the process half-way, before the request.
TEST(UnwritableOutput, FailsTheCommandWithTheReason) {
  CommandWorld world;
  std::vector<CommandCase> cases;
  for (const auto& [to, reason, where] : {std::tuple{StdoutTo::Full, kFullDisk, " on a full disk"},
                                          std::tuple{StdoutTo::ClosedPipe, kBrokenPipe, " into a closed pipe"}}) {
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
  }
  world.check(cases);
}

}  // namespace
}  // namespace strato::test
