// Feeds arbitrary bytes to the ASCII form of a host name, as SX_URL gives
// one. Whatever the input, a form that is given is a host name of ASCII
// letters, digits, "-" and ".", whose labels fit 63 characters and the whole
// 253 (and a final dot); it is its own form, so that following it reaches
// the same host; a name that is already such ASCII has no other form than
// itself; bytes that are not UTF-8 have none.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <utf8proc.h>

#include "fuzz/check.h"
#include "plugin/utils/host_name.h"

using strato::fuzz::expect;
using strato::plugin::utils::asciiHostName;
using strato::plugin::utils::isAsciiHostName;

namespace {

bool isUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (std::size_t i = 0; i < text.size();) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t step =
        utf8proc_iterate(bytes + i, static_cast<utf8proc_ssize_t>(text.size() - i), &c);
    if (step <= 0) return false;
    i += static_cast<std::size_t>(step);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto ascii = asciiHostName(input);
  if (!ascii) return 0;
  expect(isAsciiHostName(*ascii), "a given ASCII form is a host name of ASCII labels", input, *ascii);
  expect(isUtf8(input), "bytes that are not UTF-8 have no ASCII form", input, *ascii);
  if (isAsciiHostName(input)) expect(*ascii == input, "an ASCII host name has no other form", input, *ascii);
  const auto again = asciiHostName(*ascii);
  expect(again == ascii, "a given ASCII form is its own form", *ascii, again.value_or("(none)"));
  return 0;
}
