#include "plugin/commands/compute/key_content.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/base64.h"
#include "base/text.h"

namespace strato::plugin::commands::compute {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// UTF-8 whose only controls are tabs, line feeds and carriage returns right
// before a line feed or at the very end (a CR LF text whose final line feed
// the shell dropped, as "$(cat key.pub)" does): no NUL, no escape, no C1
// control.
bool isPlainText(std::string_view text) {
  if (!isUTF8(text)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t' || c == '\n') continue;
    if (c == '\r') {
      if (i + 1 == text.size() || text[i + 1] == '\n') continue;
      return false;
    }
    if (c < 0x20 || c == 0x7F) return false;
    // U+0080 to U+009F: C2 and a second byte up to 9F (the text is valid UTF-8).
    if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return false;
  }
  return true;
}

std::string_view trimBlanks(std::string_view s) {
  const auto b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

// The text's lines without their line ends and the blanks around them.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(trimBlanks(line));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

bool isBase64Digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Decodes padded base64 of the standard alphabet; false for anything else.
bool decodeBase64(std::string_view text, std::string& bytes) {
  if (text.empty() || text.size() % 4 != 0) return false;
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  for (std::size_t i = 0; i + padding < text.size(); ++i) {
    if (!isBase64Digit(text[i])) return false;
  }
  auto [decoded, err] = base64Decode(text);
  if (err) return false;
  bytes = std::move(decoded);
  return true;
}

// An SSH key type word: "ssh-", "ecdsa-sha2-" or "sk-" and a name of at most
// 64 characters in all.
bool isKeyType(std::string_view word) {
  if (word.size() > 64) return false;
  std::size_t prefix = 0;
  for (std::string_view p : {"ssh-", "ecdsa-sha2-", "sk-"}) {
    if (word.starts_with(p)) prefix = p.size();
  }
  if (prefix == 0 || word.size() == prefix) return false;
  for (char c : word.substr(prefix)) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' ||
                    c == '.' || c == '_' || c == '+' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The type word an SSH key blob begins with (an SSH string), when the blob
// holds more after it; empty otherwise.
std::string_view blobType(std::string_view blob) {
  if (blob.size() < 4) return {};
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(blob[i]);
  if (length >= blob.size() - 4) return {};
  return blob.substr(4, length);
}

// "type base64 [comment]"
bool isOpenSshLine(std::string_view line) {
  const auto typeEnd = line.find_first_of(kBlanks);
  if (typeEnd == std::string_view::npos) return false;
  const std::string_view type = line.substr(0, typeEnd);
  if (!isKeyType(type)) return false;
  line.remove_prefix(line.find_first_not_of(kBlanks, typeEnd));  // the line is trimmed: something follows
  const std::string_view encoded = line.substr(0, line.find_first_of(kBlanks));
  std::string blob;
  return decodeBase64(encoded, blob) && blobType(blob) == type;
}

// The key lines of a block, one base64 text.
bool joinBase64Lines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end,
                     std::string& bytes) {
  if (begin >= end) return false;
  std::string joined;
  for (std::size_t i = begin; i < end; ++i) {
    if (lines[i].empty()) return false;
    joined += lines[i];
  }
  return decodeBase64(joined, bytes);
}

constexpr std::string_view kSsh2Begin = "---- BEGIN SSH2 PUBLIC KEY ----";
constexpr std::string_view kSsh2End = "---- END SSH2 PUBLIC KEY ----";

// RFC 4716: header tags are 1 to 64 printable ASCII characters but ":".
bool isSsh2Block(const std::vector<std::string_view>& lines) {
  if (lines.size() < 3 || lines.front() != kSsh2Begin || lines.back() != kSsh2End) return false;
  const std::size_t last = lines.size() - 1;
  std::size_t i = 1;
  while (i < last && lines[i].find(':') != std::string_view::npos) {
    const std::string_view tag = lines[i].substr(0, lines[i].find(':'));
    if (tag.empty() || tag.size() > 64) return false;
    for (char c : tag) {
      if (c <= ' ' || c > '~') return false;
    }
    // A value that ends in a backslash goes on on the next line.
    while (lines[i].ends_with('\\')) {
      if (++i == last) return false;
    }
    ++i;
  }
  std::string blob;
  return joinBase64Lines(lines, i, last, blob) && isKeyType(blobType(blob));
}

// One DER element at the start of der: its tag and contents, der moved past
// it. Definite lengths only, within the bytes there are.
bool readDer(std::string_view& der, unsigned char& tag, std::string_view& contents) {
  if (der.size() < 2) return false;
  tag = static_cast<unsigned char>(der[0]);
  const auto first = static_cast<unsigned char>(der[1]);
  std::size_t header = 2;
  std::size_t length = first;
  if (first >= 0x80) {
    const std::size_t n = first & 0x7F;
    if (n == 0 || n > 3 || der.size() < 2 + n) return false;
    length = 0;
    for (std::size_t k = 0; k < n; ++k) length = (length << 8) | static_cast<unsigned char>(der[2 + k]);
    header += n;
  }
  if (der.size() - header < length) return false;
  contents = der.substr(header, length);
  der.remove_prefix(header + length);
  return true;
}

// A DER SEQUENCE that is the whole text and holds exactly two elements, of these tags.
bool isDerSequenceOf(std::string_view der, const unsigned char (&tags)[2]) {
  unsigned char tag = 0;
  std::string_view sequence;
  if (!readDer(der, tag, sequence) || tag != 0x30 || !der.empty()) return false;
  for (unsigned char expected : tags) {
    std::string_view element;
    if (!readDer(sequence, tag, element) || tag != expected) return false;
  }
  return sequence.empty();
}

// SubjectPublicKeyInfo (an algorithm SEQUENCE and a BIT STRING), or PKCS #1
// RSAPublicKey (modulus and exponent, two INTEGERs).
bool isPemBlock(const std::vector<std::string_view>& lines) {
  struct Label {
    std::string_view begin, end;
    unsigned char tags[2];
  };
  static constexpr Label labels[] = {
      {"-----BEGIN PUBLIC KEY-----", "-----END PUBLIC KEY-----", {0x30, 0x03}},
      {"-----BEGIN RSA PUBLIC KEY-----", "-----END RSA PUBLIC KEY-----", {0x02, 0x02}},
  };
  if (lines.size() < 3) return false;
  for (const Label& label : labels) {
    if (lines.front() != label.begin) continue;
    std::string der;
    return lines.back() == label.end && joinBase64Lines(lines, 1, lines.size() - 1, der) &&
           isDerSequenceOf(der, label.tags);
  }
  return false;
}

// UTF-16 text: a byte order mark of either order, or ASCII text with a zero
// byte beside every byte, as keys saved in UTF-16 without a mark are.
bool isUtf16(std::string_view text) {
  if (text.size() < 2 || text.size() % 2 != 0) return false;
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  bool littleEndian = true;
  bool bigEndian = true;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    littleEndian = littleEndian && text[i] != '\0' && text[i + 1] == '\0';
    bigEndian = bigEndian && text[i] == '\0' && text[i + 1] != '\0';
  }
  return littleEndian || bigEndian;
}

// Whether the line, from one of its words on, is an OpenSSH public key line;
// that word's offset in `at`.
bool findKeyLine(std::string_view line, std::size_t& at) {
  for (std::size_t word = 0; word < line.size();) {
    if (isOpenSshLine(line.substr(word))) {
      at = word;
      return true;
    }
    const auto blank = line.find_first_of(kBlanks, word);
    if (blank == std::string_view::npos) return false;
    word = line.find_first_not_of(kBlanks, blank);
  }
  return false;
}

// Whether the base64 text begins with the SSH string of the key type, as
// the key of that type does: enough of it is decoded to tell.
bool beginsKeyOfType(std::string_view type, std::string_view encoded) {
  const std::size_t bytes = 4 + type.size();
  const std::size_t digits = (bytes + 2) / 3 * 4;
  std::string blob;
  if (encoded.size() < digits || !decodeBase64(encoded.substr(0, digits), blob) || blob.size() < bytes) {
    return false;
  }
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(blob[i]);
  return length == type.size() && std::string_view(blob).substr(4, type.size()) == type;
}

}  // namespace

KeyNearMiss nearMissOf(std::string_view text) {
  if (text.size() > kMaxKeyFileSize) return KeyNearMiss::None;
  if (isUtf16(text)) return KeyNearMiss::Utf16;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  for (std::string_view line : linesOf(text)) {
    if (!line.empty()) lines.push_back(line);
  }
  // Keys: OpenSSH lines (with options or without) and the armour that opens a block.
  std::size_t keys = 0;
  std::size_t keyAt = 0;
  for (std::string_view line : lines) {
    std::size_t at = 0;
    if (line.starts_with("-----BEGIN ") || line.starts_with("---- BEGIN ") || findKeyLine(line, at)) ++keys;
  }
  if (keys >= 2) return KeyNearMiss::SeveralKeys;
  if (lines.size() == 1 && findKeyLine(lines.front(), keyAt) && keyAt > 0) return KeyNearMiss::Options;
  // A key line wrapped onto further lines: it opens with a type word and the
  // key of that type, whose rest is on the lines below.
  if (lines.size() >= 2) {
    std::string_view first = lines.front();
    const auto typeEnd = first.find_first_of(kBlanks);
    const std::string_view type = first.substr(0, typeEnd);
    std::string_view rest = typeEnd == std::string_view::npos ? lines[1] : first.substr(typeEnd);
    rest = trimBlanks(rest);
    if (isKeyType(type) && beginsKeyOfType(type, rest.substr(0, rest.find_first_of(kBlanks)))) {
      return KeyNearMiss::BrokenLines;
    }
  }
  return KeyNearMiss::None;
}

bool isPublicKey(std::string_view text) {
  if (text.size() > kMaxKeyFileSize || !isPlainText(text)) return false;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines = linesOf(text);
  // Blank lines before and after the key.
  std::size_t begin = 0;
  std::size_t end = lines.size();
  while (begin < end && lines[begin].empty()) ++begin;
  while (end > begin && lines[end - 1].empty()) --end;
  if (begin == end) return false;
  lines = std::vector<std::string_view>(lines.begin() + static_cast<std::ptrdiff_t>(begin),
                                        lines.begin() + static_cast<std::ptrdiff_t>(end));
  if (lines.size() == 1) return isOpenSshLine(lines.front());
  return isSsh2Block(lines) || isPemBlock(lines);
}

KeyContent classifyKeyContent(std::string_view text) {
  if (holdsPrivateKey(text)) return KeyContent::PrivateKey;
  return isPublicKey(text) ? KeyContent::PublicKey : KeyContent::NotPublicKey;
}

bool holdsPrivateKey(std::string_view text) {
  text = text.substr(0, kMaxKeyFileSize);
  // UTF-16 text, as some editors save it: the armour lines are its ASCII
  // bytes with a zero byte beside each.
  std::string narrowed;
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    for (char c : text.substr(2)) {
      if (c != '\0') narrowed += c;
    }
    text = narrowed;
  }
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    // Leading white space and byte order marks, in any order.
    for (;;) {
      if (line.starts_with(kByteOrderMark)) {
        line.remove_prefix(kByteOrderMark.size());
      } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t' || line[0] == '\v' || line[0] == '\f')) {
        line.remove_prefix(1);
      } else {
        break;
      }
    }
    // PEM and OpenSSH armour ("-----BEGIN ... PRIVATE KEY-----", and its
    // END line), the SSH2 armour ("---- BEGIN SSH2 ENCRYPTED PRIVATE KEY
    // ----"), a PuTTY key file, and an OpenSSH key body without its armour
    // ("openssh-key-v1" in base64).
    if (line.find("PRIVATE KEY-----") != std::string_view::npos ||
        (line.starts_with("----") && line.find("PRIVATE KEY") != std::string_view::npos) ||
        line.starts_with("PuTTY-User-Key-File-") || line.starts_with("b3BlbnNzaC1rZXktdjE")) {
      return true;
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace strato::plugin::commands::compute
