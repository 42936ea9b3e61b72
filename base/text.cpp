/*
 * Validates UTF-8 and turns text from outside into a visible, terminal-inert form.
 * utf8SequenceLength checks one sequence at a time. isUTF8 alternates it with asciiPrefixLength,
 * which skips ASCII runs quickly. escapeControls scans byte by byte and copies untouched runs in
 * bulk; it writes escapes for C0 controls, DEL, invalid bytes, and the layout characters that
 * layoutControl picks out. startsWithIgnoringCase and firstLineOf stand alone.
 */
#include "base/text.h"

#include <cstdint>
#include <cstring>

namespace strato {

std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return 1;
  std::size_t n = 0;
  char32_t min = 0;
  char32_t cp = 0;
  // Lead bytes 0xC0 and 0xC1 can only start overlong forms, and 0xF5 and up exceed U+10FFFF, so
  // they fall through to 0.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    min = 0x80;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    min = 0x800;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    min = 0x10000;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // min rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

std::size_t asciiPrefixLength(std::string_view s) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  auto word = [&s](std::size_t at) {
    std::uint64_t w = 0;
    std::memcpy(&w, s.data() + at, 8);
    return w;
  };
  std::size_t i = 0;
  // ORing four words tests 32 bytes per step; memcpy allows unaligned reads. After a hit, the
  // 8-byte loop and then the byte loop narrow down to the first high byte.
  for (; i + 32 <= s.size(); i += 32) {
    if ((word(i) | word(i + 8) | word(i + 16) | word(i + 24)) & kHighBits) break;
  }
  for (; i + 8 <= s.size(); i += 8) {
    if (word(i) & kHighBits) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

bool isUTF8(std::string_view s) {
  std::size_t i = asciiPrefixLength(s);
  while (i < s.size()) {
    std::size_t n = utf8SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
    // substr is safe because i never passes s.size().
    i += asciiPrefixLength(s.substr(i));
  }
  return true;
}

namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendEscape(std::string& out, std::string_view prefix, unsigned char b) {
  out += prefix;
  out.push_back(kHex[b >> 4]);
  out.push_back(kHex[b & 0xF]);
}

// The code point of the valid UTF-8 sequence of n bytes at s[i] when it is
// one that changes how the text around it is laid out rather than showing
// itself: a C1 control (U+0080 to U+009F), a bidirectional formatting
// character (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069:
// they reorder what follows, so that a cell can read as another) or the line
// and paragraph separators U+2028 and U+2029; else 0.
char32_t layoutControl(std::string_view s, std::size_t i, std::size_t n) {
  auto b0 = static_cast<unsigned char>(s[i]);
  auto b1 = static_cast<unsigned char>(s[i + 1]);
  if (n == 2) {
    // C2 80 to C2 9F encodes U+0080 to U+009F, so b1 is itself the code point.
    if (b0 == 0xC2 && b1 < 0xA0) return b1;
    // D8 9C is the UTF-8 form of U+061C.
    if (b0 == 0xD8 && b1 == 0x9C) return 0x061C;
    return 0;
  }
  if (n != 3 || b0 != 0xE2) return 0;
  // The lead byte E2 supplies the 0x2000. For example, E2 80 AE gives 0x2000 | 0 | 0x2E = 0x202E.
  char32_t cp = 0x2000 | static_cast<char32_t>((b1 & 0x3F) << 6) | (static_cast<unsigned char>(s[i + 2]) & 0x3F);
  bool layout = cp == 0x200E || cp == 0x200F || (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
  return layout ? cp : 0;
}

}  // namespace

std::string escapeControls(std::string_view s, LineBreaks lineBreaks) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  std::size_t copied = 0;  // s[copied, i) is yet to be copied as it is
  auto flush = [&] { out.append(s.data() + copied, i - copied); };
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x20 && b < 0x7F) {
      ++i;
      continue;
    }
    if (b >= 0x80) {
      std::size_t n = utf8SequenceLength(s, i);
      // n of 0 means the byte is invalid: only that single byte is escaped, and scanning resumes
      // at the next byte.
      char32_t layout = n == 0 ? 0 : layoutControl(s, i, n);
      if (n != 0 && layout == 0) {
        i += n;
        continue;
      }
      flush();
      if (layout != 0) {
        appendEscape(out, "\\u", static_cast<unsigned char>(layout >> 8));
        appendEscape(out, "", static_cast<unsigned char>(layout & 0xFF));
        i += n;
      } else {
        appendEscape(out, "\\x", b);
        ++i;
      }
      copied = i;
      continue;
    }
    // A lone CR is still escaped; only a CR directly before an LF is kept.
    if (lineBreaks == LineBreaks::Kept &&
        (b == '\n' || (b == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))) {
      ++i;
      continue;
    }
    flush();
    switch (b) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        appendEscape(out, "\\x", b);
    }
    // Advancing copied past the escaped byte keeps it out of the next flush.
    copied = ++i;
  }
  flush();
  return out;
}

bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lower(s[i]) != lower(prefix[i])) return false;
  }
  return true;
}

std::string firstLineOf(std::string_view text) {
  const auto end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return std::string(text);
  // The "..." is added whenever a line end exists, even if nothing follows it.
  return std::string(text.substr(0, end)) + "...";
}

}  // namespace strato
