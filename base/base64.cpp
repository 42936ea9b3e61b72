/*
 * Encodes bytes as base64 and decodes them back, in the standard or the URL alphabet. The
 * alphabets differ only in their last two digits, so digitValue computes the first 62 from
 * character ranges and compares only the last two.
 */
#include "base/base64.h"

#include <algorithm>

namespace strato {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string_view digits(Base64 alphabet) { return alphabet == Base64::Url ? kUrl : kStandard; }

// The value of one digit, or -1 for a byte outside the alphabet.
int digitValue(char c, Base64 alphabet) {
  // For example, 'A' is 0, 'a' is 26 and '0' is 52; a '+' in URL text, or an '=' anywhere, gives
  // -1.
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  const std::string_view abc = digits(alphabet);
  if (c == abc[62]) return 62;
  if (c == abc[63]) return 63;
  return -1;
}

}  // namespace

std::string base64Encode(std::string_view bytes, Base64 alphabet) {
  const std::string_view abc = digits(alphabet);
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    // Three bytes form a 24-bit value cut into four 6-bit digits; a short last group writes "="
    // for the missing digits, so "M" (0x4D) gives 19, 16 and "TQ==".
    unsigned v = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16;
    if (n > 1) v |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (n > 2) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += n > 1 ? abc[(v >> 6) & 63] : '=';
    out += n > 2 ? abc[v & 63] : '=';
  }
  return out;
}

std::pair<std::string, Error> base64Decode(std::string_view text, Base64 alphabet) {
  std::string in;
  in.reserve(text.size() + 2);
  for (char c : text) {
    if (c != '\r' && c != '\n') in += c;
  }
  // Unpadded text is completed here: 6 characters become 8 with "==", 7 become 8 with "="; empty
  // text decodes to empty with no error.
  if (in.size() % 4 == 2) in += "==";
  if (in.size() % 4 == 3) in += "=";
  if (in.size() % 4 != 0) {
    return {std::string(), makeError("illegal base64 data: the length leaves a remainder of 1 modulo 4")};
  }
  std::string out;
  out.reserve(in.size() / 4 * 3);
  for (std::size_t i = 0; i < in.size(); i += 4) {
    const std::string_view quartet = std::string_view(in).substr(i, 4);
    // Only the last quartet may end in "=" or "==".
    std::size_t padding = 0;
    if (i + 4 == in.size() && quartet[3] == '=') padding = quartet[2] == '=' ? 2 : 1;
    unsigned v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      // Padding positions count as zero digits; one "=" drops the last output byte and two drop
      // the last two, so "TQ==" yields only 77, the byte "M".
      const int digit = k < 4 - padding ? digitValue(quartet[k], alphabet) : 0;
      if (digit < 0) return {std::string(), makeError("illegal base64 data at input byte " + std::to_string(i + k))};
      v = (v << 6) | static_cast<unsigned>(digit);
    }
    out += static_cast<char>((v >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((v >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(v & 0xFF);
  }
  return {std::move(out), nullptr};
}

}  // namespace strato
