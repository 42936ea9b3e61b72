#pragma once
// What the network command families share beyond the command frame: the
// check of two options of which exactly one must be given, detail printers
// and the cells of linked records that may be absent.

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::network {

// Exactly one of two options must be given: neither or both fail with
// "FAILED" and "<One of these flags is required|Only one of these flags can
// be used> :first, second" (the option names untranslated), status 1.
Error exactlyOneOf(const Call& in, std::string_view first, bool firstGiven, std::string_view second,
                   bool secondGiven);

// An option check: an empty (or absent) text option fails with the message.
std::function<Error(const Call&)> required(cli::OptionName option, std::string_view messageID);

// The GUID of the targeted resource group (empty when none is targeted).
std::string targetedResourceGroupID(const Call& in);

// A detail table printer for Command::print.
template <class R>
std::function<void(const Call&, const R&)> detailPrinter(const Cells<R>& cells) {
  return [&cells](const Call& in, const R& record) { printDetail(in.ui, cells, record); };
}

// The cell under a heading, so that a row two tables show alike is written
// once. The heading must be there.
template <class R>
const Cell<R>& cellUnder(const Cells<R>& cells, std::string_view heading) {
  for (const auto& c : cells) {
    if (c.heading == heading) return c;
  }
  std::abort();
}

// The name of a linked zone; "-" when the record carries none.
template <class Z>
std::string zoneName(const std::optional<Z>& zone) {
  return zone ? zone->Name : std::string("-");
}

}  // namespace strato::plugin::commands::network
