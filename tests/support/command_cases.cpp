#include "tests/support/command_cases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "tests/sdk/configuration/test_tokens.h"

namespace strato::test {

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string webToken(const std::string& claims) {
  return sdk::configuration::testing::makeToken(claims, R"({"alg":"RS256"})");
}

namespace {

// A web token of ann@example.com that expires this many seconds from now.
std::string tokenExpiringIn(std::int64_t seconds) {
  return webToken(R"({"email":"ann@example.com","exp":)" + std::to_string(nowSeconds() + seconds) + "}");
}

}  // namespace

std::string CommandWorld::token() {
  static const std::string t = tokenExpiringIn(24 * 3600);
  return t;
}

std::string CommandWorld::expiredToken() { return tokenExpiringIn(-60); }

CommandWorld::CommandWorld() { login("Bearer " + token()); }

void CommandWorld::login(const std::string& storedToken, const std::string& iamEndpoint) const {
  home.write(".nimbrel/config.json",
             R"({"IAMToken":")" + storedToken + "\"," +
                 (iamEndpoint.empty() ? std::string() : R"("IAMEndpoint":")" + iamEndpoint + "\",") +
                 R"("IAMRefreshToken":"refresh-1","Account":{"GUID":"acc-1","Name":"acme","Owner":""},)"
                 R"("ResourceGroup":{"GUID":"rg-1","Name":"rg","State":"","Default":false,"QuotaID":""}})");
}

ProcessResult CommandWorld::run(const std::vector<std::string>& args, const std::string& input,
                                StdoutTo stdoutTo, const std::string& inputFile) const {
  ProcessOptions options;
  options.env = home.env();
  for (const auto& [k, v] : HttpsServer::env()) options.env[k] = v;
  options.env = program.env(std::move(options.env));
  options.env["SX_URL"] = program.loopbackHost() + ":" + std::to_string(server.port());
  options.env["NIMBREL_COLOR"] = "false";
  // A command that reads an option its catalogue entry does not declare fails.
  options.env["STRATO_CHECK_OPTION_READS"] = "1";
  for (const auto& [k, v] : env) options.env[k] = v;
  options.input = input;
  options.inputFile = inputFile;
  options.stdoutTo = stdoutTo;
  options.timeoutSeconds = timeoutSeconds > 0 ? timeoutSeconds : program.timeoutSeconds();
  options.addressSpaceLimit = addressSpaceLimit;
  options.user = user;
  options.stdinClosed = stdinClosed;
  options.stderrClosed = stderrClosed;
  std::vector<std::string> argv = program.command;
  argv.insert(argv.end(), args.begin(), args.end());
  return runProcess(argv, options);
}

void CommandWorld::check(const std::vector<CommandCase>& cases) {
  check(cases, [this](const CommandCase& row) { return run(row.args, row.input, row.stdoutTo, row.inputFile); });
}

void CommandWorld::check(const std::vector<CommandCase>& cases, const Runner& runner) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearRequests();
    for (const auto& a : c.answers) server.on(a.method, a.path, a.reply);
    ProcessResult r = runner(c);
    EXPECT_EQ(r.exitCode, c.status) << "stderr: " << r.err;
    EXPECT_EQ(r.out, c.out);
    if (c.err) {
      EXPECT_EQ(r.err, *c.err);
    }
    auto got = server.requests();
    EXPECT_EQ(got.size(), c.requests.size());
    for (std::size_t i = 0; i < got.size() && i < c.requests.size(); ++i) {
      SCOPED_TRACE("request " + std::to_string(i));
      EXPECT_EQ(got[i].method, c.requests[i].method);
      EXPECT_EQ(got[i].target, c.requests[i].target);
      EXPECT_EQ(got[i].header("X-Auth-Token"), token());
      if (c.requests[i].body) {
        EXPECT_EQ(got[i].body, *c.requests[i].body);
      }
    }
  }
}

}  // namespace strato::test
