#pragma once
// The region commands (family "Regions"): regions, region. They reach the
// API through the older regions client, which reads the stored token itself
// and reports every failure with its own error values (status 1).

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::geography {

Family regionsFamily();

}  // namespace strato::plugin::commands::geography
