/*
 * Implements the volume commands of the Volumes family and registers them in one method table
 * together with the snapshot commands. Each command is a static Command description: an argument
 * count, a validation check, progress and confirm messages, the VolumeClient call, and how to
 * print or report the result. Options are read once in check and again in call. Helpers such as
 * readAuto and volumeType normalise case, so both readings give the same answer.
 */
#include "plugin/commands/storage/volumes.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "clients/storage/volume_client.h"
#include "plugin/commands/storage/printers.h"
#include "plugin/i18n/messages.h"

namespace strato::plugin::commands::storage {

namespace msg = i18n::msg;
using clients::storage::VolumeClient;

namespace {

std::string lower(std::string text) {
  // Casting to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The `auto` option: absent, or "yes"/"no" in any letter case.
struct AutoOption {
  // valid is false only for a non-empty text other than yes or no. value is set only for yes or
  // no, so callers can tell an absent option from an explicit no.
  bool valid = true;
  std::optional<bool> value;
};

AutoOption readAuto(const Call& in) {
  // "YES" lowers to "yes" and gives {true, true}. An empty option gives {valid, no value}, and
  // "maybe" gives {false, no value}.
  std::string text = lower(in.c.String("auto"));
  if (text.empty()) return {};
  if (text == "yes") return {true, true};
  if (text == "no") return {true, false};
  return {false, std::nullopt};
}

// The type is lowercased, so "Boot" passes the create check and is sent as "boot".
std::string volumeType(const Call& in) { return lower(in.c.String("type")); }

void printVolumeOf(const Call& in, const models::Volume& v) { printVolume(in.ui, v); }

}  // namespace

Error volumeList(const Call& call) {
  // The list takes no positional arguments. Its only filters are the tag, zone and resource-group
  // options.
  static const Command<VolumeClient, models::GetVolumesOKBodyVolumes> command{
      .progress = {msg::kVolListing, {}},
      .call = [](VolumeClient& c, const Call& in) {
        return c.ListWithFilter(in.c.String("tag"), in.c.String("zone"), in.c.String("resource-group"));
      },
      .print = listPrinter<models::Volume, models::GetVolumesOKBodyVolumes>(volumeColumns()),
  };
  return command.run(call);
}

Error volumeGet(const Call& call) {
  // Argument 0 is passed to Get and shown colored in the progress line. The result is printed with
  // its attachment table.
  static const Command<VolumeClient, models::VolumeExtended> command{
      .args = {1, msg::kVolIDRequired},
      .progress = {msg::kVolGetting, {{"VolumeName", coloredArg(0)}}},
      .call = [](VolumeClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = [](const Call& in, const models::VolumeExtended& v) { printVolumeExtended(in.ui, v); },
  };
  return command.run(call);
}

Error volumeCreate(const Call& call) {
  static const Command<VolumeClient, models::Volume> command{
      .check = [](const Call& in) -> Error {
        // Checks run in order and return the first failure: name, then the auto value, then the
        // type, then the zone. The type must be boot or data after lowercasing, so an absent type
        // fails.
        if (in.c.String("name").empty()) return frame::fail(in, msg::kVolNameRequired);
        if (!readAuto(in).valid) return frame::fail(in, msg::kVolAutoValues);
        if (auto type = volumeType(in); type != "boot" && type != "data") return frame::fail(in, msg::kVolTypeValues);
        if (in.c.String("zone").empty()) return frame::fail(in, msg::kVolZoneRequired);
        return nullptr;
      },
      // The progress line names the targeted resource group, whichever one
      // the `resource-group` option puts into the body.
      .progress = {msg::kVolCreating, {{"VolumeName", option("name")}, {"ResourceGroup", resourceGroup()}}},
      .call = [](VolumeClient& c, const Call& in) {
        // An absent auto option becomes false here. The monthly flag selects "monthly", and
        // otherwise the billing term sent is "hourly".
        return c.Create(in.c.String("name"), in.c.Int64("capacity"), in.c.Int64("iops"),
                        readAuto(in).value.value_or(false), in.c.String("enckey"), volumeType(in),
                        in.c.Bool("monthly") ? "monthly" : "hourly", in.c.String("resource-group"),
                        in.c.StringSlice("tag"), in.c.String("profile"), in.c.String("zone"),
                        in.c.String("snapshot"));
      },
      .print = printVolumeOf,
  };
  return command.run(call);
}

Error volumeDelete(const Call& call) {
  // The user confirms before Delete runs, and the done message names the volume once the call
  // succeeds.
  static const Command<VolumeClient, Nothing> command{
      .args = {1, msg::kVolIDRequired},
      .progress = {msg::kVolDeleting, {{"VolumeID", arg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kVolDeleteQuestion, {{"VolumeID", arg(0)}}},
      .call = [](VolumeClient& c, const Call& in) { return std::pair{Nothing{}, c.Delete(in.arg(0))}; },
      .done = Done{{msg::kVolDeleted, {{"VolumeID", arg(0)}}}},
  };
  return command.run(call);
}

Error volumeSet(const Call& call) {
  static const Command<VolumeClient, models::Volume> command{
      .args = {1, msg::kVolIDRequired},
      .check = [](const Call& in) -> Error {
        // Only the auto value is validated. Every other field may be left empty.
        if (!readAuto(in).valid) return frame::fail(in, msg::kVolAutoValues);
        return nullptr;
      },
      .progress = {msg::kVolUpdating, {{"VoluemID", arg(0)}}},
      .call = [](VolumeClient& c, const Call& in) {
        // Unlike create, readAuto's optional is passed through unchanged, so an absent option
        // stays distinct from "no".
        return c.Update(in.arg(0), in.c.String("name"), in.c.Int64("capacity"), in.c.Int64("iops"),
                        readAuto(in).value, in.c.String("profile"));
      },
      .print = printVolumeOf,
  };
  return command.run(call);
}

Family volumesFamily() {
  // These method names are the keys the action table resolves. The snapshot functions are defined
  // in snapshots.cpp but are registered in this family.
  return commandFamily("Volumes", {
                                      {"List", &volumeList},
                                      {"Get", &volumeGet},
                                      {"Create", &volumeCreate},
                                      {"Delete", &volumeDelete},
                                      {"Set", &volumeSet},
                                      {"ListSnapshots", &snapshotList},
                                      {"GetSnapshot", &snapshotGet},
                                      {"CreateSnapshot", &snapshotCreate},
                                      {"DeleteSnapshot", &snapshotDelete},
                                      {"SnapshotSet", &snapshotSet},
                                  });
}

}  // namespace strato::plugin::commands::storage
