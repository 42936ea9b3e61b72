#pragma once
// A small JSON document type that keeps member order and the exact text of
// numbers, a parser for it (built on nlohmann's SAX interface), and a writer
// that produces the same bytes as the Go-style encoder the API and the host
// use: "<", ">" and "&" escaped as \u003c, \u003e, \u0026, U+2028/U+2029
// escaped, invalid UTF-8 replaced by U+FFFD, indentation with empty
// containers kept as {} and []. The writer also escapes the C1 controls
// (U+0080 to U+009F, as \u0080 to \u009f), so that JSON output shown on a
// terminal cannot steer it; the decoded text is the same.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace strato::json {

class Value {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Value>;

  Value() = default;  // null
  static Value null() { return Value(); }
  static Value boolean(bool b);
  // A number from its JSON text, kept digit for digit (the caller gives valid JSON number text).
  static Value number(std::string text);
  static Value integer(std::int64_t v);
  static Value string(std::string s);
  static Value array(std::vector<Value> items = {});
  static Value object(std::vector<Member> members = {});

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  bool asBool() const { return bool_; }
  // The string's content, or a number's digits as read.
  const std::string& text() const { return text_; }
  const std::vector<Value>& items() const { return items_; }
  std::vector<Value>& items() { return items_; }
  const std::vector<Member>& members() const { return members_; }
  std::vector<Member>& members() { return members_; }

  // Object access. find returns the last member with that key (as a decoder
  // that assigns members in order would leave it), or nullptr.
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Replaces the value of an existing key in place, or appends the member.
  Value& set(std::string key, Value v);
  bool erase(std::string_view key);

  // Number conversions. toInt64 accepts only integer text (no fraction or
  // exponent) within the 64-bit range; toDouble any finite number.
  std::optional<std::int64_t> toInt64() const;
  std::optional<std::uint64_t> toUint64() const;
  std::optional<double> toDouble() const;

  friend bool operator==(const Value& a, const Value& b);

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Member> members_;
};

// The room a document gives n values in one container: an object's members
// and an array's items, each one node.
constexpr std::size_t documentRoom(bool object, std::size_t n) {
  return n * (object ? sizeof(Value::Member) : sizeof(Value));
}

// ---------------------------------------------------------------------------
// What reading one text may make the program hold
// ---------------------------------------------------------------------------
//
// A JSON text of a few megabytes can decode to gigabytes: every value of a
// document is a node of some ninety bytes, and every empty object of a list
// of records a whole record. A reading therefore takes what it makes from a
// budget, where values are made: the document the values by the room their
// containers give them (documentRoom), the records the elements of their
// lists by their size, a record's JSON value its nodes. Texts are not
// counted: none is longer than its JSON form, so the texts of a reading are
// bounded by the size of the text read. Past the budget the reading stops.

// How many bytes one reading may make.
inline constexpr std::size_t kMaxDecodedBytes = std::size_t{128} << 20;

class Budget {
 public:
  explicit Budget(std::size_t limit = kMaxDecodedBytes) : limit_(limit), left_(limit) {}

  // Takes n bytes; false, taking nothing, when fewer are left.
  bool take(std::size_t n) {
    if (n > left_) {
      exceeded_ = true;
      return false;
    }
    left_ -= n;
    return true;
  }
  // Whether a take was refused.
  bool exceeded() const { return exceeded_; }
  // What is left; giveBack(left()) later gives back all that was taken
  // since, for a reading whose result is dropped.
  std::size_t left() const { return left_; }
  void giveBack(std::size_t left) {
    left_ = left;
    exceeded_ = false;
  }

  // "<what> is too large to hold: it decodes to more than 128 MiB, the most
  // that is accepted".
  std::string tooLarge(std::string_view what) const;

 private:
  std::size_t limit_;
  std::size_t left_;
  bool exceeded_ = false;
};

// The reading of one text under way on this thread, for the budget its
// readers share: the parser's document and the records read from it, or the
// records read straight from the text. The first one opened holds the
// budget (of its limit); those opened while it is open, by the readers
// within, take from the same.
class Decoding {
 public:
  explicit Decoding(std::size_t limit = kMaxDecodedBytes);
  ~Decoding();
  Decoding(const Decoding&) = delete;
  Decoding& operator=(const Decoding&) = delete;

  Budget& budget() { return *budget_; }

 private:
  Budget own_;
  Budget* budget_;
};

struct ParseOptions {
  // Deeper nesting than this fails the parse instead of exhausting the stack.
  int maxDepth = 512;
  // Reads the first JSON value and ignores whatever text follows it, as a
  // stream decoder does.
  bool firstValueOnly = false;
  // Lets the quick reader try first (where the build has it); off, every
  // text takes the exact reader. Both give the same results.
  bool quick = true;
};

// Parses exactly one JSON text (surrounding white space allowed), or with
// firstValueOnly the first value of the text. A byte that
// is not part of valid UTF-8 reads as U+FFFD. On failure
// returns nullopt and, when error is given, a description of what is wrong.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr, ParseOptions options = {});

// Whether text is exactly one well-formed JSON text.
bool isValid(std::string_view text, ParseOptions options = {});

// The events of one JSON text, in the order of the text. Each returns
// whether to go on; false abandons the reading. A string's, a key's and a
// number's text is valid only during the call.
class Events {
 public:
  virtual ~Events() = default;
  virtual bool null() = 0;
  virtual bool boolean(bool b) = 0;
  // A number's text as it stands, one the exact reader reads too.
  virtual bool number(std::string_view text) = 0;
  virtual bool string(std::string_view s) = 0;
  virtual bool key(std::string_view k) = 0;
  virtual bool beginObject() = 0;
  // The end of an object of that many members (duplicate keys each counted).
  virtual bool endObject(std::size_t members) = 0;
  virtual bool beginArray() = 0;
  // The end of an array of that many items.
  virtual bool endArray(std::size_t items) = 0;

  // During an event: how many bytes of the text follow the reader's place
  // (the event's last byte); 0 where the events come from elsewhere.
  std::size_t bytesLeft() const { return cursor_ ? static_cast<std::size_t>(end_ - *cursor_) : 0; }

 private:
  friend struct EventSource;
  const char* const* cursor_ = nullptr;
  const char* end_ = nullptr;
};

// A document under construction from events: values are placed into the
// innermost open container, under the pending key in an object. With a
// budget, each value takes its room from it (documentRoom); a value it has
// no room for is not placed, and the event says to stop.
class ValueBuilder final : public Events {
 public:
  explicit ValueBuilder(Budget* budget = nullptr) : budget_(budget) {}

  bool null() override;
  bool boolean(bool b) override;
  bool number(std::string_view text) override;
  bool string(std::string_view s) override;
  bool key(std::string_view k) override;
  bool beginObject() override;
  bool endObject(std::size_t members) override;
  bool beginArray() override;
  bool endArray(std::size_t items) override;

  // The same by values made already.
  bool put(Value v) { return place(std::move(v)) != nullptr; }
  void setKey(std::string k) { pendingKey_ = std::move(k); }
  bool open(Value container);
  void close() { stack_.pop_back(); }

  // How many containers are open.
  std::size_t depth() const { return stack_.size(); }
  Value take() { return std::move(root_); }

 private:
  Value* place(Value v);

  Budget* budget_;
  Value root_;
  std::vector<Value*> stack_;
  std::string pendingKey_;
};

// Hands the events of the text's JSON value (with firstValueOnly, of its
// first value) to events, by the quick reader, when that reading is certain
// to be what parse gives: well-formed UTF-8, an object or an array at the
// top, no surrogate escapes, nesting well below the limit, every number one
// the exact reader takes. Returns true when the value was read whole and
// every event went on; false when the quick reader leaves the text to the
// exact one (or the build has none) or an event said to stop. The events
// seen before a false are to be forgotten: parse then reads the text and
// gives the value or the error.
bool readEvents(std::string_view text, Events& events, const ParseOptions& options = {});

// As readEvents, reading the text where it stands instead of a copy of it,
// when the string has room for 16 bytes past its end (else from a copy).
// The reading changes the text as it goes and puts every byte back before
// it returns.
bool readEventsInPlace(std::string& text, Events& events, const ParseOptions& options = {});

// Whether the build has the quick reader (the Windows program goes without
// it: readEvents is always false there, and every text takes the exact one).
bool hasQuickReader();

// Appends s as a JSON string literal with the escaping described above.
// With escapeHTML false, "<", ">" and "&" are written as they are.
void appendQuoted(std::string& out, std::string_view s, bool escapeHTML = true);
// The two-character escape that both JSON and Go quoting use for '"', '\\',
// '\n', '\r' and '\t'; nullptr for every other byte.
const char* shortEscape(unsigned char c);
std::string quote(std::string_view s, bool escapeHTML = true);

// Incremental writer. indent is the text of one indentation level ("" for
// compact output, "    " for four spaces); prefix starts every new line.
//
// The writer appends to out, writing straight into room it keeps at the end
// of the string (the string is grown ahead, in steps, and cut back to the
// text): out holds the text whole once the top-level value is complete, on
// flush and when the writer ends, not in the middle of a document. Between
// two top-level values the caller may change out as it likes.
class Writer {
 public:
  explicit Writer(std::string& out, std::string indent = "", bool escapeHTML = true, std::string prefix = "");
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  void key(std::string_view k);
  // The same by the key's written form made once beforehand (quoted(k)): a
  // writer with HTML escaping copies it; one without quotes k again.
  void key(std::string_view k, std::string_view quoted);
  // The written form of a key for key(k, quoted): quote(k) and ": ".
  static std::string quoted(std::string_view k);
  void string(std::string_view s);
  void integer(std::int64_t v);
  void unsignedInteger(std::uint64_t v);
  void boolean(bool b);
  void null();
  // Writes pre-formed JSON text (a number's digits, or a whole compact JSON value).
  void raw(std::string_view text);
  // Writes a document. With sortKeys, object members are written in the byte order of their keys.
  void value(const Value& v, bool sortKeys = false);

  // Hands the text written so far to sink, and empties the output, whenever
  // it has grown past a size (at the start of a value), so that a long text
  // is never whole in memory; flush hands over the rest. Without a sink the
  // output keeps the whole text.
  void streamTo(std::function<void(std::string_view)> sink);
  void flush();

 private:
  friend struct WriterRoom;

  // What goes before a value or a key: a comma, a new line and the
  // indentation, as far as each is due.
  std::string_view separator();
  void beforeValue();
  // After a value: at the top level the text is complete and out is cut to it.
  void afterValue() {
    if (counts_.empty()) settle();
  }
  void close(char bracket);
  // Sets the separator's length for the depth of the open containers.
  void depthChanged();
  void afterQuotedKey();

  // At least n bytes of room at pos_, out grown when there are fewer.
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - pos_) < n) grow(n);
    return pos_;
  }
  void grow(std::size_t n);
  void put(const char* text, std::size_t n);
  void put(std::string_view text) { put(text.data(), text.size()); }
  // before as it is, then s as a JSON string literal.
  void putQuoted(std::string_view before, std::string_view s);
  // Cuts out to the text written; the room is taken up again by the next write.
  void settle();
  // Gives the text written to the sink and starts again at the front of out.
  void handOver();

  static constexpr std::size_t kFlushSize = 64 * 1024;

  std::string& out_;
  // Within out's storage while the writer has room there: where out's
  // storage starts, where the next byte goes and where the room ends. All
  // null once out is cut to the text (settle).
  char* base_ = nullptr;
  char* pos_ = nullptr;
  char* end_ = nullptr;
  std::string indent_;
  std::string prefix_;
  // A comma, a line feed, the prefix and as many levels of indentation as
  // the deepest line so far: a new line at any depth is a piece of it
  // (compact, a comma alone). lineSize_ bytes of it are the separator at the
  // depth of the open containers, those after the comma the new line.
  std::string lineStart_;
  std::size_t lineSize_ = 0;
  std::function<void(std::string_view)> sink_;
  bool escapeHTML_;
  // Per open container: how many elements were written so far.
  std::vector<std::size_t> counts_;
  bool afterKey_ = false;
};

// Whole-document helpers.
std::string write(const Value& v, std::string indent = "", bool sortKeys = false, bool escapeHTML = true);

}  // namespace strato::json
