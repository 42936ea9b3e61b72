#include "plugin/utils/host_name.h"

#include <cstdint>
#include <memory>

#include "plugin/utils/idn2_api.h"

namespace strato::plugin::utils {

namespace {

constexpr std::size_t kMaxLabel = 63;
constexpr std::size_t kMaxName = 253;

bool isHostCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

}  // namespace

bool isAsciiHostName(std::string_view name) {
  if (name.size() > 1 && name.back() == '.') name.remove_suffix(1);
  if (name.empty() || name.size() > kMaxName) return false;
  std::size_t label = 0;
  for (char c : name) {
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
      continue;
    }
    if (!isHostCharacter(c) || ++label > kMaxLabel) return false;
  }
  return label > 0;
}

std::optional<std::string> asciiHostName(std::string_view host) {
  const Idn2Api& idn2 = idn2Api();
  // The library reads up to a NUL: a name that holds one would be cut short.
  if (idn2.lookupU8 == nullptr || host.empty() || host.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string name(host);
  std::uint8_t* raw = nullptr;
  // Non-transitional processing, the input taken in normalization form C
  // first: what libcurl asks libidn2 for such a name.
  const int status =
      idn2.lookupU8(reinterpret_cast<const std::uint8_t*>(name.c_str()), &raw, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
  std::unique_ptr<std::uint8_t, decltype(idn2.free)> looked(raw, idn2.free);
  if (status != IDN2_OK || looked == nullptr) return std::nullopt;
  std::string ascii(reinterpret_cast<const char*>(looked.get()));
  if (!isAsciiHostName(ascii)) return std::nullopt;
  return ascii;
}

}  // namespace strato::plugin::utils
