#pragma once
// The zone commands (family "Zones"): zones, zone.

#include "api/models/zone.h"
#include "plugin/commands/actions.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::geography {

Family zonesFamily();

// The zone tables: Name, Region, Status.
const Cells<api::models::Zone>& zoneCells();

}  // namespace strato::plugin::commands::geography
