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
      bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
      if (n != 0 && !c1) {
        i += n;
        continue;
      }
      flush();
      if (c1) {
        appendEscape(out, "\\u00", static_cast<unsigned char>(s[i + 1]));
        i += 2;
      } else {
        appendEscape(out, "\\x", b);
        ++i;
      }
      copied = i;
      continue;
    }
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
    copied = ++i;
  }
  flush();
  return out;
}

}  // namespace strato
