#pragma once
// The flavor commands (family "Flavors"): flavors, flavor-get. Their
// catalogue entries are not registered, so the command line never reaches
// them; the family runs through the action table all the same.

#include "api/models/flavor.h"
#include "plugin/commands/actions.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::compute {

Family flavorsFamily();

// The flavor tables, by column or row: what each shows of a flavor.
const Cells<api::models::Flavor>& flavorListCells();
const Cells<api::models::Flavor>& flavorDetailCells();

}  // namespace strato::plugin::commands::compute
