#pragma once
// The tables of instances, their actions and their profiles. The older
// server family has records of the same shapes under other names (its
// flavor differs), so every printer is a template over the record: the
// server commands print through these same tables.
//
//   printList(in.ui, instanceListCells<models::Instance>(), instances);
//   printInstance(in.ui, instance);

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/models/date_time.h"
#include "plugin/commands/frame.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::compute {

namespace msg = i18n::msg;

// --- Cell forms ----------------------------------------------------------------

// A name member, plain or optional (the older servers' flavor has an
// optional one).
template <class N>
std::string nameText(const N& name) {
  if constexpr (std::is_same_v<N, std::optional<std::string>>) {
    return name.value_or("");
  } else {
    return name;
  }
}

// The profile's name; the flavor's when there is no profile; "-" for neither.
template <class R>
std::string profileOrFlavor(const R& r) {
  if (r.Profile) return r.Profile->Name;
  if (r.Flavor) return nameText(r.Flavor->Name);
  return "-";
}

// The primary interface's address, "-" without a primary interface.
template <class R>
std::string primaryAddress(const R& r) {
  return r.PrimaryNetworkInterface ? r.PrimaryNetworkInterface->PrimaryIPV4Address : std::string("-");
}

template <class R>
std::string zoneName(const R& r) {
  return r.Zone ? r.Zone->Name : std::string("-");
}

// A reference in its long "name(id)" or short "name(12345678-.)" form; "-"
// when absent (also for an absent element of a list).
template <class Ref>
std::string reference(const std::optional<Ref>& r, bool shortForm) {
  if (!r) return "-";
  return utils::HumanizeIDHelper(r->ID, r->Name, shortForm);
}

// The flavor's name, "-" without a flavor.
template <class R>
std::string flavorName(const R& r) {
  return r.Flavor ? nameText(r.Flavor->Name) : std::string("-");
}

// The profile's name, "-" without a profile.
template <class R>
std::string profileName(const R& r) {
  return r.Profile ? r.Profile->Name : std::string("-");
}

// --- Instances and servers ---------------------------------------------------------

// Where the two families' tables differ: an instance shows its profile (else
// its flavor) after the generation; a server shows its flavor before the
// generation and its profile before the status.
enum class MachineLayout { Instance, Server };

// The instances (servers) list: one row per machine.
template <class R, MachineLayout L = MachineLayout::Instance>
const Cells<R>& instanceListCells() {
  static const Cells<R> cells = {
      {msg::kHeadingID, [](const R& r) { return r.ID; }},
      {msg::kHeadingName, [](const R& r) { return r.Name; }},
      {msg::kHeadingAddress, [](const R& r) { return primaryAddress(r); }},
      L == MachineLayout::Instance ? Cell<R>{msg::kHeadingProfile, [](const R& r) { return profileOrFlavor(r); }}
                                   : Cell<R>{msg::kHeadingFlavor, [](const R& r) { return flavorName(r); }},
      {msg::kHeadingImage, [](const R& r) { return reference(r.Image, true); }},
      {msg::kHeadingCreated, [](const R& r) { return utils::HumanizeDateTime(r.CreatedAt); }},
      {msg::kHeadingStatus, [](const R& r) { return r.Status; }},
      {msg::kHeadingVPC, [](const R& r) { return reference(r.Vpc, true); }},
      {msg::kHeadingZone, [](const R& r) { return zoneName(r); }},
      {msg::kHeadingResourceGroup, [](const R& r) { return reference(r.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const R& r) { return utils::HumanizeTags(r.Tags); }},
  };
  return cells;
}

// One row of a detail table: the label (a heading id) and the value.
struct DetailRow {
  std::string_view label;
  std::string value;
};

// A detail table: two empty headings, then the rows in order.
void printRows(UI& ui, const std::vector<DetailRow>& rows);

// Interfaces or volume attachments beyond the primary (boot) one: the entries
// whose name differs from it, in list order, each as its row and the row
// below it. Without a primary (boot) one every entry is beyond it; an absent
// entry shows "-".
template <class List, class Primary, class Below>
void additionalRows(std::vector<DetailRow>& rows, const List& list, const std::optional<Primary>& primary,
                    std::string_view label, std::string_view belowLabel, Below below) {
  for (const auto& entry : list) {
    if (entry && primary && entry->Name == primary->Name) continue;
    rows.push_back({label, reference(entry, false)});
    rows.push_back({belowLabel, entry ? below(*entry) : std::string("-")});
  }
}

// The rows of one instance (server), in the order of its detail table.
// Processor, GPU, further interfaces and volumes have rows only when the
// record has them.
template <class R>
std::vector<DetailRow> instanceRows(const R& r, MachineLayout layout = MachineLayout::Instance) {
  std::vector<DetailRow> rows = {
      {msg::kHeadingID, r.ID},
      {msg::kHeadingName, r.Name},
  };
  if (layout == MachineLayout::Instance) {
    rows.push_back({msg::kHeadingGen, r.Generation});
    rows.push_back({msg::kHeadingProfile, profileOrFlavor(r)});
  } else {
    rows.push_back({msg::kHeadingFlavor, flavorName(r)});
    rows.push_back({msg::kHeadingGen, r.Generation});
  }
  if (r.CPU) {
    rows.push_back({msg::kHeadingCPUArch, r.CPU->Architecture});
    rows.push_back({msg::kHeadingCPUCores, utils::Itoa(r.CPU->Cores)});
    rows.push_back({msg::kHeadingCPUFrequency, utils::Itoa(r.CPU->Frequency)});
  }
  rows.push_back({msg::kHeadingMemory, utils::Itoa(r.Memory)});
  if (r.Gpu) {
    rows.push_back({msg::kHeadingGPUManufacturer, r.Gpu->Manufacturer});
    rows.push_back({msg::kHeadingGPUModel, r.Gpu->Model});
    rows.push_back({msg::kHeadingGPUCores, utils::Itoa(r.Gpu->Cores)});
    rows.push_back({msg::kHeadingGPUCount, utils::Itoa(r.Gpu->Count)});
    // The GPU's memory: the instance detail has always labelled it "CPU Memory".
    rows.push_back({layout == MachineLayout::Server ? msg::kHeadingGPUMemory : msg::kHeadingCPUMemory,
                    utils::Itoa(r.Gpu->Memory)});
  }
  rows.push_back({msg::kHeadingPrimaryIntf, reference(r.PrimaryNetworkInterface, false)});
  rows.push_back({msg::kHeadingPrimaryAddress, primaryAddress(r)});
  if (r.NetworkInterfaces.size() > 1) {
    additionalRows(rows, r.NetworkInterfaces, r.PrimaryNetworkInterface, msg::kHeadingAdditionalIntf,
                   msg::kHeadingIndentedAddress, [](const auto& i) { return i.PrimaryIPV4Address; });
  }
  rows.push_back({msg::kHeadingImage, reference(r.Image, false)});
  if (r.BootVolumeAttachment) {
    rows.push_back({msg::kHeadingBootVolume, reference(r.BootVolumeAttachment, false)});
    rows.push_back({msg::kHeadingBootProvidedBy, reference(r.BootVolumeAttachment->Volume, false)});
    if (r.VolumeAttachments.size() > 1) {
      additionalRows(rows, r.VolumeAttachments, r.BootVolumeAttachment, msg::kHeadingAdditionalVolume,
                     msg::kHeadingVolumeProvidedBy, [](const auto& a) { return reference(a.Volume, false); });
    }
  }
  if (layout == MachineLayout::Server) rows.push_back({msg::kHeadingProfile, profileName(r)});
  rows.push_back({msg::kHeadingStatus, r.Status});
  rows.push_back({msg::kHeadingCreated, utils::HumanizeDateTime(r.CreatedAt)});
  rows.push_back({msg::kHeadingVPC, reference(r.Vpc, false)});
  rows.push_back({msg::kHeadingZone, zoneName(r)});
  rows.push_back({msg::kHeadingResourceGroup, reference(r.ResourceGroup, false)});
  rows.push_back({msg::kHeadingTags, utils::HumanizeTags(r.Tags)});
  return rows;
}

// The detail table of one instance (instance, instance-create, instance-update).
template <class R>
void printInstance(UI& ui, const R& r, MachineLayout layout = MachineLayout::Instance) {
  printRows(ui, instanceRows(r, layout));
}

// --- Actions ---------------------------------------------------------------------

// The detail of one action.
template <class A>
const Cells<A>& actionDetailCells() {
  static const Cells<A> cells = {
      {msg::kHeadingID, [](const A& a) { return a.ID; }},
      {msg::kHeadingType, [](const A& a) { return a.Type; }},
      {msg::kHeadingCreated, [](const A& a) { return utils::HumanizeDateTime(a.CreatedAt); }},
      {msg::kHeadingStarted, [](const A& a) { return utils::HumanizeDateTime(a.StartedAt); }},
      {msg::kHeadingCompleted, [](const A& a) { return utils::HumanizeDateTime(a.CompletedAt); }},
      {msg::kHeadingStatus, [](const A& a) { return a.Status; }},
  };
  return cells;
}

// The actions list: the status comes third here.
template <class A>
const Cells<A>& actionListCells() {
  static const Cells<A> cells = {
      {msg::kHeadingID, [](const A& a) { return a.ID; }},
      {msg::kHeadingType, [](const A& a) { return a.Type; }},
      {msg::kHeadingStatus, [](const A& a) { return a.Status; }},
      {msg::kHeadingCreated, [](const A& a) { return utils::HumanizeDateTime(a.CreatedAt); }},
      {msg::kHeadingStarted, [](const A& a) { return utils::HumanizeDateTime(a.StartedAt); }},
      {msg::kHeadingCompleted, [](const A& a) { return utils::HumanizeDateTime(a.CompletedAt); }},
  };
  return cells;
}

// --- Profiles --------------------------------------------------------------------

// The profiles list, and the rows of one profile's detail: name, generation
// and family as they stand (an empty value is an empty cell).
template <class P>
const Cells<P>& profileCells() {
  static const Cells<P> cells = {
      {msg::kHeadingName, [](const P& p) { return p.Name; }},
      {msg::kHeadingGen, [](const P& p) { return std::string(p.Generation); }},
      {msg::kHeadingFamily, [](const P& p) { return p.Family; }},
  };
  return cells;
}

// --- Volume attachments ----------------------------------------------------------

// The volume attachments list: references in their short form.
template <class A>
const Cells<A>& attachmentListCells() {
  static const Cells<A> cells = {
      {msg::kHeadingID, [](const A& a) { return a.ID; }},
      {msg::kHeadingName, [](const A& a) { return a.Name; }},
      {msg::kHeadingVolume, [](const A& a) { return reference(a.Volume, true); }},
      {msg::kHeadingCreated, [](const A& a) { return utils::HumanizeDateTime(a.CreatedAt); }},
      {msg::kHeadingStatus, [](const A& a) { return a.Status; }},
      {msg::kHeadingResourceGroup, [](const A& a) { return reference(a.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const A& a) { return utils::HumanizeTags(a.Tags); }},
  };
  return cells;
}

// The detail of one attachment: references in their long form, the status
// before the date.
template <class A>
const Cells<A>& attachmentDetailCells() {
  static const Cells<A> cells = {
      {msg::kHeadingID, [](const A& a) { return a.ID; }},
      {msg::kHeadingName, [](const A& a) { return a.Name; }},
      {msg::kHeadingVolume, [](const A& a) { return reference(a.Volume, false); }},
      {msg::kHeadingStatus, [](const A& a) { return a.Status; }},
      {msg::kHeadingCreated, [](const A& a) { return utils::HumanizeDateTime(a.CreatedAt); }},
      {msg::kHeadingResourceGroup, [](const A& a) { return reference(a.ResourceGroup, false); }},
      {msg::kHeadingTags, [](const A& a) { return utils::HumanizeTags(a.Tags); }},
  };
  return cells;
}

}  // namespace strato::plugin::commands::compute
