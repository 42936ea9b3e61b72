// The build-time message tables against a reading of the same files at run
// time: the generator must carry every byte (quotes, backslashes, NUL, bytes
// that would read as trigraphs or run into an escape, UTF-8) and keep the
// last of two entries with one id.
#include "base/message_table.h"

#include <gtest/gtest.h>

#include <map>

#include "base/json.h"
#include "tests/support/source_files.h"

namespace strato::test {
std::span<const MessageTable> messageTableFixtures();
}

namespace strato {
namespace {

std::map<std::string, std::string> readAtRunTime(const std::string& name) {
  auto doc = json::parse(test::sourceFile("tests/base/" + name));
  EXPECT_TRUE(doc && doc->isArray()) << name;
  std::map<std::string, std::string> entries;
  if (!doc) return entries;
  for (const auto& item : doc->items()) entries.insert_or_assign(item.find("id")->text(), item.find("translation")->text());
  return entries;
}

TEST(MessageTable, HoldsExactlyTheFileTexts) {
  const auto tables = test::messageTableFixtures();
  ASSERT_EQ(tables.size(), 2u);
  const MessageTable* table = findMessageTable(tables, "message_tables.json");
  ASSERT_NE(table, nullptr);
  const auto expected = readAtRunTime("message_tables.json");
  EXPECT_EQ(table->count, expected.size());
  for (const auto& [id, translation] : expected) {
    auto found = table->find(id);
    ASSERT_TRUE(found) << id;
    EXPECT_EQ(*found, translation) << id;
  }
  EXPECT_FALSE(table->asIs);
  EXPECT_EQ(table->find("as it stands"), "as it stands");
  EXPECT_EQ(table->find("twice"), "second");
  EXPECT_EQ(table->find(std::string_view("nul \0 inside", 12)), std::string_view("a\0b", 3));
  EXPECT_EQ(table->find("empty"), "");
  EXPECT_EQ(table->find(""), "the empty id");
  // Ids that are not there, including prefixes and extensions of ids that are.
  for (std::string_view absent : {"plai", "plainx", "Plain", "twice ", "\xff", "zzz", "nul "}) {
    EXPECT_FALSE(table->find(absent)) << absent;
  }
}

TEST(MessageTable, EmptyCatalogueAndUnknownName) {
  const auto tables = test::messageTableFixtures();
  const MessageTable* empty = findMessageTable(tables, "message_tables_empty.json");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->count, 0u);
  EXPECT_TRUE(empty->asIs);
  EXPECT_FALSE(empty->find(""));
  EXPECT_FALSE(empty->find("plain"));
  EXPECT_EQ(findMessageTable(tables, "message_tables"), nullptr);
  EXPECT_EQ(findMessageTable({}, "message_tables.json"), nullptr);
}

}  // namespace
}  // namespace strato
