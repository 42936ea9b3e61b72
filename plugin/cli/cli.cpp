#include "plugin/cli/cli.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

#include "base/format.h"
#include "base/os.h"
#include "base/text.h"
#include "plugin/cli/exit_status.h"

namespace strato::plugin::cli {

namespace {

constexpr std::string_view kDefaultPlaceholder = "value";

constexpr Flag kHelpFlag{OptionKind::Bool, "help, h", "show help"};
constexpr Flag kGlobalFlags[] = {kHelpFlag, {OptionKind::Bool, "version, v", "print the version"}};
constexpr std::string_view kHelpAliases[] = {"h"};

std::size_t runeCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// A back-quoted word in a help text names the value placeholder.
std::pair<std::string_view, std::string> unquoteUsage(std::string_view usage) {
  auto i = usage.find('`');
  if (i != std::string_view::npos) {
    auto j = usage.find('`', i + 1);
    if (j != std::string_view::npos) {
      std::string_view name = usage.substr(i + 1, j - i - 1);
      std::string rest = std::string(usage.substr(0, i));
      rest += name;
      rest += usage.substr(j + 1);
      return {name, rest};
    }
  }
  return {std::string_view(), std::string(usage)};
}

void writeStderr(std::string_view s) { std::fwrite(s.data(), 1, s.size(), stderr); std::fflush(stderr); }

// Whether a word is taken as options: one or two dashes and more. A word of
// three dashes or more names no option (option names never begin with a
// dash) and is an argument: the armour line of an inline key block
// ("-----BEGIN PUBLIC KEY-----", "---- BEGIN SSH2 PUBLIC KEY ----") begins so.
bool isOptionWord(std::string_view s) { return s.size() >= 2 && s[0] == '-' && !s.starts_with("---"); }

}  // namespace

// --- Values ----------------------------------------------------------------

std::vector<std::string_view> flagNames(std::string_view declared) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  while (true) {
    auto comma = declared.find(',', start);
    auto part = declared.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    auto b = part.find_first_not_of(' ');
    auto e = part.find_last_not_of(' ');
    names.emplace_back(b == std::string_view::npos ? std::string_view() : part.substr(b, e - b + 1));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return names;
}

std::optional<bool> parseBool(std::string_view t) {
  if (t == "1" || t == "t" || t == "T" || t == "TRUE" || t == "true" || t == "True") return true;
  if (t == "0" || t == "f" || t == "F" || t == "FALSE" || t == "false" || t == "False") return false;
  return std::nullopt;
}

namespace {

// Whether "_" in digits stands only between digits (or after a base prefix).
bool underscoreOK(std::string_view s) {
  char saw = '^';
  std::size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s = s.substr(1);
  bool hex = false;
  if (s.size() >= 2 && s[0] == '0') {
    char c = static_cast<char>(s[1] | 0x20);
    if (c == 'b' || c == 'o' || c == 'x') {
      hex = c == 'x';
      i = 2;
      saw = '0';
    }
  }
  for (; i < s.size(); ++i) {
    char c = s[i];
    char lc = static_cast<char>(c | 0x20);
    if ((c >= '0' && c <= '9') || (hex && lc >= 'a' && lc <= 'f')) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text, std::string* error, IntegerSyntax syntax) {
  auto fail = [&](const char* why) -> std::optional<std::int64_t> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::string_view s = text;
  if (s.empty()) return fail("parse error");
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s = s.substr(1);
  }
  unsigned base = 10;
  if (syntax == IntegerSyntax::Prefixed && !s.empty() && s[0] == '0') {
    if (s.size() >= 3 && (s[1] | 0x20) == 'x') {
      base = 16, s = s.substr(2);
    } else if (s.size() >= 3 && (s[1] | 0x20) == 'o') {
      base = 8, s = s.substr(2);
    } else if (s.size() >= 3 && (s[1] | 0x20) == 'b') {
      base = 2, s = s.substr(2);
    } else if (s.size() >= 2 && ((s[1] | 0x20) == 'x' || (s[1] | 0x20) == 'o' || (s[1] | 0x20) == 'b')) {
      return fail("parse error");
    } else {
      base = 8, s = s.substr(1);
      if (s.empty()) return 0;  // "0"
    }
  }
  if (s.empty()) return fail("parse error");
  std::uint64_t n = 0;
  bool underscores = false;
  const std::uint64_t cutoff = std::numeric_limits<std::uint64_t>::max() / base + 1;
  for (char c : s) {
    unsigned d;
    char lc = static_cast<char>(c | 0x20);
    if (c == '_' && syntax == IntegerSyntax::Prefixed) {
      underscores = true;
      continue;
    } else if (c >= '0' && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if (lc >= 'a' && lc <= 'z') {
      d = static_cast<unsigned>(lc - 'a' + 10);
    } else {
      return fail("parse error");
    }
    if (d >= base) return fail("parse error");
    if (n >= cutoff) return fail("value out of range");
    n *= base;
    std::uint64_t n1 = n + d;
    if (n1 < n) return fail("value out of range");
    n = n1;
  }
  if (underscores && !underscoreOK(text)) return fail("parse error");
  constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!negative && n > limit) return fail("value out of range");
  if (negative && n > limit + 1) return fail("value out of range");
  if (negative) return n == limit + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(n);
  return static_cast<std::int64_t>(n);
}

// --- Context ---------------------------------------------------------------

bool Command::hasName(std::string_view n) const {
  return name == n || std::find(aliases.begin(), aliases.end(), n) != aliases.end();
}

Context::Context(const Command& command, std::span<const Flag> flags, const UndeclaredOptionRead* onUndeclared)
    : command_(&command), onUndeclared_(onUndeclared), flags_(flags.begin(), flags.end()), values_(flags_.size()) {
  names_.reserve(flags_.size());
  for (const auto& f : flags_) names_.push_back(flagNames(f.name));
}

int Context::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    for (const auto& n : names_[i]) {
      if (n == name) return static_cast<int>(i);
    }
  }
  return -1;
}

int Context::declaredIndex(std::string_view name) const {
  int i = indexOf(name);
  if (i >= 0) return i;
  if (onUndeclared_ && *onUndeclared_) {
    (*onUndeclared_)(*command_, name);
  } else if (const char* check = std::getenv(kCheckOptionReadsVariable.data()); check && *check) {
    std::fflush(stdout);
    writeStderr(format("command %s reads the option %q, which it does not declare\n", {command_->name, name}));
    std::_Exit(kUndeclaredOptionStatus);
  }
  return -1;
}

bool Context::switchOn(std::string_view name) const {
  int i = indexOf(name);
  return i >= 0 && values_[i].boolean;
}

bool Context::Bool(OptionName name) const {
  int i = declaredIndex(name.text());
  return i >= 0 && values_[i].boolean;
}

std::string Context::String(OptionName name) const {
  int i = declaredIndex(name.text());
  return i >= 0 ? values_[i].text : std::string();
}

std::int64_t Context::Int64(OptionName name) const {
  int i = declaredIndex(name.text());
  return i >= 0 ? values_[i].integer : 0;
}

std::vector<std::string> Context::StringSlice(OptionName name) const {
  int i = declaredIndex(name.text());
  return i >= 0 ? values_[i].list : std::vector<std::string>();
}

bool Context::IsSet(OptionName name) const {
  int i = declaredIndex(name.text());
  return i >= 0 && values_[i].given;
}

bool Context::anyOptionGiven() const {
  return std::any_of(values_.begin(), values_.end(), [](const Value& v) { return v.given; });
}

std::optional<std::string> Context::setValue(std::size_t index, std::string_view usedName, std::string_view value,
                                             bool hasValue) {
  Value& v = values_[index];
  const Flag& f = flags_[index];
  switch (f.kind) {
    case OptionKind::Bool: {
      if (hasValue) {
        auto b = parseBool(value);
        if (!b) return format("invalid boolean value %q for -%s: parse error", {firstLineOf(value), usedName});
        v.boolean = *b;
      } else {
        v.boolean = true;
      }
      break;
    }
    case OptionKind::String:
      v.text = std::string(value);
      break;
    case OptionKind::Int:
    case OptionKind::Int64: {
      std::string why;
      auto n = parseInteger(value, &why);
      if (!n) return format("invalid value %q for flag -%s: %v", {firstLineOf(value), usedName, why});
      v.integer = *n;
      break;
    }
    case OptionKind::StringList:
      v.list.emplace_back(value);
      break;
  }
  v.given = true;
  if (std::find(v.namesUsed.begin(), v.namesUsed.end(), usedName) == v.namesUsed.end()) {
    v.namesUsed.emplace_back(usedName);
  }
  return std::nullopt;
}

std::optional<std::string> Context::parse(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& s = arguments[i];
    if (s == "--") {
      args_.insert(args_.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
      break;
    }
    if (!isOptionWord(s)) {
      args_.push_back(s);
      continue;
    }
    // The words of a usage error are shown by their first line at most: a
    // word of several lines may be a key pasted in the wrong place.
    std::size_t minuses = s[1] == '-' ? 2 : 1;
    std::string_view name = std::string_view(s).substr(minuses);
    if (name.empty() || name[0] == '=') return format("bad flag syntax: %s", {firstLineOf(s)});
    bool hasValue = false;
    std::string_view value;
    if (auto eq = name.find('=', 1); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    int index = indexOf(name);
    if (index < 0) return format("flag provided but not defined: -%s", {firstLineOf(name)});
    if (flags_[index].kind != OptionKind::Bool && !hasValue) {
      if (i + 1 >= arguments.size()) return format("flag needs an argument: -%s", {name});
      value = arguments[++i];
      hasValue = true;
    }
    if (auto e = setValue(static_cast<std::size_t>(index), name, value, hasValue)) return e;
  }
  // An option given under two of its names is refused.
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const auto& used = values_[i].namesUsed;
    if (used.size() < 2) continue;
    std::string_view first;
    for (const auto n : names_[i]) {
      if (std::find(used.begin(), used.end(), n) == used.end()) continue;
      if (!first.empty()) return format("Cannot use two forms of the same flag: %s %s", {n, first});
      first = n;
    }
  }
  return std::nullopt;
}

// --- Help --------------------------------------------------------------------

std::string flagLine(const Flag& flag, std::string_view usageText) {
  auto [placeholder, usage] = unquoteUsage(usageText);
  bool needsPlaceholder = flag.kind != OptionKind::Bool;
  if (flag.kind == OptionKind::Int || flag.kind == OptionKind::Int64) usage += " (default: 0)";
  if (needsPlaceholder && placeholder.empty()) placeholder = kDefaultPlaceholder;
  std::string line;
  auto parts = flagNames(flag.name);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    line += parts[i].size() == 1 ? "-" : "--";
    line += parts[i];
    if (!placeholder.empty()) {
      line += ' ';
      line += placeholder;
    }
    if (i + 1 < parts.size()) line += ", ";
  }
  line += '\t';
  line += trimSpace(usage);
  return line;
}

namespace {

struct Cell {
  std::string_view text;
  std::size_t width;
};
using Line = std::vector<Cell>;

class Aligner {
 public:
  explicit Aligner(std::vector<Line> lines) : lines_(std::move(lines)) {}

  std::string run() {
    format(0, lines_.size());
    return std::move(out_);
  }

 private:
  void writeLines(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const Line& line = lines_[i];
      for (std::size_t j = 0; j < line.size(); ++j) {
        out_.append(line[j].text);
        if (j < widths_.size() && j + 1 < line.size()) out_.append(widths_[j] - line[j].width, ' ');
      }
      if (i + 1 < lines_.size()) out_ += '\n';
    }
  }

  // Lays out lines [line0, line1) knowing the widths of the columns left of
  // the current one; a column block is a run of lines that have a
  // tab-terminated cell in that column.
  void format(std::size_t line0, std::size_t line1) {
    std::size_t column = widths_.size();
    for (std::size_t cur = line0; cur < line1; ++cur) {
      if (column + 1 >= lines_[cur].size()) continue;
      writeLines(line0, cur);
      line0 = cur;
      std::size_t width = 1;
      for (; cur < line1; ++cur) {
        if (column + 1 >= lines_[cur].size()) break;
        width = std::max(width, lines_[cur][column].width + 2);
      }
      widths_.push_back(width);
      format(line0, cur);
      widths_.pop_back();
      line0 = cur;
      if (cur == line1) return;
    }
    writeLines(line0, line1);
  }

  std::vector<Line> lines_;
  std::vector<std::size_t> widths_;
  std::string out_;
};

}  // namespace

std::string alignColumns(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (true) {
    auto nl = text.find('\n', start);
    std::string_view lineText = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    Line line;
    std::size_t cs = 0;
    while (true) {
      auto tab = lineText.find('\t', cs);
      auto cell = lineText.substr(cs, tab == std::string_view::npos ? std::string_view::npos : tab - cs);
      line.push_back(Cell{cell, runeCount(cell)});
      if (tab == std::string_view::npos) break;
      cs = tab + 1;
    }
    lines.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return Aligner(std::move(lines)).run();
}

// --- App -------------------------------------------------------------------

namespace {

std::string& programNameStore() {
  static std::string name;
  return name;
}

}  // namespace

void setProgramName(std::string_view path) {
  programNameStore() = os::programName(path);
}

const std::string& programName() { return programNameStore(); }

App::App() : helpName(programName()), err(writeStderr), globalFlags_(kGlobalFlags) {
  helpCommand_.name = "help";
  helpCommand_.aliases.assign(std::begin(kHelpAliases), std::end(kHelpAliases));
  helpCommand_.usage = "Shows a list of commands or help for one command";
  helpCommand_.argsUsage = "[command]";
}

const std::vector<Command>& App::commandList() const {
  if (!makeCommands) return commands;
  if (!made_) made_ = makeCommands();
  return *made_;
}

const Command* App::find(std::string_view n) const {
  for (const auto& c : commandList()) {
    if (c.hasName(n)) return &c;
  }
  return helpCommand_.hasName(n) ? &helpCommand_ : nullptr;
}

std::string App::text(const Command& c, std::string_view s) const {
  return c.translated && translate ? translate(s) : std::string(s);
}

std::string App::appHelp() const {
  std::string t = "NAME:\n   " + name;
  if (!usage.empty()) t += " - " + usage;
  t += "\n\nUSAGE:\n   " + helpName + " [global options] command [command options] [arguments...]";
  if (!version.empty()) t += "\n\nVERSION:\n   " + version;
  // Categories in byte order of name; the commands of each in list order.
  std::map<std::string_view, std::vector<const Command*>> categories;
  for (const auto& c : commandList()) categories[c.category].push_back(&c);
  categories[helpCommand_.category].push_back(&helpCommand_);
  t += "\n\nCOMMANDS:";
  for (const auto& [category, list] : categories) {
    if (!category.empty()) {
      t += "\n\n   ";
      t += category;
      t += ":";
    }
    for (const auto* c : list) {
      t += category.empty() ? "\n   " : "\n     ";
      t += c->name;
      for (const auto& a : c->aliases) {
        t += ", ";
        t += a;
      }
      t += "\t";
      t += c->usage;
    }
  }
  t += "\n\nGLOBAL OPTIONS:";
  for (const auto& f : globalFlags_) t += "\n   " + flagLine(f, f.usage);
  t += "\n";
  return alignColumns(t);
}

std::optional<std::string> App::commandHelp(std::string_view n) const {
  const Command* c = find(n);
  if (!c) return std::nullopt;
  std::string commandHelpName = helpName + " " + std::string(c->name);
  std::string t = "NAME:\n   " + commandHelpName + " - " + c->usage;
  t += "\n\nUSAGE:\n   " + commandHelpName + " [command options] ";
  t += c->argsUsage.empty() ? std::string_view("[arguments...]") : c->argsUsage;
  if (!c->category.empty()) {
    t += "\n\nCATEGORY:\n   ";
    t += c->category;
  }
  std::string description = c->description.empty() ? std::string() : text(*c, c->description);
  if (!description.empty()) t += "\n\nDESCRIPTION:\n   " + description;
  t += "\n\nOPTIONS:\n   ";
  for (const auto& f : c->flags) t += flagLine(f, text(*c, f.usage)) + "\n   ";
  t += flagLine(kHelpFlag, kHelpFlag.usage) + "\n   ";
  t += "\n";
  return alignColumns(t);
}

int App::showCommandHelp(std::string_view n) {
  if (auto help = commandHelp(n)) {
    out(*help);
    return 0;
  }
  err(format("No help topic for '%v'", {firstLineOf(n)}) + "\n");
  return 3;
}

void App::out(std::string_view text) const {
  // A failed write stays on the stream for Run to report.
  (void)output->write(text);
}

int App::Run(const std::vector<std::string>& arguments) {
  int status = dispatch(arguments);
  // Whatever was meant for standard output (help, a table, a progress or
  // done line, JSON, a failure report) and did not reach it makes the run a
  // failure, whatever it would have ended with: the user saw nothing, or
  // only part of it.
  if (Error failure = output->error()) {
    err("Unable to write output: " + failure->message() + "\n");
    return 1;
  }
  return status;
}

int App::dispatch(const std::vector<std::string>& arguments) {
  // Application options stand before the first plain argument.
  Command app;
  Context global(app, globalFlags_);
  std::vector<std::string> rest;
  std::size_t i = arguments.empty() ? 0 : 1;
  std::vector<std::string> optionArgs;
  for (; i < arguments.size(); ++i) {
    const std::string& s = arguments[i];
    if (s == "--") {
      ++i;
      break;
    }
    if (!isOptionWord(s)) break;
    optionArgs.push_back(s);
  }
  rest.assign(arguments.begin() + static_cast<std::ptrdiff_t>(std::min(i, arguments.size())), arguments.end());
  if (auto problem = global.parse(optionArgs)) {
    out("Incorrect Usage. " + *problem + "\n\n");
    out(appHelp());
    return 1;
  }
  if (global.switchOn("help")) {
    out(appHelp());
    return 0;
  }
  if (global.switchOn("version")) {
    out(format("%v version %v\n", {name, version}));
    return 0;
  }
  if (rest.empty()) {
    out(appHelp());
    return 0;
  }
  const Command* command = find(rest.front());
  if (!command) return showCommandHelp(rest.front());
  return runCommand(*command, std::vector<std::string>(rest.begin() + 1, rest.end()));
}

int App::runCommand(const Command& command, const std::vector<std::string>& tail) {
  std::vector<Flag> flags(command.flags.begin(), command.flags.end());
  flags.push_back(kHelpFlag);
  Context ctx(command, flags, &onUndeclaredOption);
  if (auto problem = ctx.parse(tail)) {
    out("Incorrect Usage: " + *problem + "\n\n");
    out(*commandHelp(command.name));
    return 1;
  }
  if (ctx.switchOn("help")) return showCommandHelp(command.name);
  if (&command == &helpCommand_) {
    if (ctx.NArg() > 0) return showCommandHelp(ctx.Arg(0));
    out(appHelp());
    return 0;
  }
  Action action = command.action;
  if (!action && actionFor) action = actionFor(command.name);
  if (!action) return showCommandHelp(command.name);
  Error e = action(ctx);
  if (!e) return 0;
  if (const auto* exit = errorAs<ExitStatusError>(e)) {
    if (!exit->message().empty()) err(exit->message() + "\n");
    return exit->status();
  }
  if (onPlainError) return onPlainError(e);
  err(e->message() + "\n");
  return 1;
}

}  // namespace strato::plugin::cli
