#pragma once
// Small helpers on text: ASCII trimming and splitting, UTF-8 sequences, and
// the visible form of text that came from outside.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace strato {

// s without the ASCII white space (blank, tab, line feed, vertical tab, form
// feed, carriage return) at either end.
inline std::string_view trimSpace(std::string_view s) {
  constexpr std::string_view ws = " \t\n\v\f\r";
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// s split at every sep: n separators give n + 1 pieces, empty ones included
// (the empty text gives one empty piece).
inline std::vector<std::string_view> splitAll(std::string_view s, char sep) {
  std::vector<std::string_view> pieces;
  for (;;) {
    auto at = s.find(sep);
    pieces.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    s.remove_prefix(at + 1);
  }
}

// Length of the valid UTF-8 sequence that starts at s[i] (1 to 4), or 0
// when the bytes there are not one: a stray continuation byte, a truncated
// or overlong sequence, a surrogate or a code point above U+10FFFF.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);

// Length of the run of ASCII bytes (below 0x80) that s starts with; looks at
// 32 bytes at a time.
std::size_t asciiPrefixLength(std::string_view s);

// Whether s is well-formed UTF-8 throughout.
bool isUTF8(std::string_view s);

// Whether s begins with prefix, ASCII letters compared without regard to
// their case.
bool startsWithIgnoringCase(std::string_view s, std::string_view prefix);

// A word from outside as a message shows it: the text as far as its first
// line end (LF or CR), and "..." in place of the rest when there is more. A
// word of several lines may be a key or another secret typed or pasted in
// the wrong place; its first line (a key's armour) says what it was.
std::string firstLineOf(std::string_view text);

// What escapeControls does with line ends.
enum class LineBreaks {
  Escaped,  // a text shown on one line: a table cell, a field of a message
  Kept,     // a text of several lines (a failure's text, an HTTP dump): each
            // line feed, and a carriage return right before one, stays
};

// The text as it may safely reach a terminal: every character that would
// steer it instead of being shown is written as a visible escape. C0
// controls are written "\t", "\n", "\r" or "\x1b" (two lower-case hex
// digits), DEL "\x7f", C1 controls (U+0080 to U+009F, two bytes in UTF-8)
// "\u009b", and every byte that is not part of valid UTF-8 "\xNN", so that
// no decoder can read a control out of it. The characters that rearrange
// the text around them are written the same way ("\u202e"): the
// bidirectional formatting characters (U+061C, U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069) and the line and paragraph separators (U+2028,
// U+2029). Everything else, backslashes included, is copied unchanged.
std::string escapeControls(std::string_view text, LineBreaks lineBreaks = LineBreaks::Escaped);

}  // namespace strato
