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
Error volumeList(const Call& in);
Error volumeGet(const Call& in);
Error volumeCreate(const Call& in);
Error volumeDelete(const Call& in);
Error volumeSet(const Call& in);
Error snapshotList(const Call& in);
Error snapshotGet(const Call& in);
Error snapshotCreate(const Call& in);
Error snapshotDelete(const Call& in);
Error snapshotSet(const Call& in);

}  // namespace strato::plugin::commands::storage
