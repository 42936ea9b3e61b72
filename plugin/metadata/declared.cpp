/*
 * Gives the program this file's copy of the declared groups, unchanged.
 */
#include "plugin/metadata/declared.h"

#include "plugin/metadata/declared_catalogue.h"

namespace strato::plugin::metadata {

std::span<const DeclaredGroup> declaredGroups() { return declared::kGroups; }

}  // namespace strato::plugin::metadata
