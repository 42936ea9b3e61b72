#include "base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace strato {
namespace {

struct EscapeCase {
  const char* what;
  std::string in;
  std::string oneLine;  // LineBreaks::Escaped
  std::string lines;    // LineBreaks::Kept
};

TEST(EscapeControls, ShowsWhatWouldSteerATerminal) {
  const EscapeCase cases[] = {
      {"plain text and backslashes stay", R"(web-1 \x1b 100%)", R"(web-1 \x1b 100%)", R"(web-1 \x1b 100%)"},
      {"UTF-8 text stays", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xC2\xA0",
       "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xC2\xA0",
       "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xC2\xA0"},
      {"escape sequences", "\x1b[2J\x1b]0;title\x07", R"(\x1b[2J\x1b]0;title\x07)", R"(\x1b[2J\x1b]0;title\x07)"},
      {"NUL, backspace and DEL", std::string("a\0b\bc\x7f", 6), R"(a\x00b\x08c\x7f)", R"(a\x00b\x08c\x7f)"},
      {"tab, and line breaks on one line", "a\tb\nc\r\nd\re", R"(a\tb\nc\r\nd\re)", "a\\tb\nc\r\nd\\re"},
      {"a carriage return is kept only right before a line feed", "\r\r\n\n\r", R"(\r\r\n\n\r)", "\\r\r\n\n\\r"},
      {"C1 controls", "\xC2\x80" "a\xC2\x9B" "2J\xC2\x9F", R"(\u0080a\u009b2J\u009f)", R"(\u0080a\u009b2J\u009f)"},
      // What reorders or breaks the text around it: right-to-left override
      // and its pop, the isolates, the marks, the line and paragraph
      // separators. Their neighbours stay, the arrows among them.
      {"bidirectional formatting", "a\xE2\x80\xAE" "cba\xE2\x80\xAC\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C",
       R"(a\u202ecba\u202c\u2066x\u2069\u200f\u061c)", R"(a\u202ecba\u202c\u2066x\u2069\u200f\u061c)"},
      {"line and paragraph separators", "a\xE2\x80\xA8" "b\xE2\x80\xA9", R"(a\u2028b\u2029)", R"(a\u2028b\u2029)"},
      {"their neighbours stay", "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x86\x92\xD8\x9B",
       "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x86\x92\xD8\x9B",
       "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x86\x92\xD8\x9B"},
      // Bytes that are not UTF-8, each shown alone, so that no decoder can
      // read a control out of them.
      {"a lone C1 byte", "\x9b" "2J", R"(\x9b2J)", R"(\x9b2J)"},
      {"a lead byte before a control", "\xC2\x1b[2J", R"(\xc2\x1b[2J)", R"(\xc2\x1b[2J)"},
      {"an overlong ESC and C1", "\xC0\x9B\xE0\x82\x9B", R"(\xc0\x9b\xe0\x82\x9b)", R"(\xc0\x9b\xe0\x82\x9b)"},
      {"a surrogate and a cut sequence", "\xED\xA0\x80\xE6\x97", R"(\xed\xa0\x80\xe6\x97)", R"(\xed\xa0\x80\xe6\x97)"},
      {"bytes that begin no sequence", "\xFF\xFE\xF5", R"(\xff\xfe\xf5)", R"(\xff\xfe\xf5)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escapeControls(c.in), c.oneLine) << c.what;
    EXPECT_EQ(escapeControls(c.in, LineBreaks::Kept), c.lines) << c.what;
    // What is shown is shown the same way again.
    EXPECT_EQ(escapeControls(c.oneLine), c.oneLine) << c.what;
  }
}

}  // namespace
}  // namespace strato

TEST(StartsWithIgnoringCase, FoldsAsciiLettersOnly) {
  struct Case {
    std::string_view text, prefix;
    bool starts;
  } cases[] = {
      {"BEARER eyJ", "bearer ", true},  {"Bearer eyJ", "bearer ", true}, {"bearer", "bearer ", false},
      {"HTTPS://h", "https://", true},  {"http://h", "https://", false}, {"", "", true},
      {"\xC3\x9C", "\xC3\xBC", false},  // only ASCII letters are folded
      {"@x", "`x", false},              // a fold of every byte by 0x20 would take one for the other
  };
  for (const auto& c : cases) {
    EXPECT_EQ(strato::startsWithIgnoringCase(c.text, c.prefix), c.starts) << c.text << " / " << c.prefix;
  }
}
