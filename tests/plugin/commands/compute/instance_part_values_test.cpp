// The values the interface commands read from their command line: the port
// speed of a new and of a changed interface, and comma-separated lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plugin/commands/compute/instance_part_commands.h"

namespace strato::plugin::commands::compute {
namespace {

// The int64 bounds, used by the cases that sit exactly at the edge of the range newPortSpeed
// accepts.
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

TEST(InstancePartValues, NewPortSpeedIsDecimalWithAnOptionalSign) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> speed;
  };
  // Only base-ten digits with at most one leading sign parse, and leading zeros stay decimal, so
  // 007 gives 7. Anything one past either bound, surrounding spaces, a prefix, an underscore or a
  // unit gives no value.
  for (const Case& c : std::vector<Case>{
           {"100", 100},
           {"0", 0},
           {"-5", -5},
           {"+5", 5},
           {"007", 7},
           {"9223372036854775807", kMax},
           {"-9223372036854775808", kMin},
           {"9223372036854775808", std::nullopt},
           {"-9223372036854775809", std::nullopt},
           {"", std::nullopt},
           {"+", std::nullopt},
           {"-", std::nullopt},
           {"+-5", std::nullopt},
           {"--5", std::nullopt},
           {"0x64", std::nullopt},
           {"1_000", std::nullopt},
           {"100Mbps", std::nullopt},
           {" 100", std::nullopt},
           {"100 ", std::nullopt},
       }) {
    EXPECT_EQ(newPortSpeed(c.text), c.speed) << c.text;
  }
}

TEST(InstancePartValues, ChangedPortSpeedTakesItsBaseFromThePrefix) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> speed;
  };
  // Empty text means 0 rather than failure. 0x or 0X selects hex and a leading 0 selects octal, so
  // 08 fails. Underscores between digits are accepted, and 2^64 written in hex gives no value.
  for (const Case& c : std::vector<Case>{
           {"", 0},
           {"0", 0},
           {"1000", 1000},
           {"0x3e8", 1000},
           {"0X3E8", 1000},
           {"010", 8},
           {"-10", -10},
           {"1_000", 1000},
           {"08", std::nullopt},
           {"fast", std::nullopt},
           {"0x", std::nullopt},
           {"100Mbps", std::nullopt},
           {"0x10000000000000000", std::nullopt},
       }) {
    EXPECT_EQ(changedPortSpeed(c.text), c.speed) << c.text;
  }
}

// Every value is split at its commas and the pieces are kept in order with spaces intact. A wholly
// empty value adds nothing, but an empty piece between or after commas is kept, so {"a,", "", "b"}
// gives a, empty, b.
TEST(InstancePartValues, CommaPiecesSplitEveryValueInOrder) {
  using List = std::vector<std::string>;
  EXPECT_EQ(commaPieces({}), List{});
  EXPECT_EQ(commaPieces({""}), List{});
  EXPECT_EQ(commaPieces({"a"}), List{"a"});
  EXPECT_EQ(commaPieces({"a, b", "c"}), (List{"a", " b", "c"}));
  EXPECT_EQ(commaPieces({"a,,b"}), (List{"a", "", "b"}));
  EXPECT_EQ(commaPieces({"a,", "", "b"}), (List{"a", "", "b"}));
}

}  // namespace
}  // namespace strato::plugin::commands::compute
