#pragma once
// The `Servers` command family (the older server generation): the
// server-* commands, each a command descriptor over ServerClient. The
// catalogue does not register them; the action table reaches them.

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::compute {

// The family's registration, with the action table's method names.
Family serversFamily();

}  // namespace strato::plugin::commands::compute
