/*
 * Builds the tables that the volume and snapshot commands print. Each table is a list of Cells,
 * where a Cell pairs a heading message key with a function that turns a record into its text.
 * Template factories let the volume and snapshot tables share the ID, name, status, created,
 * resource-group and tag cells. The cell lists are function-local statics, built on the first call
 * and then reused. printVolume drops the source-snapshot row by comparing headings, so that
 * heading must appear on only one row of volumeDetail.
 */
#include "plugin/commands/storage/printers.h"

#include <optional>
#include <string>

#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::storage {

namespace msg = i18n::msg;
using utils::HumanizeDateTime;
using utils::HumanizeID;
using utils::HumanizeTags;
using utils::Itoa;

namespace {

// Works for any optional reference that has a Name member. An absent reference prints "-", while a
// present one prints its Name as it stands, even when that Name is empty.
template <class Ref>
std::string nameOrDash(const std::optional<Ref>& ref) {
  return ref ? ref->Name : std::string("-");
}

// The "Delete" column: the heading words "Auto" and "Manual".
std::string deleteWord(const models::Volume& v) {
  // The words go through translation, so this column follows the chosen locale. An unset flag
  // gives "-", true gives the "Auto" text and false gives "Manual".
  if (!v.AutoDelete) return "-";
  return i18n::T(*v.AutoDelete ? msg::kVolHeadAuto : msg::kVolHeadManual);
}

// The detail table's "Auto Delete": "yes" and "no" as they stand.
std::string yesNo(const models::Volume& v) {
  // Unlike deleteWord, these words are never translated, so the detail table shows the literal yes
  // or no in every locale.
  if (!v.AutoDelete) return "-";
  return *v.AutoDelete ? "yes" : "no";
}

using V = models::Volume;
using S = models::VolumeSnapshot;

// Cells that volumes and snapshots share, and those a volume's list and
// detail tables share.
template <class R>
Cell<R> idCell() {
  // Each factory returns a new Cell. The template lets one definition serve both Volume and
  // VolumeSnapshot, because both have ID, Name, Status, CreatedAt, ResourceGroup and Tags.
  return {msg::kVolHeadID, [](const R& r) { return r.ID; }};
}
template <class R>
Cell<R> nameCell() {
  return {msg::kVolHeadName, [](const R& r) { return r.Name; }};
}
template <class R>
Cell<R> statusCell() {
  return {msg::kVolHeadStatus, [](const R& r) { return r.Status; }};
}
template <class R>
Cell<R> createdCell() {
  return {msg::kVolHeadCreated, [](const R& r) { return HumanizeDateTime(r.CreatedAt); }};
}
template <class R>
Cell<R> groupCell(bool shortForm) {
  // shortForm is captured by value. The list tables pass true and the detail tables pass false, so
  // both forms come from one factory.
  return {msg::kVolHeadResourceGroup, [shortForm](const R& r) { return HumanizeID(r.ResourceGroup, shortForm); }};
}
template <class R>
Cell<R> tagsCell() {
  return {msg::kVolHeadTags, [](const R& r) { return HumanizeTags(r.Tags); }};
}
Cell<V> capacityCell() {
  // Capacity prints as a bare number through Itoa, with no unit added.
  return {msg::kVolHeadCapacity, [](const V& v) { return Itoa(v.Capacity); }};
}
Cell<V> typeCell() {
  return {msg::kVolHeadType, [](const V& v) { return v.Type; }};
}
Cell<V> billingCell() {
  return {msg::kVolHeadBilling, [](const V& v) { return utils::OrDash(v.BillingTerm); }};
}
Cell<V> zoneCell() {
  return {msg::kVolHeadZone, [](const V& v) { return nameOrDash(v.Zone); }};
}

// These rows are built once and then shared. printVolume copies from them and never changes them.
const Cells<V>& volumeDetail() {
  static const Cells<V> rows = {
      idCell<V>(),
      nameCell<V>(),
      capacityCell(),
      {msg::kVolHeadIOPS, [](const V& v) { return Itoa(v.Iops); }},
      {msg::kVolHeadAutoDelete, yesNo},
      {msg::kVolHeadEncryptionKey,
       [](const V& v) { return v.EncryptionKey ? v.EncryptionKey->Crn : std::string("-"); }},
      typeCell(),
      {msg::kVolHeadSourceSnapshot, [](const V& v) { return HumanizeID(v.SourceSnapshot, false); }},
      billingCell(),
      {msg::kVolHeadProfile, [](const V& v) { return nameOrDash(v.Profile); }},
      statusCell<V>(),
      createdCell<V>(),
      zoneCell(),
      groupCell<V>(false),
      tagsCell<V>(),
  };
  return rows;
}

}  // namespace

// The list columns differ from the detail rows. The Delete column uses translated words, the
// encryption column shows only the marker "{...}" instead of the key's CRN, and IOPS, profile and
// source snapshot are left out. Created comes before status, and the resource group uses its short
// form.
const Cells<V>& volumeColumns() {
  static const Cells<V> columns = {
      idCell<V>(),
      nameCell<V>(),
      capacityCell(),
      {msg::kVolHeadDelete, deleteWord},
      {msg::kVolHeadEnc, [](const V& v) { return v.EncryptionKey ? std::string("{...}") : std::string("-"); }},
      typeCell(),
      billingCell(),
      createdCell<V>(),
      statusCell<V>(),
      zoneCell(),
      groupCell<V>(true),
      tagsCell<V>(),
  };
  return columns;
}

void printVolume(UI& ui, const V& volume) {
  // When the volume has a source snapshot, the shared rows print as they are. Otherwise a filtered
  // copy is built on each call.
  if (volume.SourceSnapshot) return printDetail(ui, volumeDetail(), volume);
  Cells<V> rows;
  for (const auto& row : volumeDetail()) {
    // Rows are matched by heading key, so any row whose heading is the source-snapshot key is
    // dropped.
    if (row.heading != msg::kVolHeadSourceSnapshot) rows.push_back(row);
  }
  printDetail(ui, rows, volume);
}

void printVolumeExtended(UI& ui, const models::VolumeExtended& volume) {
  printVolume(ui, volume);
  auto table = ui.Table({i18n::T(""), i18n::T("")});
  for (const auto& attachment : volume.VolumeAttachments) {
    // A null attachment still gets all three of its rows. HumanizeID receives a null pointer, and
    // "To Server" shows "-". A present attachment is viewed as its ResourceReference base for the
    // "Attachment" row.
    const models::ResourceReference* self =
        attachment ? &static_cast<const models::ResourceReference&>(*attachment) : nullptr;
    table->Add({i18n::T(msg::kVolHeadAttachment), HumanizeID(self, false)});
    table->Add({i18n::T(msg::kVolHeadToServer), attachment ? HumanizeID(attachment->Server, false) : std::string("-")});
    table->Add({"", ""});
  }
  // This table prints after the detail table, so the attachments appear below the volume's own
  // rows.
  table->Print();
}

const Cells<S>& snapshotColumns() {
  static const Cells<S> columns = {
      idCell<S>(), nameCell<S>(), createdCell<S>(), statusCell<S>(), groupCell<S>(true), tagsCell<S>(),
  };
  return columns;
}

void printSnapshot(UI& ui, const S& snapshot) {
  // The detail table puts status before created, which is the reverse of the list order, and shows
  // the full resource-group form.
  static const Cells<S> rows = {
      idCell<S>(), nameCell<S>(), statusCell<S>(), createdCell<S>(), groupCell<S>(false), tagsCell<S>(),
  };
  printDetail(ui, rows, snapshot);
}

}  // namespace strato::plugin::commands::storage
