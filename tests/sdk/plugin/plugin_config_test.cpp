#include "sdk/plugin/plugin_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_home.h"

namespace strato::sdk::plugin {
namespace {

json::Value parsed(const std::string& text) {
  auto v = json::parse(text);
  EXPECT_TRUE(v) << text;
  return v ? *v : json::Value();
}

// The errors recorded are those of the load.
struct StoreFixture : test::ConfigFileFixture {
  std::shared_ptr<PluginConfig> store;

  StoreFixture() : ConfigFileFixture("plugins/stratoline/config.json") { store = NewPluginConfig(path(), recorder()); }
  explicit StoreFixture(const std::string& content) : StoreFixture() { put(content); }
};

std::string invalidType(const Error& err) {
  const auto* e = errorAs<PluginConfigInvalidTypeError>(err);
  return e ? e->ExpectedType : std::string();
}

TEST(PluginConfigTest, FirstUseCreatesDirectoryAndEmptyFile) {
  StoreFixture f;
  EXPECT_TRUE(f.store->Get("a").isNull());
  EXPECT_EQ(f.file(), "{}");
  EXPECT_EQ(f.dir.mode("plugins"), 0700);
  EXPECT_EQ(f.dir.mode("plugins/stratoline"), 0700);
  EXPECT_EQ(f.dir.mode("plugins/stratoline/config.json"), 0600);
}

TEST(PluginConfigTest, ScalarConversions) {
  struct Case {
    const char* value;  // the stored JSON value of key "a"
    const char* getter;
    std::string want;   // the converted value as text, or the expected type of the error
    bool ok;
  } cases[] = {
      {"1", "int", "1", true},
      {"1", "string", "1", true},
      {"1", "float", "1", true},
      {"1", "bool", "bool", false},
      {"\"0x1F\"", "int", "31", true},
      {"\"-0X1f\"", "int", "-31", true},
      {"\"010\"", "int", "8", true},
      {"\"+12\"", "int", "12", true},
      {"\"08\"", "int", "int", false},
      {"\"1.5\"", "int", "int", false},
      {"\"1.5\"", "float", "1.5", true},
      {"\" 5\"", "int", "int", false},
      {"\" 5\"", "float", "float", false},
      {"\"9223372036854775807\"", "int", "9223372036854775807", true},
      {"\"-9223372036854775808\"", "int", "-9223372036854775808", true},
      {"\"9223372036854775808\"", "int", "int", false},
      {"2.9", "int", "2", true},
      {"9007199254740993", "int", "9007199254740993", true},
      {"-2.9", "int", "-2", true},
      {"1e300", "int", "int", false},
      {"-1e300", "int", "int", false},
      {"9.3e18", "int", "int", false},
      {"1e21", "string", "1000000000000000000000", true},
      {"1e-7", "string", "0.0000001", true},
      {"2.5", "string", "2.5", true},
      {"\"True\"", "bool", "true", true},
      {"\"F\"", "bool", "false", true},
      {"\"yes\"", "bool", "bool", false},
      {"\"tRUE\"", "bool", "bool", false},
      {"true", "string", "true", true},
      {"true", "int", "int", false},
      {"\".5\"", "float", "0.5", true},
      {"\"5.\"", "float", "5", true},
      {"\"-1E3\"", "float", "-1000", true},
      {"\"Infinity\"", "float", "inf", true},
      {"\"-inf\"", "float", "-inf", true},
      {"\"1e400\"", "float", "float", false},
      {"\"0x10\"", "float", "float", false},
      {"[1]", "string", "string", false},
      {"{}", "float", "float", false},
  };
  for (const auto& c : cases) {
    StoreFixture f(std::string("{\"a\": ") + c.value + "}");
    std::string got;
    Error err;
    if (std::string(c.getter) == "int") {
      auto [v, e] = f.store->GetInt("a");
      got = std::to_string(v);
      err = e;
      if (e) {
        EXPECT_EQ(v, 0) << c.value;
      }
    } else if (std::string(c.getter) == "string") {
      auto [v, e] = f.store->GetString("a");
      got = v;
      err = e;
    } else if (std::string(c.getter) == "float") {
      auto [v, e] = f.store->GetFloat("a");
      got = std::isinf(v) ? (v > 0 ? "inf" : "-inf") : json::Value::number("0").text();
      if (!std::isinf(v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        got = buf;
      }
      err = e;
    } else {
      auto [v, e] = f.store->GetBool("a");
      got = v ? "true" : "false";
      err = e;
    }
    if (c.ok) {
      EXPECT_EQ(err, nullptr) << c.value << " as " << c.getter << ": " << errorText(err);
      EXPECT_EQ(got, c.want) << c.value << " as " << c.getter;
    } else {
      EXPECT_EQ(invalidType(err), c.want) << c.value << " as " << c.getter;
    }
    EXPECT_TRUE(f.errors.empty());
  }
}

TEST(PluginConfigTest, InvalidTypeErrorText) {
  StoreFixture f(R"({"a": 1, "l": [1], "m": {"x": 1}})");
  auto [b, err] = f.store->GetBoolWithDefault("a", true);
  EXPECT_TRUE(b);
  EXPECT_EQ(errorText(err), "plugin config: invalid type of value for key 'a', expected type bool, but got float64");
  EXPECT_EQ(errorText(f.store->GetString("l").second),
            "plugin config: invalid type of value for key 'l', expected type string, but got []interface {}");
  EXPECT_EQ(errorText(f.store->GetInt("m").second),
            "plugin config: invalid type of value for key 'm', expected type int, but got map[string]interface {}");
  auto [d, fe] = f.store->GetFloatWithDefault("m", 2.5);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(invalidType(fe), "float");
}

TEST(PluginConfigTest, ListsAndMaps) {
  StoreFixture f(R"({"a": [1, "2", true], "n": [null], "o": {"x": 1, "y": [1]}, "s": {"x": 1, "y": "z", "w": false}})");
  auto [strings, e1] = f.store->GetStringSlice("a");
  EXPECT_EQ(e1, nullptr);
  EXPECT_EQ(strings, (std::vector<std::string>{"1", "2", "true"}));
  auto [ints, e2] = f.store->GetIntSlice("a");
  EXPECT_EQ(invalidType(e2), "[]int");
  EXPECT_TRUE(ints.empty());
  ASSERT_NE(errorAs<PluginConfigInvalidTypeError>(e2), nullptr);
  EXPECT_EQ(errorAs<PluginConfigInvalidTypeError>(e2)->Value, parsed(R"([1, "2", true])"));
  EXPECT_EQ(invalidType(f.store->GetFloatSlice("a").second), "[]float64");
  EXPECT_EQ(f.store->GetFloatSlice("o").second != nullptr, true);

  EXPECT_EQ(f.store->GetStringSlice("n").first, std::vector<std::string>{""});
  EXPECT_EQ(invalidType(f.store->GetIntSlice("n").second), "[]int");

  auto [map, e3] = f.store->GetStringMap("o");
  EXPECT_EQ(e3, nullptr);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map["y"], parsed("[1]"));
  EXPECT_EQ(invalidType(f.store->GetStringMapString("o").second), "map[string]string");
  auto [ss, e4] = f.store->GetStringMapString("s");
  EXPECT_EQ(e4, nullptr);
  EXPECT_EQ(ss, (std::map<std::string, std::string>{{"w", "false"}, {"x", "1"}, {"y", "z"}}));

  auto [slice, e5] = static_cast<pluginConfig&>(*f.store).GetSlice("a");
  EXPECT_EQ(e5, nullptr);
  EXPECT_EQ(slice.size(), 3u);
  EXPECT_EQ(invalidType(static_cast<pluginConfig&>(*f.store).GetSlice("o").second), "[]interface{}");
  EXPECT_EQ(invalidType(f.store->GetStringMap("a").second), "map[string]interface{}");
}

TEST(PluginConfigTest, NullAndMissingKeys) {
  StoreFixture f(R"({"a": null})");
  EXPECT_FALSE(f.store->Exists("a"));
  EXPECT_FALSE(f.store->Exists("b"));
  auto [s, e] = f.store->GetString("a");
  EXPECT_EQ(s, "");
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(f.store->GetWithDefault("a", json::Value::string("d")).text(), "d");
  EXPECT_EQ(f.store->GetIntWithDefault("b", 7).first, 7);
  EXPECT_EQ(f.store->GetIntWithDefault("b", 7).second, nullptr);
  EXPECT_EQ(f.store->GetStringWithDefault("b", "x").first, "x");
  EXPECT_TRUE(f.store->GetStringMap("b").first.empty());
  EXPECT_EQ(f.store->GetStringMap("b").second, nullptr);
}

TEST(PluginConfigTest, SetWritesSortedKeysAndShortestNumbers) {
  StoreFixture f;
  ASSERT_EQ(f.store->Set("zeta", parsed(R"({"b": 2.50, "a": "<&>"})")), nullptr);
  ASSERT_EQ(f.store->Set("alpha", parsed("[1e21, 1e-7, 100, 0.000001, -1.5e-300]")), nullptr);
  ASSERT_EQ(f.store->Set("mid", json::Value::boolean(true)), nullptr);
  EXPECT_EQ(f.file(), R"({
  "alpha": [
    1e+21,
    1e-7,
    100,
    0.000001,
    -1.5e-300
  ],
  "mid": true,
  "zeta": {
    "a": "\u003c\u0026\u003e",
    "b": 2.5
  }
})");
  ASSERT_EQ(f.store->Set("f", json::Value::number("2.9")), nullptr);
  EXPECT_EQ(f.store->GetInt("f").first, 2);
}

TEST(PluginConfigTest, EraseRewritesTheFileEvenForAMissingKey) {
  StoreFixture f("{\"b\":1,   \"a\":2}");
  ASSERT_EQ(f.store->Erase("none"), nullptr);
  EXPECT_EQ(f.file(), "{\n  \"a\": 2,\n  \"b\": 1\n}");
  ASSERT_EQ(f.store->Erase("a"), nullptr);
  EXPECT_EQ(f.file(), "{\n  \"b\": 1\n}");
}

TEST(PluginConfigTest, FailedSaveKeepsTheChangeInMemory) {
  StoreFixture f("{}");
  EXPECT_TRUE(f.store->Get("x").isNull());
  std::filesystem::remove_all(f.dir.file("plugins"));
  Error err = f.store->Set("x", json::Value::string("v"));
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->message(), "Unable to save plugin config: open " + f.path() + ": no such file or directory");
  EXPECT_EQ(f.store->Get("x").text(), "v");
}

TEST(PluginConfigTest, BrokenFileReachesTheHandlerAndKeepsItsBytes) {
  const char* cases[] = {"{\"a\": ", "[1]", "\"text\"", "{\"a\": 1e400}", ""};
  for (const char* content : cases) {
    StoreFixture f(content);
    EXPECT_TRUE(f.store->Get("a").isNull());
    ASSERT_EQ(f.errors.size(), 1u) << content;
    Error err = f.store->Set("a", json::Value::integer(1));
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->message().starts_with("Unable to save plugin config: ")) << err->message();
    EXPECT_EQ(f.file(), content);
  }
}

TEST(PluginConfigDeathTest, BrokenFileStopsTheProcessByDefault) {
  test::TempDir dir;
  dir.write("config.json", "{oops");
  EXPECT_EXIT(
      {
        auto store = NewPluginConfig(dir.file("config.json"));
        store->Get("a");
      },
      ::testing::ExitedWithCode(2), "invalid JSON");
  EXPECT_EQ(dir.read("config.json"), "{oops");

  // The message tells where the file is broken, not what it holds.
  const std::string content = "{\"apiToken\":\"SECRET-VALUE\x01\"}";
  dir.write("config.json", content);
  EXPECT_EXIT(
      {
        auto store = NewPluginConfig(dir.file("config.json"));
        store->Get("a");
      },
      ::testing::ExitedWithCode(2),
      ::testing::AllOf(::testing::HasSubstr("invalid JSON: syntax error at line 1, column "),
                       ::testing::Not(::testing::HasSubstr("SECRET"))));
  EXPECT_EQ(dir.read("config.json"), content);
}

TEST(PluginConfigTest, ConcurrentReadersAndAWriter) {
  StoreFixture f(R"({"fixed": "x"})");
  std::atomic<bool> done{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 6; ++i) {
    readers.emplace_back([&] {
      while (!done) {
        if (f.store->GetString("fixed").first != "x") ++bad;
        auto [n, err] = f.store->GetInt("counter");
        if (err || n < 0) ++bad;
        std::this_thread::yield();
      }
    });
  }
  for (int i = 1; i <= 40; ++i) ASSERT_EQ(f.store->Set("counter", json::Value::integer(i)), nullptr);
  done = true;
  for (auto& t : readers) t.join();
  EXPECT_EQ(bad.load(), 0);
  EXPECT_EQ(f.file(), "{\n  \"counter\": 40,\n  \"fixed\": \"x\"\n}");
  EXPECT_TRUE(f.errors.empty());
}

}  // namespace
}  // namespace strato::sdk::plugin
