#pragma once
// The record engine of the API data model.
//
// Every record declares its members once, as a table of {JSON key, member
// pointer, rule}; one generic implementation writes, reads and validates every
// record from that table. The member's C++ type decides how it is written:
//
//   std::string, std::int32_t, std::int64_t, bool   written when not empty (not "", 0, false)
//   Generation                                      written when not empty
//   std::optional<std::string|int32|int64|bool>     written when present, whatever it holds
//   std::optional<Record>                           nested record, written when present ({} when all empty)
//   DateTime                                        always written
//   std::vector<std::string>                        list of text, written when not empty
//   ModelList<Record, "Name">                       named list of records, written when not empty;
//                                                   an absent element (std::nullopt) is null
//   std::optional<json::Value>                      any JSON value, written when present
//
// Rules (the Checks column) are given as the third element of a row:
//   urlPattern, namePattern, or any `Pattern`      the value must match (anchored patterns)
//   oneOf(R"(["a","b"])")                          enumeration, a table of the field's own,
//                                                  filled from the literal on first use (text,
//                                                  32-bit and 64-bit integer fields)
//   atLeast(N), between(N, M), multipleOf(N)       bounds on integers; combine as
//                                                  between(512, 524288).multipleOf(256)
//   nested                                         the nested record's (or Generation's) Validate
//   uuid                                           UUID text: never checked, reads itself (a
//                                                  non-string value stops the read)
//   required(rule)                                 an empty (absent optional, "" text, empty
//                                                  list) member fails with "... is required"
//   alwaysWritten(rule)                            written even when empty: an empty text as
//                                                  "", an absent optional as null
// A row without a rule has no check. Empty values are never checked (apart
// from required); present optionals always are. A named list may also be held
// as std::optional<ModelList<...>>, absent being distinct from empty.
//
// Example record (header):
//
//   struct ResourceReference : Model<ResourceReference> {
//     std::string Crn;
//     std::string Href;
//     std::string ID;
//     std::string Name;
//     static const Schema<ResourceReference>& schema();
//     bool operator==(const ResourceReference&) const = default;
//   };
//
// and its table (source file):
//
//   const Schema<ResourceReference>& ResourceReference::schema() {
//     static const Schema<ResourceReference> s("ResourceReference", {
//         {"crn", &ResourceReference::Crn},
//         {"href", &ResourceReference::Href, urlPattern},
//         {"id", &ResourceReference::ID, uuid},
//         {"name", &ResourceReference::Name, namePattern},
//     });
//     return s;
//   }
//
// Model<R> gives the record Validate(formats), MarshalBinary() and
// UnmarshalBinary(bytes). A named list is an alias:
//
//   using InstanceNetworkInterfaces = ModelList<NetworkInterfaceReference, "InstanceNetworkInterfaces">;
//
// Example envelope (the shared shapes are templates; see list_envelopes.h):
//
//   using GetKeysOKBodyFirst = PageLink<"GetKeysOKBodyFirst">;
//   using GetKeysOKBodyNext = PageLink<"GetKeysOKBodyNext">;
//   using GetKeysOKBodyKeys = ModelList<Key, "GetKeysOKBodyKeys">;
//   struct GetKeysOKBody : PagedEnvelope<GetKeysOKBody, GetKeysOKBodyFirst, GetKeysOKBodyNext> {
//     GetKeysOKBodyKeys Keys;
//     static const Schema<GetKeysOKBody>& schema();
//     bool operator==(const GetKeysOKBody&) const = default;
//   };
//
//   const Schema<GetKeysOKBody>& GetKeysOKBody::schema() {        // source file
//     return pagedSchema("GetKeysOKBody", {{"keys", &GetKeysOKBody::Keys}});
//   }
//
// Records of one shape at several places (twins) are one template with the
// record's name as parameter, each instantiated under its own name:
//
//   template <FixedName Name> struct CPUOf : Model<CPUOf<Name>> { std::string Architecture; ...
//     static const Schema<CPUOf>& schema(); };
//   using InstanceCPU = CPUOf<"InstanceCPU">;
//
// and the shape's source defines the table once and instantiates it for
// every record of the shape:
//
//   template <FixedName Name>
//   auto CPUOf<Name>::schema() -> const Schema<CPUOf>& { static const Schema<CPUOf> s(Name.view(), {...}); return s; }
//   STRATO_RECORD_TABLE(CPUOf<"InstanceCPU">)
//
// Tables are defined in sources only: a table instantiates the reading,
// writing, checking and printing of every member, and headers that held them
// made every file that reads a record compile all of it again.
//
// Records with a JSON form of their own define either or both of
//   void MarshalJSON(json::Writer& w) const;        // writes one JSON value
//   Error UnmarshalJSON(const json::Value& v);      // reads one JSON value (never null inside a
//                                                   // record: null leaves the member absent)
// and the engine uses them wherever the record is written or read (as a member,
// as a list element, and from MarshalBinary/UnmarshalBinary). A failure of
// UnmarshalJSON stops the whole read. Merged<Self, PartA, PartB> is such a
// record made of parts whose members share one JSON object. Inside a custom
// reader, readJSON(part, v) reads by the table and returns the first failure.
//
// A member whose name equals its type's name (`Generation Generation;`) must
// spell the type qualified: `models::Generation Generation;`.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/models/date_time.h"
#include "api/models/validation.h"
#include "base/error.h"
#include "base/json.h"
#include "base/text.h"

namespace strato::api::models {

// A text usable as a template argument: FixedName<N>("GetKeysOKBodyFirst").
template <std::size_t N>
struct FixedName {
  char text[N]{};
  constexpr FixedName(const char (&s)[N]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return std::string_view(text, N - 1); }
};

// ---------------------------------------------------------------------------
// Rules
// ---------------------------------------------------------------------------

struct Rule {
  const Pattern* pattern = nullptr;
  const char* oneOf = nullptr;  // JSON array literal of the allowed values
  bool hasMin = false;
  bool hasMax = false;
  bool hasFactor = false;
  bool nested = false;
  bool uuid = false;
  bool required = false;
  bool always = false;
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::int64_t factor = 0;

  constexpr Rule() = default;
  constexpr Rule(const Pattern& p) : pattern(&p) {}  // NOLINT: implicit on purpose

  constexpr Rule multipleOf(std::int64_t n) const {
    Rule r = *this;
    r.hasFactor = true;
    r.factor = n;
    return r;
  }
  bool any() const { return pattern || oneOf || hasMin || hasMax || hasFactor || nested || required; }
};

constexpr Rule oneOf(const char* literal) {
  Rule r;
  r.oneOf = literal;
  return r;
}
constexpr Rule atLeast(std::int64_t n) {
  Rule r;
  r.hasMin = true;
  r.min = n;
  return r;
}
constexpr Rule between(std::int64_t n, std::int64_t m) {
  Rule r = atLeast(n);
  r.hasMax = true;
  r.max = m;
  return r;
}
constexpr Rule multipleOf(std::int64_t n) { return Rule().multipleOf(n); }
inline constexpr Rule nested = [] {
  Rule r;
  r.nested = true;
  return r;
}();
inline constexpr Rule uuid = [] {
  Rule r;
  r.uuid = true;
  return r;
}();
constexpr Rule required(Rule r = {}) {
  r.required = true;
  return r;
}
constexpr Rule alwaysWritten(Rule r = {}) {
  r.always = true;
  return r;
}

// ---------------------------------------------------------------------------
// Generation
// ---------------------------------------------------------------------------

// The API generation: a text whose allowed values are "gt" and "gc".
struct Generation : std::string {
  using std::string::string;
  Generation() = default;
  Generation(std::string s) : std::string(std::move(s)) {}  // NOLINT: implicit on purpose
  // Checks the value as it is (the empty text included) against the
  // generation table: success or a single enumeration failure without a name.
  Error Validate(const Formats& formats = {}) const;
};

// ---------------------------------------------------------------------------
// Reading state
// ---------------------------------------------------------------------------

// The state of one read: the first deferred failure (a member whose JSON kind
// does not fit; reading goes on), and the stopping failure (a self-reading
// member failed; reading ends at once and reports it).
class ReadContext {
 public:
  explicit ReadContext(std::string_view root);

  bool stopped() const { return stop_ != nullptr; }
  // The failure to report: the stopping one, else the first deferred one.
  Error result() const { return stop_ ? stop_ : deferred_; }

  // A member's JSON value does not fit its kind; `expected` names the kind.
  void mismatch(std::string_view expected, const json::Value& got);
  // A self-reading member failed with `why`.
  void stop(std::string_view why);
  void stop(Error e);

  // Takes n bytes from the budget of the reading (json::Decoding); past it,
  // stops the reading and gives false.
  bool take(std::size_t n) { return decoding_.budget().take(n) || tooLarge(); }
  json::Budget& budget() { return decoding_.budget(); }

  void push(std::string_view key) { path_.push_back({key, 0, false}); }
  void pushIndex(std::size_t i) { path_.push_back({{}, i, true}); }
  void pop() { path_.pop_back(); }

  // Numbers inside any-JSON values are held as 64-bit floats (UnmarshalBinary).
  bool numbersAsFloat() const { return numbersAsFloat_; }

 private:
  struct Step {
    std::string_view key;
    std::size_t index;
    bool isIndex;
  };
  std::string where() const;
  bool tooLarge();

  std::string_view root_;
  std::vector<Step> path_;
  Error deferred_;
  Error stop_;
  bool numbersAsFloat_;
  json::Decoding decoding_;
};

// While alive, reads on this thread hold numbers of any-JSON values as 64-bit floats.
class FloatNumbersScope {
 public:
  FloatNumbersScope();
  ~FloatNumbersScope();
  FloatNumbersScope(const FloatNumbersScope&) = delete;
  FloatNumbersScope& operator=(const FloatNumbersScope&) = delete;

 private:
  bool previous_;
};

// ---------------------------------------------------------------------------
// Scalar codecs (engine.cpp)
// ---------------------------------------------------------------------------

namespace engine {

bool readText(std::string& out, const json::Value& v, ReadContext& ctx);
bool readInteger(std::int64_t& out, const json::Value& v, ReadContext& ctx, bool narrow);
bool readBool(bool& out, const json::Value& v, ReadContext& ctx);
bool readDateTime(DateTime& out, const json::Value& v, ReadContext& ctx);
bool readAny(std::optional<json::Value>& out, const json::Value& v, ReadContext& ctx);
bool readTextList(std::vector<std::string>& out, const json::Value& v, ReadContext& ctx);
void writeDateTime(const DateTime& t, json::Writer& w);
void writeAny(const json::Value& v, json::Writer& w);

// Text rules: pattern, then enumeration.
void checkText(std::string_view key, std::string_view value, const Rule& rule, const EnumTable* table,
               std::vector<Error>& failures);
// Integer rules: lower bound, upper bound, factor (first failure ends), enumeration.
void checkInteger(std::string_view key, std::int64_t value, const Rule& rule, const EnumTable* table,
                  std::vector<Error>& failures);

// Parses exactly one JSON text; an empty or malformed text gives the failure.
std::optional<json::Value> parseDocument(std::string_view text, Error& failure);

}  // namespace engine

// ---------------------------------------------------------------------------
// Type categories
// ---------------------------------------------------------------------------

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
  using Inner = T;
};

template <class T>
concept TextKind = std::is_base_of_v<std::string, T>;
template <class T>
concept IntegerKind = std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>;
template <class T>
concept ScalarKind = TextKind<T> || IntegerKind<T> || std::same_as<T, bool>;

template <class T>
concept HasMarshalJSON = requires(const T& t, json::Writer& w) { t.MarshalJSON(w); };
template <class T>
concept HasUnmarshalJSON = requires(T& t, const json::Value& v) {
  { t.UnmarshalJSON(v) } -> std::same_as<Error>;
};
template <class T>
concept HasSchema = requires { T::schema(); };
template <class T>
concept RecordKind = HasSchema<T> || (HasMarshalJSON<T> && HasUnmarshalJSON<T>);
template <class T>
concept RecordListKind = requires { typename T::ElementRecord; };

// ---------------------------------------------------------------------------
// Reading straight from the parser's events (declarations)
// ---------------------------------------------------------------------------
//
// Answers are read into records from the quick JSON reader's events
// (json::readEvents), with no document in between. Every member type has a
// reader of its events (ValueEventsOf<T>, below), which does what readValue
// does for that type; a container being read (a record's object, a list's
// array) has a reader of its contents (ContainerEvents). The reading goes on
// only while it is certain to end as readJSON of the parsed document would,
// without a failure: anything else (a value of a kind its member does not
// take, a self-reading member that fails, two parts of a merged record
// naming one key) abandons it, and the caller reads the text the exact way,
// which gives the record or the failure as ever. Members read from a whole
// value (any JSON value, a record with a reader of its own other than a
// merged one) collect a small document of it and read that by readValue.
// The reading takes from the budget of the decoding (json::Decoding) what
// the exact reading takes: the elements of the lists as they are made, and,
// once the text is read whole, the room the document would give its values
// (by the parser's counts); past the budget it abandons the reading too, so
// that the exact reading refuses the text, in its words.

class StraightReader;

// A value without members: null, true or false, a number's text or a string.
struct Scalar {
  enum class Kind : std::uint8_t { Null, Bool, Number, String };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string_view text;

  json::Value value() const;
};

// What reads the events of one value into a member of one C++ type.
class ValueEvents {
 public:
  virtual bool scalar(void* member, const Scalar& s, StraightReader& r) const = 0;
  // The start of an object (object) or an array: pushes the reader of its
  // contents, or has the reader collect it whole for take.
  virtual bool open(void* member, bool object, StraightReader& r) const = 0;
  // A value collected whole.
  virtual bool take(void* member, json::Value v) const;

 protected:
  ~ValueEvents() = default;
};

// Where the next value goes. Without events it is skipped (a member no row
// names); refused ends the reading.
struct Slot {
  const ValueEvents* events = nullptr;
  void* member = nullptr;
  // A UUID text: a value other than a string or null stops the exact read.
  bool textOnly = false;
  bool refused = false;
};

// What reads the contents of one open container into its target: the slot
// of a member by its key (hint: where the last key was found, for the next
// search to start after it), or of the next element (mark: for an array that
// is a member of the whole answer, how many bytes of the text followed its
// start, else 0; left: how many follow now), which takes its size from the
// reading's budget (refused past it).
class ContainerEvents {
 public:
  virtual Slot member(void* target, std::string_view key, std::size_t& hint) const;
  virtual Slot element(void* target, std::size_t mark, std::size_t left, json::Budget& budget) const;

 protected:
  ~ContainerEvents() = default;
};

template <class T>
const ValueEvents& valueEvents();

// ---------------------------------------------------------------------------
// Schemas
// ---------------------------------------------------------------------------

class SchemaBase;

// One row of a record's table, type-erased.
class FieldBase {
 public:
  FieldBase(std::string_view key, const Rule& rule) : key_(key), quotedKey_(json::Writer::quoted(key)), rule_(rule) {}
  virtual ~FieldBase() = default;
  FieldBase(const FieldBase&) = delete;
  FieldBase& operator=(const FieldBase&) = delete;

  std::string_view key() const { return key_; }
  const Rule& rule() const { return rule_; }

  // Writes "key": value when the member's Written rule says so.
  virtual void write(const void* record, json::Writer& w) const = 0;
  virtual void read(void* record, const json::Value& v, ReadContext& ctx) const = 0;
  virtual void validate(const void* record, const Formats& formats, std::vector<Error>& failures) const = 0;
  // Appends "Name:value" in the field-name form of printFields (below).
  virtual void print(const void* record, std::string& out) const = 0;
  // Where the member's value goes when read from events.
  virtual Slot slot(void* record) const = 0;

 protected:
  std::string_view key_;
  // The key as JSON writes it, made once for every record written.
  std::string quotedKey_;
  Rule rule_;
};

class SchemaBase : public ContainerEvents {
 public:
  explicit SchemaBase(std::string_view name);
  std::string_view name() const { return name_; }
  const std::vector<std::shared_ptr<const FieldBase>>& fields() const { return fields_; }
  // The first row of the key.
  const FieldBase* find(std::string_view key) const;

  // The record's members read from an object's events.
  Slot member(void* record, std::string_view key, std::size_t& hint) const override;

 protected:
  void reserve(std::size_t n);
  // Takes ownership of a row made by FieldDef.
  void add(const FieldBase* field);

 private:
  std::string_view name_;
  std::vector<std::shared_ptr<const FieldBase>> fields_;
  // No two rows have one key: the search may start anywhere.
  bool uniqueKeys_ = true;
};

namespace engine {

void writeRecord(const SchemaBase& schema, const void* record, json::Writer& w);
void writeMembers(const SchemaBase& schema, const void* record, json::Writer& w);
void readRecord(const SchemaBase& schema, void* record, const json::Value& v, ReadContext& ctx);
Error validateRecord(const SchemaBase& schema, const void* record, const Formats& formats);

}  // namespace engine

// ---------------------------------------------------------------------------
// Generic value codec: writing, reading, emptiness and checks by C++ type.
// ---------------------------------------------------------------------------

template <class T>
void writeValue(const T& v, json::Writer& w);
template <class T>
bool readValue(T& out, const json::Value& v, ReadContext& ctx);

template <class T>
bool isEmpty(const T& v) {
  if constexpr (TextKind<T>) {
    return v.empty();
  } else if constexpr (IntegerKind<T>) {
    return v == 0;
  } else if constexpr (std::same_as<T, bool>) {
    return !v;
  } else if constexpr (std::same_as<T, DateTime>) {
    return false;
  } else if constexpr (IsOptional<T>::value) {
    return !v.has_value();
  } else {
    return v.empty();  // lists
  }
}

template <class T>
void writeValue(const T& v, json::Writer& w) {
  if constexpr (TextKind<T>) {
    w.string(v);
  } else if constexpr (IntegerKind<T>) {
    w.integer(v);
  } else if constexpr (std::same_as<T, bool>) {
    w.boolean(v);
  } else if constexpr (std::same_as<T, DateTime>) {
    engine::writeDateTime(v, w);
  } else if constexpr (std::same_as<T, json::Value>) {
    engine::writeAny(v, w);
  } else if constexpr (IsOptional<T>::value) {
    if (v) {
      writeValue(*v, w);
    } else {
      w.null();
    }
  } else if constexpr (std::same_as<T, std::vector<std::string>>) {
    w.beginArray();
    for (const auto& s : v) w.string(s);
    w.endArray();
  } else if constexpr (RecordListKind<T>) {
    if (v.empty() && !v.given) {
      w.null();
      return;
    }
    w.beginArray();
    for (const auto& e : v) writeValue(e, w);
    w.endArray();
  } else if constexpr (HasMarshalJSON<T>) {
    v.MarshalJSON(w);
  } else {
    static_assert(HasSchema<T>, "not a type the record engine knows");
    engine::writeRecord(T::schema(), &v, w);
  }
}

template <class T>
bool readValue(T& out, const json::Value& v, ReadContext& ctx) {
  if constexpr (TextKind<T>) {
    return engine::readText(out, v, ctx);
  } else if constexpr (IntegerKind<T>) {
    std::int64_t n = 0;
    if (!engine::readInteger(n, v, ctx, std::same_as<T, std::int32_t>)) return false;
    if (!v.isNull()) out = static_cast<T>(n);
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    return engine::readBool(out, v, ctx);
  } else if constexpr (std::same_as<T, DateTime>) {
    return engine::readDateTime(out, v, ctx);
  } else if constexpr (std::same_as<T, std::optional<json::Value>>) {
    return engine::readAny(out, v, ctx);
  } else if constexpr (IsOptional<T>::value) {
    using Inner = typename IsOptional<T>::Inner;
    if (v.isNull()) {
      out.reset();
      return true;
    }
    if constexpr (ScalarKind<Inner>) {
      Inner value = out.value_or(Inner{});
      if (!readValue(value, v, ctx)) return false;
      out = std::move(value);
      return true;
    } else if constexpr (RecordListKind<Inner>) {
      if (!out) out.emplace();
      return readValue(*out, v, ctx);
    } else {
      static_assert(RecordKind<Inner>, "an optional member holds a scalar, a record, a list or a JSON value");
      if constexpr (HasUnmarshalJSON<Inner>) {
        // A record that reads itself takes the value only when its reading succeeds.
        Inner value = out.value_or(Inner{});
        if (!readValue(value, v, ctx)) return false;
        out = std::move(value);
        return true;
      } else {
        if (!v.isObject()) {
          ctx.mismatch("a JSON object", v);
          return false;
        }
        if (!out) out.emplace();
        return readValue(*out, v, ctx);
      }
    }
  } else if constexpr (std::same_as<T, std::vector<std::string>>) {
    return engine::readTextList(out, v, ctx);
  } else if constexpr (RecordListKind<T>) {
    if (v.isNull()) {
      out.clear();
      out.given = false;
      return true;
    }
    if (!v.isArray()) {
      ctx.mismatch("a JSON array", v);
      return false;
    }
    out.clear();
    out.given = true;
    if (!ctx.take(v.items().size() * sizeof(typename T::value_type))) return false;
    out.reserve(v.items().size());
    for (std::size_t i = 0; i < v.items().size(); ++i) {
      const json::Value& item = v.items()[i];
      auto& element = out.emplace_back();
      if (item.isNull()) continue;
      ctx.pushIndex(i);
      readValue(element, item, ctx);
      ctx.pop();
      if (ctx.stopped()) return false;
    }
    return true;
  } else if constexpr (HasUnmarshalJSON<T>) {
    Error e = out.UnmarshalJSON(v);
    if (!e) return true;
    ctx.stop(std::move(e));
    return false;
  } else {
    static_assert(HasSchema<T>, "not a type the record engine knows");
    engine::readRecord(T::schema(), &out, v, ctx);
    return !ctx.stopped();
  }
}

// ---------------------------------------------------------------------------
// Field-name form: the text that error messages show for a record, such as
// &{Errors:[&{Code:not_found Message:no such VPC MoreInfo: Target:<nil>}] Trace:t1}.
// Each member is its field name, a colon and its value, separated by blanks;
// a record held by reference (an optional nested record, a list element) is
// shown as "&" and its members in braces, never as an address; an absent one
// is "<nil>"; lists are in brackets, items separated by blanks. The texts
// come from answers, so the whole form is shown with its control characters
// as visible escapes (escapeControls, base/text.h): an error message that
// quotes it stays on its line.
// ---------------------------------------------------------------------------

namespace engine {
// "more_info" -> "MoreInfo", "vpc_id" -> "VpcID", "cpu" -> "CPU".
std::string fieldName(std::string_view key);
void printRecord(const SchemaBase& schema, const void* record, std::string& out);
void printAny(const json::Value& v, std::string& out);
}  // namespace engine

template <class T>
void printValue(const T& v, std::string& out) {
  if constexpr (TextKind<T>) {
    out += v;
  } else if constexpr (IntegerKind<T>) {
    out += std::to_string(v);
  } else if constexpr (std::same_as<T, bool>) {
    out += v ? "true" : "false";
  } else if constexpr (std::same_as<T, DateTime>) {
    v.appendTo(out);
  } else if constexpr (std::same_as<T, json::Value>) {
    engine::printAny(v, out);
  } else if constexpr (IsOptional<T>::value) {
    if (!v) {
      out += "<nil>";
    } else {
      if constexpr (RecordKind<typename IsOptional<T>::Inner>) out += '&';
      printValue(*v, out);
    }
  } else if constexpr (std::same_as<T, std::vector<std::string>> || RecordListKind<T>) {
    out += '[';
    bool first = true;
    for (const auto& e : v) {
      if (!first) out += ' ';
      first = false;
      printValue(e, out);
    }
    out += ']';
  } else if constexpr (HasSchema<T>) {
    engine::printRecord(T::schema(), &v, out);
  } else if constexpr (requires { v.printFields(out); }) {
    v.printFields(out);
  } else {
    std::string text;
    json::Writer w(text);
    writeValue(v, w);
    out += text;
  }
}

// The field-name form of a record held by reference: "&{...}".
template <class T>
std::string printFields(const T& record) {
  std::string out = "&";
  printValue(record, out);
  return escapeControls(out);
}

// The work of a row whose member is of type T: writing, reading, checking
// and printing. None of it depends on the record: the record's row (Field,
// below) only finds the member, so the work is compiled once for each kind
// of member, not once for each member of each record.
template <class T>
class FieldOf : public FieldBase {
 public:
  FieldOf(std::string_view key, const Rule& rule) : FieldBase(key, rule) {
    if (rule.oneOf) {
      if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, std::optional<std::int32_t>>) {
        table_ = std::make_unique<EnumTable>(EnumTable::Kind::Int32, rule.oneOf);
      } else if constexpr (std::same_as<T, std::int64_t> || std::same_as<T, std::optional<std::int64_t>>) {
        table_ = std::make_unique<EnumTable>(EnumTable::Kind::Int64, rule.oneOf);
      } else {
        table_ = std::make_unique<EnumTable>(EnumTable::Kind::Text, rule.oneOf);
      }
    }
  }

  void write(const void* record, json::Writer& w) const override {
    const T& v = get(record);
    if (isEmpty(v) && !rule_.always) return;
    w.key(key_, quotedKey_);
    writeValue(v, w);
  }

  void read(void* record, const json::Value& v, ReadContext& ctx) const override {
    T& out = ref(record);
    ctx.push(key_);
    if constexpr (std::same_as<T, std::string>) {
      if (rule_.uuid && !v.isNull() && !v.isString()) {
        ctx.stop("expects a UUID text (a JSON string)");
        ctx.pop();
        return;
      }
    }
    readValue(out, v, ctx);
    ctx.pop();
  }

  void validate(const void* record, const Formats& formats, std::vector<Error>& failures) const override {
    const T& v = get(record);
    if (isEmpty(v)) {
      if (rule_.required) failures.push_back(ValidationFailure::required(key_));
      return;
    }
    check(v, formats, failures);
  }

  void print(const void* record, std::string& out) const override {
    out += engine::fieldName(key_);
    out += ':';
    printValue(get(record), out);
  }

 protected:
  // A UUID text: a value other than a string or null stops the exact read.
  bool textOnly() const { return std::same_as<T, std::string> && this->rule_.uuid; }
  // The member in a record of the row's table.
  virtual const T& get(const void* record) const = 0;
  virtual T& ref(void* record) const = 0;

 private:
  template <class V>
  void check(const V& v, const Formats& formats, std::vector<Error>& failures) const {
    if constexpr (IsOptional<V>::value && !std::same_as<V, std::optional<json::Value>>) {
      check(*v, formats, failures);
    } else if constexpr (std::same_as<V, Generation>) {
      if (rule_.nested) {
        if (Error e = v.Validate(formats)) failures.push_back(nameFailure(e, key_));
      }
    } else if constexpr (TextKind<V>) {
      engine::checkText(key_, v, rule_, table_.get(), failures);
    } else if constexpr (IntegerKind<V>) {
      engine::checkInteger(key_, v, rule_, table_.get(), failures);
    } else if constexpr (RecordKind<V> || RecordListKind<V>) {
      if (rule_.nested) {
        if (Error e = v.Validate(formats)) failures.push_back(nameFailure(e, key_));
      }
    } else {
      (void)v;
      (void)formats;
      (void)failures;
    }
  }

  std::unique_ptr<EnumTable> table_;
};

// A row of record R: where its member of type T is.
template <class R, class T>
class Field final : public FieldOf<T> {
 public:
  Field(std::string_view key, T R::*member, const Rule& rule) : FieldOf<T>(key, rule), member_(member) {}

  Slot slot(void* record) const override {
    return Slot{&valueEvents<T>(), &(static_cast<R*>(record)->*member_), this->textOnly()};
  }

 private:
  const T& get(const void* record) const override { return static_cast<const R*>(record)->*member_; }
  T& ref(void* record) const override { return static_cast<R*>(record)->*member_; }

  T R::*member_;
};

// One row of a table as written in a declaration: {key, member, rule}. It
// only says what the row is; the table that takes it makes the row, once. A
// declaration may therefore be evaluated again (a shared shape's helper
// called for every use) without making rows that nothing owns. The member is
// kept as the bytes of its pointer, so a row declaration stays trivially
// copied and destroyed and a table of many rows compiles to little more than
// the rows' construction.
template <class R>
class FieldDef {
 public:
  template <class T, class C>
    requires std::is_base_of_v<C, R>
  FieldDef(std::string_view key, T C::*member, const Rule& rule = {})  // NOLINT: implicit on purpose
      : key_(key), rule_(rule), make_(&makeField<T>) {
    const T R::*own = static_cast<T R::*>(member);
    static_assert(sizeof(own) <= sizeof(member_));
    std::memcpy(member_, &own, sizeof(own));
  }

  std::string_view key() const { return key_; }
  // A new row, owned by the caller.
  const FieldBase* make() const { return make_(key_, member_, rule_); }

 private:
  using Maker = const FieldBase* (*)(std::string_view, const unsigned char*, const Rule&);

  template <class T>
  static const FieldBase* makeField(std::string_view key, const unsigned char* member, const Rule& rule) {
    T R::*own;
    std::memcpy(&own, member, sizeof(own));
    return new Field<R, T>(key, own, rule);
  }

  std::string_view key_;
  Rule rule_;
  Maker make_;
  unsigned char member_[sizeof(int R::*)];
};

// A record's table: its name (for messages) and its rows in member order.
template <class R>
class Schema : public SchemaBase {
 public:
  Schema(std::string_view name, std::initializer_list<FieldDef<R>> rows) : SchemaBase(name) { adopt(rows); }
  Schema(std::string_view name, const std::vector<FieldDef<R>>& rows) : SchemaBase(name) { adopt(rows); }

 private:
  template <class Rows>
  void adopt(const Rows& rows) {
    reserve(rows.size());
    for (const auto& r : rows) add(r.make());
  }
};

// The rows of a record whose members come in parts (a shared base of members
// and the record's own), joined in the order of their JSON keys: for the
// records whose tables list their members by key.
template <class R>
std::vector<FieldDef<R>> rowsByKey(std::vector<FieldDef<R>> rows, std::initializer_list<FieldDef<R>> more) {
  rows.insert(rows.end(), more.begin(), more.end());
  std::stable_sort(rows.begin(), rows.end(),
                   [](const FieldDef<R>& a, const FieldDef<R>& b) { return a.key() < b.key(); });
  return rows;
}

// Records made from a template shape (twins) have their table defined once,
// in the source of the shape, which instantiates it for every record of that
// shape:
//
//   STRATO_RECORD_TABLE(ProcessorOf<"InstanceCPU">)
#define STRATO_RECORD_TABLE(...) \
  template const ::strato::api::models::Schema<__VA_ARGS__>& __VA_ARGS__::schema();

// ---------------------------------------------------------------------------
// Whole-record operations (free functions)
// ---------------------------------------------------------------------------

// The name a record type goes by in the reader's messages.
template <class T>
std::string_view typeName() {
  if constexpr (HasSchema<T>) {
    return T::schema().name();
  } else if constexpr (RecordListKind<T>) {
    return T::listName();
  } else if constexpr (requires { T::recordName(); }) {
    return T::recordName();
  } else {
    return "value";
  }
}

// Writes a record (or a list, or any value the engine knows) as JSON.
// indent "" gives the compact form, "    " four spaces per level.
template <class T>
std::string toJSON(const T& value, std::string indent = "") {
  std::string out;
  json::Writer w(out, std::move(indent));
  writeValue(value, w);
  return out;
}

// Reads a parsed JSON value into an existing record (members it lacks keep
// their values) and returns the read's failure: the stopping one, else the
// first deferred one.
template <class T>
Error readJSON(T& out, const json::Value& v) {
  ReadContext ctx(typeName<T>());
  readValue(out, v, ctx);
  return ctx.result();
}

// As readJSON, by the table alone, also for a record with a reader of its own.
template <class T>
  requires HasSchema<T>
Error readRecordJSON(T& out, const json::Value& v) {
  ReadContext ctx(T::schema().name());
  engine::readRecord(T::schema(), &out, v, ctx);
  return ctx.result();
}

// Parses text (exactly one JSON text) and reads it into an existing record.
// Text that is not well-formed JSON fails before anything is read.
template <class T>
Error fromJSON(T& out, std::string_view text) {
  json::Decoding decoding;  // one budget for the document and the record
  Error failure;
  auto doc = engine::parseDocument(text, failure);
  if (!doc) return failure;
  return readJSON(out, *doc);
}

// The MarshalBinary/UnmarshalBinary of any record type.
template <class T>
std::string marshalBinary(const T& record) {
  return toJSON(record);
}

template <class T>
Error unmarshalBinary(T& target, std::string_view bytes) {
  json::Decoding decoding;  // one budget for the document and the record
  Error failure;
  auto doc = engine::parseDocument(bytes, failure);
  if (!doc) return failure;
  FloatNumbersScope floats;
  T fresh{};
  if (Error e = readJSON(fresh, *doc)) return e;
  target = std::move(fresh);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Reading straight from the parser's events
// ---------------------------------------------------------------------------

// The reader of one JSON text's events into a record: a stack of the
// containers being read, each with the reader of its contents; the values
// of members no row names are skipped, those of members read whole are
// collected into a document.
class StraightReader final : public json::Events {
 public:
  // Takes from budget what the exact reading takes from it for the same
  // text (the document's room and the records'), though it makes no
  // document, so that both are refused alike past it.
  StraightReader(Slot root, json::Budget& budget) : root_(root), budget_(budget) {}

  bool null() override;
  bool boolean(bool b) override;
  bool number(std::string_view text) override;
  bool string(std::string_view s) override;
  bool key(std::string_view k) override;
  bool beginObject() override { return open(true); }
  bool endObject(std::size_t members) override {
    members_ += members;
    return close(true, members);
  }
  bool beginArray() override { return open(false); }
  bool endArray(std::size_t items) override {
    items_ += items;
    return close(false, items);
  }

  // For the reader of the value being opened: its contents go to reader,
  // into target.
  void push(const ContainerEvents& reader, void* target);
  // For the reader of the value being opened: the value is collected whole
  // and handed to events.take(member, ...) when it ends.
  void collect(const ValueEvents& events, void* member);

  // Whether one whole value was read.
  bool finished() const { return rootTaken_ && frames_.empty() && skip_ == 0 && !collecting_; }
  // The room the exact reading's document gives the values read so far, but
  // those of the values collected whole, whose documents took theirs.
  std::size_t documentRoom() const { return json::documentRoom(true, members_) + json::documentRoom(false, items_); }

 private:
  struct Frame {
    const ContainerEvents* reader;
    void* target;
    Slot pending;  // the slot of the last key, in an object
    // In an object, where the last key was found; in an array, the bytes of
    // the text after its start.
    std::size_t hint;
    bool object;
  };

  Slot next();
  bool scalar(const Scalar& s);
  bool open(bool object);
  bool close(bool object, std::size_t values);

  Slot root_;
  json::Budget& budget_;
  // The members and the items of the containers read (the room their
  // values take in a document, once the reading is whole).
  std::size_t members_ = 0;
  std::size_t items_ = 0;
  bool rootTaken_ = false;
  bool opening_ = false;  // whether the container being opened is an object
  std::size_t skip_ = 0;  // open containers of a skipped value
  std::vector<Frame> frames_;
  std::optional<json::ValueBuilder> collecting_;
  Slot collectInto_;
};

namespace engine {
// A whole number of the JSON text within 64 bits (narrow: 32 bits).
bool integerOf(std::string_view text, bool narrow, std::int64_t& out);
bool readStraight(const Slot& root, std::string_view text, const json::ParseOptions& options);
bool readStraightInPlace(const Slot& root, std::string& text, const json::ParseOptions& options);
// Whether no two of the tables name one key.
bool disjointKeys(std::initializer_list<const SchemaBase*> schemas);
// The element reader of a list of text.
const ValueEvents& textElementEvents();
const ContainerEvents& textListEvents();
}  // namespace engine

template <class T>
concept MergedKind = requires { T::memberEvents(); };

// Whether a member is read from a document of its whole value: any JSON
// value, and a record with a reader of its own that is not a merged record.
template <class T>
constexpr bool readWhole() {
  if constexpr (std::same_as<T, std::optional<json::Value>>) {
    return true;
  } else if constexpr (IsOptional<T>::value) {
    return readWhole<typename IsOptional<T>::Inner>();
  } else {
    return HasUnmarshalJSON<T> && !MergedKind<T>;
  }
}

template <class T>
bool takeWhole(T& out, const json::Value& v) {
  ReadContext ctx(typeName<T>());
  readValue(out, v, ctx);
  return !ctx.result();
}

// A scalar's events into a member: what readValue does with it, or false
// where that reports a failure.
template <class T>
bool scalarInto(T& out, const Scalar& s) {
  using K = Scalar::Kind;
  if constexpr (readWhole<T>()) {
    return takeWhole(out, s.value());
  } else if constexpr (TextKind<T>) {
    // Made afresh and moved in: cheaper than assigning over the text it had.
    if (s.kind == K::String) static_cast<std::string&>(out) = std::string(s.text);
    return s.kind == K::String || s.kind == K::Null;
  } else if constexpr (IntegerKind<T>) {
    if (s.kind == K::Null) return true;
    std::int64_t n = 0;
    if (s.kind != K::Number || !engine::integerOf(s.text, std::same_as<T, std::int32_t>, n)) return false;
    out = static_cast<T>(n);
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    if (s.kind == K::Bool) out = s.boolean;
    return s.kind == K::Bool || s.kind == K::Null;
  } else if constexpr (std::same_as<T, DateTime>) {
    if (s.kind != K::String) return false;
    auto t = DateTime::parse(s.text);
    if (t) out = *t;
    return t.has_value();
  } else if constexpr (IsOptional<T>::value) {
    if (s.kind == K::Null) {
      out.reset();
      return true;
    }
    if constexpr (ScalarKind<typename IsOptional<T>::Inner>) {
      if (!out) out.emplace();
      return scalarInto(*out, s);
    } else {
      return false;  // a record or a list takes no other scalar
    }
  } else if constexpr (std::same_as<T, std::vector<std::string>>) {
    if (s.kind == K::Null) out.clear();
    return s.kind == K::Null;
  } else if constexpr (RecordListKind<T>) {
    if (s.kind == K::Null) {
      out.clear();
      out.given = false;
    }
    return s.kind == K::Null;
  } else if constexpr (MergedKind<T>) {
    if (s.kind == K::Null) out = T{};
    return s.kind == K::Null;
  } else {
    static_assert(HasSchema<T>, "not a type the record engine knows");
    return s.kind == K::Null;
  }
}

namespace engine {
// How many elements to make room for, from the bytes the first one took and
// the bytes left: a guess a quarter above the count of elements that size,
// never room for more bytes of elements than twice the text left.
std::size_t roomFor(std::size_t firstBytes, std::size_t left, std::size_t elementSize);
}  // namespace engine

template <class List>
class ListEvents final : public ContainerEvents {
 public:
  constexpr ListEvents() = default;
  Slot element(void* target, std::size_t mark, std::size_t left, json::Budget& budget) const override {
    using Element = std::optional<typename List::ElementRecord>;
    if (!budget.take(sizeof(Element))) return Slot{.refused = true};
    auto& list = *static_cast<List*>(target);
    // Room made once, when the second element begins, instead of growing
    // the list again and again: each growth moves every element, and holds
    // the elements twice while it does.
    if (list.size() == 1 && mark > left) list.reserve(engine::roomFor(mark - left, left, sizeof(Element)));
    list.emplace_back();
    return Slot{&valueEvents<Element>(), &list.back()};
  }
};

template <class List>
inline constexpr ListEvents<List> listEvents{};

// A record's table for the straight reading, found once for each record
// type: a table's own accessor (which makes the table on its first call)
// costs a call with a frame every time, this a test and a load.
template <class T>
const SchemaBase& tableOf() {
  static const SchemaBase& table = T::schema();
  return table;
}

// The start of an object or an array for a member.
template <class T>
bool openInto(T& out, bool object, StraightReader& r) {
  if constexpr (readWhole<T>()) {
    r.collect(valueEvents<T>(), &out);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    using Inner = typename IsOptional<T>::Inner;
    if constexpr (ScalarKind<Inner>) {
      return false;
    } else if constexpr (RecordListKind<Inner>) {
      if (!out) out.emplace();
      return openInto(*out, object, r);
    } else if constexpr (MergedKind<Inner>) {
      // A merged record reads every part afresh.
      if (!object) return false;
      out.emplace();
      r.push(Inner::memberEvents(), &*out);
      return true;
    } else {
      if (!object) return false;
      if (!out) out.emplace();
      r.push(tableOf<Inner>(), &*out);
      return true;
    }
  } else if constexpr (std::same_as<T, std::vector<std::string>>) {
    if (object) return false;
    out.clear();
    r.push(engine::textListEvents(), &out);
    return true;
  } else if constexpr (RecordListKind<T>) {
    if (object) return false;
    out.clear();
    out.given = true;
    r.push(listEvents<T>, &out);
    return true;
  } else if constexpr (MergedKind<T>) {
    if (!object) return false;
    out = T{};
    r.push(T::memberEvents(), &out);
    return true;
  } else if constexpr (HasSchema<T>) {
    if (!object) return false;
    r.push(tableOf<T>(), &out);
    return true;
  } else {
    (void)out;
    (void)object;
    (void)r;
    return false;  // a scalar member
  }
}

template <class T>
class ValueEventsOf final : public ValueEvents {
 public:
  constexpr ValueEventsOf() = default;
  bool scalar(void* member, const Scalar& s, StraightReader&) const override {
    return scalarInto(*static_cast<T*>(member), s);
  }
  bool open(void* member, bool object, StraightReader& r) const override {
    return openInto(*static_cast<T*>(member), object, r);
  }
  bool take(void* member, json::Value v) const override { return takeWhole(*static_cast<T*>(member), v); }
};

template <class T>
inline constexpr ValueEventsOf<T> valueEventsOf{};

template <class T>
const ValueEvents& valueEvents() {
  return valueEventsOf<T>;
}

// Reads a JSON text (with options.firstValueOnly its first value) into a
// fresh record straight from the parser's events, when that reading is
// certain to give what parse and readJSON give, without a failure. Where it
// is not, returns false with the record fresh again: the caller reads the
// text the exact way, for the record or the failure.
template <class T>
bool readStraight(T& out, std::string_view text, const json::ParseOptions& options = {}) {
  if (engine::readStraight(Slot{&valueEvents<T>(), &out}, text, options)) return true;
  out = T{};
  return false;
}

// As readStraight, reading the text where it stands (json::readEventsInPlace):
// the text is the same afterwards.
template <class T>
bool readStraightInPlace(T& out, std::string& text, const json::ParseOptions& options = {}) {
  if (engine::readStraightInPlace(Slot{&valueEvents<T>(), &out}, text, options)) return true;
  out = T{};
  return false;
}

// ---------------------------------------------------------------------------
// Model: the operations every record has.
// ---------------------------------------------------------------------------

template <class R>
class Model {
 public:
  // Runs the record's checks in member order: success or one composite
  // validation error. Builds nothing when every check passes.
  Error Validate(const Formats& formats = {}) const {
    return engine::validateRecord(R::schema(), static_cast<const R*>(this), formats);
  }
  // The record's JSON form.
  std::string MarshalBinary() const { return marshalBinary(static_cast<const R&>(*this)); }
  // Reads exactly one JSON text into a fresh record that replaces this one on
  // success; on failure this record is unchanged.
  Error UnmarshalBinary(std::string_view bytes) { return unmarshalBinary(static_cast<R&>(*this), bytes); }

  bool operator==(const Model&) const = default;
};

// ---------------------------------------------------------------------------
// Named lists of records
// ---------------------------------------------------------------------------

// An ordered list of records of one kind; an element may be absent. Validate
// walks the present elements in order and returns the first failure (a
// nameless single failure named by the element's index).
template <class T, FixedName Name = "">
class ModelList : public std::vector<std::optional<T>> {
 public:
  using ElementRecord = T;
  using std::vector<std::optional<T>>::vector;

  static constexpr std::string_view listName() { return Name.view(); }

  // Whether the list was there: read from a JSON array (an empty one
  // included), or made with elements. A list that was absent or null is
  // written as null on its own, and an empty one that was given as [].
  // Comparisons look at the elements only.
  bool given = false;

  ModelList() = default;
  ModelList(std::initializer_list<std::optional<T>> items) : std::vector<std::optional<T>>(items), given(true) {}

  Error Validate(const Formats& formats = {}) const {
    for (std::size_t i = 0; i < this->size(); ++i) {
      const auto& e = (*this)[i];
      if (!e) continue;
      if (Error failure = e->Validate(formats)) return nameFailure(failure, std::to_string(i));
    }
    return nullptr;
  }
};

// ---------------------------------------------------------------------------
// Merged records: parts whose members share one JSON object.
// ---------------------------------------------------------------------------

// Written as the members of each part in part order, each part by its own
// table; read by reading the whole value into a fresh record of each part in
// turn (members of the other parts are unknown there and ignored), any
// failure of a part ending the read. Validate runs each part's Validate and
// keeps each part's composite as one entry.
template <class Self, class... Parts>
struct Merged : Parts... {
  void MarshalJSON(json::Writer& w) const {
    w.beginObject();
    (engine::writeMembers(Parts::schema(), static_cast<const Parts*>(this), w), ...);
    w.endObject();
  }

  Error UnmarshalJSON(const json::Value& v) {
    Error failure;
    ((failure ? void() : void(failure = readPart<Parts>(v))), ...);
    return failure;
  }

  Error Validate(const Formats& formats = {}) const {
    std::vector<Error> failures;
    (
        [&] {
          if (Error e = static_cast<const Parts*>(this)->Validate(formats)) failures.push_back(std::move(e));
        }(),
        ...);
    return composite(std::move(failures));
  }

  std::string MarshalBinary() const { return marshalBinary(static_cast<const Self&>(*this)); }
  Error UnmarshalBinary(std::string_view bytes) { return unmarshalBinary(static_cast<Self&>(*this), bytes); }

  bool operator==(const Merged&) const = default;

  // The members of every part from one object's events: each key to the
  // part whose table names it.
  static const ContainerEvents& memberEvents() { return partsEvents; }

  // The field-name form: the members of every part in one pair of braces.
  void printFields(std::string& out) const {
    out += '{';
    bool first = true;
    (
        [&] {
          for (const auto& f : Parts::schema().fields()) {
            if (!first) out += ' ';
            first = false;
            f->print(static_cast<const Parts*>(this), out);
          }
        }(),
        ...);
    out += '}';
  }

 private:
  class PartsEvents final : public ContainerEvents {
   public:
    constexpr PartsEvents() = default;
    Slot member(void* target, std::string_view key, std::size_t& hint) const override {
      // Each part reads the whole object: a value cannot go to two parts. So
      // where no two parts name one key, the first part that names it takes it.
      static const bool disjoint = engine::disjointKeys({&tableOf<Parts>()...});
      auto* self = static_cast<Self*>(target);
      Slot found;
      int parts = 0;
      (
          [&] {
            if (parts > 0 && disjoint) return;
            Slot slot = tableOf<Parts>().member(static_cast<Parts*>(self), key, hint);
            if (slot.events) {
              found = slot;
              ++parts;
            }
          }(),
          ...);
      if (parts > 1) found.refused = true;
      return found;
    }
  };
  static constexpr PartsEvents partsEvents{};

  template <class Part>
  Error readPart(const json::Value& v) {
    Part fresh{};
    ReadContext ctx(Part::schema().name());
    engine::readRecord(Part::schema(), &fresh, v, ctx);
    if (Error e = ctx.result()) return e;
    static_cast<Part&>(*this) = std::move(fresh);
    return nullptr;
  }
};

}  // namespace strato::api::models
