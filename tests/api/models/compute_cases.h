#pragma once
// Table helpers of the record tests: each case names the record type through
// a function instantiated for it, so one table holds cases of many types.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "api/models/engine.h"
#include "api/models/validation.h"

namespace strato::api::models::testing {

// How much of each failure describe() shows: Full gives name:code with the
// carried value or allowed values, Brief only name/code.
enum class Detail { Full, Brief };

// A validation result in short form: "" for success, a failure as
// name:code with its carried value, a composite as its entries in brackets.
//   [memory:609(512)]   [[name:605]]   [type:606[virtual]]
// Brief: [memory/609]   [[name/605]]   [type/606]
inline std::string describe(const Error& e, Detail detail = Detail::Full) {
  if (!e) return "";
  if (auto* c = errorAs<CompositeValidationError>(e)) {
    std::string out = "[";
    for (std::size_t i = 0; i < c->failures().size(); ++i) {
      if (i) out += ",";
      out += describe(c->failures()[i], detail);
    }
    return out + "]";
  }
  if (auto* f = errorAs<ValidationFailure>(e)) {
    if (detail == Detail::Brief) return f->name() + "/" + std::to_string(f->code());
    std::string out = f->name() + ":" + std::to_string(f->code());
    if (f->code() == ValidationFailure::EnumCode) {
      out += "[";
      for (std::size_t i = 0; i < f->allowedValues().size(); ++i) {
        if (i) out += " ";
        const auto& v = f->allowedValues()[i];
        out += v.isString() ? v.text() : json::write(v);
      }
      out += "]";
    } else if (f->code() != ValidationFailure::PatternCode) {
      out += "(" + json::write(f->value()) + ")";
    }
    return out;
  }
  return "other:" + errorText(e);
}

// Reads text into a fresh T and writes it back (compact); a read failure
// gives "read failed: <text>".
template <class T>
std::string reread(std::string_view text) {
  T value{};
  if (Error e = fromJSON(value, text)) return "read failed: " + errorText(e);
  return toJSON(value);
}

// Reads text into a fresh T and validates it, in short form.
template <class T>
std::string check(std::string_view text) {
  T value{};
  if (Error e = fromJSON(value, text)) return "read failed: " + errorText(e);
  return describe(value.Validate());
}

// Whether reading text into a fresh T fails.
template <class T>
std::string readFailure(std::string_view text) {
  T value{};
  return errorText(fromJSON(value, text));
}

using TextFn = std::string (*)(std::string_view);

// One case: the function (reread<T>, check<T>), the input, and what it gives.
struct Case {
  const char* label;
  TextFn run;
  const char* input;
  const char* expected;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

inline void runCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.run(c.input), c.expected) << "input: " << c.input;
  }
}

}  // namespace strato::api::models::testing
