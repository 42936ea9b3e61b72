#pragma once
// The command-line parser: named commands with typed options, help texts
// and usage errors in the layout the host's users know. Options may stand
// anywhere among a command's arguments; "--" ends them.
//
// A run ends with an exit status: 0 after success or help, 1 after an option
// error or a failure reported by a command, 3 for a word that names no
// command, or the status an ExitStatusError carries.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "plugin/metadata/declared.h"
#include "sdk/terminal/streams.h"
#include "plugin/metadata/option_name.h"

namespace strato::plugin::cli {

using metadata::OptionKind;
using metadata::OptionName;

// An option: its kind, every name of it ("resource-group, g") and its help
// text (a message id when the command is translated). The texts are views of
// constant data, as the catalogue declares its options.
using Flag = metadata::DeclaredOption;

class Context;
struct Command;
using Action = std::function<Error(const Context&)>;

// A command that reads an option it does not declare gets false, "", 0 or no
// values, as if the option were not given; the tests make such a read fail.
// The application tells it to its onUndeclaredOption when one is set; without
// one, when the environment variable STRATO_CHECK_OPTION_READS is not empty,
// the process ends at the read with a message on standard error and
// kUndeclaredOptionStatus. Nothing is looked at until such a read happens.
using UndeclaredOptionRead = std::function<void(const Command&, std::string_view option)>;
inline constexpr std::string_view kCheckOptionReadsVariable = "STRATO_CHECK_OPTION_READS";
inline constexpr int kUndeclaredOptionStatus = 70;

// The views of a command (its texts and options) refer to data that outlives
// the application: the catalogue's constant data, or texts of the caller's.
struct Command {
  std::string_view name;
  std::vector<std::string_view> aliases;
  std::string usage;             // the line shown in lists and after NAME
  std::string_view description;  // shown under DESCRIPTION
  std::string_view category;
  std::string_view argsUsage;    // replaces "[arguments...]" when set
  std::span<const Flag> flags;
  // Whether description and option help texts are message ids to translate.
  bool translated = false;
  // Empty: the application's actionFor gives the action by the command's
  // name; without either, running the command shows its help.
  Action action;

  bool hasName(std::string_view n) const;
};

// The parsed command line of one command: positional arguments and options.
// Options are read by any of their names ("resource-group" or "g"), names
// that the catalogue declares (checked while compiling); a read of an option
// that this command does not declare is told as UndeclaredOptionRead says.
class Context {
 public:
  Context(const Command& command, std::span<const Flag> flags, const UndeclaredOptionRead* onUndeclared = nullptr);
  Context(const Command& command, std::initializer_list<Flag> flags, const UndeclaredOptionRead* onUndeclared = nullptr)
      : Context(command, std::span<const Flag>(flags.begin(), flags.size()), onUndeclared) {}

  const Command& command() const { return *command_; }
  const std::vector<std::string>& Args() const { return args_; }
  std::size_t NArg() const { return args_.size(); }
  // The i-th positional argument, empty when there are fewer.
  std::string Arg(std::size_t i) const { return i < args_.size() ? args_[i] : std::string(); }

  bool Bool(OptionName name) const;
  std::string String(OptionName name) const;
  std::int64_t Int64(OptionName name) const;
  std::int64_t Int(OptionName name) const { return Int64(name); }
  std::vector<std::string> StringSlice(OptionName name) const;
  // Whether the option was given on the command line.
  bool IsSet(OptionName name) const;
  // Whether the command declares the option: for the steps that many
  // commands share and that read an option only where it is declared.
  bool declares(OptionName name) const { return indexOf(name.text()) >= 0; }
  // Whether any option was given on the command line.
  bool anyOptionGiven() const;

  // Parses the arguments after the command name. Returns the option
  // parser's message on failure ("flag provided but not defined: -x").
  std::optional<std::string> parse(const std::vector<std::string>& arguments);

 private:
  struct Value {
    bool given = false;
    bool boolean = false;
    std::string text;
    std::int64_t integer = 0;
    std::vector<std::string> list;
    // Which of the option's names was used, for the two-forms check.
    std::vector<std::string> namesUsed;
  };
  friend class App;
  int indexOf(std::string_view name) const;
  // The index of a name the command is to declare; -1, told as an
  // undeclared read, when it does not.
  int declaredIndex(std::string_view name) const;
  // The parser's own switches ("help", "version").
  bool switchOn(std::string_view name) const;
  std::optional<std::string> setValue(std::size_t index, std::string_view usedName, std::string_view value,
                                      bool hasValue);

  const Command* command_;
  const UndeclaredOptionRead* onUndeclared_;
  std::vector<Flag> flags_;
  std::vector<std::vector<std::string_view>> names_;  // per flag, its names
  std::vector<Value> values_;
  std::vector<std::string> args_;
};

// The option's names, split at "," with blanks trimmed (views of declared).
std::vector<std::string_view> flagNames(std::string_view declared);
// One line of the options list: "--name value, -n value<TAB>help".
std::string flagLine(const Flag& flag, std::string_view usage);
// How an integer text is written.
enum class IntegerSyntax {
  // An optional sign, then decimal digits, or digits after a base prefix
  // (0x hexadecimal, 0o or a leading 0 octal, 0b binary); "_" may stand
  // between digits. The integer options read their values so.
  Prefixed,
  // An optional sign, then decimal digits only ("010" is ten).
  Decimal,
};
// Reads a signed 64-bit integer that fills the whole text. Returns "parse
// error" or "value out of range" on failure.
std::optional<std::int64_t> parseInteger(std::string_view text, std::string* error,
                                         IntegerSyntax syntax = IntegerSyntax::Prefixed);
// Reads a truth value: 1 t T TRUE true True 0 f F FALSE false False.
std::optional<bool> parseBool(std::string_view text);

// Aligns tab-separated columns the way the help layout needs: cells of a
// column padded to the widest cell of their block of consecutive lines plus
// two blanks.
std::string alignColumns(std::string_view text);

// The name the program was started under (the last element of the path in
// its first process argument); the help texts show it. Set once by the entry.
void setProgramName(std::string_view path);
const std::string& programName();

class App {
 public:
  App();

  std::string name;
  std::string usage = "A new cli application";
  std::string version;
  std::string helpName;  // the program name shown in usage lines; programName() by default
  std::vector<Command> commands;
  // Makes the commands when they are first needed, in place of a list given
  // in advance, so that a run that needs none (--version) makes none.
  std::function<std::vector<Command>()> makeCommands;
  // The action of a command that has none of its own, by the command's
  // name; an empty result leaves the command without action.
  std::function<Action(std::string_view name)> actionFor;

  // Translates message ids of translated commands for help output.
  std::function<std::string(std::string_view)> translate;
  // Reports an error that carries no exit status; returns the status to end with.
  std::function<int(const Error&)> onPlainError;
  // Told of each read of an option that the running command does not declare.
  UndeclaredOptionRead onUndeclaredOption;
  // Where help, usage errors and the version line go: the process's one
  // standard output stream, which the commands' terminal UI writes to as
  // well. When any write to it failed, Run says so on err when the run ends
  // and ends with status 1 in place of the run's own.
  std::shared_ptr<sdk::terminal::OutputStream> output = sdk::terminal::standardOutput();
  // The error stream.
  std::function<void(std::string_view)> err;

  // Runs on the argument list; the first element (the program name) is skipped.
  int Run(const std::vector<std::string>& arguments);

  std::string appHelp() const;
  // The help of a command by name or alias; nullopt when there is none.
  std::optional<std::string> commandHelp(std::string_view name) const;

  const Command* find(std::string_view name) const;

 private:
  int dispatch(const std::vector<std::string>& arguments);
  int runCommand(const Command& command, const std::vector<std::string>& tail);
  // Shows a command's help, or says there is no such topic (status 3).
  int showCommandHelp(std::string_view name);
  std::string text(const Command& c, std::string_view s) const;
  // The commands, made by makeCommands on first use.
  const std::vector<Command>& commandList() const;

  Command helpCommand_;
  std::span<const Flag> globalFlags_;
  mutable std::optional<std::vector<Command>> made_;
  void out(std::string_view text) const;
};

}  // namespace strato::plugin::cli
