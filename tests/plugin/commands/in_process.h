#pragma once
// Runs commands inside the test process, for the families whose catalogue
// entries are not registered and for the action-table rows no entry declares
// (the executable never reaches them). A command's
// catalogue entry becomes a parser command bound to the action table's
// action for its name, and the command application of the program runs it
// with the command line, against the CommandWorld's server and home:
//
//   test::CommandWorld world;
//   InProcessCommands commands(world);
//   commands.check({CommandCase{.args = {"volume", "v-1"}, ...}});
//
// The result is read like a child's: the exit status, standard output (the
// terminal UI's output together with the parser's) and standard error.
//
// Header only: each test directory that uses it links the command families
// it runs (they reach the action table through families()).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/commands/actions.h"
#include "plugin/metadata/catalogue.h"
#include "tests/plugin/metadata/declared_commands.h"
#include "sdk/plugin/plugin.h"
#include "sdk/terminal/colors.h"
#include "sdk/terminal/streams.h"
#include "sdk/terminal/ui.h"
#include "tests/support/command_cases.h"

namespace strato::plugin::commands {

// The program's command application (GetCliApp), its parser commands made
// from these catalogue entries and bound to the actions of these families,
// which outlive it.
inline cli::App commandApplication(
    PluginContext& context, UI& ui, const std::vector<Family>& registered,
    std::span<const metadata::DeclaredCommand* const> entries = metadata::registeredCommands()) {
  cli::App app = GetCliApp(context, ui);
  app.makeCommands = nullptr;
  app.commands = createActionCommands(entries);
  app.actionFor = [&ui, &context, &registered](std::string_view name) {
    return actionFor(name, ui, context, registered);
  };
  return app;
}

// Makes a read of an option that the running command does not declare a
// test failure (the executable ends with a status of its own for it).
inline void failUndeclaredOptionReads(cli::App& app) {
  app.onUndeclaredOption = [](const cli::Command& command, std::string_view option) {
    ADD_FAILURE() << "command " << command.name << " reads the option \"" << option
                  << "\", which it does not declare";
  };
}

class InProcessCommands {
 public:
  explicit InProcessCommands(test::CommandWorld& world) : world_(world) {}

  // args: the command name, then its arguments and options.
  test::ProcessResult run(const std::vector<std::string>& args, const std::string& input = "") const {
    // The environment a child of the CommandWorld gets.
    auto vars = world_.home.env();
    for (const auto& [name, value] : test::HttpsServer::env()) vars[name] = value;
    vars["SX_URL"] = world_.server.hostPort();
    vars["SX_DEBUG"] = std::nullopt;
    std::vector<std::unique_ptr<test::ScopedEnv>> env;
    for (const auto& [name, value] : vars) env.push_back(std::make_unique<test::ScopedEnv>(name, value));
    sdk::terminal::setColorsEnabled(false);

    auto out = std::make_shared<sdk::terminal::StringOutput>();
    auto ui = sdk::terminal::NewUI(std::make_shared<sdk::terminal::StringInput>(input), out);
    auto context = sdk::plugin::InitPluginContext("stratoline");

    // The program's command application, with every catalogue entry.
    cli::App app = commandApplication(*context, *ui, families(), metadata::allDeclaredCommands());
    failUndeclaredOptionReads(app);
    // Rows of the action table that no catalogue entry declares (the VPC
    // address-prefix actions): a bare parser command each, without options.
    for (const auto& row : actionTable()) {
      bool declared = false;
      for (const auto& c : app.commands) declared = declared || c.name == row.command;
      if (!declared) app.commands.push_back(cli::Command{.name = row.command});
    }
    std::string err;
    app.err = [&err](std::string_view s) { err += s; };
    std::vector<std::string> argv = {"vorta"};
    argv.insert(argv.end(), args.begin(), args.end());

    test::ProcessResult result;
    result.exitCode = app.Run(argv);
    result.out = out->str();
    result.err = err;
    return result;
  }

  // Runs every row as CommandWorld::check does for the executable.
  void check(const std::vector<test::CommandCase>& cases) {
    world_.check(cases, [this](const test::CommandCase& row) { return run(row.args, row.input); });
  }

 private:
  test::CommandWorld& world_;
};

}  // namespace strato::plugin::commands
