#include "base/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <nlohmann/json.hpp>

#if STRATO_HAVE_RAPIDJSON
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/text.h"

// The few small helpers of the JSON writer's inner loop, inlined wherever
// they are used.
#if defined(__GNUC__)
#define STRATO_JSON_INLINE [[gnu::always_inline]] inline
#else
#define STRATO_JSON_INLINE inline
#endif

namespace strato::json {

// ---------------------------------------------------------------------------
// Value
// ---------------------------------------------------------------------------

Value Value::boolean(bool b) {
  Value v;
  v.kind_ = Kind::Bool;
  v.bool_ = b;
  return v;
}

Value Value::number(std::string text) {
  Value v;
  v.kind_ = Kind::Number;
  v.text_ = std::move(text);
  return v;
}

Value Value::integer(std::int64_t n) { return number(std::to_string(n)); }

Value Value::string(std::string s) {
  Value v;
  v.kind_ = Kind::String;
  v.text_ = std::move(s);
  return v;
}

Value Value::array(std::vector<Value> items) {
  Value v;
  v.kind_ = Kind::Array;
  v.items_ = std::move(items);
  return v;
}

Value Value::object(std::vector<Member> members) {
  Value v;
  v.kind_ = Kind::Object;
  v.members_ = std::move(members);
  return v;
}

const Value* Value::find(std::string_view key) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
    if (it->first == key) return &it->second;
  }
  return nullptr;
}

Value* Value::find(std::string_view key) {
  return const_cast<Value*>(static_cast<const Value*>(this)->find(key));
}

Value& Value::set(std::string key, Value v) {
  if (kind_ != Kind::Object) {
    *this = object();
  }
  if (Value* existing = find(key)) {
    *existing = std::move(v);
    return *existing;
  }
  members_.emplace_back(std::move(key), std::move(v));
  return members_.back().second;
}

bool Value::erase(std::string_view key) {
  auto before = members_.size();
  std::erase_if(members_, [&](const Member& m) { return m.first == key; });
  return members_.size() != before;
}

namespace {

bool isIntegerText(const std::string& t) {
  if (t.empty()) return false;
  std::size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> Value::toInt64() const {
  if (kind_ != Kind::Number || !isIntegerText(text_)) return std::nullopt;
  std::int64_t out = 0;
  auto [p, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), out);
  if (ec != std::errc() || p != text_.data() + text_.size()) return std::nullopt;
  return out;
}

std::optional<std::uint64_t> Value::toUint64() const {
  if (kind_ != Kind::Number || !isIntegerText(text_) || text_[0] == '-') return std::nullopt;
  std::uint64_t out = 0;
  auto [p, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), out);
  if (ec != std::errc() || p != text_.data() + text_.size()) return std::nullopt;
  return out;
}

std::optional<double> Value::toDouble() const {
  if (kind_ != Kind::Number) return std::nullopt;
  double out = 0;
  auto [p, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), out);
  if (ec != std::errc() || p != text_.data() + text_.size() || !std::isfinite(out)) return std::nullopt;
  return out;
}

bool operator==(const Value& a, const Value& b) {
  return a.kind_ == b.kind_ && a.bool_ == b.bool_ && a.text_ == b.text_ && a.items_ == b.items_ &&
         a.members_ == b.members_;
}

// ---------------------------------------------------------------------------
// ValueBuilder
// ---------------------------------------------------------------------------

Value* ValueBuilder::place(Value v) {
  if (stack_.empty()) {
    root_ = std::move(v);
    return &root_;
  }
  Value* parent = stack_.back();
  if (budget_ && !budget_->take(documentRoom(parent->isObject(), 1))) return nullptr;
  if (parent->isArray()) {
    parent->items().push_back(std::move(v));
    return &parent->items().back();
  }
  parent->members().emplace_back(std::move(pendingKey_), std::move(v));
  pendingKey_.clear();
  return &parent->members().back().second;
}

bool ValueBuilder::open(Value container) {
  Value* placed = place(std::move(container));
  if (!placed) return false;
  stack_.push_back(placed);
  return true;
}

bool ValueBuilder::null() { return put(Value()); }
bool ValueBuilder::boolean(bool b) { return put(Value::boolean(b)); }
bool ValueBuilder::number(std::string_view text) { return put(Value::number(std::string(text))); }
bool ValueBuilder::string(std::string_view s) { return put(Value::string(std::string(s))); }
bool ValueBuilder::key(std::string_view k) {
  setKey(std::string(k));
  return true;
}
bool ValueBuilder::beginObject() { return open(Value::object()); }
bool ValueBuilder::endObject(std::size_t) {
  close();
  return true;
}
bool ValueBuilder::beginArray() { return open(Value::array()); }
bool ValueBuilder::endArray(std::size_t) {
  close();
  return true;
}

// ---------------------------------------------------------------------------
// Budget
// ---------------------------------------------------------------------------

std::string Budget::tooLarge(std::string_view what) const {
  std::string size = limit_ % (std::size_t{1} << 20) == 0 ? std::to_string(limit_ >> 20) + " MiB"
                     : limit_ % 1024 == 0                   ? std::to_string(limit_ >> 10) + " KiB"
                                                            : std::to_string(limit_) + " bytes";
  return std::string(what) + " is too large to hold: it decodes to more than " + size + ", the most that is accepted";
}

namespace {
thread_local Budget* currentBudget = nullptr;
}  // namespace

Decoding::Decoding(std::size_t limit) : own_(limit), budget_(currentBudget ? currentBudget : &own_) {
  currentBudget = budget_;
}

Decoding::~Decoding() {
  if (budget_ == &own_) currentBudget = nullptr;
}

// ---------------------------------------------------------------------------
// Parser
// ---------------------------------------------------------------------------

namespace {

using Sax = nlohmann::json_sax<nlohmann::json>;

// The parser reports whole numbers by value, which loses the sign of "-0".
// For the rare text that holds one, this finds, in document order, which of
// the whole-number tokens were written "-0".
std::vector<bool> negativeZeroIntegers(std::string_view text) {
  std::vector<bool> marks;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      ++i;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t start = i++;
      bool whole = true;
      while (i < text.size()) {
        char d = text[i];
        if (d == '.' || d == 'e' || d == 'E') {
          whole = false;
        } else if (!((d >= '0' && d <= '9') || d == '+' || d == '-')) {
          break;
        }
        ++i;
      }
      std::string_view token = text.substr(start, i - start);
      // Whole numbers beyond 64 bits reach the builder as floats, with their text.
      bool fits = false;
      if (whole && token.starts_with('-')) {
        std::int64_t v = 0;
        fits = std::from_chars(token.data(), token.data() + token.size(), v).ec == std::errc();
      } else if (whole) {
        std::uint64_t v = 0;
        fits = std::from_chars(token.data(), token.data() + token.size(), v).ec == std::errc();
      }
      if (fits) marks.push_back(token == "-0");
      continue;
    }
    ++i;
  }
  return marks;
}

// "line L, column C" of the byte before position (the parser reports how
// many bytes it had read when it failed), both counted from 1.
std::string lineAndColumn(std::string_view text, std::size_t position) {
  std::size_t end = std::min(position, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n' && i + 1 < end) {
      ++line;
      lineStart = i + 1;
    }
  }
  std::size_t column = end > lineStart ? end - lineStart : 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What is wrong with a text, told without quoting it: the parser's own
// message ends its syntax errors with "; last read: '<the text read>'", and
// its number errors quote the number, and the text may be a secret (a
// configuration file holds tokens). Only the kind of fault and its place
// are kept.
std::string describeParseError(std::string_view text, std::size_t position, const nlohmann::detail::exception& ex) {
  std::string where = lineAndColumn(text, position);
  std::string what = ex.what();
  if (ex.id == 406 || ex.id == 407) return "number out of range at " + where;  // a number the parser cannot hold
  if (ex.id != 101) return "invalid JSON at " + where;
  // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while parsing value - ..."
  if (auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
  std::string expected;
  static constexpr std::string_view kExpected = "; expected ";
  static constexpr std::string_view kTokenNames[] = {
      "<uninitialized>", "true literal", "false literal", "null literal", "string literal", "number literal",
      "'['", "'{'", "']'", "'}'", "':'", "','", "<parse error>", "end of input", "'[', '{', or a literal",
      "unknown token"};
  for (std::string_view name : kTokenNames) {
    std::string tail = std::string(kExpected) + std::string(name);
    if (what.size() >= tail.size() && what.compare(what.size() - tail.size(), tail.size(), tail) == 0) {
      expected = tail;
      what.erase(what.size() - tail.size());
      break;
    }
  }
  if (auto read = what.find("; last read: "); read != std::string::npos) what.erase(read);
  static constexpr std::string_view kSyntax = "syntax error ";
  if (what.starts_with(kSyntax)) what.erase(0, kSyntax.size());
  return "syntax error at " + where + " " + what + expected;
}

class Builder final : public Sax {
 public:
  Builder(std::string_view text, int maxDepth, Budget& budget, std::vector<bool> negativeZeros = {})
      : text_(text), maxDepth_(maxDepth), budget_(budget), tree_(&budget), negativeZeros_(std::move(negativeZeros)) {}

  bool null() override { return put(Value()); }
  bool boolean(bool b) override { return put(Value::boolean(b)); }
  bool number_integer(number_integer_t v) override { return wholeNumber(std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return wholeNumber(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& s) override { return put(Value::number(s)); }
  bool string(string_t& s) override { return put(Value::string(std::move(s))); }
  bool binary(binary_t&) override { return fail("binary values are not JSON"); }

  bool start_object(std::size_t) override { return open(Value::object()); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value::array()); }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    tree_.setKey(std::move(k));
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    if (error_.empty()) error_ = describeParseError(text_, position, ex);
    return false;
  }

  Value take() { return tree_.take(); }
  const std::string& error() const { return error_; }

 private:
  bool fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  bool put(Value v) { return tree_.put(std::move(v)) || tooLarge(); }

  bool wholeNumber(std::string digits) {
    std::size_t index = wholeNumbers_++;
    if (index < negativeZeros_.size() && negativeZeros_[index]) digits = "-0";
    return put(Value::number(std::move(digits)));
  }

  bool open(Value v) {
    if (static_cast<int>(tree_.depth()) >= maxDepth_) {
      return fail("JSON nesting is deeper than " + std::to_string(maxDepth_) + " levels");
    }
    return tree_.open(std::move(v)) || tooLarge();
  }

  bool tooLarge() { return fail(budget_.tooLarge("the JSON text")); }

  bool close() {
    tree_.close();
    return true;
  }

  std::string_view text_;
  int maxDepth_;
  Budget& budget_;
  ValueBuilder tree_;
  std::string error_;
  std::vector<bool> negativeZeros_;
  std::size_t wholeNumbers_ = 0;
};

}  // namespace

namespace {

// Bytes that are not UTF-8 are read as U+FFFD, one for each byte, as the
// platform's own decoders do; only texts that hold such bytes are copied.
std::optional<std::string> withInvalidUTF8Replaced(std::string_view text) {
  std::size_t i = asciiPrefixLength(text);
  std::optional<std::string> out;
  std::size_t copied = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      i += asciiPrefixLength(text.substr(i));
      continue;
    }
    std::size_t n = utf8SequenceLength(text, i);
    if (n > 0) {
      i += n;
      continue;
    }
    if (!out) out.emplace().reserve(text.size() + 16);
    out->append(text.data() + copied, i - copied);
    out->append("\xEF\xBF\xBD");
    copied = ++i;
  }
  if (out) out->append(text.data() + copied, text.size() - copied);
  return out;
}

}  // namespace

#if STRATO_HAVE_RAPIDJSON
namespace {

// The quick reader: RapidJSON's SAX reader, several times faster than the
// exact reader below. It takes only texts whose reading is certain to match
// (readEvents in json.h); anything it does not read, for whatever reason,
// goes to the exact reader, which gives the result and the exact error.
bool isJSONNumber(std::string_view t) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

// Whether the exact reader takes a number of the JSON grammar: a whole
// number within 64 bits, or any number within the range of a 64-bit float
// (it refuses "1e309", which RapidJSON passes on as text). A number near
// the ends of that range is left to it.
bool exactReaderTakes(std::string_view t) {
  if (!isJSONNumber(t)) return false;
  const char* end = t.data() + t.size();
  if (t.find_first_of(".eE") == std::string_view::npos) {
    bool negative = t[0] == '-';
    if (t.size() - (negative ? 1 : 0) <= 18) return true;
    if (negative) {
      std::int64_t v = 0;
      if (std::from_chars(t.data(), end, v).ec == std::errc()) return true;
    } else {
      std::uint64_t v = 0;
      if (std::from_chars(t.data(), end, v).ec == std::errc()) return true;
    }
  }
  double d = 0;
  auto [p, ec] = std::from_chars(t.data(), end, d);
  return ec == std::errc() && p == end && std::isfinite(d);
}

// RapidJSON's handler: the events, checked, handed on.
class QuickHandler {
 public:
  using Ch = char;

  QuickHandler(Events& events, int maxDepth) : events_(events), maxDepth_(maxDepth) {}

  bool Null() { return inside() && events_.null(); }
  bool Bool(bool b) { return inside() && events_.boolean(b); }
  // Numbers arrive as their text (kParseNumbersAsStringsFlag).
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    std::string_view text(s, n);
    return inside() && exactReaderTakes(text) && events_.number(text);
  }
  bool String(const char* s, rapidjson::SizeType n, bool) {
    restoreQuote(s, n);
    return inside() && events_.string({s, n});
  }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    restoreQuote(s, n);
    return events_.key({s, n});
  }
  bool StartObject() { return open() && events_.beginObject(); }
  bool EndObject(rapidjson::SizeType members) {
    --depth_;
    return events_.endObject(members);
  }
  bool StartArray() { return open() && events_.beginArray(); }
  bool EndArray(rapidjson::SizeType items) {
    --depth_;
    return events_.endArray(items);
  }
  // Never called with the flags used.
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(std::int64_t) { return false; }
  bool Uint64(std::uint64_t) { return false; }
  bool Double(double) { return false; }

  bool complete() const { return started_ && depth_ == 0; }

 private:
  // A scalar at the top is left to the exact reader.
  bool inside() const { return depth_ > 0; }
  // Reading in place ends a string with a NUL where its closing quote stood
  // (a string without escapes) or within its escapes (which readInPlace
  // puts back whole); the reader never looks at it again.
  static void restoreQuote(const char* s, rapidjson::SizeType n) { const_cast<char*>(s)[n] = '"'; }
  bool open() {
    // Well below the limit: the exact reader decides near it. This also
    // bounds the reader's recursion.
    if (depth_ + 2 >= maxDepth_) return false;
    ++depth_;
    started_ = true;
    return true;
  }

  Events& events_;
  int maxDepth_;
  int depth_ = 0;
  bool started_ = false;
};

// Texts the quick reader leaves alone: a surrogate escape ("\uD800" to
// "\uDFFF"), whose faults the two readers word and accept differently.
bool hasSurrogateEscape(std::string_view text) {
  for (std::size_t i = text.find("\\u"); i != std::string_view::npos; i = text.find("\\u", i + 2)) {
    if (i + 3 < text.size() && (text[i + 2] == 'd' || text[i + 2] == 'D')) {
      char c = text[i + 3];
      if ((c >= '8' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) return true;
    }
  }
  return false;
}

#if defined(RAPIDJSON_SSE2)
// Whether the text is UTF-8 without a byte from 0x1A to 0x1F. The reader's
// SSE2 string scan takes a raw byte below 0x20 for a control only up to 0x19,
// so it would pass the rest inside a string, where JSON allows no raw control
// (and the exact reader refuses them). Outside strings such a byte is no
// white space either: a text that holds one is left to the exact reader
// whole. The two checks share one pass over the text, 64 bytes at a time,
// while it is ASCII without such a byte.
bool takenByTheScan(std::string_view text) {
  auto blind = [](unsigned char b) { return b >= 0x1A && b <= 0x1F; };
  const char* p = text.data();
  const char* end = p + text.size();
  const __m128i mask = _mm_set1_epi8(static_cast<char>(0xF8));
  const __m128i group = _mm_set1_epi8(0x18);  // 0x18 to 0x1F
  auto load = [](const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  auto inGroup = [&](__m128i v) { return _mm_cmpeq_epi8(_mm_and_si128(v, mask), group); };
  while (p < end) {
    if (end - p >= 64) {
      __m128i a = load(p), b = load(p + 16), c = load(p + 32), d = load(p + 48);
      __m128i high = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
      __m128i near = _mm_or_si128(_mm_or_si128(inGroup(a), inGroup(b)), _mm_or_si128(inGroup(c), inGroup(d)));
      if ((_mm_movemask_epi8(high) | _mm_movemask_epi8(near)) == 0) {
        p += 64;
        continue;
      }
    }
    // This block (or the short rest) byte by byte: 0x18 and 0x19 are in the
    // group too, and a byte from 0x80 up starts a sequence, which may end in
    // the next block.
    const char* stop = end - p > 64 ? p + 64 : end;
    while (p < stop) {
      auto b = static_cast<unsigned char>(*p);
      if (b < 0x80) {
        if (blind(b)) return false;
        ++p;
        continue;
      }
      std::size_t n = utf8SequenceLength(text, static_cast<std::size_t>(p - text.data()));
      if (n == 0) return false;
      p += n;
    }
  }
  return true;
}
#else
bool takenByTheScan(std::string_view text) { return isUTF8(text); }
#endif

// What the quick reader leaves to the exact one before reading.
bool quickReaderTakes(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\n\r");
  if (first == std::string_view::npos || (text[first] != '{' && text[first] != '[')) return false;
  return takenByTheScan(text) && !hasSurrogateEscape(text);
}

// The reader works in place (on a buffer holding the text and a NUL after
// it, where it stops), and recursively. Both keep it off its internal
// stack, whose first use does arithmetic on a null pointer (undefined
// behaviour in the library's version here); strings and numbers are read
// where they stand in the buffer, and the nesting is bounded by the
// handler's depth limit. The reader scans strings 16 aligned bytes at a
// time and may look up to 16 bytes past the NUL: the buffer must hold them.
constexpr std::size_t kPadding = 16;

}  // namespace

// Where the events' reader stands, for Events::bytesLeft.
struct EventSource {
  static void attach(Events& events, const char* const* cursor, const char* end) {
    events.cursor_ = cursor;
    events.end_ = end;
  }
};

namespace {

bool readBuffer(char* buffer, std::string_view text, Events& events, const ParseOptions& options) {
  QuickHandler handler(events, options.maxDepth);
  rapidjson::Reader reader;
  rapidjson::InsituStringStream stream(buffer);
  EventSource::attach(events, &stream.src_, buffer + text.size());
  struct Detach {
    Events& events;
    ~Detach() { EventSource::attach(events, nullptr, nullptr); }
  } detach{events};
  constexpr unsigned kFlags =
      rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag;
  rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
  if (result.IsError() || !handler.complete()) return false;
  if (!options.firstValueOnly) {
    // Only white space may follow the value (a NUL byte in the text ends
    // the reader's input early, and is not white space).
    std::size_t rest = stream.Tell();
    if (text.find_first_not_of(" \t\n\r", rest) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

bool readEvents(std::string_view text, Events& events, const ParseOptions& options) {
  if (!quickReaderTakes(text)) return false;
  std::unique_ptr<char[]> copy(new char[text.size() + 1 + kPadding]);
  std::memcpy(copy.get(), text.data(), text.size());
  std::memset(copy.get() + text.size(), 0, 1 + kPadding);
  return readBuffer(copy.get(), text, events, options);
}

bool readEventsInPlace(std::string& text, Events& events, const ParseOptions& options) {
  if (text.capacity() - text.size() < kPadding) return readEvents(text, events, options);
  if (!quickReaderTakes(text)) return false;
  char* const begin = text.data();
  char* const end = begin + text.size();
  // Where the reader may change the text: a string is unescaped where it
  // stands, from its first escape to its closing quote (before that, the
  // bytes stay as they are), and ends with a NUL in place of the quote or
  // within that stretch. Each stretch from a backslash to the next quote
  // that no backslash escapes is kept, and put back after the reading; the
  // quotes of strings without escapes are put back as each string is read.
  std::vector<std::pair<std::size_t, std::string>> kept;
  for (char* at = static_cast<char*>(std::memchr(begin, '\\', text.size())); at != nullptr;) {
    char* q = at;
    while (q < end && *q != '"') q += *q == '\\' ? 2 : 1;
    q = std::min(q + 1, end);
    kept.emplace_back(at - begin, std::string(at, q));
    at = q < end ? static_cast<char*>(std::memchr(q, '\\', end - q)) : nullptr;
  }
  // The reader stops at the string's NUL; the spare capacity after it holds
  // the bytes it may look at beside it (whose values do not matter).
  bool read = readBuffer(begin, std::string_view(begin, text.size()), events, options);
  for (const auto& [offset, bytes] : kept) std::memcpy(begin + offset, bytes.data(), bytes.size());
  return read;
}
bool hasQuickReader() { return true; }
#else
bool readEvents(std::string_view, Events&, const ParseOptions&) { return false; }
bool readEventsInPlace(std::string&, Events&, const ParseOptions&) { return false; }
bool hasQuickReader() { return false; }
#endif

std::optional<Value> parse(std::string_view input, std::string* error, ParseOptions options) {
  Decoding decoding;
  Budget& budget = decoding.budget();
  if (options.quick) {
    const std::size_t left = budget.left();
    ValueBuilder tree(&budget);
    if (readEvents(input, tree, options)) return tree.take();
    // The quick reader reads only what the exact one reads alike: the
    // document it had no room for has no room in the exact reading either.
    if (budget.exceeded()) {
      if (error) *error = budget.tooLarge("the JSON text");
      return std::nullopt;
    }
    budget.giveBack(left);
  }
  std::optional<std::string> repaired = withInvalidUTF8Replaced(input);
  std::string_view text = repaired ? std::string_view(*repaired) : input;
  Builder b(text, options.maxDepth, budget,
            text.find("-0") != std::string_view::npos ? negativeZeroIntegers(text) : std::vector<bool>{});
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json,
                                      !options.firstValueOnly, false);
  } catch (const nlohmann::json::exception&) {
    // The library's own messages may quote the text.
    if (error) *error = "invalid JSON";
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    throw;  // no fault of the text: the command ends on it
  } catch (const std::length_error&) {
    throw;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  if (!ok) {
    if (error) *error = b.error().empty() ? "invalid JSON" : b.error();
    return std::nullopt;
  }
  return b.take();
}

bool isValid(std::string_view text, ParseOptions options) { return parse(text, nullptr, options).has_value(); }

// ---------------------------------------------------------------------------
// Writer
// ---------------------------------------------------------------------------

namespace {

constexpr char kHex[] = "0123456789abcdef";


}  // namespace

const char* shortEscape(unsigned char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return nullptr;
  }
}

namespace {

// Per byte, whether a quoted text copies it as it is: ASCII other than control
// characters, '"' and '\\', and with HTML escaping also other than '<', '>'
// and '&'. Index 1 is the table with HTML escaping.
constexpr auto kPlainBytes = [] {
  std::array<std::array<bool, 256>, 2> t{};
  for (int b = 0x20; b < 0x80; ++b) {
    t[0][b] = b != '"' && b != '\\';
    t[1][b] = t[0][b] && b != '<' && b != '>' && b != '&';
  }
  return t;
}();

#if defined(__SSE2__)
// Which of 16 bytes are not plain, one bit each. The pairs '"' and '&'
// (0x22, 0x26) and '<' and '>' (0x3C, 0x3E) differ in one bit: each pair is
// one comparison with that bit set. Without HTML escaping both comparisons
// look for '"' alone.
class SpecialBytes {
 public:
  STRATO_JSON_INLINE explicit SpecialBytes(bool escapeHTML)
      : quoteOrAmpersandBit_(_mm_set1_epi8(escapeHTML ? 0x04 : 0)),
        quoteOrAmpersand_(_mm_set1_epi8(escapeHTML ? 0x26 : '"')),
        lessOrGreaterBit_(_mm_set1_epi8(escapeHTML ? 0x02 : 0)),
        lessOrGreater_(_mm_set1_epi8(escapeHTML ? 0x3E : '"')) {}

  STRATO_JSON_INLINE unsigned operator()(__m128i v) const {
    // Signed, a byte below 0x20 or from 0x80 up is less than a space.
    __m128i special = _mm_or_si128(_mm_cmplt_epi8(v, space_), _mm_cmpeq_epi8(v, backslash_));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(_mm_or_si128(v, quoteOrAmpersandBit_), quoteOrAmpersand_));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(_mm_or_si128(v, lessOrGreaterBit_), lessOrGreater_));
    return static_cast<unsigned>(_mm_movemask_epi8(special));
  }
  STRATO_JSON_INLINE unsigned operator()(const char* at) const {
    return (*this)(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
  }

 private:
  __m128i space_ = _mm_set1_epi8(0x20);
  __m128i backslash_ = _mm_set1_epi8('\\');
  __m128i quoteOrAmpersandBit_, quoteOrAmpersand_, lessOrGreaterBit_, lessOrGreater_;
};

STRATO_JSON_INLINE std::size_t firstBit(unsigned mask) { return static_cast<std::size_t>(__builtin_ctz(mask)); }
#endif

// Where the run of plain bytes from i ends, found 16 bytes at a time where
// the processor has SSE2; elsewhere i itself, and the caller goes on byte by
// byte.
std::size_t plainRunEnd(std::string_view s, std::size_t i, bool escapeHTML) {
#if defined(__SSE2__)
  const SpecialBytes specials(escapeHTML);
  for (; i + 16 <= s.size(); i += 16) {
    if (unsigned mask = specials(s.data() + i)) return i + firstBit(mask);
  }
  if (i == s.size()) return i;
  if (s.size() >= 16) {
    // The last 16 bytes, those before i left out.
    std::size_t from = s.size() - 16;
    unsigned mask = specials(s.data() + from) >> (i - from);
    return mask ? i + firstBit(mask) : s.size();
  }
  // A short text, among plain bytes.
  char last[16];
  std::memset(last, 'a', sizeof last);
  std::memcpy(last, s.data() + i, s.size() - i);
  unsigned mask = specials(last);
  return mask ? i + firstBit(mask) : s.size();
#else
  (void)s;
  (void)escapeHTML;
#endif
  return i;
}

// Copies s to `to` as far as its bytes are plain, scanning and copying 16
// bytes at a time where the processor has SSE2 (bytes after the first that is
// not plain may be copied too); returns how many bytes from the start are
// plain: s.size() when all are.
template <bool escapeHTML>
STRATO_JSON_INLINE std::size_t copyPlain(char* to, std::string_view s) {
  const char* from = s.data();
  const std::size_t n = s.size();
#if defined(__SSE2__)
  const SpecialBytes specials(escapeHTML);
  if (n >= 16) {
    // Pieces of 16, the last one ending with the text (overlapping the one
    // before, whose bytes it has already passed).
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
      if (unsigned mask = specials(v)) return i + firstBit(mask);
    }
    if (i < n) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + n - 16));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 16), v);
      if (unsigned mask = specials(v) >> (i - (n - 16))) return i + firstBit(mask);
    }
    return n;
  }
  // A short text as its first and its last 8 (or 4) bytes, which may
  // overlap: a byte that is not plain is first found in the first part.
  auto twoParts = [&]<class Part>(Part) -> std::size_t {
    constexpr std::size_t width = sizeof(Part);
    Part head, tail;
    std::memcpy(&head, from, width);
    std::memcpy(&tail, from + n - width, width);
    std::memcpy(to, &head, width);
    std::memcpy(to + n - width, &tail, width);
    __m128i v;
    if constexpr (width == 8) {
      v = _mm_set_epi64x(static_cast<long long>(tail), static_cast<long long>(head));
    } else {
      v = _mm_set_epi32(static_cast<int>(tail), static_cast<int>(head), static_cast<int>(tail), static_cast<int>(head));
    }
    unsigned mask = specials(v);
    if (!mask) return n;
    constexpr unsigned headBits = (1u << width) - 1;
    if (mask & headBits) return firstBit(mask & headBits);
    return n - width + firstBit((mask >> width) & headBits);
  };
  if (n >= 8) return twoParts(std::uint64_t{});
  if (n >= 4) return twoParts(std::uint32_t{});
#endif
  const auto& plain = kPlainBytes[escapeHTML ? 1 : 0];
  for (std::size_t i = 0; i < n; ++i) {
    if (!plain[static_cast<unsigned char>(from[i])]) return i;
    to[i] = from[i];
  }
  return n;
}

}  // namespace

namespace {

// Copies n bytes. The pieces of JSON text are short (a separator, an
// indentation, a key, a value of some tens of bytes): they are copied inline,
// in pieces of 16, 8 or 4 bytes that may overlap; long ones by memcpy.
STRATO_JSON_INLINE void copyBytes(char* to, const char* from, std::size_t n) {
  auto copy = [&]<std::size_t width>(std::size_t at) {
    char piece[width];
    std::memcpy(piece, from + at, width);
    std::memcpy(to + at, piece, width);
  };
  if (n >= 16) {
    if (n > 256) {
      std::memcpy(to, from, n);
      return;
    }
    for (std::size_t at = 0; at + 16 < n; at += 16) copy.operator()<16>(at);
    copy.operator()<16>(n - 16);
  } else if (n >= 8) {
    copy.operator()<8>(0);
    copy.operator()<8>(n - 8);
  } else if (n >= 4) {
    copy.operator()<4>(0);
    copy.operator()<4>(n - 4);
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

// The rest of the quoted form of s onto out (anything with
// append(const char*, size_t)), where the opening quote and the bytes of s
// before i (all plain) are written already: the plain runs as they are, the
// rest escaped, and the closing quote.
template <class Out>
void appendEscaped(Out& out, std::string_view s, std::size_t i, bool escapeHTML) {
  const auto& plain = kPlainBytes[escapeHTML ? 1 : 0];
  std::size_t start = i;
  auto flush = [&](std::size_t upto) {
    if (upto > start) out.append(s.data() + start, upto - start);
  };
  auto escapeByte = [&](unsigned char b) {
    const char escaped[6] = {'\\', 'u', '0', '0', kHex[b >> 4], kHex[b & 0xF]};
    out.append(escaped, sizeof escaped);
  };
  while (i < s.size()) {
    // Runs of plain bytes, the common case, are copied in one piece.
    i = plainRunEnd(s, i, escapeHTML);
    while (i < s.size() && plain[static_cast<unsigned char>(s[i])]) ++i;
    if (i == s.size()) break;
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      flush(i);
      if (const char* esc = shortEscape(b)) {
        out.append(esc, 2);
      } else {
        escapeByte(b);
      }
      ++i;
      start = i;
      continue;
    }
    std::size_t n = utf8SequenceLength(s, i);
    if (n == 0) {
      flush(i);
      out.append("\\ufffd", 6);
      ++i;
      start = i;
      continue;
    }
    // C1 controls (U+0080 to U+009F, C2 80 to C2 9F) would steer a terminal
    // that shows the text; escaped, they decode to the same characters.
    if (n == 2 && b == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
      flush(i);
      escapeByte(static_cast<unsigned char>(s[i + 1]));
      i += 2;
      start = i;
      continue;
    }
    // U+2028 and U+2029 are E2 80 A8 / E2 80 A9.
    if (n == 3 && b == 0xE2 && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(s[i + 2]) & 0xFE) == 0xA8) {
      flush(i);
      out.append(static_cast<unsigned char>(s[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029", 6);
      i += 3;
      start = i;
      continue;
    }
    i += n;
  }
  flush(i);
  out.append("\"", 1);
}

}  // namespace

void appendQuoted(std::string& out, std::string_view s, bool escapeHTML) {
  std::size_t plainEnd = plainRunEnd(s, 0, escapeHTML);
  if (plainEnd == s.size()) {
    // Nothing to escape, most texts: the quotes and the text in one piece.
    std::size_t at = out.size();
    out.append(s.size() + 2, '"');
    if (!s.empty()) std::memcpy(out.data() + at + 1, s.data(), s.size());
    return;
  }
  out.reserve(out.size() + s.size() + 2);
  out.push_back('"');
  out.append(s.data(), plainEnd);
  appendEscaped(out, s, plainEnd, escapeHTML);
}

std::string quote(std::string_view s, bool escapeHTML) {
  std::string out;
  out.reserve(s.size() + 2);
  appendQuoted(out, s, escapeHTML);
  return out;
}

// The writer's room as a target of appendEscaped.
struct WriterRoom {
  Writer& w;
  void append(const char* text, std::size_t n) { w.put(text, n); }
};

Writer::Writer(std::string& out, std::string indent, bool escapeHTML, std::string prefix)
    : out_(out), indent_(std::move(indent)), prefix_(std::move(prefix)), escapeHTML_(escapeHTML) {
  // Compact, the separator is a comma alone.
  lineStart_ = indent_.empty() ? "," : ",\n" + prefix_;
  lineSize_ = lineStart_.size();
}

Writer::~Writer() { settle(); }

void Writer::grow(std::size_t n) {
  std::size_t used = base_ ? static_cast<std::size_t>(pos_ - base_) : out_.size();
  // reserve at least doubles the storage when it grows it.
  out_.reserve(std::max<std::size_t>(used + n, 1024));
  out_.resize(out_.capacity());
  base_ = out_.data();
  pos_ = base_ + used;
  end_ = base_ + out_.size();
}

STRATO_JSON_INLINE void Writer::put(const char* text, std::size_t n) {
  char* at = room(n);
  copyBytes(at, text, n);
  pos_ = at + n;
}

void Writer::putQuoted(std::string_view before, std::string_view s) {
  char* at = room(before.size() + s.size() + 2);
  copyBytes(at, before.data(), before.size());
  at += before.size();
  at[0] = '"';
  std::size_t plain = escapeHTML_ ? copyPlain<true>(at + 1, s) : copyPlain<false>(at + 1, s);
  if (plain == s.size()) {
    // Nothing to escape, most texts.
    at[s.size() + 1] = '"';
    pos_ = at + s.size() + 2;
    return;
  }
  pos_ = at + 1 + plain;
  WriterRoom target{*this};
  appendEscaped(target, s, plain, escapeHTML_);
}

void Writer::settle() {
  if (!base_) return;
  out_.resize(static_cast<std::size_t>(pos_ - base_));
  base_ = pos_ = end_ = nullptr;
}

void Writer::handOver() {
  if (!base_ || pos_ == base_) return;
  sink_(std::string_view(base_, static_cast<std::size_t>(pos_ - base_)));
  pos_ = base_;
}

STRATO_JSON_INLINE std::string_view Writer::separator() {
  if (afterKey_) {
    afterKey_ = false;
    return {};
  }
  if (counts_.empty()) return {};
  if (static_cast<std::size_t>(pos_ - base_) >= kFlushSize && sink_) handOver();
  bool comma = counts_.back()++ > 0;
  return std::string_view(lineStart_.data() + (comma ? 0 : 1), lineSize_ - (comma ? 0 : 1));
}

void Writer::depthChanged() {
  if (indent_.empty()) return;
  lineSize_ = 2 + prefix_.size() + counts_.size() * indent_.size();
  while (lineStart_.size() < lineSize_) lineStart_ += indent_;
}

void Writer::beforeValue() { put(separator()); }

void Writer::streamTo(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }

void Writer::flush() {
  if (!sink_) return;
  handOver();
  settle();
  if (!out_.empty()) {
    sink_(out_);
    out_.clear();
  }
}

void Writer::beginObject() {
  beforeValue();
  put("{", 1);
  counts_.push_back(0);
  depthChanged();
}

void Writer::close(char bracket) {
  std::size_t n = counts_.back();
  counts_.pop_back();
  depthChanged();
  // Compact, the new line is empty.
  if (n > 0) put(lineStart_.data() + 1, lineSize_ - 1);
  put(&bracket, 1);
  afterValue();
}

void Writer::endObject() { close('}'); }

void Writer::beginArray() {
  beforeValue();
  put("[", 1);
  counts_.push_back(0);
  depthChanged();
}

void Writer::endArray() { close(']'); }

void Writer::key(std::string_view k) {
  putQuoted(separator(), k);
  afterQuotedKey();
}

void Writer::key(std::string_view k, std::string_view quoted) {
  if (!escapeHTML_) return key(k);
  // The separator and the quoted key with ": " after it, in one piece;
  // compact, without the blank.
  std::string_view before = separator();
  std::size_t n = quoted.size() - (indent_.empty() ? 1 : 0);
  char* at = room(before.size() + n);
  copyBytes(at, before.data(), before.size());
  copyBytes(at + before.size(), quoted.data(), n);
  pos_ = at + before.size() + n;
  afterKey_ = true;
}

std::string Writer::quoted(std::string_view k) { return quote(k) + ": "; }

void Writer::afterQuotedKey() {
  put(": ", indent_.empty() ? 1 : 2);
  afterKey_ = true;
}

void Writer::string(std::string_view s) {
  putQuoted(separator(), s);
  afterValue();
}

void Writer::integer(std::int64_t v) {
  beforeValue();
  char* at = room(24);
  pos_ = std::to_chars(at, at + 24, v).ptr;
  afterValue();
}

void Writer::unsignedInteger(std::uint64_t v) {
  beforeValue();
  char* at = room(24);
  pos_ = std::to_chars(at, at + 24, v).ptr;
  afterValue();
}

void Writer::boolean(bool b) {
  beforeValue();
  put(b ? std::string_view("true") : std::string_view("false"));
  afterValue();
}

void Writer::null() {
  beforeValue();
  put("null", 4);
  afterValue();
}

void Writer::raw(std::string_view text) {
  beforeValue();
  put(text);
  afterValue();
}

void Writer::value(const Value& v, bool sortKeys) {
  switch (v.kind()) {
    case Value::Kind::Null:
      null();
      break;
    case Value::Kind::Bool:
      boolean(v.asBool());
      break;
    case Value::Kind::Number:
      raw(v.text());
      break;
    case Value::Kind::String:
      string(v.text());
      break;
    case Value::Kind::Array:
      beginArray();
      for (const auto& item : v.items()) value(item, sortKeys);
      endArray();
      break;
    case Value::Kind::Object: {
      beginObject();
      if (sortKeys) {
        std::vector<const Value::Member*> members;
        members.reserve(v.members().size());
        for (const auto& m : v.members()) members.push_back(&m);
        std::stable_sort(members.begin(), members.end(),
                         [](const Value::Member* a, const Value::Member* b) { return a->first < b->first; });
        for (const auto* m : members) {
          key(m->first);
          value(m->second, sortKeys);
        }
      } else {
        for (const auto& m : v.members()) {
          key(m.first);
          value(m.second, sortKeys);
        }
      }
      endObject();
      break;
    }
  }
}

std::string write(const Value& v, std::string indent, bool sortKeys, bool escapeHTML) {
  std::string out;
  Writer w(out, std::move(indent), escapeHTML);
  w.value(v, sortKeys);
  return out;
}

}  // namespace strato::json
