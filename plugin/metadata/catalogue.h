#pragma once
// The completed command catalogue: usage lines assembled ("nx sx " and the
// declared tail), descriptions and option help texts translated, and the
// registered commands sorted by name. Built on first use and only read
// afterwards.

#include <string>
#include <string_view>
#include <vector>

#include "plugin/metadata/declared.h"

namespace strato::plugin::metadata {

inline constexpr std::string_view kNamespace = "sx";
inline constexpr std::string_view kUsagePrefix = "nx sx ";

struct CatalogueOption {
  OptionKind kind = OptionKind::Bool;
  std::string Name;   // "resource-group, g"
  std::string Usage;  // translated help text
  bool Hidden = false;
};

struct CatalogueCommand {
  std::string Name;
  std::vector<std::string> Aliases;
  std::string Usage;        // "nx sx " + tail
  std::string Description;  // translated
  std::string Category;
  std::vector<CatalogueOption> Flags;
};

// A declared command completed: usage line assembled, texts translated with T.
CatalogueCommand complete(const DeclaredCommand& declared);

// The registered commands, declared form, in byte order of name. Needs no
// translation; the parser works from this.
const std::vector<const DeclaredCommand*>& registeredCommands();

// Copies of the registered groups' entries in join order, sorted by name.
std::vector<CatalogueCommand> getCommands();

// The registered catalogue, completed once on first use.
const std::vector<CatalogueCommand>& Commands();

// Byte order of names (unsigned bytes; a prefix sorts first).
bool commandNameLess(std::string_view a, std::string_view b);

}  // namespace strato::plugin::metadata
