/*
 * Holds the machinery shared by every generated model. Schemas are lists of field rows keyed by
 * JSON member name, and records are written, printed and validated by walking those rows in order.
 * The straight reading path feeds parser events to a StraightReader, which keeps a frame stack and
 * asks each slot's handlers where values go. If that path fails, the budget is restored so the
 * caller can parse a json::Value and walk it with a ReadContext, which tracks the member path and
 * the first errors. FloatNumbersScope sets a thread-local flag that forces that exact path.
 */
#include "api/models/engine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/format.h"

namespace strato::api::models {

namespace {

// Read by each ReadContext when it is built and by readStraightWith; changed only through
// FloatNumbersScope, which puts the previous value back on leaving.
thread_local bool floatNumbers = false;

std::string describe(const json::Value& v) {
  switch (v.kind()) {
    case json::Value::Kind::Null:
      return "null";
    case json::Value::Kind::Bool:
      return "a boolean";
    case json::Value::Kind::Number:
      // Number texts longer than 40 characters are cut to 40 plus "...", so a huge literal cannot
      // swamp the message.
      return "the number " + (v.text().size() > 40 ? v.text().substr(0, 40) + "..." : v.text());
    case json::Value::Kind::String:
      return "a string";
    case json::Value::Kind::Array:
      return "an array";
    case json::Value::Kind::Object:
      return "an object";
  }
  return "a value";
}

// The text of a 64-bit float as the API's encoder writes it.
std::optional<std::string> floatText(const std::string& digits) {
  double d = 0;
  // The whole text must parse and give a finite value: "1e400" overflows a double, so from_chars
  // reports an error and the number is refused.
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
  if (ec != std::errc() || p != digits.data() + digits.size() || !std::isfinite(d)) return std::nullopt;
  return formatJSONFloat(d);
}

// A copy of an any-JSON value as it is held: object members by key (the last
// of equal keys wins), numbers as read or as 64-bit floats. Its containers
// take their room from the reading's budget, which stops the reading past it.
bool normalize(const json::Value& v, bool floats, json::Value& out, ReadContext& ctx) {
  switch (v.kind()) {
    case json::Value::Kind::Number:
      if (floats) {
        auto text = floatText(v.text());
        if (!text) return false;
        out = json::Value::number(std::move(*text));
      } else {
        out = v;
      }
      return true;
    case json::Value::Kind::Array: {
      // The array's room is taken before its items are copied, so an array too large for the
      // budget fails before anything is allocated for it.
      if (!ctx.take(json::documentRoom(false, v.items().size()))) return false;
      std::vector<json::Value> items(v.items().size());
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (!normalize(v.items()[i], floats, items[i], ctx)) return false;
      }
      out = json::Value::array(std::move(items));
      return true;
    }
    case json::Value::Kind::Object: {
      std::vector<const json::Value::Member*> order;
      order.reserve(v.members().size());
      for (const auto& m : v.members()) order.push_back(&m);
      // A stable sort keeps equal keys in reading order, so keeping only the last of each run
      // keeps the last value: {"b":1,"a":2,"b":3} becomes {"a":2,"b":3}.
      std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->first < b->first; });
      if (!ctx.take(json::documentRoom(true, order.size()))) return false;
      std::vector<json::Value::Member> members;
      members.reserve(order.size());
      for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + 1 < order.size() && order[i + 1]->first == order[i]->first) continue;  // a later one wins
        json::Value value;
        if (!normalize(order[i]->second, floats, value, ctx)) return false;
        members.emplace_back(order[i]->first, std::move(value));
      }
      out = json::Value::object(std::move(members));
      return true;
    }
    default:
      // Strings, booleans and null are copied as they are.
      out = v;
      return true;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// ReadContext
// ---------------------------------------------------------------------------

ReadContext::ReadContext(std::string_view root) : root_(root), numbersAsFloat_(floatNumbers) {}

// Builds the path from the steps pushed so far, keys joined by dots and indexes in brackets with
// no dot. The steps zone, items and 2 give member "zone.items[2]" of the root name, or of "the
// record" when no root was given.
std::string ReadContext::where() const {
  std::string path;
  for (const auto& step : path_) {
    if (step.isIndex) {
      path += '[';
      path += std::to_string(step.index);
      path += ']';
    } else {
      if (!path.empty()) path += '.';
      path += step.key;
    }
  }
  std::string root = root_.empty() ? std::string("the record") : std::string(root_);
  if (path.empty()) return root;
  return "member \"" + path + "\" of " + root;
}

void ReadContext::mismatch(std::string_view expected, const json::Value& got) {
  // A mismatch is deferred rather than stopping: only the first is kept in deferred_, and stop_ is
  // left alone.
  if (deferred_) return;
  deferred_ = makeError("json: " + where() + " takes " + std::string(expected) + ", not " + describe(got));
}

void ReadContext::stop(std::string_view why) {
  // The first stopping error wins; later calls, through either overload, leave it in place.
  if (stop_) return;
  stop_ = makeError("json: " + where() + " " + std::string(why));
}

void ReadContext::stop(Error e) {
  if (!stop_) stop_ = std::move(e);
}

bool ReadContext::tooLarge() {
  // Always returns false, so a caller that runs out of room can return its result directly.
  stop(makeError(decoding_.budget().tooLarge("the JSON text")));
  return false;
}

// Saves the current flag so the destructor can restore it, which lets scopes nest.
FloatNumbersScope::FloatNumbersScope() : previous_(floatNumbers) { floatNumbers = true; }
FloatNumbersScope::~FloatNumbersScope() { floatNumbers = previous_; }

// ---------------------------------------------------------------------------
// Generation
// ---------------------------------------------------------------------------

namespace {
const EnumTable& generationTable() {
  // Built on first use. A failing generation is reported with an empty key, since it is validated
  // as a bare value and not as a member.
  static const EnumTable table(EnumTable::Kind::Text, R"(["gt","gc"])");
  return table;
}
}  // namespace

Error Generation::Validate(const Formats&) const {
  const auto& table = generationTable();
  if (table.contains(std::string_view(*this))) return nullptr;
  return ValidationFailure::enumeration("", json::Value::string(*this), table.values());
}

// ---------------------------------------------------------------------------
// Schemas
// ---------------------------------------------------------------------------

SchemaBase::SchemaBase(std::string_view name) : name_(name) {}

void SchemaBase::reserve(std::size_t n) { fields_.reserve(n); }

void SchemaBase::add(const FieldBase* field) {
  // Once any two rows share a key, uniqueKeys_ stays false and member() falls back to find. Each
  // add compares the new key against every earlier row.
  for (const auto& f : fields_) uniqueKeys_ = uniqueKeys_ && f->key() != field->key();
  fields_.emplace_back(field);
}

const FieldBase* SchemaBase::find(std::string_view key) const {
  // A linear search in row order: with duplicate keys the first row wins.
  for (const auto& f : fields_) {
    if (f->key() == key) return f.get();
  }
  return nullptr;
}

namespace {

// a == b, inline: keys are short, and a call of memcmp costs more than them.
// Compares words, the last one overlapping the one before.
bool sameKey(std::string_view a, std::string_view b) {
  // Lengths are compared first, then whole 8-byte words, with the last word ending at the key's
  // end. For 11 bytes that compares bytes 0 to 7, then 3 to 10. Keys of 4 to 7 bytes compare two
  // overlapping 4-byte halves, and shorter ones go byte by byte. memcpy reads unaligned words
  // without undefined behaviour.
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  auto word = [](std::string_view s, std::size_t at) {
    std::uint64_t w = 0;
    std::memcpy(&w, s.data() + at, 8);
    return w;
  };
  auto half = [](std::string_view s, std::size_t at) {
    std::uint32_t w = 0;
    std::memcpy(&w, s.data() + at, 4);
    return w;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (word(a, i) != word(b, i)) return false;
    }
    return word(a, n - 8) == word(b, n - 8);
  }
  if (n >= 4) return half(a, 0) == half(b, 0) && half(a, n - 4) == half(b, n - 4);
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

Slot SchemaBase::member(void* record, std::string_view key, std::size_t& hint) const {
  // Members mostly come in the order of the rows: the search starts after
  // the row found last.
  const std::size_t n = fields_.size();
  // Visits each row once, starting at hint and wrapping: with three rows and hint 2 the order is
  // 2, 0, 1. A hint at or past the end restarts at row 0.
  for (std::size_t k = 0, i = hint < n ? hint : 0; k < n; ++k, i = i + 1 < n ? i + 1 : 0) {
    if (!sameKey(fields_[i]->key(), key)) continue;
    // With duplicate keys the first row of that key is used, as find gives, though hint still
    // moves past the row matched here.
    const FieldBase* f = uniqueKeys_ ? fields_[i].get() : find(key);
    hint = i + 1;
    return f->slot(record);
  }
  return {};  // no row names it: skipped
}

// ---------------------------------------------------------------------------
// Reading straight from the parser's events
// ---------------------------------------------------------------------------

json::Value Scalar::value() const {
  switch (kind) {
    case Kind::Bool:
      return json::Value::boolean(boolean);
    case Kind::Number:
      return json::Value::number(std::string(text));
    case Kind::String:
      return json::Value::string(std::string(text));
    case Kind::Null:
      break;
  }
  return json::Value();
}

bool ValueEvents::take(void*, json::Value) const { return false; }

// A container that takes no members or elements refuses them, which ends the straight reading.
Slot ContainerEvents::member(void*, std::string_view, std::size_t&) const { return Slot{.refused = true}; }

Slot ContainerEvents::element(void*, std::size_t, std::size_t, json::Budget&) const { return Slot{.refused = true}; }

namespace {

// A list of text: each element a string, or null for the empty text.
class TextElementEvents final : public ValueEvents {
 public:
  // Strings are appended as text and null as an empty string; numbers and booleans are refused,
  // which ends the straight reading.
  bool scalar(void* member, const Scalar& s, StraightReader&) const override {
    auto& list = *static_cast<std::vector<std::string>*>(member);
    if (s.kind == Scalar::Kind::String) {
      list.emplace_back(s.text);
    } else if (s.kind == Scalar::Kind::Null) {
      list.emplace_back();
    }
    return s.kind == Scalar::Kind::String || s.kind == Scalar::Kind::Null;
  }
  // A nested array or object inside the list is refused.
  bool open(void*, bool, StraightReader&) const override { return false; }
};

class TextListEvents final : public ContainerEvents {
 public:
  Slot element(void* target, std::size_t, std::size_t, json::Budget& budget) const override {
    // Each element is charged to the budget before it is accepted, so a list too long for the
    // budget is refused instead of grown.
    if (!budget.take(sizeof(std::string))) return Slot{.refused = true};
    return Slot{&engine::textElementEvents(), target};
  }
};

}  // namespace

void StraightReader::push(const ContainerEvents& reader, void* target) {
  // An array that is a member of the whole answer (the item list of an
  // envelope) is most of what is left of the text: its elements are counted
  // from the bytes left (ListEvents). Nested arrays, which end long before
  // the text, are not.
  std::size_t mark = !opening_ && frames_.size() == 1 ? bytesLeft() : 0;
  frames_.push_back(Frame{&reader, target, {}, mark, opening_});
}

void StraightReader::collect(const ValueEvents& events, void* member) {
  // From here every event goes to the builder until the container that began collecting closes at
  // depth zero; the whole value then goes to events.take.
  collecting_.emplace(&budget_);
  collectInto_ = Slot{&events, member};
}

Slot StraightReader::next() {
  if (frames_.empty()) {
    // The root slot is handed out once; a second top-level value is refused.
    if (rootTaken_) return Slot{.refused = true};
    rootTaken_ = true;
    return root_;
  }
  Frame& f = frames_.back();
  // In an object, a value follows its key.
  if (f.object) return f.pending;
  // In an array, the container's events choose the next element's slot from the hint, the bytes
  // left and the budget.
  return f.reader->element(f.target, f.hint, bytesLeft(), budget_);
}

bool StraightReader::scalar(const Scalar& s) {
  // While collecting, every scalar goes to the builder, ahead of the skip count and the frames.
  if (collecting_) {
    switch (s.kind) {
      case Scalar::Kind::Null:
        return collecting_->null();
      case Scalar::Kind::Bool:
        return collecting_->boolean(s.boolean);
      case Scalar::Kind::Number:
        return collecting_->number(s.text);
      case Scalar::Kind::String:
        return collecting_->string(s.text);
    }
  }
  // Inside a skipped container every scalar is dropped.
  if (skip_ > 0) return true;
  Slot slot = next();
  if (slot.refused) return false;
  // A slot with no events is a member that no row names: its value is accepted and dropped.
  if (!slot.events) return true;
  // A text-only slot takes only strings and null.
  if (slot.textOnly && s.kind != Scalar::Kind::String && s.kind != Scalar::Kind::Null) return false;
  return slot.events->scalar(slot.member, s, *this);
}

bool StraightReader::null() { return scalar(Scalar{}); }

bool StraightReader::boolean(bool b) { return scalar(Scalar{Scalar::Kind::Bool, b, {}}); }

bool StraightReader::number(std::string_view text) { return scalar(Scalar{Scalar::Kind::Number, false, text}); }

bool StraightReader::string(std::string_view s) { return scalar(Scalar{Scalar::Kind::String, false, s}); }

bool StraightReader::key(std::string_view k) {
  // While collecting, keys go to the builder as well.
  if (collecting_) return collecting_->key(k);
  if (skip_ > 0) return true;
  Frame& f = frames_.back();
  // The key's slot waits in the frame until its value arrives through next(); a refused key fails
  // the reading at once.
  f.pending = f.reader->member(f.target, k, f.hint);
  return !f.pending.refused;
}

bool StraightReader::open(bool object) {
  auto begin = [&](json::ValueBuilder& b) { return object ? b.beginObject() : b.beginArray(); };
  if (collecting_) return begin(*collecting_);
  if (skip_ > 0) {
    // Each container opened inside a skipped one raises the count and each close lowers it, so the
    // skip ends exactly where the unknown member's value ends.
    ++skip_;
    return true;
  }
  Slot slot = next();
  if (slot.refused || slot.textOnly) return false;
  if (!slot.events) {
    // An unknown member whose value is a container is skipped whole, with no frame pushed.
    skip_ = 1;
    return true;
  }
  // Tells push whether this container is an object.
  opening_ = object;
  // If the events began collecting, the builder must still see this container's opening, which the
  // step after this gives it.
  if (!slot.events->open(slot.member, object, *this)) return false;
  // A value collected whole starts with this container.
  return !collecting_ || begin(*collecting_);
}

bool StraightReader::close(bool object, std::size_t values) {
  if (collecting_) {
    // The collected document has taken its room already.
    (object ? members_ : items_) -= values;
    if (!(object ? collecting_->endObject(values) : collecting_->endArray(values))) return false;
    // Nested containers inside the collected value close without handing anything on; only the
    // outermost one finishes it.
    if (collecting_->depth() > 0) return true;
    json::Value whole = collecting_->take();
    // The builder is reset before take, so later events go back to the frames.
    collecting_.reset();
    return collectInto_.events->take(collectInto_.member, std::move(whole));
  }
  if (skip_ > 0) {
    --skip_;
    return true;
  }
  // Closing a container that was read through events drops its frame.
  frames_.pop_back();
  return true;
}

namespace engine {

std::size_t roomFor(std::size_t firstBytes, std::size_t left, std::size_t elementSize) {
  // Estimates how many elements fit the bytes left, from the size of the first element, adds a
  // quarter for slack, and caps that at twice the bytes left per element size; two more are added
  // at the end. With 1000 bytes left, a first element of 100 bytes and elements of 32 bytes, the
  // guess is 11, then 13; min(13, 62) is 13, and 15 is returned. firstBytes and elementSize must
  // not be zero.
  std::size_t guess = left / firstBytes + 1;
  guess += guess / 4;
  return std::min(guess, 2 * left / elementSize) + 2;
}

bool disjointKeys(std::initializer_list<const SchemaBase*> schemas) {
  // Compares each pair of schemas once; any key found in two of them gives false.
  for (auto a = schemas.begin(); a != schemas.end(); ++a) {
    for (auto b = a + 1; b != schemas.end(); ++b) {
      for (const auto& f : (*a)->fields()) {
        if ((*b)->find(f->key())) return false;
      }
    }
  }
  return true;
}

const ValueEvents& textElementEvents() {
  static constexpr TextElementEvents events;
  return events;
}

const ContainerEvents& textListEvents() {
  static constexpr TextListEvents events;
  return events;
}

bool integerOf(std::string_view text, bool narrow, std::int64_t& out) {
  // The reader hands on numbers of the JSON grammar: a whole number has no
  // fraction and no exponent.
  if (text.find_first_of(".eE") != std::string_view::npos) return false;
  std::int64_t n = 0;
  // from_chars fails on values past 64 bits and on any trailing text; narrow further limits the
  // value to the 32-bit range.
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || p != text.data() + text.size()) return false;
  if (narrow && (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())) {
    return false;
  }
  out = n;
  return true;
}

namespace {

// Reads by read(reader) with the budget of the reading under way; a
// reading left to the exact way gives back what it took.
template <class Read>
bool readStraightWith(const Slot& root, Read read) {
  // Numbers of any-JSON values held as floats are read the exact way only.
  if (floatNumbers) return false;
  json::Decoding decoding;
  json::Budget& budget = decoding.budget();
  const std::size_t left = budget.left();
  StraightReader reader(root, budget);
  // Success needs the events to be taken, the document to be finished and its room to fit the
  // budget. Otherwise the budget is given back the room it had at the start, and false sends the
  // caller to the exact way.
  if (read(reader) && reader.finished() && budget.take(reader.documentRoom())) return true;
  budget.giveBack(left);
  return false;
}

}  // namespace

bool readStraight(const Slot& root, std::string_view text, const json::ParseOptions& options) {
  return readStraightWith(root, [&](StraightReader& reader) { return json::readEvents(text, reader, options); });
}

bool readStraightInPlace(const Slot& root, std::string& text, const json::ParseOptions& options) {
  // readEventsInPlace works on the caller's own string, which is why text is taken by non-const
  // reference.
  return readStraightWith(root,
                          [&](StraightReader& reader) { return json::readEventsInPlace(text, reader, options); });
}

bool readText(std::string& out, const json::Value& v, ReadContext& ctx) {
  if (v.isString()) {
    out = v.text();
    return true;
  }
  // null leaves out as it was.
  if (v.isNull()) return true;
  ctx.mismatch("a string", v);
  return false;
}

bool readInteger(std::int64_t& out, const json::Value& v, ReadContext& ctx, bool narrow) {
  // null leaves out as it was.
  if (v.isNull()) return true;
  if (v.isNumber()) {
    // toInt64 gives nothing for numbers that are not whole or do not fit. narrow also rejects
    // values outside the 32-bit range, so 3000000000 fails a narrow read.
    if (auto n = v.toInt64()) {
      if (!narrow || (*n >= std::numeric_limits<std::int32_t>::min() && *n <= std::numeric_limits<std::int32_t>::max())) {
        out = *n;
        return true;
      }
    }
  }
  ctx.mismatch(narrow ? "a 32-bit integer" : "a 64-bit integer", v);
  return false;
}

bool readBool(bool& out, const json::Value& v, ReadContext& ctx) {
  if (v.isBool()) {
    out = v.asBool();
    return true;
  }
  if (v.isNull()) return true;
  ctx.mismatch("true or false", v);
  return false;
}

bool readDateTime(DateTime& out, const json::Value& v, ReadContext& ctx) {
  // Unlike the other readers, a date-time takes no null, and a bad one stops the whole reading
  // instead of being deferred as a mismatch.
  if (!v.isString()) {
    ctx.stop("takes a date-time text, not " + describe(v));
    return false;
  }
  auto t = DateTime::parse(v.text());
  if (!t) {
    // Texts longer than 64 characters are cut in the message.
    std::string shown = v.text().size() > 64 ? v.text().substr(0, 64) + "..." : v.text();
    ctx.stop("cannot read " + json::quote(shown) + " as a date-time");
    return false;
  }
  out = *t;
  return true;
}

bool readAny(std::optional<json::Value>& out, const json::Value& v, ReadContext& ctx) {
  if (v.isNull()) {
    out.reset();
    return true;
  }
  json::Value held;
  if (!normalize(v, ctx.numbersAsFloat(), held, ctx)) {
    // If a stop is already set, the budget ran out. Otherwise the failure was a number that is not
    // a finite double.
    if (!ctx.stopped()) ctx.mismatch("numbers that fit a 64-bit float", v);
    return false;
  }
  out = std::move(held);
  return true;
}

bool readTextList(std::vector<std::string>& out, const json::Value& v, ReadContext& ctx) {
  if (v.isNull()) {
    out.clear();
    return true;
  }
  if (!v.isArray()) {
    ctx.mismatch("a JSON array of strings", v);
    return false;
  }
  out.clear();
  // Room for the strings is taken before reserving, so an oversized array fails before memory is
  // allocated.
  if (!ctx.take(v.items().size() * sizeof(std::string))) return false;
  out.reserve(v.items().size());
  for (std::size_t i = 0; i < v.items().size(); ++i) {
    const auto& item = v.items()[i];
    auto& s = out.emplace_back();
    if (item.isString()) {
      s = item.text();
    } else if (!item.isNull()) {
      ctx.pushIndex(i);
      ctx.mismatch("a string", item);
      ctx.pop();
    }
  }
  return true;
}

void writeDateTime(const DateTime& t, json::Writer& w) {
  // Two bytes more than kMaxWritten for the quotes. The text is written raw, since a written
  // date-time holds no character that JSON must escape.
  char text[DateTime::kMaxWritten + 2];
  text[0] = '"';
  std::size_t n = t.writeTo(text + 1);
  text[n + 1] = '"';
  w.raw(std::string_view(text, n + 2));
}

void writeAny(const json::Value& v, json::Writer& w) { w.value(v, true); }

void checkText(std::string_view key, std::string_view value, const Rule& rule, const EnumTable* table,
               std::vector<Error>& failures) {
  // A pattern failure is reported alone; the enumeration is then not checked.
  if (rule.pattern && !rule.pattern->matches(value)) {
    failures.push_back(ValidationFailure::pattern(key, rule.pattern->text()));
    return;
  }
  if (table && !table->contains(value)) {
    failures.push_back(ValidationFailure::enumeration(key, json::Value::string(std::string(value)), table->values()));
  }
}

void checkInteger(std::string_view key, std::int64_t value, const Rule& rule, const EnumTable* table,
                  std::vector<Error>& failures) {
  // Only the first failing check is reported, in the order minimum, maximum, multiple,
  // enumeration.
  if (rule.hasMin && value < rule.min) {
    failures.push_back(ValidationFailure::minimum(key, rule.min));
    return;
  }
  if (rule.hasMax && value > rule.max) {
    failures.push_back(ValidationFailure::maximum(key, rule.max));
    return;
  }
  if (rule.hasFactor) {
    double factor = static_cast<double>(rule.factor);
    double q = static_cast<double>(value) / factor;
    // The quotient must be whole and no larger in size than 9007199254740991: with factor 500,
    // 1250 gives 2.5 and fails.
    if (!(std::trunc(q) == q && std::fabs(q) <= 9007199254740991.0)) {
      failures.push_back(ValidationFailure::multipleOf(key, factor));
      return;
    }
  }
  if (table && !table->contains(value)) {
    failures.push_back(ValidationFailure::enumeration(key, json::Value::integer(value), table->values()));
  }
}

std::optional<json::Value> parseDocument(std::string_view text, Error& failure) {
  std::string error;
  auto doc = json::parse(text, &error);
  // failure is set only when parsing fails; an empty error text gets a generic message.
  if (!doc) failure = makeError("json: " + (error.empty() ? std::string("invalid JSON text") : error));
  return doc;
}

void writeMembers(const SchemaBase& schema, const void* record, json::Writer& w) {
  for (const auto& f : schema.fields()) f->write(record, w);
}

void writeRecord(const SchemaBase& schema, const void* record, json::Writer& w) {
  w.beginObject();
  writeMembers(schema, record, w);
  w.endObject();
}

void readRecord(const SchemaBase& schema, void* record, const json::Value& v, ReadContext& ctx) {
  // null leaves the record as it was.
  if (v.isNull()) return;
  if (!v.isObject()) {
    ctx.mismatch("a JSON object", v);
    return;
  }
  // Members are read in document order, and keys that no row names are skipped. Reading ends at
  // the first stopping error.
  for (const auto& [key, value] : v.members()) {
    const FieldBase* f = schema.find(key);
    if (f == nullptr) continue;
    f->read(record, value, ctx);
    if (ctx.stopped()) return;
  }
}

std::string fieldName(std::string_view key) {
  // Words that a field name spells in capitals.
  static constexpr std::string_view initialisms[] = {"acl",  "api",  "cpu", "dns", "http", "https", "id",  "ip",  "ipv4",
                                                     "ipv6", "json", "ssh", "tcp", "udp",  "uri",   "url", "uuid"};
  std::string out;
  std::size_t start = 0;
  // Splits at '_' and '.', capitalising each word's first letter and spelling listed initialisms
  // all in capitals. "created_at" gives "CreatedAt", "vpc_id" gives "VpcID" and "ipv4_cidr" gives
  // "IPV4Cidr". The <= bound lets an empty key or a trailing separator yield a final empty word.
  while (start <= key.size()) {
    std::size_t end = key.find_first_of("_.", start);
    if (end == std::string_view::npos) end = key.size();
    std::string_view word = key.substr(start, end - start);
    bool upper = false;
    for (std::string_view i : initialisms) upper = upper || word == i;
    for (std::size_t k = 0; k < word.size(); ++k) {
      char c = word[k];
      if ((upper || k == 0) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      out += c;
    }
    start = end + 1;
  }
  return out;
}

void printRecord(const SchemaBase& schema, const void* record, std::string& out) {
  // Fields are printed in row order, separated by single spaces, inside braces.
  out += '{';
  bool first = true;
  for (const auto& f : schema.fields()) {
    if (!first) out += ' ';
    first = false;
    f->print(record, out);
  }
  out += '}';
}

void printAny(const json::Value& v, std::string& out) {
  // null prints as <nil> and strings without quotes. Arrays print in brackets and objects as
  // map[key:value ...], with items separated by spaces. Numbers and booleans print as their JSON
  // text.
  switch (v.kind()) {
    case json::Value::Kind::Null:
      out += "<nil>";
      break;
    case json::Value::Kind::String:
      out += v.text();
      break;
    case json::Value::Kind::Array: {
      out += '[';
      bool first = true;
      for (const auto& item : v.items()) {
        if (!first) out += ' ';
        first = false;
        printAny(item, out);
      }
      out += ']';
      break;
    }
    case json::Value::Kind::Object: {
      out += "map[";
      bool first = true;
      for (const auto& [k, item] : v.members()) {
        if (!first) out += ' ';
        first = false;
        out += k;
        out += ':';
        printAny(item, out);
      }
      out += ']';
      break;
    }
    default:
      out += json::write(v);
  }
}

Error validateRecord(const SchemaBase& schema, const void* record, const Formats& formats) {
  std::vector<Error> failures;
  for (const auto& f : schema.fields()) {
    // Rows with no constraint are skipped; every other field adds its own failures, and all of
    // them are combined into one error.
    if (f->rule().any()) f->validate(record, formats, failures);
  }
  return composite(std::move(failures));
}

}  // namespace engine

}  // namespace strato::api::models
