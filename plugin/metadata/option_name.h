#pragma once
// The names by which commands read their options, checked against the
// catalogue when the program is compiled: a name that no command declares
// (a misspelling) does not compile.
//
//   in.c.String("resource-group")  // compiles: declared as "resource-group, g"
//   in.c.String("resource-grup")   // error: ... noCommandDeclaresThisOption() ...
//
// Whether the command that reads a name declares it is known only when it
// runs: see cli::Context.

#include <string_view>

#include "plugin/metadata/declared_catalogue.h"

namespace strato::plugin::metadata {

namespace detail {

// Not constexpr: calling it stops the compilation, and the compiler's
// message names it.
void noCommandDeclaresThisOption();

// Whether name is one of the names of a declared option ("resource-group, g").
constexpr bool isNameOf(std::string_view declaredName, std::string_view name) {
  while (true) {
    auto comma = declaredName.find(',');
    std::string_view part = declaredName.substr(0, comma);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part == name) return true;
    if (comma == std::string_view::npos) return false;
    declaredName.remove_prefix(comma + 1);
  }
}

// Whether any command of the catalogue, registered or not, declares an
// option of that name.
constexpr bool declaredByAnyCommand(std::string_view name) {
  for (const auto& group : declared::kGroups) {
    for (const auto& command : group.commands) {
      for (const auto& option : command.options) {
        if (isNameOf(option.name, name)) return true;
      }
    }
  }
  return false;
}

}  // namespace detail

// A name of an option that the catalogue declares, made only while compiling.
class OptionName {
 public:
  consteval OptionName(const char* name) : name_(name) {
    if (!detail::declaredByAnyCommand(name_)) detail::noCommandDeclaresThisOption();
  }

  constexpr std::string_view text() const { return name_; }

 private:
  std::string_view name_;
};

}  // namespace strato::plugin::metadata
