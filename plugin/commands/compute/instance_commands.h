#pragma once
// The commands of the `Instances` family, one function per method of the
// action table. Each builds its descriptor on first use.

#include "base/error.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::compute {

// instances.cpp
Error instanceList(const Call& in);
Error instanceGet(const Call& in);
Error instanceCreate(const Call& in);
Error instanceSet(const Call& in);
Error instanceDelete(const Call& in);

// instance_actions.cpp
Error instanceStart(const Call& in);
Error instanceStop(const Call& in);
Error instanceReboot(const Call& in);
Error instanceReset(const Call& in);
Error instanceListActions(const Call& in);
Error instanceGetAction(const Call& in);
Error instanceDeleteAction(const Call& in);

// instance_profiles.cpp
Error instanceListProfiles(const Call& in);
Error instanceGetProfile(const Call& in);

}  // namespace strato::plugin::commands::compute
