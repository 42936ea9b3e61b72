#pragma once
// The Volumes family: the volume and snapshot commands. The command catalogue
// carries their entries without registering them, so only the action table
// reaches them.

#include "base/error.h"
#include "plugin/commands/actions.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::storage {

// The family as the action table names it: "Volumes", with the methods List,
// Get, Create, Delete, Set, ListSnapshots, GetSnapshot, CreateSnapshot,
// DeleteSnapshot and SnapshotSet.
Family volumesFamily();

// One function per method.
Error volumeList(const Call& call);
Error volumeGet(const Call& call);
Error volumeCreate(const Call& call);
Error volumeDelete(const Call& call);
Error volumeSet(const Call& call);
Error snapshotList(const Call& call);
Error snapshotGet(const Call& call);
Error snapshotCreate(const Call& call);
Error snapshotDelete(const Call& call);
Error snapshotSet(const Call& call);

}  // namespace strato::plugin::commands::storage
