/*
 * Checks the formatter against exact texts: verbs, widths, precision, flags, quoting, type names,
 * and the markers for missing, extra or mismatched arguments, then where formatFloat and
 * formatJSONFloat switch to exponent form.
 */
#include "base/format.h"

#include <gtest/gtest.h>

namespace strato {
namespace {

TEST(Format, VerbsFlagsAndWidths) {
  // Each case pairs a pattern and its arguments with the exact text expected; in the %.3s case
  // precision counts characters, keeping three 3-byte UTF-8 characters.
  struct Case {
    std::string fmt;
    std::vector<FormatArg> args;
    std::string out;
  } cases[] = {
      {"%s in %s should match '%s'", {"name", "body", "^a$"}, "name in body should match '^a$'"},
      {"%s(%.8s-.)", {"vpc", "0123456789abcdef"}, "vpc(01234567-.)"},
      {"%.3s", {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7"}, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {"%-6s|%6s|", {"ab", "cd"}, "ab    |    cd|"},
      {"%05d %d %+d", {42, -7, 3}, "00042 -7 +3"},
      {"%v %v %v", {256.0, true, FormatArg::List{"gt", "gc"}}, "256 true [gt gc]"},
      {"%v %v", {1e6, 0.5}, "1e+06 0.5"},
      {"%q", {"a\"b\n"}, "\"a\\\"b\\n\""},
      {"%x %X", {255, "hi"}, "ff 6869"},
      {"%T %T %T", {"s", 1, FormatArg::typed("x", "*errors.Thing")}, "string int *errors.Thing"},
      {"100%%", {}, "100%"},
      {"%s %s", {"one"}, "one %!s(MISSING)"},
      {"%s", {"a", 2}, "a%!(EXTRA int=2)"},
      {"%d", {"x"}, "%!d(string=x)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format(c.fmt, c.args), c.out) << c.fmt;
  }
}

TEST(Format, FloatTexts) {
  EXPECT_EQ(formatFloat(256), "256");
  EXPECT_EQ(formatFloat(1e21), "1e+21");
  EXPECT_EQ(formatFloat(0.0001), "0.0001");
  EXPECT_EQ(formatFloat(0.00001), "1e-05");
  // formatJSONFloat keeps plain digits up to 1e20 and writes exponents unpadded (1e-7), where
  // formatFloat pads them (1e-05).
  EXPECT_EQ(formatJSONFloat(1e20), "100000000000000000000");
  EXPECT_EQ(formatJSONFloat(1e21), "1e+21");
  EXPECT_EQ(formatJSONFloat(0.0000001), "1e-7");
  EXPECT_EQ(formatJSONFloat(1.5), "1.5");
  EXPECT_EQ(formatJSONFloat(1.2345678901234567e20), "123456789012345670000");
  EXPECT_EQ(formatJSONFloat(-0.000123), "-0.000123");
}

}  // namespace
}  // namespace strato
