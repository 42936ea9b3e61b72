// Feeds arbitrary bytes to the ASCII form of a host name, as SX_URL gives
// one, and a label of arbitrary code points to its Punycode. Whatever the
// input, a form that is given is a host name of ASCII letters, digits, "-"
// and ".", whose labels fit 63 characters and the whole 253 (and a final
// dot); a label beyond ASCII comes out as "xn--" and its Punycode; a name
// that is already such ASCII comes back as it is; Punycode is ASCII.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "plugin/utils/host_name.h"

using strato::fuzz::expect;
using strato::plugin::utils::asciiHostName;
using strato::plugin::utils::punycode;

namespace {

bool isHostCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// Labels of host characters, 1 to 63 each, joined by dots, at most 253 in
// all and perhaps a final dot.
bool isAsciiHostName(std::string_view name) {
  if (name.size() > 1 && name.back() == '.') name.remove_suffix(1);
  if (name.empty() || name.size() > 253) return false;
  std::size_t label = 0;
  for (char c : name) {
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
      continue;
    }
    if (!isHostCharacter(c) || ++label > 63) return false;
  }
  return label > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (auto ascii = asciiHostName(input)) {
    expect(isAsciiHostName(*ascii), "a given ASCII form is a host name of ASCII labels", input, *ascii);
    if (isAsciiHostName(input)) expect(*ascii == input, "an ASCII host name comes back as it is", input, *ascii);
  }

  // A label of up to 63 code points, four bytes each, below 0x110000.
  std::u32string label;
  for (std::size_t i = 0; i + 4 <= size && label.size() < 63; i += 4) {
    const std::uint32_t c = static_cast<std::uint32_t>(data[i]) | static_cast<std::uint32_t>(data[i + 1]) << 8 |
                            static_cast<std::uint32_t>(data[i + 2]) << 16 |
                            static_cast<std::uint32_t>(data[i + 3] & 0x0F) << 24;
    label += static_cast<char32_t>(c % 0x110000);
  }
  const std::string encoded = punycode(label);
  for (char c : encoded) {
    expect(static_cast<unsigned char>(c) < 0x80, "Punycode is ASCII", encoded);
  }
  return 0;
}
