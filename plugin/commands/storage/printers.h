#pragma once
// The tables of the volume and snapshot commands. Every cell of an absent
// value (a missing zone, profile, billing term, key, reference) shows "-".

#include "api/models/volume.h"
#include "api/models/volume_snapshot.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::storage {

namespace models = ::strato::api::models;

// The columns of the volume list.
const Cells<models::Volume>& volumeColumns();
// The rows of the volume detail table; "Source Snapshot" is left out for a
// volume built from none.
void printVolume(UI& ui, const models::Volume& volume);
// The detail table, then the attachment table: per attachment the rows
// "Attachment" and "To Server" and a blank row.
void printVolumeExtended(UI& ui, const models::VolumeExtended& volume);

// The columns of the snapshot list.
const Cells<models::VolumeSnapshot>& snapshotColumns();
// The rows of the snapshot detail table.
void printSnapshot(UI& ui, const models::VolumeSnapshot& snapshot);

}  // namespace strato::plugin::commands::storage
