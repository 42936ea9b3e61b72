// The conventions every record follows: writing and reading each kind of
// member, the deferred and the stopping read failure, the binary operations,
// and the Validate frame with its failures and messages.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "api/models/engine.h"
#include "api/models/instance.h"
#include "api/models/resource_reference.h"
#include "api/models/volume.h"

namespace strato::api::models {
namespace {

// A record with a member of every kind and a rule of every kind.
struct Sample : Model<Sample> {
  // Empty strings, zero numbers and false are left out when written (see the empty-record test),
  // so a plain member appears in the text only when it holds something; its rule is namePattern,
  // which "9lives" fails at Validate.
  std::string Text;
  // Reading a non-string here ends the whole read, unlike the other plain members, yet Validate
  // does not check it: "not a uuid" passes.
  std::string ID;
  // Validate reports 606 for any non-zero value outside 1000, 10000 and 100000; zero is skipped,
  // so a default record passes.
  std::int64_t Big = 0;
  // No rule, but a read refuses numbers outside the 32-bit range, such as 2147483648, one past the
  // largest.
  std::int32_t Small = 0;
  bool Flag = false;
  // Always written, even when zero, as kZero shows; it reads itself, so a bad or null value stops
  // the read instead of being deferred.
  DateTime CreatedAt;
  // A present optional is written and checked even when it holds "", 0 or false; a JSON null makes
  // it absent again.
  std::optional<std::string> OptText;
  std::optional<std::int64_t> OptBig;
  std::optional<std::int32_t> OptSmall;
  std::optional<bool> OptFlag;
  // A present but empty reference writes as {} and passes Validate; its failures come back as one
  // nested composite entry.
  std::optional<ResourceReference> Ref;
  std::vector<std::string> Tags;
  // Elements are optional: a null element is kept and written back as null.
  ModelList<ResourceReference, "SampleRefs"> Refs;
  // Read through fromJSON it keeps each number's digits as written; read through UnmarshalBinary
  // its numbers become 64-bit floats.
  std::optional<json::Value> Any;
  // An empty generation inside a record is skipped by Validate; on its own it fails unless it is
  // "gt" or "gc".
  models::Generation Generation;
  // Bounds are checked before the factor and only one of them is ever reported; zero is skipped,
  // so the default passes.
  std::int64_t Memory = 0;

  // The function-local static builds the table once; its order is both the order members are
  // written in and the order Validate lists failures in, whatever order the fields were set in.
  static const Schema<Sample>& schema() {
    static const Schema<Sample> s("Sample", {
                                                {"text", &Sample::Text, namePattern},
                                                {"id", &Sample::ID, uuid},
                                                {"big", &Sample::Big, oneOf("[1000,10000,100000]")},
                                                {"small", &Sample::Small},
                                                {"flag", &Sample::Flag},
                                                {"created_at", &Sample::CreatedAt},
                                                {"opt_text", &Sample::OptText, oneOf(R"(["hourly","monthly"])")},
                                                {"opt_big", &Sample::OptBig, atLeast(0)},
                                                {"opt_small", &Sample::OptSmall, oneOf("[2048,4096]")},
                                                {"opt_flag", &Sample::OptFlag},
                                                {"ref", &Sample::Ref, nested},
                                                {"tags", &Sample::Tags},
                                                {"refs", &Sample::Refs},
                                                {"any", &Sample::Any},
                                                {"generation", &Sample::Generation, nested},
                                                {"memory", &Sample::Memory, between(512, 524288).multipleOf(256)},
                                            });
    return s;
  }
  // Defaulted equality over every field; the straight-reading checks compare whole records with
  // it.
  bool operator==(const Sample&) const = default;
};

// How the zero DateTime writes; every write of a record whose CreatedAt was never set carries this
// member.
constexpr const char* kZero = "\"created_at\":\"0001-01-01T00:00:00.000Z\"";

// MarshalBinary gives the same compact text as toJSON (see Binary.MarshalIsTheJsonForm).
std::string written(const Sample& s) { return s.MarshalBinary(); }

// Reads into a default record; a failure is a non-fatal expectation, so the record is still
// returned and the calling test goes on.
Sample readOk(std::string_view text) {
  Sample s;
  Error e = fromJSON(s, text);
  EXPECT_FALSE(e) << errorText(e);
  return s;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

TEST(Writing, EmptyRecordWritesOnlyTheZeroDateTime) {
  EXPECT_EQ(written(Sample{}), std::string("{") + kZero + "}");
}

TEST(Writing, MembersInTableOrderEachByItsWrittenRule) {
  Sample s;
  // Set out of table order on purpose: the output still follows the table, with memory last.
  s.Memory = 1024;
  s.Text = "a";
  // These three optionals hold false, 0 and "", yet each is written, because presence and not
  // value decides.
  s.OptFlag = false;
  s.OptBig = 0;
  s.OptText = "";
  s.Flag = true;
  // A non-zero plain number is written, sign and all.
  s.Small = -5;
  s.Ref = ResourceReference{};
  s.Tags = {"x", "y"};
  // The null element survives as null beside the reference that carries only an id.
  s.Refs = {std::nullopt, ResourceReference{.ID = "i"}};
  EXPECT_EQ(written(s), std::string(R"({"text":"a","small":-5,"flag":true,)") + kZero +
                            R"(,"opt_text":"","opt_big":0,"opt_flag":false,"ref":{},"tags":["x","y"],)"
                            R"("refs":[null,{"id":"i"}],"memory":1024})");
}

TEST(Writing, EscapesHtmlCharactersAndLineSeparators) {
  Sample s;
  s.Text = "<a href=\"x\">&</a>\u2028\u2029\n\x01";
  EXPECT_EQ(written(s), std::string(R"({"text":"\u003ca href=\"x\"\u003e\u0026\u003c/a\u003e\u2028\u2029\n\u0001",)") +
                            kZero + "}");
}

TEST(Writing, AnyJsonKeepsDigitsAndSortsObjectMembersByKey) {
  // The key "a" appears twice and the last one wins, so the whole array is dropped; members come
  // back sorted by key, and 1.50 keeps its trailing zero.
  Sample s = readOk(R"({"any":{"b":1.50,"a":[1E2,-0.0,{"z":true,"B":null}],"a":"last"}})");
  EXPECT_EQ(toJSON(*s.Any), R"({"a":"last","b":1.50})");
  s = readOk(R"({"any":[1E2,-0.0,{"z":true,"B":null},12345678901234567890123]})");
  // Inside arrays the order is kept, but the nested object's keys are sorted bytewise, so "B"
  // comes before "z"; 1E2, -0.0 and the 23-digit integer keep their digits.
  EXPECT_EQ(toJSON(*s.Any), R"([1E2,-0.0,{"B":null,"z":true},12345678901234567890123])");
}

TEST(Writing, IndentedForm) {
  Sample s;
  s.Text = "a";
  s.Ref = ResourceReference{};
  s.Tags = {"t"};
  // Each nesting level adds one copy of the indent string, keys are followed by ": ", and an empty
  // object stays "{}".
  EXPECT_EQ(toJSON(s, "    "),
            "{\n    \"text\": \"a\",\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"ref\": {},\n"
            "    \"tags\": [\n        \"t\"\n    ]\n}");
}

// ---------------------------------------------------------------------------
// Date-times
// ---------------------------------------------------------------------------

struct DateCase {
  const char* in;
  // Otherwise the text expected from format() after a successful parse.
  const char* out;  // nullptr: the text does not read
};

TEST(DateTimes, ReadAndWrittenBack) {
  // Fractions are cut to milliseconds, not rounded (.123999999 gives .123); offsets are kept as
  // written except -00:00, which writes as Z; the empty text reads as the Unix epoch, not the zero
  // date-time; nine fraction digits read but ten do not; the T and Z must be capitals, the offset
  // needs its colon and must stay below 24:00, and the year needs four digits.
  const DateCase cases[] = {
      {"2019-01-29T14:58:51Z", "2019-01-29T14:58:51.000Z"},
      {"2019-01-29T14:58:51.1Z", "2019-01-29T14:58:51.100Z"},
      {"2019-01-29T14:58:51.123999999Z", "2019-01-29T14:58:51.123Z"},
      {"2019-01-29T14:58:51.999+02:00", "2019-01-29T14:58:51.999+02:00"},
      {"2019-01-29T00:30:00-05:30", "2019-01-29T00:30:00.000-05:30"},
      {"2019-01-29T14:58:51-00:00", "2019-01-29T14:58:51.000Z"},
      {"", "1970-01-01T00:00:00.000Z"},
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00.000Z"},
      {"2020-02-29T23:59:59Z", "2020-02-29T23:59:59.000Z"},
      {"9999-12-31T23:59:59.999999999-23:59", "9999-12-31T23:59:59.999-23:59"},
      {"2019-02-29T00:00:00Z", nullptr},
      {"2019-13-01T00:00:00Z", nullptr},
      {"2019-01-01T24:00:00Z", nullptr},
      {"2019-01-01T00:60:00Z", nullptr},
      {"2019-01-01T00:00:60Z", nullptr},
      {"2019-01-01T00:00:00", nullptr},
      {"2019-01-01T00:00:00.Z", nullptr},
      {"2019-01-01T00:00:00.1234567890Z", nullptr},
      {"2019-01-01 00:00:00Z", nullptr},
      {"2019-01-01t00:00:00z", nullptr},
      {"2019-01-01T00:00:00+0200", nullptr},
      {"2019-01-01T00:00:00+24:00", nullptr},
      {"2019-01-01T00:00:00Z ", nullptr},
      {"19-01-01T00:00:00Z", nullptr},
      {"+019-01-01T00:00:00Z", nullptr},
  };
  // ASSERT_TRUE ends the whole test at the first case that should read but does not, so format()
  // is never called on an empty result.
  for (const auto& c : cases) {
    auto t = DateTime::parse(c.in);
    if (c.out == nullptr) {
      EXPECT_FALSE(t) << c.in;
    } else {
      ASSERT_TRUE(t) << c.in;
      EXPECT_EQ(t->format(), c.out) << c.in;
    }
  }
}

TEST(DateTimes, KeepsTheInstantAndTheOffset) {
  // 16:58:51.5 at +02:00 is the same instant as 14:58:51.5 at Z: the seconds match once the offset
  // is taken off, 0.5 s is 500000000 ns, and the offset is kept as 2 × 3600 = 7200 seconds.
  auto a = DateTime::parse("2019-01-29T16:58:51.5+02:00");
  auto b = DateTime::parse("2019-01-29T14:58:51.5Z");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->unixSeconds(), b->unixSeconds());
  EXPECT_EQ(a->nanos(), 500000000);
  EXPECT_EQ(a->offsetSeconds(), 7200);
  EXPECT_TRUE(DateTime().isZero());
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

TEST(Reading, EveryKindAndUnknownMembersIgnored) {
  // The unknown member and its nested value are skipped, and so is the unknown "other" inside ref;
  // a null inside tags becomes an empty string, while a null inside refs stays null.
  Sample s = readOk(R"({"unknown":{"deep":[1,2]},"text":"t","id":"u","big":1000,"small":-7,"flag":true,)"
                    R"("created_at":"2019-01-29T14:58:51.123456Z","opt_text":"","opt_big":0,"opt_small":0,)"
                    R"("opt_flag":false,"ref":{"id":"r","other":1},"tags":["a",null,"b"],"refs":[null,{}],)"
                    R"("any":"x","generation":"gt","memory":768})");
  EXPECT_EQ(s.Text, "t");
  EXPECT_EQ(s.ID, "u");
  EXPECT_EQ(s.Big, 1000);
  EXPECT_EQ(s.Small, -7);
  EXPECT_TRUE(s.Flag);
  EXPECT_EQ(s.CreatedAt.format(), "2019-01-29T14:58:51.123Z");
  EXPECT_EQ(s.OptText, std::optional<std::string>(""));
  EXPECT_EQ(s.OptBig, std::optional<std::int64_t>(0));
  EXPECT_EQ(s.OptSmall, std::optional<std::int32_t>(0));
  EXPECT_EQ(s.OptFlag, std::optional<bool>(false));
  ASSERT_TRUE(s.Ref);
  EXPECT_EQ(s.Ref->ID, "r");
  EXPECT_EQ(s.Tags, (std::vector<std::string>{"a", "", "b"}));
  ASSERT_EQ(s.Refs.size(), 2u);
  EXPECT_FALSE(s.Refs[0]);
  EXPECT_TRUE(s.Refs[1]);
  EXPECT_EQ(*s.Any, json::Value::string("x"));
  EXPECT_EQ(s.Generation, "gt");
  EXPECT_EQ(s.Memory, 768);
  // And what was read is written back member for member.
  EXPECT_EQ(written(s), R"({"text":"t","id":"u","big":1000,"small":-7,"flag":true,)"
                        R"("created_at":"2019-01-29T14:58:51.123Z","opt_text":"","opt_big":0,"opt_small":0,)"
                        R"("opt_flag":false,"ref":{"id":"r"},"tags":["a","","b"],"refs":[null,{}],)"
                        R"("any":"x","generation":"gt","memory":768})");
}

// Every member is given a non-default value first, so the test can tell a null that leaves a
// member alone from one that clears it.
TEST(Reading, NullLeavesScalarsAndMakesOptionalsAbsent) {
  Sample s;
  s.Text = "keep";
  s.ID = "keep";
  s.Big = 1000;
  s.Flag = true;
  s.OptText = "x";
  s.OptBig = 3;
  s.Ref = ResourceReference{};
  s.Tags = {"a"};
  s.Refs = {ResourceReference{}};
  s.Any = json::Value::integer(1);
  // created_at is left out because a null there is a stopping failure (see
  // StoppingFailureEndsTheRead).
  Error e = fromJSON(s, R"({"text":null,"id":null,"big":null,"flag":null,"opt_text":null,"opt_big":null,)"
                        R"("ref":null,"tags":null,"refs":null,"any":null})");
  ASSERT_FALSE(e) << errorText(e);
  EXPECT_EQ(s.Text, "keep");
  EXPECT_EQ(s.ID, "keep");
  EXPECT_EQ(s.Big, 1000);
  EXPECT_TRUE(s.Flag);
  EXPECT_FALSE(s.OptText);
  EXPECT_FALSE(s.OptBig);
  EXPECT_FALSE(s.Ref);
  EXPECT_TRUE(s.Tags.empty());
  EXPECT_TRUE(s.Refs.empty());
  EXPECT_FALSE(s.Any);
}

// A null record is not a failure; it simply changes nothing.
TEST(Reading, NullForTheWholeRecordLeavesItAsItWas) {
  Sample s;
  s.Text = "keep";
  EXPECT_FALSE(fromJSON(s, "null"));
  EXPECT_EQ(s.Text, "keep");
}

// The JSON to read and the exact errorText it must give.
struct MismatchCase {
  const char* json;
  const char* message;
};

// A member of the wrong kind: the field keeps its value, the rest is read,
// and the read reports the first such failure.
TEST(Reading, DeferredFailureReadsEverythingElse) {
  // Paths use dots for nested members and [index] for elements; integers refuse 1.0 and 1e3 even
  // though both are whole, and the numbers 9223372036854775808 (2^63) and 2147483648 (2^31) are
  // each one past their type's largest value; the message quotes the number as written.
  const MismatchCase cases[] = {
      {R"({"text":5})", R"(json: member "text" of Sample takes a string, not the number 5)"},
      {R"({"big":"5"})", R"(json: member "big" of Sample takes a 64-bit integer, not a string)"},
      {R"({"big":1.0})", R"(json: member "big" of Sample takes a 64-bit integer, not the number 1.0)"},
      {R"({"big":1e3})", R"(json: member "big" of Sample takes a 64-bit integer, not the number 1e3)"},
      {R"({"big":9223372036854775808})",
       R"(json: member "big" of Sample takes a 64-bit integer, not the number 9223372036854775808)"},
      {R"({"small":2147483648})",
       R"(json: member "small" of Sample takes a 32-bit integer, not the number 2147483648)"},
      {R"({"flag":"true"})", R"(json: member "flag" of Sample takes true or false, not a string)"},
      {R"({"opt_big":true})", R"(json: member "opt_big" of Sample takes a 64-bit integer, not a boolean)"},
      {R"({"ref":[]})", R"(json: member "ref" of Sample takes a JSON object, not an array)"},
      {R"({"ref":{"name":1}})", R"(json: member "ref.name" of Sample takes a string, not the number 1)"},
      {R"({"tags":{}})", R"(json: member "tags" of Sample takes a JSON array of strings, not an object)"},
      {R"({"tags":["a",2]})", R"(json: member "tags[1]" of Sample takes a string, not the number 2)"},
      {R"({"refs":"x"})", R"(json: member "refs" of Sample takes a JSON array, not a string)"},
      {R"({"refs":[{},{"href":false}]})", R"(json: member "refs[1].href" of Sample takes a string, not a boolean)"},
      {R"({"generation":1})", R"(json: member "generation" of Sample takes a string, not the number 1)"},
  };
  for (const auto& c : cases) {
    Sample s;
    // Non-default values, so that keeping the old value can be told apart from writing a zero.
    s.Big = 100000;
    s.Small = 9;
    s.Flag = true;
    std::string text = std::string(c.json);
    // Inserted just before the closing brace, so the good members come after the bad one:
    // {"text":5} becomes {"text":5,"memory":512,"text":"late"}, and in that case the later "text"
    // fills the field while the earlier failure is still the one reported.
    text.insert(text.size() - 1, R"(,"memory":512,"text":"late")");
    Error e = fromJSON(s, text);
    EXPECT_EQ(errorText(e), c.message) << c.json;
    // Every other member was read; the mismatched ones kept their values.
    EXPECT_EQ(s.Memory, 512) << c.json;
    EXPECT_EQ(s.Text, "late") << c.json;
    EXPECT_EQ(s.Big, 100000) << c.json;
    EXPECT_EQ(s.Small, 9) << c.json;
    EXPECT_TRUE(s.Flag) << c.json;
  }
}

TEST(Reading, FirstDeferredFailureIsReported) {
  Sample s;
  // Both big and text fail, but only big, the first in the text, is reported; memory, which comes
  // after both, is still read.
  Error e = fromJSON(s, R"({"big":"x","text":1,"memory":256})");
  EXPECT_EQ(errorText(e), R"(json: member "big" of Sample takes a 64-bit integer, not a string)");
  EXPECT_EQ(s.Memory, 256);
}

TEST(Reading, WholeRecordOfTheWrongKind) {
  Sample s;
  // Here the failure is the record's own, so the message names no member.
  EXPECT_EQ(errorText(fromJSON(s, "[1]")), "json: Sample takes a JSON object, not an array");
}

// A self-reading member that fails ends the read there: the members before it
// in the text are read, those after it are not.
TEST(Reading, StoppingFailureEndsTheRead) {
  // created_at and id read themselves: text, before them, is read, and memory, after them, stays
  // 0. Unlike other members, a null created_at fails, and the id message has its own wording.
  const MismatchCase cases[] = {
      {R"({"text":"before","created_at":5,"memory":512})",
       R"(json: member "created_at" of Sample takes a date-time text, not the number 5)"},
      {R"({"text":"before","created_at":null,"memory":512})",
       R"(json: member "created_at" of Sample takes a date-time text, not null)"},
      {R"({"text":"before","created_at":"yesterday","memory":512})",
       R"(json: member "created_at" of Sample cannot read "yesterday" as a date-time)"},
      {R"({"text":"before","id":7,"memory":512})", R"(json: member "id" of Sample expects a UUID text (a JSON string))"},
  };
  for (const auto& c : cases) {
    Sample s;
    Error e = fromJSON(s, c.json);
    EXPECT_EQ(errorText(e), c.message) << c.json;
    EXPECT_EQ(s.Text, "before") << c.json;
    EXPECT_EQ(s.Memory, 0) << c.json;
  }
}

TEST(Reading, StoppingFailureWinsOverAnEarlierDeferredOne) {
  Sample s;
  // The stopping failure is reported even though big failed first, and text, which follows it, is
  // never read.
  Error e = fromJSON(s, R"({"big":"x","created_at":"bad","text":"after"})");
  EXPECT_EQ(errorText(e), R"(json: member "created_at" of Sample cannot read "bad" as a date-time)");
  EXPECT_EQ(s.Text, "");
}

TEST(Reading, MalformedTextReadsNothing) {
  // Empty, blank, unterminated, trailing junk, a trailing comma, single quotes and an invalid 0xFF
  // byte: a text that does not parse leaves even its leading members unread, and every message
  // keeps the "json: " prefix.
  for (const char* text : {"", "   ", R"({"text":"a")", R"({"text":"a"} x)", R"({"text":"a",})", "{'a':1}",
                           "{\"text\":\"a\"\xff}"}) {
    Sample s;
    s.Text = "keep";
    Error e = fromJSON(s, text);
    EXPECT_TRUE(e) << text;
    EXPECT_TRUE(errorText(e).starts_with("json: ")) << errorText(e);
    EXPECT_EQ(s.Text, "keep") << text;
  }
}

TEST(Reading, DeepNestingFailsCleanly) {
  // 100000 open brackets: the read reports a failure and Any is left absent rather than half
  // filled.
  std::string deep(100000, '[');
  Sample s;
  EXPECT_TRUE(fromJSON(s, R"({"any":)" + deep + "}"));
  EXPECT_FALSE(s.Any);
}

// ---------------------------------------------------------------------------
// Reading straight from the parser's events
// ---------------------------------------------------------------------------

// The exact reading: the parsed text read into a fresh record, both under
// one budget of limit bytes. Whether it read without a failure, the failure,
// and what it took from the budget.
template <class T>
struct ExactReading {
  // Value-initialised, so a text that fails to parse leaves it as a fresh record.
  T record{};
  Error failure;
  std::size_t taken = 0;

  ExactReading(const std::string& text, std::size_t limit = json::kMaxDecodedBytes) {
    // The reads below take from this budget without being handed it; the straight-reading tests
    // make one in the same way before calling readStraight.
    json::Decoding decoding(limit);
    std::string why;
    // Only the first value is parsed, and the quick path is turned off so that this is always the
    // exact parser's answer.
    if (auto doc = json::parse(text, &why, {.firstValueOnly = true, .quick = false})) {
      failure = readJSON(record, *doc);
    } else {
      // A parse failure becomes the reading's failure, and the record stays fresh.
      failure = makeError(why);
    }
    // Worked out in both branches, so a parse that runs out of budget still shows what it used.
    taken = limit - decoding.budget().left();
  }
};

// The straight reading either gives what the exact reading of the parsed
// text gives, taking from the budget what that takes, or declines, leaves
// the record fresh and gives back what it took; it declines nothing the
// exact reading takes without a failure, unless the quick reader leaves the
// text to the exact one. Each text is read from a copy and in place; the
// text in place is the same afterwards.
template <class T>
void expectStraightAgrees(const std::string& text, bool taken) {
  // Only the first 120 characters go into the trace, since some cases nest hundreds of brackets.
  SCOPED_TRACE(text.substr(0, 120));
  const json::ParseOptions first{.firstValueOnly = true};
  // The exact reading is made once, with the full limit, and both passes are compared against it.
  const ExactReading<T> exact(text);
  std::string inPlace = text;
  inPlace.reserve(text.size() + 32);
  // false reads from text, true reads the mutable copy inPlace.
  for (bool where : {false, true}) {
    T straight{};
    // A fresh budget at the default limit for each pass, so straightTaken is measured the same way
    // as exact.taken.
    json::Decoding decoding;
    bool read = where ? readStraightInPlace(straight, inPlace, first) : readStraight(straight, text, first);
    // Without a quick reader every text is declined, so a case marked taken expects a read only
    // when one exists.
    EXPECT_EQ(read, taken && json::hasQuickReader()) << (where ? "in place" : "from a copy");
    const std::size_t straightTaken = json::kMaxDecodedBytes - decoding.budget().left();
    // A straight read must match the exact one in record, written text and budget used, and the
    // exact reading must have had no failure.
    if (read) {
      ASSERT_FALSE(exact.failure) << errorText(exact.failure);
      EXPECT_TRUE(straight == exact.record);
      EXPECT_EQ(toJSON(straight), toJSON(exact.record));
      EXPECT_EQ(straightTaken, exact.taken);
    } else {
      // A decline must leave no trace: a fresh record and the whole budget given back.
      EXPECT_TRUE(straight == T{});
      EXPECT_EQ(straightTaken, 0u);
    }
  }
  // Both passes are done before this, so the in-place reader must leave the buffer's contents as
  // they were.
  EXPECT_EQ(inPlace, text);
}

TEST(StraightReading, GivesTheExactRecordOrDeclines) {
  struct Case {
    std::string text;
    // Whether the straight reader is expected to read the text rather than decline it.
    bool taken;
  };
  const Case cases[] = {
      // Every kind, unknown members of every shape skipped, the first value only.
      {R"({"unknown":{"deep":[1,[2,{"x":null}],-0,1.5e-300,123456789012345678901234567890]},"text":"t","id":"u",)"
       R"("big":1000,"small":-2147483648,"flag":true,"created_at":"2019-01-29T14:58:51.123456+02:00",)"
       R"("opt_text":"","opt_big":0,"opt_small":0,"opt_flag":false,"ref":{"id":"r","other":1},)"
       R"("tags":["a",null,"b"],"refs":[null,{},{"name":"n"}],"any":{"z":[1.50,-0],"a":{"y":true,"b":null},"z":2},)"
       R"("generation":"gt","memory":-0} {"text":"after")",
       true},
      // Null members: scalars as they were, the others absent or empty.
      {R"({"text":null,"id":null,"big":null,"flag":null,"opt_text":null,"opt_big":null,"ref":null,"tags":null,)"
       R"("refs":null,"any":null,"created_at":"","generation":null})",
       true},
      // A member twice: a record read again keeps what the second leaves
      // alone; a list, a text and an optional take the second.
      {R"({"ref":{"id":"a","name":"x"},"ref":{"name":"b"},"tags":["a"],"tags":["b","c"],"text":"1","text":"2",)"
       R"("opt_big":1,"opt_big":null,"refs":[{}],"refs":[],"any":[1],"any":{"k":"v"}})",
       true},
      // Escapes, keys included; texts of several bytes.
      {R"({"text":"a\"b\\c\/d\b\f\n\r\t\u0000\u00e9\u003c","t\u0065xt2":1,"tags":["\u2028","caf)"
       "\xC3\xA9 \xE6\x97\xA5\"]}",
       true},
      {"   \n{}", true},
      {R"({"any":"x"})", true},
      // A value of a kind its member does not take, a self-reading member that
      // fails, numbers out of range: the exact reading reports the failure.
      {R"({"text":5})", false},
      {R"({"big":"5"})", false},
      {R"({"big":1.0})", false},
      {R"({"big":1e3})", false},
      {R"({"big":9223372036854775808})", false},
      {R"({"small":2147483648})", false},
      {R"({"flag":"true"})", false},
      {R"({"opt_big":true})", false},
      {R"({"opt_text":3})", false},
      {R"({"ref":[]})", false},
      {R"({"ref":"r"})", false},
      {R"({"ref":{"name":1}})", false},
      {R"({"tags":{}})", false},
      {R"({"tags":["a",2]})", false},
      {R"({"tags":[[]]})", false},
      {R"({"refs":"x"})", false},
      {R"({"refs":[1]})", false},
      {R"({"refs":[{},{"href":false}]})", false},
      {R"({"generation":1})", false},
      {R"({"id":7})", false},
      {R"({"id":{}})", false},
      {R"({"created_at":5})", false},
      {R"({"created_at":null})", false},
      {R"({"created_at":"yesterday"})", false},
      // Texts the quick reader leaves to the exact one (the first four read
      // well there).
      {"null", false},
      {R"({"unknown":1e-400})", false},
      {R"({"text":"\ud83d\ude00"})", false},
      {"{\"text\":\"\xFF\"}", false},
      {R"({"unknown":10e308})", false},
      {R"([{"text":"a"}])", false},
      {R"("text")", false},
      {R"({"text":"a")", false},
      {R"({"text":"\q"})", false},
      {R"({"unknown":)" + std::string(600, '[') + std::string(600, ']') + "}", false},
  };
  // Each case runs the check twice, from a copy and in place.
  for (const auto& c : cases) expectStraightAgrees<Sample>(c.text, c.taken);
}

// Merged records: each part reads the object afresh, so a member given twice
// is the second alone; a part's failure is the whole read's.
TEST(StraightReading, MergedRecordsAsTheExactReading) {
  struct Case {
    std::string text;
    bool taken;
  };
  // In the first case the second primary_network_interface replaces the first entirely, so its id
  // "a" is gone; the cases that follow each put a wrong kind at a different depth.
  const Case cases[] = {
      {R"({"primary_network_interface":{"id":"a","primary_ipv4_address":"10.0.0.1","x":[1]},)"
       R"("primary_network_interface":{"name":"n"},"network_interfaces":[null,{},{"crn":"c","primary_ipv4_address":"p"}],)"
       R"("boot_volume_attachment":{"volume":{"name":"v"},"id":"b"},"volume_attachments":[{"volume":null}]})",
       true},
      {R"({"primary_network_interface":null,"boot_volume_attachment":{}})", true},
      {R"({"primary_network_interface":{"id":5}})", false},
      {R"({"primary_network_interface":{"primary_ipv4_address":5}})", false},
      {R"({"primary_network_interface":"x"})", false},
      {R"({"network_interfaces":[[]]})", false},
      {R"({"boot_volume_attachment":{"volume":[]}})", false},
  };
  for (const auto& c : cases) expectStraightAgrees<Instance>(c.text, c.taken);
  // A merged record as the whole answer.
  expectStraightAgrees<VolumeExtended>(R"({"name":"v","volume_attachments":[{"id":"a","server":{"id":"s"}}]})", true);
  // A number where the attachment's server object belongs: the exact reading fails, so the
  // straight one must decline.
  expectStraightAgrees<VolumeExtended>(R"({"name":"v","volume_attachments":[{"server":1}]})", false);
}

// What a reading makes takes from the budget: the document its values'
// room, the records the elements of their lists and their JSON values'
// nodes. Where the budget is one byte short of what a text takes, the
// exact reading fails with the budget's text and the straight reading
// declines (and gives back what it took), so that the exact reading words
// the refusal; with enough it reads as ever.
TEST(StraightReading, RefusedAlikePastTheBudget) {
  // What one list element costs the record, used in the hand-worked totals.
  const std::size_t item = sizeof(std::optional<ResourceReference>);
  struct Case {
    std::string text;
    std::size_t taken;  // 0: not worked out by hand
  };
  // First case: three members at documentRoom(true, 1) each, the list's two elements at
  // documentRoom(false, 1) each, and two list slots of item bytes; the tags case counts three
  // string elements both in the document and as three std::string in the record.
  const Case cases[] = {
      // Three members (one a list of two empty items), two list elements.
      {R"({"refs":[{},null],"text":"t","unknown":[]})", 3 * json::documentRoom(true, 1) + 2 * json::documentRoom(false, 1) + 2 * item},
      {R"({"tags":["a","b","c"]})", json::documentRoom(true, 1) + 3 * json::documentRoom(false, 1) + 3 * sizeof(std::string)},
      // A JSON value: its nodes in the document and once more as the record holds them.
      {R"({"any":{"k":[1,2]}})", json::documentRoom(true, 1) + 2 * (json::documentRoom(true, 1) + json::documentRoom(false, 2))},
      // Skipped, and nested deep.
      {R"({"unknown":{"a":[[[[0]]]]},"refs":[{"name":"n","x":[1,2,3]}],"any":{"k":[1],"k":{"a":null}}})", 0},
      {R"({"unknown":)" + std::string(200, '[') + std::string(200, ']') + "}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Measured under the default limit, then checked against the hand total where one exists.
    const std::size_t taken = ExactReading<Sample>(c.text).taken;
    if (c.taken) {
      EXPECT_EQ(taken, c.taken);
    }
    // Fatal if zero, so that taken - 1 below cannot wrap around to the largest size_t.
    ASSERT_GT(taken, 0u);
    const ExactReading<Sample> enough(c.text, taken);
    // One byte short of what the exact reading used.
    const ExactReading<Sample> short1(c.text, taken - 1);
    EXPECT_FALSE(enough.failure) << errorText(enough.failure);
    ASSERT_TRUE(short1.failure);
    // The failure is the budget's own wording for that limit, not a message of the reader's.
    EXPECT_EQ(short1.failure->message(), json::Budget(taken - 1).tooLarge("the JSON text"));
    // With exactly taken bytes the straight reader reads and uses all of them; one byte short it
    // declines and the whole limit is left.
    for (std::size_t limit : {taken, taken - 1}) {
      json::Decoding decoding(limit);
      Sample straight;
      const bool read = readStraight(straight, c.text);
      EXPECT_EQ(read, limit == taken && json::hasQuickReader()) << limit;
      EXPECT_EQ(decoding.budget().left(), read ? 0 : limit);
    }
  }
  // A merged record's parts read their own lists.
  const std::string volume = R"({"name":"v","volume_attachments":[{"id":"a"},{}],"x":{}})";
  // Exact reading of a merged record: enough passes, one byte short fails.
  const std::size_t taken = ExactReading<VolumeExtended>(volume).taken;
  EXPECT_FALSE(ExactReading<VolumeExtended>(volume, taken).failure);
  EXPECT_TRUE(ExactReading<VolumeExtended>(volume, taken - 1).failure);
  json::Decoding decoding(taken - 1);
  VolumeExtended straight;
  // One byte short the straight reader must decline; this holds with or without a quick reader.
  EXPECT_FALSE(readStraight(straight, volume));
}

// ---------------------------------------------------------------------------
// Binary operations
// ---------------------------------------------------------------------------

// Records' texts name each member as the record does: words joined in
// capitals, initialisms (the address families among them) in capitals.
TEST(FieldNames, AsTheRecordsSpellThem) {
  // Among them, id becomes ID, ipv4 and ipv6 become IPV4 and IPV6, and cidr stays Cidr.
  const std::pair<const char*, const char*> names[] = {
      {"more_info", "MoreInfo"},
      {"vpc_id", "VpcID"},
      {"cpu", "CPU"},
      {"ip_version", "IPVersion"},
      {"primary_ipv4_address", "PrimaryIPV4Address"},
      {"primary_ipv6_address", "PrimaryIPV6Address"},
      {"ipv4_cidr_block", "IPV4CidrBlock"},
      {"available_ipv4_address_count", "AvailableIPV4AddressCount"},
      {"network_acl", "NetworkACL"},
      {"href", "Href"},
  };
  for (const auto& [key, name] : names) EXPECT_EQ(engine::fieldName(key), name) << key;
}

TEST(Binary, UnmarshalReplacesTheWholeRecordOnSuccessOnly) {
  // On success UnmarshalBinary replaces the whole record: Text and Memory go back to zero although
  // the text never names them, unlike fromJSON, which leaves absent members alone.
  Sample s;
  s.Text = "old";
  s.Memory = 512;
  ASSERT_FALSE(s.UnmarshalBinary(R"({"big":1000})"));
  EXPECT_EQ(s.Text, "");
  EXPECT_EQ(s.Memory, 0);
  EXPECT_EQ(s.Big, 1000);

  s.Text = "old";
  // A deferred failure fails the whole call and the record keeps "old", though "text" came before
  // the bad member.
  EXPECT_TRUE(s.UnmarshalBinary(R"({"text":"new","big":"x"})"));
  EXPECT_EQ(s.Text, "old");
  // Empty text, two values and trailing junk are refused: the text must hold exactly one value.
  EXPECT_TRUE(s.UnmarshalBinary(""));
  EXPECT_TRUE(s.UnmarshalBinary(R"({} {})"));
  EXPECT_TRUE(s.UnmarshalBinary(R"({"text":"new"}x)"));
  EXPECT_EQ(s.Text, "old");
  // Whitespace around that one value is accepted.
  EXPECT_FALSE(s.UnmarshalBinary(" {\"text\":\"new\"}\n"));
  EXPECT_EQ(s.Text, "new");
}

TEST(Binary, NumbersInsideAnyJsonAreHeldAsFloats) {
  Sample s;
  // Numbers come back in shortest float form: 1.0 as 1, 1E2 as 100, 0.0000001 as 1e-7, 1e21 as
  // 1e+21, and the 21-digit integer rounded to 123456789012345680000.
  ASSERT_FALSE(s.UnmarshalBinary(
      R"({"any":[1.0,1E2,-1,0.000001,0.0000001,1e21,123456789012345678901,1.5e-300,{"n":2.50}],"big":1000})"));
  EXPECT_EQ(toJSON(*s.Any), R"([1,100,-1,0.000001,1e-7,1e+21,123456789012345680000,1.5e-300,{"n":2.5}])");
  // Through the plain reader the digits stay as they were read.
  Sample t = readOk(R"({"any":[1.0,1E2]})");
  EXPECT_EQ(toJSON(*t.Any), R"([1.0,1E2])");
  // A number beyond the 64-bit float range does not read.
  EXPECT_TRUE(s.UnmarshalBinary(R"({"any":1e400})"));
}

TEST(Binary, MarshalIsTheJsonForm) {
  Sample s;
  s.Text = "x";
  // Compact form, no indent.
  EXPECT_EQ(s.MarshalBinary(), toJSON(s));
}

// ---------------------------------------------------------------------------
// Validate
// ---------------------------------------------------------------------------

TEST(Validate, EmptyRecordPasses) { EXPECT_FALSE(Sample{}.Validate()); }

// Members without rules are not checked: the id, Small, the tags, the elements of refs (their
// table entry has no rule, so "1bad" is not seen) and an epoch CreatedAt.
TEST(Validate, RecordWithOnlyUncheckedFieldsPasses) {
  Sample s;
  s.ID = "not a uuid";
  s.Small = 12345;
  s.Flag = true;
  s.Tags = {"", ""};
  s.Refs = {ResourceReference{.Name = "1bad"}};
  s.Any = json::Value::string("x");
  s.CreatedAt = *DateTime::parse("");
  EXPECT_FALSE(s.Validate());
}

struct RuleCase {
  // The value put in Memory, and the expected message and code when it fails.
  std::int64_t memory;
  const char* message;  // nullptr: passes
  std::int32_t code;
};

TEST(Validate, BoundsThenFactorOneFailureAtMost) {
  // 256 is a multiple of 256 but below 512, so only the minimum fails (609); 700 is in range but
  // 700/256 is not whole (607); 524544 is past the maximum (608); -512 fails the minimum; zero is
  // skipped.
  const RuleCase cases[] = {
      {0, nullptr, 0},
      {256, "memory in body should be greater than or equal to 512", 609},
      {511, "memory in body should be greater than or equal to 512", 609},
      {512, nullptr, 0},
      {700, "memory in body should be a multiple of 256", 607},
      {768, nullptr, 0},
      {524288, nullptr, 0},
      {524288 + 256, "memory in body should be less than or equal to 524288", 608},
      {-512, "memory in body should be greater than or equal to 512", 609},
  };
  for (const auto& c : cases) {
    Sample s;
    s.Memory = c.memory;
    Error e = s.Validate();
    if (c.message == nullptr) {
      EXPECT_FALSE(e) << c.memory << ": " << errorText(e);
      continue;
    }
    // Every failure comes as a composite holding exactly one entry for memory, named after its key
    // and located in the body.
    const auto* list = errorAs<CompositeValidationError>(e);
    ASSERT_TRUE(list) << c.memory;
    ASSERT_EQ(list->failures().size(), 1u) << c.memory;
    const auto* f = errorAs<ValidationFailure>(list->failures()[0]);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message(), c.message);
    EXPECT_EQ(f->code(), c.code);
    EXPECT_EQ(f->name(), "memory");
    EXPECT_EQ(f->location(), "body");
  }
}

// Three failures in table order: big, opt_big, then memory, whose 700 passes the bounds and fails
// only the factor.
TEST(Validate, FailureCarriesItsValue) {
  Sample s;
  s.Memory = 700;
  s.Big = 5;
  s.OptBig = -1;
  Error e = s.Validate();
  const auto* list = errorAs<CompositeValidationError>(e);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->failures().size(), 3u);
  const auto* big = errorAs<ValidationFailure>(list->failures()[0]);
  EXPECT_EQ(big->code(), 606);
  // For a failed enum the value is the one given; for the bound and the factor below it is the
  // rule's limit, 0 and 256, not the -1 or 700 that failed.
  EXPECT_EQ(big->value(), json::Value::integer(5));
  EXPECT_EQ(big->allowedValues(),
            (std::vector<json::Value>{json::Value::integer(1000), json::Value::integer(10000), json::Value::integer(100000)}));
  EXPECT_EQ(big->message(), "big in body should be one of [1000 10000 100000]");
  const auto* min = errorAs<ValidationFailure>(list->failures()[1]);
  EXPECT_EQ(min->value(), json::Value::integer(0));
  EXPECT_EQ(min->message(), "opt_big in body should be greater than or equal to 0");
  const auto* factor = errorAs<ValidationFailure>(list->failures()[2]);
  EXPECT_EQ(factor->value(), json::Value::number("256"));
  EXPECT_TRUE(factor->allowedValues().empty());
}

TEST(Validate, PresentOptionalIsCheckedWhateverItHolds) {
  Sample s;
  s.OptSmall = 0;
  s.OptText = "";
  // The "" and the 0 are both checked; the list follows table order, opt_text before opt_small,
  // with allowed values joined by spaces.
  Error e = s.Validate();
  EXPECT_EQ(errorText(e),
            "validation failure list:\n"
            "opt_text in body should be one of [hourly monthly]\n"
            "opt_small in body should be one of [2048 4096]");
  s.OptSmall = 4096;
  s.OptText = "monthly";
  EXPECT_FALSE(s.Validate());
}

TEST(Validate, NestedCompositeIsOneEntryWithItsOwnNames) {
  Sample s;
  s.Text = "9lives";
  // Both the href ("ftp" is not http or https) and the name (the dot is not allowed) fail.
  s.Ref = ResourceReference{.Href = "ftp://x", .Name = "a.b"};
  s.Generation = "gx";
  // Expected: text, then the reference's two failures as one nested composite entry, then
  // generation.
  Error e = s.Validate();
  const auto* list = errorAs<CompositeValidationError>(e);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->code(), 422);
  ASSERT_EQ(list->failures().size(), 3u);
  EXPECT_TRUE(errorAs<ValidationFailure>(list->failures()[0]));
  const auto* inner = errorAs<CompositeValidationError>(list->failures()[1]);
  ASSERT_TRUE(inner);
  ASSERT_EQ(inner->failures().size(), 2u);
  // The inner failures keep their own keys, not "ref.href".
  EXPECT_EQ(errorAs<ValidationFailure>(inner->failures()[0])->name(), "href");
  EXPECT_EQ(errorAs<ValidationFailure>(inner->failures()[1])->name(), "name");
  const auto* gen = errorAs<ValidationFailure>(list->failures()[2]);
  ASSERT_TRUE(gen);
  EXPECT_EQ(gen->name(), "generation");
  EXPECT_EQ(gen->allowedValues(), (std::vector<json::Value>{json::Value::string("gt"), json::Value::string("gc")}));
  // The nested list prints its own header line, with no indent.
  EXPECT_EQ(errorText(e),
            "validation failure list:\n"
            "text in body should match '^[A-Za-z][-A-Za-z0-9_]*$'\n"
            "validation failure list:\n"
            "href in body should match '^http(s)?:\\/\\/([^\\/?#]*)([^?#]*)(\\?([^#]*))?(#(.*))?$'\n"
            "name in body should match '^[A-Za-z][-A-Za-z0-9_]*$'\n"
            "generation in body should be one of [gt gc]");
}

TEST(Validate, PresentNestedRecordWithEmptyMembersPasses) {
  Sample s;
  s.Ref = ResourceReference{};
  // The empty href and name are skipped, so the present reference passes and writes as {}.
  EXPECT_FALSE(s.Validate());
  EXPECT_EQ(written(s), std::string("{") + kZero + R"(,"ref":{}})");
}

TEST(Validate, GenerationAloneGivesANamelessFailure) {
  // The check is case-sensitive and exact: upper case, empty and a trailing space all fail.
  for (const char* bad : {"GT", "", "gx", "gt "}) {
    Error e = models::Generation(bad).Validate();
    const auto* f = errorAs<ValidationFailure>(e);
    ASSERT_TRUE(f) << bad;
    EXPECT_EQ(f->name(), "");
    EXPECT_EQ(f->code(), 606);
    EXPECT_EQ(f->value(), json::Value::string(bad));
    // Without a name the message begins with a space.
    EXPECT_EQ(f->message(), " in body should be one of [gt gc]");
  }
  EXPECT_FALSE(models::Generation("gt").Validate());
  EXPECT_FALSE(models::Generation("gc").Validate());
  Sample s;  // an empty generation in a record is skipped
  EXPECT_FALSE(s.Validate());
}

TEST(Validate, ListFrameReportsTheFirstFailingElementUnchanged) {
  // The null is skipped, "ok" passes, the Href "nope" fails and is reported, and the bad name
  // after it is not reached.
  ModelList<ResourceReference, "Refs"> refs = {std::nullopt, ResourceReference{.Name = "ok"},
                                               ResourceReference{.Href = "nope"}, ResourceReference{.Name = "1"}};
  Error e = refs.Validate();
  const auto* list = errorAs<CompositeValidationError>(e);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->failures().size(), 1u);
  // The element's own failure, unchanged: no index is added to its name.
  EXPECT_EQ(errorAs<ValidationFailure>(list->failures()[0])->name(), "href");
  EXPECT_FALSE((ModelList<ResourceReference, "Refs">{}.Validate()));
  EXPECT_FALSE((ModelList<ResourceReference, "Refs">{std::nullopt}.Validate()));
}

TEST(Validate, ANamelessFailureIsNamedByIndexOrKey) {
  Error f = models::Generation("x").Validate();
  // Gives a nameless failure the name "3", which then also leads its message.
  Error named = nameFailure(f, "3");
  EXPECT_EQ(errorAs<ValidationFailure>(named)->name(), "3");
  EXPECT_EQ(errorText(named), "3 in body should be one of [gt gc]");
  // An already named failure and a composite stay as they are.
  EXPECT_EQ(nameFailure(named, "x"), named);
  Error c = composite({named});
  EXPECT_EQ(nameFailure(c, "x"), c);
  // A composite of no failures is no error at all.
  EXPECT_FALSE(composite({}));
}

// ---------------------------------------------------------------------------
// Patterns
// ---------------------------------------------------------------------------

struct PatternCase {
  const char* value;
  bool matches;
};

TEST(Patterns, NamePattern) {
  // A letter first, then letters, digits, hyphens or underscores, in ASCII only; a trailing or
  // leading newline fails, and so does the empty text.
  const PatternCase cases[] = {
      {"a", true},        {"Ab-9_x", true},   {"z_", true},     {"1a", false},  {"-a", false},
      {"_a", false},      {"a.b", false},     {"a b", false},   {"a\n", false}, {"\na", false},
      {"é", false},       {"aé", false},      {"a\xff", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(namePattern.matches(c.value), c.matches) << c.value;
}

TEST(Patterns, UrlPattern) {
  // Only lower-case http or https; an empty host passes; a newline passes in the path and in the
  // query but not in the fragment, whose (.*) does not cross it.
  const PatternCase cases[] = {
      {"http://x", true},
      {"https://host:8080/v1/a?b=c#frag#more", true},
      {"https://", true},
      {"http://a/b\nc", true},
      {"ftp://x", false},
      {"http:/x", false},
      {"HTTP://x", false},
      {"https://a?b#c\n", false},
      {"https://a/b?c\n", true},
      {" http://x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(urlPattern.matches(c.value), c.matches) << c.value;
  // The stored text is the pattern as shown in the validation messages.
  EXPECT_EQ(urlPattern.text().size(), 53u);
  EXPECT_EQ(namePattern.text().size(), 24u);
}

TEST(Patterns, LongValuesMatchInLinearTime) {
  // Two million characters of host, then a query that is empty and a fragment of two million '#',
  // which the fragment's (.*) takes.
  std::string longValue = "https://" + std::string(2000000, 'a') + "?" + std::string(2000000, '#');
  EXPECT_TRUE(urlPattern.matches(longValue));
  // Four million letters that match until the final dot, so the failure is found only at the very
  // end.
  EXPECT_FALSE(namePattern.matches(std::string(4000000, 'a') + "."));
}

TEST(Patterns, CacheIsSharedAcrossThreads) {
  std::vector<std::thread> threads;
  // One slot per thread, so no two threads write the same element.
  std::vector<int> results(8);
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([i, &results] {
      int ok = 0;
      // A pattern object of its own in each thread: all of them look the
      // compiled form up in the one process-wide cache.
      const Pattern pattern{"^[a-z]+(_[a-z]+)*$"};
      // 200 matches per thread; each one must succeed for the total to reach 200.
      for (int k = 0; k < 200; ++k) ok += pattern.matches("a_b") ? 1 : 0;
      results[i] = ok;
    });
  }
  // Every thread is joined before results is read, so all the writes are done first.
  for (auto& t : threads) t.join();
  for (int r : results) EXPECT_EQ(r, 200);
}

}  // namespace
}  // namespace strato::api::models
