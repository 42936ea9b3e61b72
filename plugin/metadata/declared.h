#pragma once
// The command catalogue as declared: plain constant data, one record per
// command and per option. The catalogue is completed from this (usage lines
// assembled, texts translated) only when it is needed; see catalogue.h.

#include <cstdint>
#include <span>
#include <string_view>

namespace strato::plugin::metadata {

// How an option takes its value.
enum class OptionKind : std::uint8_t {
  Bool,        // the name alone sets it; false when not given
  String,      // one value; empty when not given
  Int,         // one value read as a signed 64-bit integer; 0 when not given
  Int64,       // the same, declared as the 64-bit kind
  StringList,  // one value per occurrence, appended in order; empty when not given
};

struct DeclaredOption {
  OptionKind kind;
  // The option's names separated by ", ", long name first ("force, f").
  std::string_view name;
  // Help text; a message id.
  std::string_view usage;
};

struct DeclaredCommand {
  std::string_view name;
  std::string_view alias;        // empty when the command has none
  std::string_view usageTail;    // the usage line after "nx sx "
  std::string_view description;  // a message id
  std::string_view category;
  std::span<const DeclaredOption> options;
};

struct DeclaredGroup {
  std::string_view name;
  // Whether the group's commands are offered to the host and the parser.
  bool registered;
  std::span<const DeclaredCommand> commands;
};

// The help text of every "force, f" option.
inline constexpr std::string_view kForceUsage = "Force the operation without confirmation";

// The fifteen groups: the registered ones in join order, then the others.
std::span<const DeclaredGroup> declaredGroups();

}  // namespace strato::plugin::metadata
