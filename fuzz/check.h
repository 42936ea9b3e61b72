#pragma once
// What a fuzz target does when an input breaks one of its rules: says which
// rule, shows the differing texts, and stops the process, which libFuzzer
// reports as a crash and keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace strato::fuzz {

[[noreturn]] inline void broken(std::string_view rule, std::string_view a = {}, std::string_view b = {}) {
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(rule.size()), rule.data());
  if (!a.empty() || !b.empty()) {
    std::fprintf(stderr, "  one:   %.*s\n  other: %.*s\n", static_cast<int>(a.size()), a.data(),
                 static_cast<int>(b.size()), b.data());
  }
  std::abort();
}

inline void expect(bool holds, std::string_view rule, std::string_view a = {}, std::string_view b = {}) {
  if (!holds) broken(rule, a, b);
}

}  // namespace strato::fuzz
