#pragma once
// The name-to-action table: which method of which command handler runs for
// each command name, and the command application built from the registered
// catalogue with those actions.
//
// The table is data (command name -> family and method name). A handler
// family becomes runnable by one registration in families.cpp:
//
//   family<compute::Instances>("Instances", {
//       {"List", &compute::Instances::List},
//       {"Get", &compute::Instances::Get},
//       ...
//   }),
//
// Each call makes a new handler from the terminal UI and the plug-in context
// (Handler(ui, context), or Handler{ui, context} for a plain record, or the
// factory given as the third argument) and calls the method with the parsed
// command line. A command whose family is not registered has no action: the
// parser shows its help.

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/error.h"
#include "plugin/cli/cli.h"
#include "plugin/commands/frame.h"
#include "plugin/metadata/declared.h"
#include "sdk/terminal/ui.h"

namespace strato::sdk::plugin {
class PluginContext;
}

namespace strato::plugin::commands {

struct ActionBinding {
  std::string_view command;
  std::string_view family;
  std::string_view method;
};

// The 132 rows: every catalogue entry, registered or not, and the five
// address-prefix commands that have no catalogue entry.
std::span<const ActionBinding> actionTable();

// A handler family: runs one of its methods by name on a handler made for
// that call. run returns false when the family has no such method.
struct Family {
  std::string name;
  std::vector<std::string> methods;
  std::function<bool(std::string_view method, const cli::Context&, UI&, PluginContext&, Error&)> run;
};

template <class Handler>
struct Method {
  std::string_view name;
  Error (Handler::*call)(const cli::Context&);
};

template <class Handler>
using HandlerFactory = std::function<Handler(UI&, PluginContext&)>;

template <class Handler>
Family family(std::string name, std::initializer_list<Method<Handler>> methods,
              HandlerFactory<Handler> factory = nullptr) {
  if (!factory) {
    factory = [](UI& ui, PluginContext& context) {
      if constexpr (std::is_constructible_v<Handler, UI&, PluginContext&>) {
        return Handler(ui, context);
      } else {
        return Handler{ui, context};
      }
    };
  }
  auto table = std::make_shared<std::vector<Method<Handler>>>(methods);
  std::vector<std::string> names;
  for (const auto& m : methods) names.emplace_back(m.name);
  return Family{std::move(name), std::move(names), [table, factory](std::string_view method, const cli::Context& c, UI& ui,
                                                  PluginContext& context, Error& result) {
                  for (const auto& m : *table) {
                    if (m.name != method) continue;
                    Handler handler = factory(ui, context);
                    result = (handler.*m.call)(c);
                    return true;
                  }
                  return false;
                }};
}

// A family of command descriptors: each method name runs one function,
// which builds its descriptor on first use (so start-up builds none):
//
//   Error vpcGet(const Call& in) {
//     static const Command<VPCClient, models::Vpc> command{...};
//     return command.run(in);
//   }
//   commandFamily("Vpcs", {{"Get", &vpcGet}, ...})
struct CommandEntry {
  std::string_view method;
  Error (*run)(const Call&);
};
Family commandFamily(std::string name, std::initializer_list<CommandEntry> entries);

// The registered handler families (families.cpp).
const std::vector<Family>& families();

// The action of the table's row for a command name, bound to ui and
// context; empty when no row names the command, or its family is not
// registered or has not the row's method.
cli::Action actionFor(std::string_view command, UI& ui, PluginContext& context,
                      const std::vector<Family>& registered);

// Parser commands for catalogue entries, in list order. They carry no
// action of their own: the application's actionFor finds it by name when one
// runs.
std::vector<cli::Command> createActionCommands(std::span<const metadata::DeclaredCommand* const> entries);

// The command application: name "nimbrel vorta", the registered catalogue
// with the actions of the registered families, failures without exit status
// reported as FailWithError does. The caller sets the version. The parser's
// commands are made when the run first needs them, and an action when its
// command runs: a run that asks for the version makes neither.
cli::App GetCliApp(PluginContext& context, UI& ui);

}  // namespace strato::plugin::commands
