/*
 * Completes declared records into catalogue entries and keeps two name-sorted views of the
 * registered groups. registeredCommands() holds pointers into the declared data and needs no
 * translation; Commands() holds completed copies whose texts pass through i18n::T. Both are
 * function-local statics built on the first call and only read afterwards, so Commands() keeps the
 * texts of whatever translate function is in effect at that first call.
 */
#include "plugin/metadata/catalogue.h"

#include <algorithm>

#include "plugin/i18n/i18n.h"

namespace strato::plugin::metadata {

bool commandNameLess(std::string_view a, std::string_view b) {
  // std::string_view compares with char_traits<char>, which orders bytes as unsigned char.
  return a < b;
}

CatalogueCommand complete(const DeclaredCommand& declared) {
  CatalogueCommand c;
  c.Name = std::string(declared.name);
  // An empty alias adds nothing, so Aliases has zero or one element.
  if (!declared.alias.empty()) c.Aliases.emplace_back(declared.alias);
  c.Usage = std::string(kUsagePrefix) + std::string(declared.usageTail);
  c.Description = i18n::T(declared.description);
  c.Category = std::string(declared.category);
  c.Flags.reserve(declared.options.size());
  for (const auto& o : declared.options) {
    c.Flags.push_back(CatalogueOption{o.kind, std::string(o.name), i18n::T(o.usage), false});
  }
  return c;
}

const std::vector<const DeclaredCommand*>& registeredCommands() {
  static const std::vector<const DeclaredCommand*> commands = [] {
    std::vector<const DeclaredCommand*> list;
    for (const auto& group : declaredGroups()) {
      if (!group.registered) continue;
      for (const auto& c : group.commands) list.push_back(&c);
    }
    // Byte order, not join order: "key" < "key-create" < "keys", since '-' is 0x2d and 's' is
    // 0x73.
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return commandNameLess(a->name, b->name); });
    return list;
  }();
  return commands;
}

std::vector<CatalogueCommand> getCommands() {
  std::vector<CatalogueCommand> list;
  for (const auto& group : declaredGroups()) {
    if (!group.registered) continue;
    for (const auto& c : group.commands) list.push_back(complete(c));
  }
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return commandNameLess(a.Name, b.Name); });
  return list;
}

const std::vector<CatalogueCommand>& Commands() {
  static const std::vector<CatalogueCommand> commands = getCommands();
  return commands;
}

}  // namespace strato::plugin::metadata
