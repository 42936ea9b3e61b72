/*
 * Checks the terminal table against exact expected text, along with the width measure it pads by.
 * render builds a table over a StringOutput, adds every row and prints once. The parameterised
 * cases then compare that text for column layout, rows shorter or longer than the headings,
 * control characters, and wide, combining or escape characters. Colours are global state: SetUp
 * switches them off so the expected text holds no escape sequences, and the one colour test turns
 * them back off itself. Other tests cover printing in batches, a failing stream, and displayWidth,
 * whose ASCII path is checked against utf8proc's widths and against the general path.
 */
#include "sdk/terminal/table.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sdk/terminal/colors.h"

namespace strato::sdk::terminal {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// name becomes the test name through the generators below, so it must be an identifier unique
// within its instantiation.
struct TableCase {
  std::string name;
  std::vector<std::string> headers;
  Rows rows;
  std::string expected;
};

// One Print after all Adds, so the column widths come from every row at once.
std::string render(const std::vector<std::string>& headers, const Rows& rows) {
  auto out = std::make_shared<StringOutput>();
  auto table = NewTable(out, headers);
  for (const auto& row : rows) table->Add(row);
  table->Print();
  return out->str();
}

class TableLayout : public ::testing::TestWithParam<TableCase> {
 protected:
  void SetUp() override { setColorsEnabled(false); }
};

TEST_P(TableLayout, MatchesGolden) {
  const auto& c = GetParam();
  EXPECT_EQ(render(c.headers, c.rows), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, TableLayout,
    ::testing::Values(TableCase{"TwoColumns", {"ID", "Name"}, {{"1", "alpha"}}, "ID   Name   \n1    alpha   \n"},
                      TableCase{"CellWiderThanHeader",
                                {"ID", "Name", "Zone"},
                                {{"instance-1", "web", "us-south-1"}, {"i2", "database", "z"}},
                                "ID           Name       Zone   \n"
                                "instance-1   web        us-south-1   \n"
                                "i2           database   z   \n"},
                      TableCase{"HeadingsOnly", {"ID", "Name"}, {}, "ID   Name   \n"},
                      TableCase{"FewerCellsThanHeadings",
                                {"ID", "Name", "Status"},
                                {{"1"}, {"22", "b", "running"}},
                                "ID   Name   Status   \n1    \n22   b      running   \n"},
                      TableCase{"MoreCellsThanHeadings",
                                {"ID", "Name"},
                                {{"1", "alpha", "extra", "more"}, {"22", "b"}},
                                "ID   Name   \n1    alpha   extra   more   \n22   b   \n"},
                      // A line feed in a cell is shown, not obeyed: it adds no row,
                      // and the column is as wide as the escaped text.
                      TableCase{"ControlsInCellsAreShown",
                                {"Key", "Value"},
                                {{"a\nb", "c"}, {"tags", "x\ty\r"}},
                                "Key    Value   \na\\nb   c   \ntags   x\\ty\\r   \n"},
                      TableCase{"EmptyHeadingDetailForm",
                                {"", ""},
                                {{"ID", "0738-a"}, {"Name", "my-instance"}, {"Status", "running"}},
                                "            \nID       0738-a   \nName     my-instance   \nStatus   running   \n"},
                      TableCase{"EmptyCells", {"A", "B"}, {{"", ""}}, "A   B   \n       \n"}),
    [](const auto& p) { return p.param.name; });

INSTANTIATE_TEST_SUITE_P(
    DisplayWidth, TableLayout,
    ::testing::Values(
        // Two wide characters take four columns.
        TableCase{"EastAsianWide",
                  {"Name", "Zone"},
                  {{"日本", "a"}, {"x", "b"}},
                  "Name   Zone   \n日本   a   \nx      b   \n"},
        TableCase{"WiderThanHeading", {"N", "Z"}, {{"東京都", "a"}}, "N        Z   \n東京都   a   \n"},
        // A combining accent takes no column.
        TableCase{"CombiningMark", {"Name", "Z"}, {{"e\u0301te\u0301", "a"}}, "Name   Z   \ne\u0301te\u0301    a   \n"},
        // An escape sequence in a cell is shown as text and measured as shown.
        TableCase{"EscapeSequenceInCell",
                  {"N", "Z"},
                  {{"\x1b[2Jx", "a"}, {"abc", "b"}},
                  "N          Z   \n\\x1b[2Jx   a   \nabc        b   \n"}),
    [](const auto& p) { return p.param.name; });

// "1" gets four spaces, because the column is as wide as "ID" in columns. The escape sequences
// around the heading add nothing to the width.
TEST(TableTest, ColoursHeaderAndFirstCellAndPadsByVisibleWidth) {
  setColorsEnabled(true);
  auto out = std::make_shared<StringOutput>();
  auto table = NewTable(out, {"ID", "Name"});
  table->Add({"1", "alpha"});
  table->Print();
  setColorsEnabled(false);
  EXPECT_EQ(out->str(),
            "\x1b[1;39mID\x1b[0m   \x1b[1;39mName\x1b[0m   \n"
            "\x1b[1;36m1\x1b[0m    alpha   \n");
}

TEST(TableTest, PrintsInBatchesWithGrowingWidthsAndOneHeader) {
  setColorsEnabled(false);
  auto out = std::make_shared<StringOutput>();
  auto table = NewTable(out, {"ID", "Name"});
  table->Add({"1", "a"});
  table->Print();
  // Widths grow for later batches, while the heading row and the rows already printed stay as
  // written: "12345" gets its own wider column.
  table->Print();  // nothing pending: writes nothing
  table->Add({"12345", "b"});
  table->Print();
  EXPECT_EQ(out->str(), "ID   Name   \n1    a   \n12345   b   \n");
}

TEST(TableTest, AddWithoutCellsAddsNothing) {
  setColorsEnabled(false);
  auto out = std::make_shared<StringOutput>();
  auto table = NewTable(out, {"A"});
  table->Add({});
  table->Print();
  EXPECT_EQ(out->str(), "A   \n");
}

TEST(TableTest, FailedWriteIsKeptOnTheStream) {
  // Every write to /dev/full fails, so the print must leave an error on the FileOutput for the
  // caller to see.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  auto out = std::make_shared<FileOutput>(full);
  auto table = NewTable(out, {"A"});
  table->Add({"x"});
  table->Print();
  EXPECT_NE(out->error(), nullptr);
  std::fclose(full);
}

struct WidthCase {
  std::string text;
  std::size_t width;
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidthTest, CountsTerminalColumns) { EXPECT_EQ(displayWidth(GetParam().text), GetParam().width); }

// Plain ASCII is counted without the Unicode tables: each character, control
// or printable, counts what the tables give it.
TEST(DisplayWidthAsciiTest, EachCharacterCountsWhatTheUnicodeTablesGiveIt) {
  for (int c = 0; c < 0x80; ++c) {
    // The expected width is the library's, never below zero.
    if (c == 0x1b) continue;  // starts a colour sequence, which Decolorize removes
    const std::string text(1, static_cast<char>(c));
    EXPECT_EQ(displayWidth(text), static_cast<std::size_t>(std::max(0, utf8proc_charwidth(c)))) << "character " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayWidthTest,
                         ::testing::Values(WidthCase{"", 0}, WidthCase{"abc", 3}, WidthCase{"日本", 4},
                                           WidthCase{"ＡＢ", 4},  // full-width Latin
                                           WidthCase{"e\u0301", 1}, WidthCase{"a\u200Bb", 2},
                                           WidthCase{"\x1b[1;31mred\x1b[0m", 3}, WidthCase{"caf\xc3\xa9", 4},
                                           WidthCase{"\xff\xfe", 2},  // not UTF-8: a column per byte
                                           WidthCase{"\x1b[38;5;200mx", 11}));

// Text of ASCII alone takes a short way; it must count as the general way
// does, which a non-ASCII character beside it forces (here "é", one column).
TEST(DisplayWidth, AsciiCountsAsTheGeneralWay) {
  for (int c = 0; c < 0x80; ++c) {
    if (c == 0x1b) continue;  // colours: the general way alone
    // Appending "é", two bytes and one column, moves the text off the ASCII path. Equality after
    // adding 1 shows both paths count the byte between "a" and "b" alike.
    std::string text = "a" + std::string(1, static_cast<char>(c)) + "b";
    EXPECT_EQ(displayWidth(text) + 1, displayWidth(text + "\xc3\xa9")) << "byte " << c;
  }
}

}  // namespace
}  // namespace strato::sdk::terminal
