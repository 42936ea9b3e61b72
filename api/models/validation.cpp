/*
 * Builds the data model's validation errors and the two lazily built lookups behind its checks.
 * Six factories each make one ValidationFailure located in "body". named and nameFailure let a
 * nested record's unnamed failure take the name of the field that holds it, and composite gathers
 * failures into one error or returns success. Patterns compile through a process-wide cache
 * guarded by one mutex, and enumeration tables parse their JSON literal once under std::call_once.
 */
#include "api/models/validation.h"

#include <re2/re2.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "base/format.h"

namespace strato::api::models {

namespace {

constexpr std::string_view kLocation = "body";

// A number is tried as int64 first, then as double, then as its raw text, so 1000 prints as an
// integer and 1.5 as a double. Anything that is not a number, bool or string is written out as
// JSON.
FormatArg formatArg(const json::Value& v) {
  if (v.isNumber()) {
    if (auto i = v.toInt64()) return FormatArg(static_cast<long long>(*i));
    if (auto d = v.toDouble()) return FormatArg(*d);
    return FormatArg(v.text());
  }
  if (v.isBool()) return FormatArg(v.asBool());
  if (v.isString()) return FormatArg(v.text());
  return FormatArg(json::write(v));
}

}  // namespace

ValidationFailure::ValidationFailure(std::int32_t code, std::string name, std::string location, json::Value value,
                                     std::vector<json::Value> allowedValues, std::string message)
    : code_(code),
      name_(std::move(name)),
      location_(std::move(location)),
      value_(std::move(value)),
      allowedValues_(std::move(allowedValues)),
      message_(std::move(message)) {}

// The value stays null and no allowed values are kept. With an empty name the message is " in body
// is required", which named() later completes to, for example, "zone in body is required".
Error ValidationFailure::required(std::string_view name) {
  return std::make_shared<ValidationFailure>(RequiredCode, std::string(name), std::string(kLocation), json::Value(),
                                             std::vector<json::Value>{}, format("%s in %s is required", {name, kLocation}));
}

Error ValidationFailure::pattern(std::string_view name, std::string_view pattern) {
  return std::make_shared<ValidationFailure>(PatternCode, std::string(name), std::string(kLocation), json::Value(),
                                             std::vector<json::Value>{},
                                             format("%s in %s should match '%s'", {name, kLocation, pattern}));
}

Error ValidationFailure::enumeration(std::string_view name, json::Value value, const std::vector<json::Value>& allowed) {
  FormatArg::List list;
  list.reserve(allowed.size());
  for (const auto& a : allowed) list.push_back(formatArg(a));
  std::string text = format("%s in %s should be one of %v", {name, kLocation, FormatArg(std::move(list))});
  return std::make_shared<ValidationFailure>(EnumCode, std::string(name), std::string(kLocation), std::move(value),
                                             allowed, std::move(text));
}

Error ValidationFailure::multipleOf(std::string_view name, double factor) {
  std::string text = format("%s in %s should be a multiple of %v", {name, kLocation, factor});
  return std::make_shared<ValidationFailure>(MultipleOfCode, std::string(name), std::string(kLocation),
                                             json::Value::number(formatValue(FormatArg(factor))),
                                             std::vector<json::Value>{}, std::move(text));
}

Error ValidationFailure::maximum(std::string_view name, std::int64_t bound) {
  std::string text =
      format("%s in %s should be less than or equal to %v", {name, kLocation, static_cast<long long>(bound)});
  return std::make_shared<ValidationFailure>(MaximumCode, std::string(name), std::string(kLocation),
                                             json::Value::integer(bound), std::vector<json::Value>{}, std::move(text));
}

Error ValidationFailure::minimum(std::string_view name, std::int64_t bound) {
  std::string text =
      format("%s in %s should be greater than or equal to %v", {name, kLocation, static_cast<long long>(bound)});
  return std::make_shared<ValidationFailure>(MinimumCode, std::string(name), std::string(kLocation),
                                             json::Value::integer(bound), std::vector<json::Value>{}, std::move(text));
}

// The name is put in front of the message unchanged, so this only reads right on a failure built
// with an empty name. nameFailure calls it only in that case; an already named failure would get
// its name twice.
Error ValidationFailure::named(std::string_view name) const {
  return std::make_shared<ValidationFailure>(code_, std::string(name), location_, value_, allowedValues_,
                                             std::string(name) + message_);
}

// A nested composite contributes its full text, heading line included, so composites inside
// composites print as indented-free blocks of lines.
std::string CompositeValidationError::message() const {
  std::string out(text());
  out += ':';
  for (const auto& f : failures_) {
    out += '\n';
    out += errorText(f);
  }
  return out;
}

Error nameFailure(const Error& failure, std::string_view name) {
  // errorAs gives null for anything other than a single failure, so composites and already named
  // failures pass through unchanged.
  if (const auto* single = errorAs<ValidationFailure>(failure); single && single->name().empty()) {
    return single->named(name);
  }
  return failure;
}

Error composite(std::vector<Error> failures) {
  // No failures means success, a null error, and never an empty composite.
  if (failures.empty()) return nullptr;
  return std::make_shared<CompositeValidationError>(std::move(failures));
}

// ---------------------------------------------------------------------------
// Patterns
// ---------------------------------------------------------------------------

namespace {

struct PatternCache {
  std::mutex lock;
  // std::less<> lets find() look up a string_view key without first building a std::string.
  std::map<std::string, std::unique_ptr<re2::RE2>, std::less<>> compiled;
};

PatternCache& patternCache() {
  // Never deleted, so the cache and the expressions it hands out stay valid even while other
  // static objects are being destroyed.
  static PatternCache* cache = new PatternCache();  // lives for the whole process
  return *cache;
}

const re2::RE2& compiledPattern(std::string_view text) {
  auto& cache = patternCache();
  std::lock_guard<std::mutex> guard(cache.lock);
  auto it = cache.compiled.find(text);
  if (it == cache.compiled.end()) {
    re2::RE2::Options options;
    options.set_log_errors(false);
    // A pattern that fails to compile is still stored, with ok() false. It is not compiled again,
    // and search rejects every value against it.
    auto re = std::make_unique<re2::RE2>(re2::StringPiece(text.data(), text.size()), options);
    it = cache.compiled.emplace(std::string(text), std::move(re)).first;
  }
  return *it->second;
}

bool search(const re2::RE2& re, std::string_view value) {
  return re.ok() && re2::RE2::PartialMatch(re2::StringPiece(value.data(), value.size()), re);
}

}  // namespace

bool Pattern::matches(std::string_view value) const {
  // Two threads may both see null and both ask the cache. The cache gives both the same object, so
  // whichever store lands last leaves the same pointer.
  const re2::RE2* re = compiled_.load(std::memory_order_acquire);
  if (re == nullptr) {
    re = &compiledPattern(text_);
    compiled_.store(re, std::memory_order_release);
  }
  return search(*re, value);
}

// For example, "web-1" matches, while "1web" and the empty text do not, since the first character
// must be a letter.
const Pattern namePattern{"^[A-Za-z][-A-Za-z0-9_]*$"};
const Pattern urlPattern{R"(^http(s)?:\/\/([^\/?#]*)([^?#]*)(\?([^#]*))?(#(.*))?$)"};

// ---------------------------------------------------------------------------
// Enumeration tables
// ---------------------------------------------------------------------------

void EnumTable::fill() const {
  // Concurrent first callers wait until the one fill finishes, and the vectors are never changed
  // afterwards.
  std::call_once(once_, [this] {
    std::string error;
    auto doc = json::parse(literal_, &error);
    if (doc && !doc->isArray()) error = "not a JSON array";
    if (error.empty()) {
      for (const auto& v : doc->items()) {
        if (kind_ == Kind::Text) {
          if (!v.isString()) {
            error = "a value is not a text";
            break;
          }
          texts_.push_back(v.text());
        } else {
          auto n = v.toInt64();
          // Int32 tables also require the 32-bit range, so 3000000000 is accepted in an Int64
          // table but aborts an Int32 one.
          bool fits = n && (kind_ == Kind::Int64 || (*n >= INT32_MIN && *n <= INT32_MAX));
          if (!fits) {
            error = "a value is not a whole number of the field's width";
            break;
          }
          numbers_.push_back(*n);
        }
        values_.push_back(v);
      }
    }
    if (!error.empty()) {
      // The literals are fixed; a build that gets one wrong must not run on.
      std::fprintf(stderr, "enumeration table %.*s: %s\n", static_cast<int>(literal_.size()), literal_.data(),
                   error.c_str());
      std::abort();
    }
  });
}

bool EnumTable::contains(std::string_view value) const {
  fill();
  // A Text table fills only texts_, so asking it about a number always gives false; likewise, a
  // number table always gives false for a text.
  for (const auto& t : texts_) {
    if (t == value) return true;
  }
  return false;
}

bool EnumTable::contains(std::int64_t value) const {
  fill();
  for (auto n : numbers_) {
    if (n == value) return true;
  }
  return false;
}

const std::vector<json::Value>& EnumTable::values() const {
  fill();
  return values_;
}

}  // namespace strato::api::models
