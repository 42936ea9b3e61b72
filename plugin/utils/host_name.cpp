#include "plugin/utils/host_name.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include <utf8proc.h>

namespace strato::plugin::utils {

namespace {

// The parameters of Punycode for host names (RFC 3492, section 5).
constexpr std::uint64_t kBase = 36;
constexpr std::uint64_t kTMin = 1;
constexpr std::uint64_t kTMax = 26;
constexpr std::uint64_t kSkew = 38;
constexpr std::uint64_t kDamp = 700;
constexpr std::uint64_t kInitialBias = 72;
constexpr std::uint64_t kInitialN = 0x80;

constexpr std::size_t kMaxLabel = 63;
constexpr std::size_t kMaxName = 253;
constexpr std::string_view kAcePrefix = "xn--";

char digit(std::uint64_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26)); }

std::uint64_t adapt(std::uint64_t delta, std::uint64_t points, bool first) {
  delta = first ? delta / kDamp : delta / 2;
  delta += delta / points;
  std::uint64_t k = 0;
  while (delta > ((kBase - kTMin) * kTMax) / 2) {
    delta /= kBase - kTMin;
    k += kBase;
  }
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

bool fitsLabel(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
      return true;
    default:
      return false;
  }
}

// One label's ASCII form, or nullopt.
std::optional<std::string> asciiLabel(std::u32string_view label) {
  if (label.empty() || label.size() > kMaxLabel) return std::nullopt;
  bool ascii = true;
  for (char32_t c : label) {
    if (!fitsLabel(c)) return std::nullopt;
    ascii = ascii && c < 0x80;
  }
  if (ascii) return std::string(label.begin(), label.end());
  std::string out(kAcePrefix);
  out += punycode(label);
  if (out.size() > kMaxLabel) return std::nullopt;
  return out;
}

}  // namespace

std::string punycode(std::u32string_view label) {
  std::string out;
  for (char32_t c : label) {
    if (c < kInitialN) out += static_cast<char>(c);
  }
  const std::size_t basic = out.size();
  std::size_t handled = basic;
  if (basic > 0) out += '-';
  // Wide enough for any label: delta stays below length² × 0x110000.
  std::uint64_t n = kInitialN;
  std::uint64_t delta = 0;
  std::uint64_t bias = kInitialBias;
  while (handled < label.size()) {
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    for (char32_t c : label) {
      if (c >= n && c < next) next = c;
    }
    delta += (next - n) * (handled + 1);
    n = next;
    for (char32_t c : label) {
      if (c < n) ++delta;
      if (c != n) continue;
      std::uint64_t q = delta;
      for (std::uint64_t k = kBase;; k += kBase) {
        std::uint64_t t = k <= bias ? kTMin : (k >= bias + kTMax ? kTMax : k - bias);
        if (q < t) break;
        out += digit(t + (q - t) % (kBase - t));
        q = (q - t) / (kBase - t);
      }
      out += digit(q);
      bias = adapt(delta, handled + 1, handled == basic);
      delta = 0;
      ++handled;
    }
    ++delta;
    ++n;
  }
  return out;
}

std::optional<std::string> asciiHostName(std::string_view host) {
  if (host.empty()) return std::nullopt;
  // The compatibility composition first: full-width letters and dots become
  // the ordinary ones, accents are joined to their letters.
  utf8proc_uint8_t* raw = nullptr;
  utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(host.data()), static_cast<utf8proc_ssize_t>(host.size()),
                   &raw, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT));
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> mapped(raw, &std::free);
  if (length < 0) return std::nullopt;
  std::u32string name;
  for (utf8proc_ssize_t i = 0; i < length;) {
    utf8proc_int32_t c = 0;
    utf8proc_ssize_t step = utf8proc_iterate(mapped.get() + i, length - i, &c);
    if (step <= 0) return std::nullopt;
    i += step;
    // The ideographic full stops separate labels too.
    name += c == 0x3002 || c == 0xFF61 ? U'.' : static_cast<char32_t>(utf8proc_tolower(c));
  }

  // A final dot (a name given in full) stays.
  std::u32string_view rest = name;
  bool rooted = rest.size() > 1 && rest.back() == U'.';
  if (rooted) rest.remove_suffix(1);
  std::string out;
  for (;;) {
    std::size_t dot = rest.find(U'.');
    auto label = asciiLabel(rest.substr(0, dot));
    if (!label) return std::nullopt;
    out += *label;
    if (out.size() > kMaxName) return std::nullopt;
    if (dot == std::u32string_view::npos) break;
    out += '.';
    rest.remove_prefix(dot + 1);
  }
  if (rooted) out += '.';
  return out;
}

}  // namespace strato::plugin::utils
