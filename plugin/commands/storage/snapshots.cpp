// The snapshot commands of the Volumes family: the snapshots of one volume,
// named by its ID as the first argument.
#include <string>

#include "clients/storage/volume_client.h"
#include "plugin/commands/storage/printers.h"
#include "plugin/commands/storage/volumes.h"
#include "plugin/i18n/messages.h"

namespace strato::plugin::commands::storage {

namespace msg = i18n::msg;
using clients::storage::VolumeClient;

namespace {

// Commands on one volume need its ID as argument 0. Commands on one snapshot also need the
// snapshot ID as argument 1, and each count carries its own message for when too few arguments are
// given.
const ArgCount kOneVolume{1, msg::kVolIDRequired};
const ArgCount kVolumeAndSnapshot{2, msg::kSnapIDsRequired};

// This adapter exists because the Command print hook receives the whole Call, while printSnapshot
// needs only the UI.
void printSnapshotOf(const Call& in, const models::VolumeSnapshot& s) { printSnapshot(in.ui, s); }

}  // namespace

Error snapshotList(const Call& call) {
  // Each Command is a function-local static, built on the first run and reused afterwards.
  // Everything that changes from one call to the next is read from the Call given to run.
  static const Command<VolumeClient, models::GetVolumesVolumeIDSnapshotsOKBodySnapshots> command{
      .args = kOneVolume,
      .progress = {msg::kSnapListing, {{"VolumeID", coloredArg(0)}}},
      .call = [](VolumeClient& c, const Call& in) {
        // Argument 0 picks the volume, and the resource-group and tag options are passed through
        // as the list filter.
        return c.ListSnapshotsWithFilter(in.arg(0), in.c.String("resource-group"), in.c.String("tag"));
      },
      .print = listPrinter<models::VolumeSnapshot, models::GetVolumesVolumeIDSnapshotsOKBodySnapshots>(
          snapshotColumns()),
  };
  return command.run(call);
}

Error snapshotGet(const Call& call) {
  // The progress line names the snapshot as given and shows the volume ID colored.
  static const Command<VolumeClient, models::VolumeSnapshot> command{
      .args = kVolumeAndSnapshot,
      .progress = {msg::kSnapGetting, {{"SnapshotID", arg(1)}, {"VolumeID", coloredArg(0)}}},
      .call = [](VolumeClient& c, const Call& in) { return c.GetSnapshot(in.arg(0), in.arg(1)); },
      .print = printSnapshotOf,
  };
  return command.run(call);
}

Error snapshotCreate(const Call& call) {
  static const Command<VolumeClient, models::VolumeSnapshot> command{
      .args = kOneVolume,
      .progress = {msg::kSnapCreating, {{"SnapshotName", option("name")}, {"VolumeID", arg(0)}}},
      .call = [](VolumeClient& c, const Call& in) {
        // The trailing argument is passed as an empty initializer, so no value is sent for it.
        return c.CreateSnapshot(in.arg(0), in.c.String("name"), in.c.String("resource-group"), {});
      },
      .print = printSnapshotOf,
  };
  return command.run(call);
}

Error snapshotDelete(const Call& call) {
  // Deletion asks the user first with the confirm question. The done message reports the deleted
  // snapshot ID once the call succeeds, and the progress line is always shown.
  static const Command<VolumeClient, Nothing> command{
      .args = kVolumeAndSnapshot,
      .progress = {msg::kSnapDeleting, {{"SnapshotID", arg(1)}}},
      .alwaysProgress = true,
      .confirm = {msg::kSnapDeleteQuestion, {{"SnapshotID", arg(1)}}},
      .call = [](VolumeClient& c, const Call& in) {
        // DeleteSnapshot returns only an error, so it is paired with an empty Nothing value to fit
        // the Command's call shape.
        return std::pair{Nothing{}, c.DeleteSnapshot(in.arg(0), in.arg(1))};
      },
      .done = Done{{msg::kSnapDeleted, {{"SnapshotID", arg(1)}}}},
  };
  return command.run(call);
}

Error snapshotSet(const Call& call) {
  static const Command<VolumeClient, models::VolumeSnapshot> command{
      .args = kVolumeAndSnapshot,
      .check = [](const Call& in) -> Error {
        // The name is the only field this command updates, so an empty name is rejected before the
        // client is called.
        if (in.c.String("name").empty()) return frame::fail(in, msg::kSnapNameRequired);
        return nullptr;
      },
      .progress = {msg::kSnapUpdating, {{"SnapshotID", arg(1)}}},
      .call = [](VolumeClient& c, const Call& in) { return c.UpdateSnapshot(in.arg(0), in.arg(1), in.c.String("name")); },
      .print = printSnapshotOf,
  };
  return command.run(call);
}

}  // namespace strato::plugin::commands::storage
