#pragma once
// The `Instances` command family: instance life cycle, power actions,
// actions and profiles, each a command descriptor over InstanceClient.

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::compute {

// The family's registration, with the action table's method names.
Family instancesFamily();

}  // namespace strato::plugin::commands::compute
