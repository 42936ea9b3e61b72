#include "base/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strato::json {
namespace {

TEST(JsonWriter, EscapesLikeTheGoEncoder) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", R"("plain")"},
      {"a<b>&c", R"("a\u003cb\u003e\u0026c")"},
      {"quote\" back\\", R"("quote\" back\\")"},
      {"\n\r\t", R"("\n\r\t")"},
      {std::string("\x01\x08\x0c\x1f", 4), R"("\u0001\u0008\u000c\u001f")"},
      {"\xE2\x80\xA8\xE2\x80\xA9", R"("\u2028\u2029")"},
      {"caf\xC3\xA9 \xE6\x97\xA5", "\"caf\xC3\xA9 \xE6\x97\xA5\""},
      {"bad\xFFutf8\xC3", R"("bad\ufffdutf8\ufffd")"},
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // an encoded surrogate is not UTF-8
      // C1 controls would steer a terminal showing the text; their neighbours
      // U+00A0 and DEL are written as they are.
      {"\xC2\x80\xC2\x9B" "2J\xC2\x9F\xC2\xA0\x7F", "\"\\u0080\\u009b2J\\u009f\xC2\xA0\x7F\""},
  };
  // The writer's strings escape the same way as quote.
  auto written = [](const std::string& text) {
    std::string out;
    Writer w(out);
    w.string(text);
    return out;
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quote(c.in), c.out) << c.in;
    EXPECT_EQ(written(c.in), c.out) << c.in;
    // Texts are scanned many bytes at a time (short ones as two pieces that
    // may overlap): the same escapes wherever the bytes fall in or across
    // those pieces.
    std::string inner = c.out.substr(1, c.out.size() - 2);
    for (std::size_t before = 0; before <= 33; ++before) {
      for (std::size_t after : {std::size_t{0}, std::size_t{3}, 40 - before}) {
        std::string pad(before, 'p'), tail(after, 't');
        std::string expected = "\"" + pad + inner + tail + "\"";
        EXPECT_EQ(quote(pad + c.in + tail), expected) << c.in << " after " << before << ", before " << after;
        EXPECT_EQ(written(pad + c.in + tail), expected) << c.in << " after " << before << ", before " << after;
      }
    }
  }
  EXPECT_EQ(quote("<&>", false), "\"<&>\"");
  std::string html = std::string(20, 'x') + "<&>" + std::string(20, 'y');
  EXPECT_EQ(quote(html, false), "\"" + html + "\"");
}

// A writer that hands its text on in pieces writes the same bytes, and a key
// quoted beforehand is the key quoted by the writer.
TEST(JsonWriter, PiecesAndKeysQuotedBeforehandGiveTheSameText) {
  std::vector<Value> items;
  for (int i = 0; i < 3000; ++i) {
    items.push_back(Value::object({{"n<" + std::to_string(i), Value::integer(i)}, {"s", Value::string("v&w")}}));
  }
  Value doc = Value::array(std::move(items));
  for (std::string indent : {"", "    "}) {
    std::string whole = write(doc, indent);
    std::string text, streamed;
    std::size_t pieces = 0;
    Writer w(text, indent);
    w.streamTo([&](std::string_view piece) {
      streamed += piece;
      ++pieces;
    });
    w.value(doc);
    w.flush();
    EXPECT_GT(pieces, 1u);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(streamed, whole);
  }
  for (auto [html, indent] : std::vector<std::pair<bool, std::string>>{{true, ""}, {true, "  "}, {false, "  "}}) {
    std::string byKey, byQuoted;
    Writer a(byKey, indent, html), b(byQuoted, indent, html);
    for (Writer* w : {&a, &b}) w->beginObject();
    a.key("a<b");
    b.key("a<b", Writer::quoted("a<b"));
    for (Writer* w : {&a, &b}) {
      w->null();
      w->endObject();
    }
    EXPECT_EQ(byQuoted, byKey);
  }
}

// The writer writes into room at the end of its output string, grown as it
// goes and cut back to the text: texts of every length up to past the inline
// copies' widths, in documents that outgrow the room many times, come out
// whole; what the string held before stays, the caller may add to it between
// two documents, and a document left unfinished leaves exactly its text.
TEST(JsonWriter, OutputIsWholeAcrossTheWritersRoom) {
  for (std::string indent : {"", "  "}) {
    std::string expected = "before[";
    std::string out = "before";
    {
      Writer w(out, indent);
      w.beginArray();
      for (std::size_t n = 0; n <= 300; ++n) {
        std::string text(n, static_cast<char>('a' + n % 26));
        for (const std::string& s : {text, text + "<", "\n" + text}) {
          expected += std::string(expected.back() == '[' ? "" : ",") + (indent.empty() ? "" : "\n  ") + quote(s);
          w.string(s);
        }
      }
      w.endArray();
      expected += indent.empty() ? "]" : "\n]";
      EXPECT_EQ(out, expected);
      out += "\n";
      w.integer(-42);
      EXPECT_EQ(out, expected + "\n-42");
    }
    EXPECT_EQ(out, expected + "\n-42");
  }
  std::string unfinished;
  {
    Writer w(unfinished);
    w.beginObject();
    w.key("a");
    w.beginArray();
    w.boolean(true);
  }
  EXPECT_EQ(unfinished, R"({"a":[true)");
}

TEST(JsonWriter, IndentsLikeMarshalIndent) {
  auto v = parse(R"({"a":1,"b":[],"c":{},"d":[1,{"e":null}],"f":"x"})");
  ASSERT_TRUE(v);
  EXPECT_EQ(write(*v, "    "),
            "{\n"
            "    \"a\": 1,\n"
            "    \"b\": [],\n"
            "    \"c\": {},\n"
            "    \"d\": [\n"
            "        1,\n"
            "        {\n"
            "            \"e\": null\n"
            "        }\n"
            "    ],\n"
            "    \"f\": \"x\"\n"
            "}");
  EXPECT_EQ(write(*v), R"({"a":1,"b":[],"c":{},"d":[1,{"e":null}],"f":"x"})");
  // A prefix starts every new line; compact, there are none.
  for (auto [indent, expected] : std::vector<std::pair<std::string, std::string>>{
           {"\t", "{\n>\t\"d\": [\n>\t\t1,\n>\t\t{\n>\t\t\t\"e\": null\n>\t\t}\n>\t]\n>}"},
           {"", R"({"d":[1,{"e":null}]})"}}) {
    std::string out;
    {
      Writer w(out, indent, true, ">");
      w.value(*parse(R"({"d":[1,{"e":null}]})"));
    }
    EXPECT_EQ(out, expected) << indent;
  }
}

TEST(JsonParser, KeepsOrderAndNumberText) {
  auto v = parse(R"({"z":1.50,"a":-0.0,"big":123456789012345678901234567890,"i":-42})");
  ASSERT_TRUE(v);
  EXPECT_EQ(write(*v), R"({"z":1.50,"a":-0.0,"big":123456789012345678901234567890,"i":-42})");
  EXPECT_EQ(write(*v, "", true), R"({"a":-0.0,"big":123456789012345678901234567890,"i":-42,"z":1.50})");
  EXPECT_EQ(v->find("i")->toInt64(), -42);
  EXPECT_FALSE(v->find("big")->toInt64());
  EXPECT_FALSE(v->find("z")->toInt64());
}

TEST(JsonParser, KeepsTheSignOfANegativeZero) {
  for (std::string text : {"[-0]", R"({"a":"-0","b":-0,"c":-0.0,"d":0})",
                           "[123456789012345678901234567890,-0,1,-0]", R"(["x\"-0",-0])"}) {
    auto v = parse(text);
    ASSERT_TRUE(v) << text;
    EXPECT_EQ(write(*v), text);
  }
}

TEST(JsonParser, RejectsWhatIsNotOneJsonText) {
  for (std::string bad : {"", "   ", "{", "{\"a\":}", "[1,]", "{} {}", "nul", "\xFF", "01", "[1] x"}) {
    std::string err;
    EXPECT_FALSE(parse(bad, &err)) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
  EXPECT_TRUE(parse(" {\"a\" : [ true , false , null ] } \n"));
}

// A configuration file holds tokens: what is wrong with a text is told by its
// place and kind, never by quoting what was read.
TEST(JsonParser, ErrorsTellThePlaceAndNeverQuoteTheText) {
  struct Case {
    std::string in;
    std::string want;
  } cases[] = {
      {"{\"IAMRefreshToken\":\"SECRET\x01\"}",
       "syntax error at line 1, column 27 while parsing value - invalid string: control character U+0001 (SOH) must be "
       "escaped to \\u0001"},
      {"{\n  \"IAMToken\": \"Bearer SECRET", "syntax error at line 2, column 28 while parsing value - invalid string: "
                                              "missing closing quote"},
      {"{\"a\": SECRETxyz}", "syntax error at line 1, column 7 while parsing value - invalid literal"},
      {"{\"a\":1}\n{\"b\":\"SECRET\"}", "syntax error at line 2, column 1 while parsing value - unexpected '{'; "
                                               "expected end of input"},
      {"[1e99999SECRET]", "number out of range at line 1, column 8"},
      {"{\"IAMToken\":\"SECRET\\q\"}", ""},
      {"{\"SECRET\" \"x\"}", ""},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(parse(c.in, &err)) << c.in;
    EXPECT_EQ(err.find("SECRET"), std::string::npos) << err;
    EXPECT_EQ(err.find("last read"), std::string::npos) << err;
    EXPECT_NE(err.find("line "), std::string::npos) << err;
    if (!c.want.empty()) {
      EXPECT_EQ(err, c.want) << c.in;
    }
  }
}

TEST(JsonParser, FirstValueOnlyIgnoresWhatFollows) {
  ParseOptions first;
  first.firstValueOnly = true;
  struct Case {
    std::string text;
    std::string value;
  };
  const Case cases[] = {
      {"{} {}", "{}"}, {"[1] x", "[1]"}, {" null\n<html>", "null"}, {"12 13", "12"}, {"\"a\"b", "\"a\""},
  };
  for (const auto& c : cases) {
    auto v = parse(c.text, nullptr, first);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(write(*v), c.value) << c.text;
  }
  // The first value itself must still be whole.
  for (std::string bad : {"", "  ", "{\"a\":", "[1,", "<html>"}) EXPECT_FALSE(parse(bad, nullptr, first)) << bad;
}

TEST(JsonParser, ReadsBytesThatAreNotUTF8AsReplacementCharacters) {
  struct Case {
    std::string in;
    std::string text;
  } cases[] = {
      {"\"a\xFF\"", "a\xEF\xBF\xBD"},
      {"\"\xC3(\"", "\xEF\xBF\xBD("},                                       // a sequence cut short
      {"\"\xED\xA0\x80\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
      {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},                                 // valid text is kept as it is
  };
  for (const auto& c : cases) {
    auto v = parse(c.in);
    ASSERT_TRUE(v) << c.in;
    EXPECT_EQ(v->text(), c.text) << c.in;
  }
  auto doc = parse("{\"k\xFF\":[\"\xFE\"]}");
  ASSERT_TRUE(doc);
  EXPECT_EQ(write(*doc), "{\"k\xEF\xBF\xBD\":[\"\xEF\xBF\xBD\"]}");
}

TEST(JsonParser, LimitsNesting) {
  std::string deep(100000, '[');
  std::string err;
  EXPECT_FALSE(parse(deep + std::string(100000, ']'), &err));
  EXPECT_NE(err.find("nesting"), std::string::npos);
  EXPECT_TRUE(parse(std::string(100, '[') + std::string(100, ']')));
}

// A document takes from the budget of its reading the room of its values (a
// node for each item, a key and a node for each member), by either reader;
// one byte short, the reading fails with the budget's text.
TEST(JsonBudget, ADocumentTakesTheRoomOfItsValues) {
  const std::size_t item = documentRoom(false, 1);
  const std::size_t member = documentRoom(true, 1);
  EXPECT_EQ(item, sizeof(Value));
  EXPECT_EQ(documentRoom(true, 3), 3 * sizeof(Value::Member));
  struct Case {
    std::string text;
    std::size_t room;
  };
  const Case cases[] = {
      {"{}", 0},
      {"\"scalar\"", 0},
      {"[0,0,0]", 3 * item},
      {R"({"a":[1,{"b":null,"b":"x"}],"c":{}})", 2 * member + 2 * item + 2 * member},
      {"[[[[]]]]", 3 * item},
      {[] {
         std::string many = "[1";
         for (int i = 1; i < 10000; ++i) many += ",1";
         return many + "]";
       }(),
       10000 * item},
  };
  for (const auto& c : cases) {
    for (bool quick : {true, false}) {
      SCOPED_TRACE(c.text.substr(0, 60) + (quick ? " (quick first)" : " (exact)"));
      const std::size_t room = c.room;
      {
        Decoding wide;
        ASSERT_TRUE(parse(c.text, nullptr, {.quick = quick}));
        EXPECT_EQ(kMaxDecodedBytes - wide.budget().left(), room);
      }
      {
        Decoding exact(room);
        EXPECT_TRUE(parse(c.text, nullptr, {.quick = quick}));
        EXPECT_EQ(exact.budget().left(), 0u);
      }
      if (room == 0) continue;
      Decoding less(room - 1);
      std::string why;
      EXPECT_FALSE(parse(c.text, &why, {.quick = quick}));
      EXPECT_EQ(why, less.budget().tooLarge("the JSON text"));
      EXPECT_TRUE(less.budget().exceeded());
    }
  }
}

// The readers of one text share the budget of the decoding opened first;
// without one, a reading has a budget of its own.
TEST(JsonBudget, ReadersWithinOneDecodingShareItsBudget) {
  const std::size_t item = documentRoom(false, 1);
  {
    Decoding outer(3 * item);
    EXPECT_TRUE(parse("[0,0]"));
    {
      Decoding inner(std::size_t{1} << 30);
      EXPECT_EQ(&inner.budget(), &outer.budget());
      EXPECT_TRUE(parse("[0]"));
    }
    EXPECT_EQ(outer.budget().left(), 0u);
    std::string why;
    EXPECT_FALSE(parse("[0]", &why));
    EXPECT_EQ(why, "the JSON text is too large to hold: it decodes to more than 264 bytes, the most that is accepted");
  }
  Decoding fresh;
  EXPECT_EQ(fresh.budget().left(), kMaxDecodedBytes);
  EXPECT_FALSE(fresh.budget().exceeded());
  EXPECT_EQ(fresh.budget().tooLarge("the answer"),
            "the answer is too large to hold: it decodes to more than 128 MiB, the most that is accepted");
}

// The quick reader either reads a text exactly as the exact reader does or
// leaves it to it: the same document, or the same error, for every text.
TEST(JsonParser, QuickAndExactReadersAgree) {
  std::vector<std::string> texts = {
      R"({"a":1,"b":[true,false,null],"c":"x","d":{}})",
      R"(  [1, -0, 0.5, -1.25e+10, 1E3, 18446744073709551616, -9223372036854775809, 123456789012345678901234567890]  )",
      R"({"k":"\u00e9\u0000\n\t\"\\\/","":""})",
      R"({"a":1,"a":2})",
      "{\"a\":\"\xC3\xA9\"}",
      "{\"a\":\"\xFF\"}",                // not UTF-8
      "\xEF\xBB\xBF{}",                  // byte order mark
      R"({"s":"\ud83d\ude00"})",        // a surrogate pair
      R"({"s":"\udc00"})",              // a lone low surrogate
      R"({"s":"\ud800"})",              // a lone high surrogate
      "{\"s\":\"a\tb\"}",                // a raw tab in a string
      "{\"s\":\"a\x01\"}",               // a raw control character
      R"([01])", R"([1.])", R"([.5])", R"([-])", R"([1e])", R"([+1])", R"([0x10])",
      // Numbers beyond a 64-bit float's range, which the exact reader
      // refuses, and around it.
      R"({"a":10e308})", R"([1.8e308])", R"([-17976931348623159e292])", R"([1e-400])", R"([1.7976931348623157e308])",
      R"([18446744073709551615, 18446744073709551616, -9223372036854775808])",
      R"([NaN])", R"([Infinity])", R"([1,])", R"({"a":1,})", R"({"a" 1})", R"({a:1})",
      R"([tru])", R"([nulll])", R"(["a"])", R"(["\x"])",
      "[1] [2]", "{} x", "{}}", "[]]", "", "   ", "null", "1", "\"s\"", "[", "{\"a\":",
      "// c\n{}", "{}\n",
      // A NUL byte, where the quick reader's input ends: inside a string,
      // between values, after the value.
      std::string("{\"a\":\"x\0y\"}", 11), std::string("[1,\0 2]", 7), std::string("{}\0", 3),
      std::string("[\"\\u0000\"]\0 x", 13),
      std::string(600, '[') + std::string(600, ']'),
      std::string(510, '[') + std::string(510, ']'),
      std::string(511, '[') + std::string(511, ']'),
      std::string(512, '[') + std::string(512, ']'),
      std::string(513, '[') + std::string(513, ']'),
  };
  // Every raw control byte in a string or a key, in texts long enough to be
  // scanned 16 and 64 bytes at a time, at several places of a block.
  for (int c = 0x01; c < 0x20; ++c) {
    for (std::size_t at : {0, 15, 40, 70}) {
      std::string body(80, 'm');
      body[at] = static_cast<char>(c);
      texts.push_back("{\"s\":\"" + body + "\"}");
      texts.push_back("{\"" + body + "\":1}");
    }
  }
  // UTF-8 sequences, whole, cut or broken, across the places where a
  // 64-byte block ends, and a control after one in the same block.
  for (std::size_t at = 56; at < 72; ++at) {
    for (std::string_view piece : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC3x", "\xE2\x82", "\xC0\xAF",
                                   "\xC3\xA9\x1C", "\xC2\x9B"}) {
      std::string body(100, 'm');
      body.replace(at, piece.size(), piece);
      texts.push_back("{\"s\":\"" + body + "\"}");
    }
  }
  for (bool firstValueOnly : {false, true}) {
    for (const auto& text : texts) {
      SCOPED_TRACE(text.substr(0, 80) + (firstValueOnly ? " (first value)" : ""));
      std::string quickError, exactError;
      auto quick = parse(text, &quickError, {.firstValueOnly = firstValueOnly, .quick = true});
      auto exact = parse(text, &exactError, {.firstValueOnly = firstValueOnly, .quick = false});
      ASSERT_EQ(quick.has_value(), exact.has_value());
      if (quick) {
        EXPECT_EQ(*quick, *exact);
      } else {
        EXPECT_EQ(quickError, exactError);
      }
    }
  }
}

// Reading a text where it stands gives the events reading a copy gives, and
// leaves the text as it was, whatever the reading changed on its way and
// wherever it stopped.
TEST(JsonEvents, ReadingInPlacePutsEveryByteBack) {
  std::vector<std::string> texts = {
      R"({"a":"plain","b":["x","y"],"c":1})",
      R"({"k\u0065y":"v\"a\\l\/u\be\f\n\r\t","\u00e9":"\u003c\u003e\u0026","e":""})",
      R"({"a":"\u0041","a":"tail after escape \n then more text","z":"plain again"} trailing \" text)",
      R"({"a":"bad \q escape","b":"c"})",
      R"({"a":"cut \n short)",
      R"({"a" \ "b"})",
      R"({"a":"\u00zz"})",
      R"(["\ud83d\ude00"])",
      std::string("{\"a\":\"x\\n\0y\"}", 12),
  };
  // Escapes at every place in a string longer than the 16 bytes the reader
  // scans at once.
  for (std::size_t at = 0; at < 40; at += 3) {
    std::string body(48, 'm');
    body.insert(at, "\\\"\\u0041");
    texts.push_back("[\"" + body + "\",\"" + body + "\",{\"" + body + "\":1}]");
  }
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    ValueBuilder fromCopy;
    bool copyRead = readEvents(text, fromCopy, {.firstValueOnly = true});
    const Value copied = fromCopy.take();
    for (std::size_t spare : {0, 64}) {
      std::string inPlace = text;
      if (spare) inPlace.reserve(text.size() + spare);
      ValueBuilder where;
      EXPECT_EQ(readEventsInPlace(inPlace, where, {.firstValueOnly = true}), copyRead);
      if (copyRead) {
        EXPECT_TRUE(where.take() == copied);
      }
      EXPECT_EQ(inPlace, text);
    }
  }
}

TEST(JsonValue, SetReplacesInPlaceAndFindTakesTheLastDuplicate) {
  auto v = parse(R"({"a":1,"b":2,"a":3})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->find("a")->text(), "3");
  Value o = Value::object();
  o.set("x", Value::integer(1));
  o.set("y", Value::string("s"));
  o.set("x", Value::boolean(true));
  EXPECT_EQ(write(o), R"({"x":true,"y":"s"})");
  EXPECT_TRUE(o.erase("x"));
  EXPECT_EQ(write(o), R"({"y":"s"})");
}

}  // namespace
}  // namespace strato::json
