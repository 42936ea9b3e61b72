#pragma once
// JSON form of the configuration records, described as field tables, and the
// key maps that keep a file's members as they were read.
//
// A RecordCodec lists a record's fields in file order. The builders return
// the codec by reference, so a codec built in one expression is moved, not
// copied, into the variable that keeps it:
//
//   static const auto codec = std::move(RecordCodec<R>("R").text("Name", &R::Name).boolean(...));
//
// Writing puts every field under its key in that order; reading matches keys
// to fields by name, an exact match first and then without regard to letter
// case, skips keys the record does not know, leaves a field alone when its
// value is null (a list becomes absent), and fails on a value of another kind
// than the field's.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/json.h"

namespace strato::sdk::configuration {

// ---------------------------------------------------------------------------
// Numbers and key maps
// ---------------------------------------------------------------------------

// Reads decimal floating-point text: optional sign, digits with an optional
// fraction (".5" and "5." included), optional exponent. With allowWords,
// "inf", "infinity" (optionally signed) and "nan" in any letter case too.
// Gives nullopt for other text and for magnitudes beyond the largest double;
// a value too small to represent reads as zero.
std::optional<double> parseFloatText(std::string_view text, bool allowWords = false);

// Turns a parsed JSON value into key-map form: every number held as a 64-bit
// floating-point value (written back in its shortest form), except whole
// numbers that fit in 64 bits, which are kept exactly; and, in every object,
// one member per key, the last one read. Fails on a number beyond the
// floating-point range.
Error normalizeKeyMap(json::Value& v);

// The file form of a key map: keys in byte order at every level, two spaces
// of indentation, no line end after the closing brace.
std::string marshalKeyMap(const json::Value& v);

// Parses bytes as JSON; the error names what is wrong.
std::pair<json::Value, Error> parseJSON(std::string_view bytes);

// Name of a JSON value's kind in decoding errors: "string", "number 1.5", ...
std::string describeJSONKind(const json::Value& v);
// The kind of a JSON value: "null", "bool", "number", "string", "array" or "object".
const char* jsonKindName(const json::Value& v);

// Whether two keys match without regard to ASCII letter case.
bool keysMatchFolded(std::string_view a, std::string_view b);

// ---------------------------------------------------------------------------
// Record codecs
// ---------------------------------------------------------------------------

template <class R>
class RecordCodec {
 public:
  explicit RecordCodec(std::string typeName) : typeName_(std::move(typeName)) {}

  RecordCodec& text(std::string_view name, std::string R::*m, bool omitEmpty = false) {
    Field f = scalar(name, "string");
    f.write = [m](json::Writer& w, const R& r) { w.string(r.*m); };
    f.toValue = [m](const R& r, bool) { return json::Value::string(r.*m); };
    f.read = [m](const json::Value& v, R& r) {
      if (!v.isString()) return false;
      r.*m = v.text();
      return true;
    };
    if (omitEmpty) f.omit = [m](const R& r) { return (r.*m).empty(); };
    fields_.push_back(std::move(f));
    return *this;
  }

  RecordCodec& boolean(std::string_view name, bool R::*m) {
    Field f = scalar(name, "bool");
    f.write = [m](json::Writer& w, const R& r) { w.boolean(r.*m); };
    f.toValue = [m](const R& r, bool) { return json::Value::boolean(r.*m); };
    f.read = [m](const json::Value& v, R& r) {
      if (!v.isBool()) return false;
      r.*m = v.asBool();
      return true;
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  RecordCodec& int64(std::string_view name, std::int64_t R::*m) {
    Field f = scalar(name, "int64");
    f.write = [m](json::Writer& w, const R& r) { w.integer(r.*m); };
    f.toValue = [m](const R& r, bool) { return json::Value::integer(r.*m); };
    f.read = [m](const json::Value& v, R& r) {
      auto n = v.toInt64();
      if (!n) return false;
      r.*m = *n;
      return true;
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  RecordCodec& uint64(std::string_view name, std::uint64_t R::*m) {
    Field f = scalar(name, "uint64");
    f.write = [m](json::Writer& w, const R& r) { w.unsignedInteger(r.*m); };
    f.toValue = [m](const R& r, bool) { return json::Value::number(std::to_string(r.*m)); };
    f.read = [m](const json::Value& v, R& r) {
      auto n = v.toUint64();
      if (!n) return false;
      r.*m = *n;
      return true;
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  // A duration, written as a whole number of nanoseconds.
  RecordCodec& duration(std::string_view name, std::chrono::nanoseconds R::*m) {
    Field f = scalar(name, "time.Duration");
    f.write = [m](json::Writer& w, const R& r) { w.integer((r.*m).count()); };
    f.toValue = [m](const R& r, bool) { return json::Value::integer((r.*m).count()); };
    f.read = [m](const json::Value& v, R& r) {
      auto n = v.toInt64();
      if (!n) return false;
      r.*m = std::chrono::nanoseconds(*n);
      return true;
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  // A nested record, written as an object with its own fields in their order.
  template <class N>
  RecordCodec& nested(std::string_view name, N R::*m, const RecordCodec<N>& codec) {
    Field f;
    f.name = name;
    f.write = [m, &codec](json::Writer& w, const R& r) { codec.write(w, r.*m); };
    f.toValue = [m, &codec](const R& r, bool emptyLists) { return codec.toValue(r.*m, emptyLists); };
    f.readNested = [m, &codec](const json::Value& v, R& r) { return codec.read(v, r.*m); };
    fields_.push_back(std::move(f));
    return *this;
  }

  // A list of records: null when absent, [] when empty.
  template <class N>
  RecordCodec& list(std::string_view name, std::optional<std::vector<N>> R::*m, const RecordCodec<N>& codec) {
    Field f;
    f.name = name;
    f.write = [m, &codec](json::Writer& w, const R& r) {
      if (!(r.*m)) {
        w.null();
        return;
      }
      w.beginArray();
      for (const auto& item : *(r.*m)) codec.write(w, item);
      w.endArray();
    };
    f.toValue = [m, &codec](const R& r, bool emptyLists) {
      if (!(r.*m)) return emptyLists ? json::Value::array() : json::Value::null();
      std::vector<json::Value> items;
      for (const auto& item : *(r.*m)) items.push_back(codec.toValue(item, emptyLists));
      return json::Value::array(std::move(items));
    };
    f.onNull = [m](R& r) { r.*m = std::nullopt; };
    f.readNested = [m, &codec, owner = typeName_, fieldName = f.name](const json::Value& v, R& r) -> Error {
      if (!v.isArray()) return kindError(v, owner, fieldName, "[]" + codec.typeName());
      std::vector<N> items;
      for (const auto& item : v.items()) {
        N n{};
        if (Error err = codec.read(item, n)) return err;
        items.push_back(std::move(n));
      }
      r.*m = std::move(items);
      return nullptr;
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  const std::string& typeName() const { return typeName_; }

  void write(json::Writer& w, const R& r) const {
    w.beginObject();
    for (const auto& f : fields_) {
      if (f.omit && f.omit(r)) continue;
      w.key(f.name);
      f.write(w, r);
    }
    w.endObject();
  }

  // The record as JSON text; indent "" gives the compact form.
  std::string marshal(const R& r, std::string indent = "") const {
    std::string out;
    json::Writer w(out, std::move(indent));
    write(w, r);
    return out;
  }

  // The record as a key map of its fields; with emptyLists, an absent list
  // becomes [] instead of null.
  json::Value toValue(const R& r, bool emptyLists = false) const {
    json::Value obj = json::Value::object();
    for (const auto& f : fields_) {
      if (f.omit && f.omit(r)) continue;
      obj.members().emplace_back(f.name, f.toValue(r, emptyLists));
    }
    return obj;
  }

  // Fills r from a parsed JSON value (see the rules at the top of this file).
  Error read(const json::Value& v, R& r) const {
    if (v.isNull()) return nullptr;
    if (!v.isObject()) return makeError("cannot decode " + describeJSONKind(v) + " into a value of type " + typeName_);
    for (const auto& [key, value] : v.members()) {
      const Field* f = find(key);
      if (f == nullptr) continue;
      if (value.isNull()) {
        if (f->onNull) f->onNull(r);
        continue;
      }
      if (f->readNested) {
        if (Error err = f->readNested(value, r)) return err;
      } else if (!f->read(value, r)) {
        return kindError(value, typeName_, f->name, f->goType);
      }
    }
    return nullptr;
  }

  Error unmarshal(std::string_view bytes, R& r) const {
    auto [doc, err] = parseJSON(bytes);
    if (err) return err;
    return read(doc, r);
  }

 private:
  // The names are literals: views of constant data.
  struct Field {
    std::string_view name;
    std::string_view goType;  // the field's type name in decoding errors
    std::function<void(json::Writer&, const R&)> write;
    std::function<json::Value(const R&, bool)> toValue;
    std::function<bool(const json::Value&, R&)> read;           // scalars
    std::function<Error(const json::Value&, R&)> readNested;    // records and lists
    std::function<void(R&)> onNull;
    std::function<bool(const R&)> omit;
  };

  static Field scalar(std::string_view name, std::string_view goType) {
    Field f;
    f.name = name;
    f.goType = goType;
    return f;
  }

  static Error kindError(const json::Value& v, std::string_view owner, std::string_view field, std::string_view type) {
    std::string text = "cannot decode " + describeJSONKind(v) + " into field ";
    text += owner;
    text += '.';
    text += field;
    text += " of type ";
    text += type;
    return makeError(std::move(text));
  }

  const Field* find(std::string_view key) const {
    for (const auto& f : fields_) {
      if (f.name == key) return &f;
    }
    for (const auto& f : fields_) {
      if (keysMatchFolded(f.name, key)) return &f;
    }
    return nullptr;
  }

  std::string typeName_;
  std::vector<Field> fields_;
};

}  // namespace strato::sdk::configuration
