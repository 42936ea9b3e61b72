#pragma once
// Message catalogues made into lookup tables at build time
// (tools/message_tables): each table holds its entries sorted by the bytes of
// their id, with every text in one block of constant data (a translation
// that equals its id shares the id's bytes). Finding a
// translation is a binary search; nothing is decompressed, parsed or
// allocated, so a process pays only for the texts it asks for, however many
// messages the catalogues hold.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace strato {

// Where an id and its translation stand in a table's text block.
struct MessageEntry {
  std::uint32_t id;
  std::uint32_t idSize;
  std::uint32_t text;
  std::uint32_t textSize;
};

struct MessageTable {
  std::string_view name;  // the catalogue file's base name, "en_US.all.json"
  const char* texts;
  const MessageEntry* entries;
  std::size_t count;
  // Whether every translation equals its id: the table gives every text as
  // it stands.
  bool asIs;

  // The translation stored for id (possibly empty), nullopt when the table has no entry for it.
  std::optional<std::string_view> find(std::string_view id) const;
};

// The table of that file name, nullptr when there is none.
const MessageTable* findMessageTable(std::span<const MessageTable> tables, std::string_view name);

}  // namespace strato
