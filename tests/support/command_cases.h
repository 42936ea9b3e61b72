#pragma once
// End-to-end checks of commands as data: each row runs the built executable
// as a child against the loopback HTTPS server playing the API, with a real
// host configuration in a temporary home, and states the exact requests,
// standard output and exit status.
//
//   CommandCase{
//       .name = "vpc shows one VPC",
//       .args = {"vpc", "v-1"},
//       .answers = {{"GET", "/v1/vpcs/v-1", Reply{200, R"({"id":"v-1"})"}}},
//       .requests = {{"GET", "/v1/vpcs/v-1"}},
//       .status = 0,
//       .out = "Getting VPC v-1 under account acme as user ann@example.com...\n...",
//   }
//
// The world: account "acme", user "ann@example.com", resource group "rg"
// (GUID "rg-1"), a token valid for an hour, no colours, SX_URL at the server.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/https_server.h"
#include "tests/support/process.h"
#include "tests/support/temp_home.h"

namespace strato::test {

// The current time in seconds since the epoch.
std::int64_t nowSeconds();
// A JSON web token carrying these claims (the text of a JSON object), with
// an RS256 header and a dummy signature.
std::string webToken(const std::string& claims);

// A canned answer for a method and path (the target before "?").
struct CannedAnswer {
  std::string method;
  std::string path;
  Reply reply;
};

// A request the command must make, in order.
struct ExpectedCall {
  std::string method;
  std::string target;                 // path and query exactly as sent
  std::optional<std::string> body;    // nullopt: not checked
};

struct CommandCase {
  std::string name;
  std::vector<std::string> args;
  std::vector<CannedAnswer> answers;
  std::vector<ExpectedCall> requests;  // exactly these, in order
  std::string input;                   // standard input (answers to questions)
  std::string inputFile;               // standard input from this file instead (/dev/zero)
  int status = 0;
  std::string out;                     // standard output, exactly
  std::optional<std::string> err;      // standard error, exactly, when given
  StdoutTo stdoutTo = StdoutTo::Collected;  // otherwise `out` stays empty
};

class CommandWorld {
 public:
  CommandWorld();

  // The access token every request carries as X-Auth-Token.
  static std::string token();
  // A token of the same form that expired a minute ago.
  static std::string expiredToken();

  // Stores a login in the host's configuration: the stored token ("Bearer "
  // and the token) and the identity service's address, over the world's
  // account and resource group. The world starts logged in with token().
  void login(const std::string& storedToken, const std::string& iamEndpoint = "") const;

  ProcessResult run(const std::vector<std::string>& args, const std::string& input = "",
                    StdoutTo stdoutTo = StdoutTo::Collected, const std::string& inputFile = "") const;
  // Runs every row and reports each difference under the row's name.
  void check(const std::vector<CommandCase>& cases);
  // The same with another way of running a command (in process, for the
  // commands the executable does not reach).
  using Runner = std::function<ProcessResult(const CommandCase& row)>;
  void check(const std::vector<CommandCase>& cases, const Runner& runner);

  HttpsServer server;
  TempHome home;
  // Further environment variables of every run (SX_DEBUG ...).
  std::map<std::string, std::optional<std::string>> env;
  // How long a run may take before it is killed; 0: the program's usual
  // limit (Program::timeoutSeconds).
  int timeoutSeconds = 0;
  // The address space of every run, in bytes (ProcessOptions).
  std::optional<std::size_t> addressSpaceLimit;
  // The user every run is made as (ProcessOptions); unset: this process's.
  std::optional<ProcessOptions::User> user;
  // Standard input or standard error closed in every run (ProcessOptions).
  bool stdinClosed = false;
  bool stderrClosed = false;
  // The program the rows run: the Linux executable unless a test sets the
  // Windows one (windowsProgram()).
  Program program = linuxProgram();
};

}  // namespace strato::test
