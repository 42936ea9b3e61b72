#pragma once
// Small helpers on plain (ASCII) text.

#include <string_view>

namespace strato {

// s without the ASCII white space (blank, tab, line feed, vertical tab, form
// feed, carriage return) at either end.
inline std::string_view trimSpace(std::string_view s) {
  constexpr std::string_view ws = " \t\n\v\f\r";
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace strato
