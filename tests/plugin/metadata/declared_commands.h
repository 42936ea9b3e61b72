#pragma once
// The whole declared catalogue for tests: every command, registered or not.

#include <vector>

#include "plugin/metadata/declared.h"

namespace strato::plugin::metadata {

// Every declared command, registered or not, in declaration order.
inline std::vector<const DeclaredCommand*> allDeclaredCommands() {
  std::vector<const DeclaredCommand*> list;
  for (const auto& group : declaredGroups()) {
    for (const auto& c : group.commands) list.push_back(&c);
  }
  return list;
}

}  // namespace strato::plugin::metadata
