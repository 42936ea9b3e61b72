/*
 * Checks the colour switch and the helpers that wrap text in ANSI escape sequences. decideColors
 * maps the NIMBREL_COLOR value and a terminal flag to on or off. setColorsEnabled sets the shared
 * switch that the colour helpers read, so tests that turn it on turn it off again. Decolorize
 * strips short sequences, and ColorStartup runs the helper program to see the decision a real
 * process makes at start-up.
 */
#include "sdk/terminal/colors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/process.h"

namespace strato::sdk::terminal {
namespace {

// When NIMBREL_COLOR is unset or empty, the terminal flag decides. Exactly "true" forces colours
// on and exactly "false" forces them off. Any other value, including other casings, "1", "0" or a
// leading space, also falls back to the terminal flag.
struct DecisionCase {
  const char* env;  // NIMBREL_COLOR, nullptr for unset
  bool terminal;
  bool enabled;
};

class ColorDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(ColorDecision, FollowsTheRules) {
  const auto& c = GetParam();
  EXPECT_EQ(decideColors(c.env, c.terminal), c.enabled)
      << "NIMBREL_COLOR=" << (c.env ? c.env : "(unset)") << " terminal=" << c.terminal;
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorDecision,
                         ::testing::Values(DecisionCase{nullptr, false, false}, DecisionCase{nullptr, true, true},
                                           DecisionCase{"", true, true}, DecisionCase{"", false, false},
                                           DecisionCase{"false", true, false}, DecisionCase{"false", false, false},
                                           DecisionCase{"true", false, true}, DecisionCase{"true", true, true},
                                           // Only the exact lower-case words count.
                                           DecisionCase{"TRUE", false, false}, DecisionCase{"True", false, false},
                                           DecisionCase{"FALSE", true, true}, DecisionCase{"1", false, false},
                                           DecisionCase{"0", true, true}, DecisionCase{" true", false, false}));

// Each helper emits ESC[1;<code>m, then the text, then ESC[0m, and empty text still gets both
// sequences.
TEST(ColorsTest, NamedColoursAreBoldWithTheirCode) {
  setColorsEnabled(true);
  EXPECT_EQ(FailureColor("x"), "\x1b[1;31mx\x1b[0m");
  EXPECT_EQ(SuccessColor("x"), "\x1b[1;32mx\x1b[0m");
  EXPECT_EQ(WarningColor("x"), "\x1b[1;35mx\x1b[0m");
  EXPECT_EQ(EntityNameColor("x"), "\x1b[1;36mx\x1b[0m");
  EXPECT_EQ(PromptColor("x"), "\x1b[1;36mx\x1b[0m");
  EXPECT_EQ(TableContentHeaderColor("x"), "\x1b[1;36mx\x1b[0m");
  EXPECT_EQ(HeaderColor("x"), "\x1b[1;39mx\x1b[0m");
  EXPECT_EQ(ColorizeBold("", 33), "\x1b[1;33m\x1b[0m");
  // With colours off the text passes through untouched, and ColorizeBold does not treat "%s" as a
  // format. Leaving the switch off also restores the state other tests expect.
  setColorsEnabled(false);
  EXPECT_EQ(FailureColor("x"), "x");
  EXPECT_EQ(ColorizeBold("a%sb", 31), "a%sb");
}

struct DecolorizeCase {
  std::string in;
  std::string out;
};

class DecolorizeTest : public ::testing::TestWithParam<DecolorizeCase> {};

TEST_P(DecolorizeTest, StripsOnlyShortSequences) { EXPECT_EQ(Decolorize(GetParam().in), GetParam().out); }

// A sequence is removed when it is ESC '[' followed by up to two one- or two-digit numbers
// separated by ';' and a final character. A third number, a three-digit number, or a missing final
// character leaves the sequence in place. Multi-byte UTF-8 text around a sequence is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecolorizeTest,
    ::testing::Values(DecolorizeCase{"plain", "plain"}, DecolorizeCase{"\x1b[1;39mName\x1b[0m", "Name"},
                      DecolorizeCase{"a\x1b[mb", "ab"}, DecolorizeCase{"a\x1b[Kb", "ab"},
                      DecolorizeCase{"a\x1b[2|b", "ab"},
                      DecolorizeCase{"\x1b[31mred\x1b[0m and \x1b[1;32mgreen", "red and green"},
                      // 256-colour (three numbers) and three-digit numbers stay.
                      DecolorizeCase{"\x1b[38;5;200mx", "\x1b[38;5;200mx"}, DecolorizeCase{"\x1b[100mx", "\x1b[100mx"},
                      DecolorizeCase{"\x1b[1;31", "\x1b[1;31"}, DecolorizeCase{"日本\x1b[0m語", "日本語"}));

// The decision made at start-up of a real process whose standard output is a pipe.
struct StartupCase {
  std::optional<std::string> env;
  std::string expected;
};

class ColorStartup : public ::testing::TestWithParam<StartupCase> {};

TEST_P(ColorStartup, DecidesFromEnvironmentAndPipe) {
  // The child's standard output is a pipe, so only NIMBREL_COLOR set exactly to "true" turns
  // colours on. The child prints its decision and then a FailureColor word.
  auto r = test::runProcess({TERMINAL_HELPER, "colors"}, {.env = {{"NIMBREL_COLOR", GetParam().env}}});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorStartup,
                         ::testing::Values(StartupCase{std::nullopt, "disabled\nx\n"},
                                           StartupCase{"true", "enabled\n\x1b[1;31mx\x1b[0m\n"},
                                           StartupCase{"TRUE", "disabled\nx\n"},
                                           StartupCase{"false", "disabled\nx\n"}));

}  // namespace
}  // namespace strato::sdk::terminal
