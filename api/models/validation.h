#pragma once
// Validation results of the data model: single validation failures, the
// composite validation error that a record's Validate returns, the patterns
// (compiled once, on first use, and cached for the life of the process) and
// the enumeration tables (filled once, on first use).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/json.h"

namespace re2 {
class RE2;
}

namespace strato::api::models {

// The registry of value formats that Validate takes and hands on to nested
// records and lists. Nothing in the data model consults it.
struct Formats {};

// One failed check.
class ValidationFailure final : public ErrorBase {
 public:
  static constexpr std::int32_t RequiredCode = 602;
  static constexpr std::int32_t PatternCode = 605;
  static constexpr std::int32_t EnumCode = 606;
  static constexpr std::int32_t MultipleOfCode = 607;
  static constexpr std::int32_t MaximumCode = 608;
  static constexpr std::int32_t MinimumCode = 609;

  ValidationFailure(std::int32_t code, std::string name, std::string location, json::Value value,
                    std::vector<json::Value> allowedValues, std::string message);

  // The six kinds, located in "body". A failure made with an empty name has
  // the message its format gives for the empty name (it begins with a blank).
  static Error required(std::string_view name);
  static Error pattern(std::string_view name, std::string_view pattern);
  static Error enumeration(std::string_view name, json::Value value, const std::vector<json::Value>& allowed);
  static Error multipleOf(std::string_view name, double factor);
  static Error maximum(std::string_view name, std::int64_t bound);
  static Error minimum(std::string_view name, std::int64_t bound);

  std::int32_t code() const { return code_; }
  const std::string& name() const { return name_; }
  const std::string& location() const { return location_; }
  // What the kind carries: the value checked (enumeration), the factor
  // (multiple-of), the bound (maximum, minimum); null for a pattern failure.
  const json::Value& value() const { return value_; }
  const std::vector<json::Value>& allowedValues() const { return allowedValues_; }
  std::string message() const override { return message_; }

  // A copy of this failure named `name`, the name put in front of its message.
  Error named(std::string_view name) const;

 private:
  std::int32_t code_;
  std::string name_;
  std::string location_;
  json::Value value_;
  std::vector<json::Value> allowedValues_;
  std::string message_;
};

// What a record's Validate returns when checks failed: the failures (single
// failures or nested composites) in the order in which the checks ran.
class CompositeValidationError final : public ErrorBase {
 public:
  static constexpr std::int32_t Code = 422;

  explicit CompositeValidationError(std::vector<Error> failures) : failures_(std::move(failures)) {}

  std::int32_t code() const { return Code; }
  // The error's own text, "validation failure list".
  static std::string_view text() { return "validation failure list"; }
  const std::vector<Error>& failures() const { return failures_; }
  // The full text: "validation failure list:" and the full text of each
  // failure, each on a line of its own.
  std::string message() const override;

 private:
  std::vector<Error> failures_;
};

// The rule for the result of a nested Validate: a single failure without a
// name takes `name` (its name set and put in front of its message); anything
// else, a composite in particular, comes back unchanged.
Error nameFailure(const Error& failure, std::string_view name);

// A composite of the failures, or success when there are none.
Error composite(std::vector<Error> failures);

// A regular expression of the data model. It is compiled the first time it
// is used; the compiled form is shared through a process-wide cache keyed by
// the pattern's text and guarded by one lock. Matching follows the usual
// semantics of an unanchored search, so "^...$" demands that the whole value
// match and "$" matches only at the very end of the value.
class Pattern {
 public:
  constexpr explicit Pattern(std::string_view text) : text_(text) {}
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  std::string_view text() const { return text_; }
  bool matches(std::string_view value) const;

 private:
  std::string_view text_;
  mutable std::atomic<const re2::RE2*> compiled_{nullptr};
};

// "^[A-Za-z][-A-Za-z0-9_]*$"
extern const Pattern namePattern;
// "^http(s)?:\/\/([^\/?#]*)([^?#]*)(\?([^#]*))?(#(.*))?$"
extern const Pattern urlPattern;

// The allowed values of one enumerated field, in table order. The table is
// filled from its JSON array literal the first time it is consulted.
class EnumTable {
 public:
  enum class Kind : std::uint8_t { Text, Int32, Int64 };

  EnumTable(Kind kind, std::string_view literal) : kind_(kind), literal_(literal) {}
  EnumTable(const EnumTable&) = delete;
  EnumTable& operator=(const EnumTable&) = delete;

  bool contains(std::string_view value) const;
  bool contains(std::int64_t value) const;
  // The table's values, as JSON values, in table order.
  const std::vector<json::Value>& values() const;

 private:
  void fill() const;

  Kind kind_;
  std::string_view literal_;
  mutable std::once_flag once_;
  mutable std::vector<json::Value> values_;
  mutable std::vector<std::string> texts_;
  mutable std::vector<std::int64_t> numbers_;
};

}  // namespace strato::api::models
