/*
 * Finds a translation by binary search over a table's entries, sorted by id bytes, and slices it
 * from the table's text block; a table is picked by its catalogue name with a linear scan.
 */
#include "base/message_table.h"

#include <algorithm>

namespace strato {

std::optional<std::string_view> MessageTable::find(std::string_view id) const {
  auto idOf = [this](const MessageEntry& e) { return std::string_view(texts + e.id, e.idSize); };
  const MessageEntry* end = entries + count;
  // string_view compares bytes as unsigned char, the order the tool sorted them in.
  const MessageEntry* it = std::lower_bound(entries, end, id, [&](const MessageEntry& e, std::string_view key) {
    return idOf(e) < key;
  });
  // lower_bound gives the first entry whose id is not below the key, so only an equal id there is
  // a hit.
  if (it == end || idOf(*it) != id) return std::nullopt;
  return std::string_view(texts + it->text, it->textSize);
}

const MessageTable* findMessageTable(std::span<const MessageTable> tables, std::string_view name) {
  for (const auto& table : tables) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

}  // namespace strato
