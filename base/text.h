#pragma once
// Small helpers on plain (ASCII) text.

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

}  // namespace strato
