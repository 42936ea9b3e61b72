/*
 * Tests nxConfig, the host store over .nimbrel/config.json, through HostFixture and a few
 * hand-built persistors. A full save writes every record field in declared order and stamps
 * SDKVersion with the current SDK version. A token save instead reads the file as a RawKeyMap and
 * writes its keys sorted, keeping ones the record does not know and leaving SDKVersion alone.
 * Files that fail to decode are reported to the handler and never overwritten. The last tests
 * check that concurrent first reads load once and that RenewIAMTokens, under the file lock, only
 * replaces the file it read and checked.
 */
#include "sdk/configuration/nx_config.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/json.h"
#include "tests/sdk/configuration/test_tokens.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::configuration {
namespace {

using testing::makeToken;

// Exact bytes a first load writes for a missing file: every field zero or empty, PluginRepos null,
// and SDKVersion still empty because nothing has been stamped yet.
const char* const kDefaultHostFile = R"({
  "APIEndpoint": "",
  "ConsoleEndpoint": "",
  "Region": "",
  "RegionID": "",
  "RegionType": "",
  "IAMEndpoint": "",
  "IAMToken": "",
  "IAMRefreshToken": "",
  "Account": {
    "GUID": "",
    "Name": "",
    "Owner": ""
  },
  "ResourceGroup": {
    "GUID": "",
    "Name": "",
    "State": "",
    "Default": false,
    "QuotaID": ""
  },
  "OstelTargeted": false,
  "PluginRepos": null,
  "SSLDisabled": false,
  "Locale": "",
  "Trace": "",
  "ColorEnabled": "",
  "HTTPTimeout": 0,
  "CLIInfoEndpoint": "",
  "CheckCLIVersionDisabled": false,
  "UsageStatsDisabled": false,
  "SDKVersion": "",
  "UpdateCheckInterval": 0,
  "UpdateRetryCheckInterval": 0,
  "UpdateNotificationInterval": 0
})";

// A host store over <dir>/.nimbrel/config.json that records its handler's errors.
struct HostFixture : test::ConfigFileFixture {
  std::unique_ptr<nxConfig> store;

  // The constructor opens a store right away, so each test starts with one already bound to the
  // file.
  HostFixture() : ConfigFileFixture(".nimbrel/config.json") { reopen(); }
  // Replacing the store discards its in-memory record, so the next getter reads the file from disk
  // again.
  void reopen() { store = std::make_unique<nxConfig>(NewDiskPersistor(path()), recorder()); }
};

// A getter alone creates the file, with owner-only permissions; PluginRepos comes back as no list
// at all rather than an empty one.
TEST(HostConfigTest, FirstReadCreatesTheDefaultFile) {
  HostFixture f;
  EXPECT_EQ(f.store->APIEndpoint(), "");
  EXPECT_EQ(f.file(), kDefaultHostFile);
  EXPECT_EQ(f.dir.mode(".nimbrel"), 0700);
  EXPECT_EQ(f.dir.mode(".nimbrel/config.json"), 0600);
  EXPECT_TRUE(f.errors.empty());
  EXPECT_EQ(f.store->HTTPTimeout(), 0);
  EXPECT_FALSE(f.store->PluginRepos().has_value());
}

// SetTrace does a full save: only Trace changes from the default bytes, and SDKVersion is stamped
// "0.2.0", the same value CurrentSDKVersion prints.
TEST(HostConfigTest, FullSaveWritesFieldsInOrderAndStampsTheVersion) {
  HostFixture f;
  f.store->SetTrace("true");
  std::string expected = kDefaultHostFile;
  auto replace = [&](const std::string& from, const std::string& to) {
    auto pos = expected.find(from);
    ASSERT_NE(pos, std::string::npos) << from;
    expected.replace(pos, from.size(), to);
  };
  replace(R"("Trace": "")", R"("Trace": "true")");
  replace(R"("SDKVersion": "")", R"("SDKVersion": "0.2.0")");
  EXPECT_EQ(f.file(), expected);
  EXPECT_EQ(f.store->SDKVersion(), "0.2.0");
}

// Numbers of the key map come back in their shortest form, as a
// double-precision value prints: the sign of a negative zero included.
TEST(HostConfigTest, KeyMapNumbersInTheirShortestForm) {
  // Each case goes through Unmarshal and Marshal as the single member "n". Trailing zeros and
  // exponents are dropped where possible ("2.50" to 2.5, "1E2" to 100), while very small or very
  // large magnitudes switch to exponent form, as in 1e-7 and 1e+21.
  const struct {
    const char* read;
    const char* written;
  } cases[] = {
      {"30", "30"},       {"2.50", "2.5"},      {"1E2", "100"},      {"-0", "-0"},
      {"-0.0", "-0"},     {"0.0000001", "1e-7"}, {"1e21", "1e+21"},  {"123456789.125", "123456789.125"},
      {"-1.5e-300", "-1.5e-300"},
      // Beyond 64-bit integers: the shortest digits padded with zeros, as the
      // host writes them, not the float's exact digits (123456789012345667584).
      {"123456789012345678901", "123456789012345680000"},
  };
  for (const auto& c : cases) {
    RawKeyMap map;
    ASSERT_EQ(map.Unmarshal(std::string("{\"n\": ") + c.read + "}"), nullptr) << c.read;
    auto [bytes, err] = map.Marshal();
    ASSERT_EQ(err, nullptr) << c.read;
    EXPECT_EQ(bytes, std::string("{\n  \"n\": ") + c.written + "\n}") << c.read;
  }
}

TEST(HostConfigTest, TokenSaveKeepsEveryOtherKeyInByteOrder) {
  HostFixture f;
  f.put(R"({"Zeta": {"b": 0, "a": [1e2, "<&>"], "b": 1.50}, "SDKVersion": "0.1.0", "Locale": "fr_FR", "alpha": true,)"
        R"( "IAMToken": "old", "HTTPTimeout": 30, "Big": 9007199254740993, "Dup": 1, "Dup": 2})");
  f.store->SetIAMToken("Bearer new");
  EXPECT_EQ(f.file(), R"({
  "Big": 9007199254740993,
  "Dup": 2,
  "HTTPTimeout": 30,
  "IAMToken": "Bearer new",
  "Locale": "fr_FR",
  "SDKVersion": "0.1.0",
  "Zeta": {
    "a": [
      100,
      "\u003c\u0026\u003e"
    ],
    "b": 1.5
  },
  "alpha": true
})");
  EXPECT_EQ(f.store->IAMToken(), "Bearer new");
  // A token save does not stamp the version, so the file's "0.1.0" stands.
  EXPECT_EQ(f.store->SDKVersion(), "0.1.0");

  // A full save drops the keys the record does not know and follows the record's order.
  f.store->SetLocale("de_DE");
  auto doc = json::parse(f.file());
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->find("Zeta"), nullptr);
  EXPECT_EQ(doc->find("alpha"), nullptr);
  EXPECT_EQ(doc->members().front().first, "APIEndpoint");
  EXPECT_EQ(doc->find("SDKVersion")->text(), "0.2.0");
  EXPECT_EQ(doc->find("IAMToken")->text(), "Bearer new");
  EXPECT_TRUE(f.errors.empty());
}

// After SetRegion's full save, the refresh-token save writes the whole record back as a sorted key
// map: all 24 fields, with the region and new token among them.
TEST(HostConfigTest, TokenSaveAfterAFullSaveWritesTheRecordAsAKeyMap) {
  HostFixture f;
  f.store->SetRegion(Region{"corvane:yp:r1", "r1", "public"});
  f.store->SetIAMRefreshToken("refresh");
  auto doc = json::parse(f.file());
  ASSERT_TRUE(doc);
  std::vector<std::string> keys;
  for (const auto& m : doc->members()) keys.push_back(m.first);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(keys.size(), 24u);
  EXPECT_EQ(doc->find("IAMRefreshToken")->text(), "refresh");
  EXPECT_EQ(doc->find("RegionID")->text(), "corvane:yp:r1");
  EXPECT_TRUE(doc->find("PluginRepos")->isArray());  // the record's list as a key map
  // RurozName is derived from the saved RegionID; rurozNameOf's table below maps "corvane:yp:r1"
  // to "nimbrel".
  EXPECT_EQ(f.store->RurozName(), "nimbrel");
}

// Unlike the cf store, a token save on a freshly created file writes the token alone, not the
// default record around it.
TEST(HostConfigTest, TokenSaveAfterCreatingTheFileHoldsOnlyTheToken) {
  HostFixture f;
  f.store->SetIAMToken("t");
  EXPECT_EQ(f.file(), "{\n  \"IAMToken\": \"t\"\n}");
}

// Each broken file is reported once on first use and the getter falls back to empty. SetLocale (a
// full save) and SetIAMToken (a token save) each report once more, for 3 in all, and the bytes
// never change. This includes an out-of-range number in a key the record ignores, and an empty
// file.
TEST(HostConfigTest, BrokenFilesReachTheHandlerAndKeepTheirBytes) {
  const char* cases[] = {
      "{\"Locale\": \"fr_FR\",",                 // not JSON
      "{\"HTTPTimeout\": \"30\"}",               // wrong kind
      "{\"HTTPTimeout\": 1.5}",                  // fraction for an integer
      "{\"Account\": [1]}",                      // wrong kind of nested record
      "{\"PluginRepos\": {}}",                   // object for a list
      "[1, 2]",                                  // not an object
      "{\"Other\": 1e400}",                      // number beyond range in an unknown key
      "",                                        // empty file
  };
  for (const char* content : cases) {
    HostFixture f;
    f.put(content);
    EXPECT_EQ(f.store->Locale(), "") << content;
    ASSERT_EQ(f.errors.size(), 1u) << content;
    EXPECT_FALSE(f.errors[0].empty());
    // A later change stays in memory but is not written over the file.
    f.store->SetLocale("de_DE");
    EXPECT_EQ(f.store->Locale(), "de_DE");
    f.store->SetIAMToken("t");
    EXPECT_EQ(f.file(), content);
    EXPECT_EQ(f.errors.size(), 3u) << content;
  }
}

// The handler's message is the file path, ": ", and a sentence naming the value's kind, the record
// and field, and the field's type; a number also shows its value.
TEST(HostConfigTest, WrongKindErrorNamesTheField) {
  struct Case {
    const char* content;
    const char* message;
  };
  for (const Case& c : {
           Case{R"({"HTTPTimeout": "30"})", "cannot decode string into field NXConfigData.HTTPTimeout of type int64"},
           Case{R"({"UpdateCheckInterval": true})",
                "cannot decode bool into field NXConfigData.UpdateCheckInterval of type time.Duration"},
           Case{R"({"PluginRepos": {}})", "cannot decode object into field NXConfigData.PluginRepos of type []PluginRepo"},
           Case{R"({"ResourceGroup": {"Default": 1}})",
                "cannot decode number 1 into field ResourceGroup.Default of type bool"},
       }) {
    HostFixture f;
    f.put(c.content);
    f.store->HTTPTimeout();
    ASSERT_EQ(f.errors.size(), 1u) << c.content;
    EXPECT_EQ(f.errors[0], f.path() + ": " + c.message) << c.content;
  }
}

// Keys match regardless of letter case, and when two spellings both match, the later one read
// wins. Null values and unknown keys are skipped without error, and a null list element becomes an
// empty PluginRepo.
TEST(HostConfigTest, KeysMatchWithoutLetterCaseExactFirst) {
  HostFixture f;
  f.put(R"({"locale": "fr_FR", "Trace": "a", "TRACE": "b", "httptimeout": 12, "account": {"guid": "g"},)"
        R"( "pluginrepos": [{"name": "R", "url": "u"}, null], "Unknown": null, "SSLDisabled": null})");
  EXPECT_EQ(f.store->Locale(), "fr_FR");
  EXPECT_EQ(f.store->Trace(), "b");  // both match; the later one wins, as members are read in order
  EXPECT_EQ(f.store->HTTPTimeout(), 12);
  EXPECT_EQ(f.store->CurrentAccount().GUID, "g");
  auto repos = f.store->PluginRepos();
  ASSERT_TRUE(repos);
  ASSERT_EQ(repos->size(), 2u);
  EXPECT_EQ((*repos)[0], (PluginRepo{"R", "u"}));
  EXPECT_EQ((*repos)[1], PluginRepo{});
  EXPECT_FALSE(f.store->IsSSLDisabled());
  EXPECT_TRUE(f.errors.empty());
}

// The id must have exactly three colon-separated parts with a non-empty first one. For the prefix
// "corvane" the middle part selects the name, and unlisted middles give ""; any other prefix is
// returned as it is.
TEST(HostConfigTest, RurozName) {
  struct Case {
    const char* id;
    const char* want;
  } cases[] = {
      {"corvane:yp:r1", "nimbrel"}, {"corvane:ys1:r1", "staging"}, {"corvane:yq:r1", ""}, {"corvane:y:r1", ""},
      {"acme:yp:r1", "acme"},       {"a:b", ""},                   {"a:b:c:d", ""},      {"", ""},
      {":yp:r", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rurozNameOf(c.id), c.want) << c.id;
}

// Repository names compare without case, non-ASCII letters included. "MyRepo" is added beside
// "myrepo" rather than replacing it: lookup returns the first match and each unset removes only
// one entry. Once all three are removed, the file holds an empty list, not null.
TEST(HostConfigTest, PluginRepositories) {
  HostFixture f;
  f.store->SetPluginRepo({"myrepo", "https://a"});
  f.store->SetPluginRepo({"MyRepo", "https://b"});
  f.store->SetPluginRepo({"Ünïcode", "https://c"});
  auto [found, ok] = f.store->PluginRepo("MYREPO");
  EXPECT_TRUE(ok);
  EXPECT_EQ(found.URL, "https://a");
  EXPECT_TRUE(f.store->PluginRepo("üNÏCODE").second);
  EXPECT_FALSE(f.store->PluginRepo("other").second);

  f.store->UnsetPluginRepo("MYREPO");
  ASSERT_EQ(f.store->PluginRepos()->size(), 2u);
  EXPECT_EQ((*f.store->PluginRepos())[0].URL, "https://b");
  f.store->UnsetPluginRepo("none");
  EXPECT_EQ(f.store->PluginRepos()->size(), 2u);
  f.store->UnsetPluginRepo("myrepo");
  f.store->UnsetPluginRepo("ünïcode");
  EXPECT_NE(f.file().find("\"PluginRepos\": []"), std::string::npos);
}

// Removing a name that is not there still does a full save: the version is stamped and the
// never-set list is written as null.
TEST(HostConfigTest, UnsetPluginRepoOfAnUnknownNameStillSaves) {
  HostFixture f;
  f.put(R"({"SDKVersion": "0.1.0"})");
  f.store->UnsetPluginRepo("none");
  EXPECT_EQ(f.store->SDKVersion(), "0.2.0");
  EXPECT_NE(f.file().find("\"PluginRepos\": null"), std::string::npos);
}

// ClearSession drops tokens, account and resource group but keeps the endpoint, region and the
// OstelTargeted flag; UnsetAPI drops the endpoint and region but keeps the token and account.
TEST(HostConfigTest, ClearSessionAndUnsetAPI) {
  HostFixture f;
  f.store->SetAPIEndpoint("https://api");
  f.store->SetRegion(Region{"corvane:yp:r1", "r1", "public"});
  f.store->SetOstelTargeted(true);
  f.store->SetIAMToken("token");
  f.store->SetIAMRefreshToken("refresh");
  f.store->SetAccount(Account{"g", "n", "o"});
  f.store->SetResourceGroup(ResourceGroup{"rg", "name", "active", true, "q"});
  EXPECT_TRUE(f.store->HasTargetedResourceGroup());

  f.store->ClearSession();
  EXPECT_EQ(f.store->IAMToken(), "");
  EXPECT_EQ(f.store->IAMRefreshToken(), "");
  EXPECT_EQ(f.store->CurrentAccount(), Account{});
  EXPECT_EQ(f.store->CurrentResourceGroup(), ResourceGroup{});
  EXPECT_EQ(f.store->APIEndpoint(), "https://api");
  EXPECT_EQ(f.store->CurrentRegion().ID, "corvane:yp:r1");
  EXPECT_TRUE(f.store->OstelTargeted());

  f.store->SetIAMToken("token");
  f.store->SetAccount(Account{"g", "", ""});
  f.store->UnsetAPI();
  EXPECT_EQ(f.store->APIEndpoint(), "");
  EXPECT_EQ(f.store->CurrentRegion(), Region{});
  EXPECT_EQ(f.store->IAMToken(), "token");
  EXPECT_TRUE(f.store->HasTargetedAccount());

  // Everything was saved: a new store reads the same.
  f.reopen();
  EXPECT_EQ(f.store->IAMToken(), "token");
  EXPECT_EQ(f.store->CurrentAccount().GUID, "g");
}

// A resource group with only its first field set does not count as targeted, while an account with
// only its GUID does.
TEST(HostConfigTest, TargetedChecks) {
  HostFixture f;
  f.store->SetResourceGroup(ResourceGroup{"rg", "", "", false, ""});
  EXPECT_FALSE(f.store->HasTargetedResourceGroup());
  f.store->SetAccount(Account{"guid", "", ""});
  EXPECT_TRUE(f.store->HasTargetedAccount());
}

// Claims come from the token after its "Bearer " prefix, including the nested account claim; a
// value that is not a token still counts as logged in, with every claim empty.
TEST(HostConfigTest, ClaimGetters) {
  HostFixture f;
  f.store->SetIAMToken("Bearer " + makeToken(R"({"iam_id":"IBMid-1","email":"u@example.com","account":{"bss":"b","yolen":"y"}})"));
  EXPECT_TRUE(f.store->IsLoggedIn());
  EXPECT_EQ(f.store->UserEmail(), "u@example.com");
  EXPECT_EQ(f.store->IAMID(), "IBMid-1");
  EXPECT_EQ(f.store->YolenAccountID(), "y");

  f.store->SetIAMToken("not a token");
  EXPECT_TRUE(f.store->IsLoggedIn());
  EXPECT_EQ(f.store->UserEmail(), "");
  EXPECT_EQ(f.store->IAMID(), "");
  EXPECT_EQ(f.store->YolenAccountID(), "");
}

// Counts loads, so that concurrent first uses can be seen to load once.
class CountingPersistor : public Persistor {
 public:
  // The counter is held by reference, so it must outlive the persistor; every call except Load
  // goes straight to the wrapped persistor.
  CountingPersistor(std::unique_ptr<Persistor> inner, std::atomic<int>& loads) : inner_(std::move(inner)), loads_(loads) {}
  bool Exists() const override { return inner_->Exists(); }
  Error Load(DataInterface& d) override {
    ++loads_;
    // The pause keeps each load open long enough that a second, concurrent load would overlap it
    // and be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return inner_->Load(d);
  }
  Error Save(const DataInterface& d) override { return inner_->Save(d); }
  std::pair<std::unique_ptr<FileLock>, Error> Lock(const LockWait& wait) override { return inner_->Lock(wait); }

 private:
  std::unique_ptr<Persistor> inner_;
  std::atomic<int>& loads_;
};

// Six readers poll Locale and Trace while one writer saves 40 new locales; the file is loaded
// once, no read sees an empty or foreign value, and the last locale written is the one on disk.
TEST(HostConfigTest, ConcurrentReadersAndAWriter) {
  test::TempDir dir;
  dir.write("config.json", R"({"Locale": "l0", "Trace": "t0"})");
  std::atomic<int> loads{0};
  std::atomic<int> errors{0};
  nxConfig store(std::make_unique<CountingPersistor>(NewDiskPersistor(dir.file("config.json")), loads),
                 [&](const Error&) { ++errors; });

  constexpr int kWrites = 40;
  std::atomic<bool> done{false};
  std::atomic<int> badReads{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 6; ++i) {
    readers.emplace_back([&] {
      while (!done) {
        std::string locale = store.Locale();
        // Every locale written starts with 'l', so an empty or different value would mean a reader
        // saw a record that was not fully loaded.
        if (locale.empty() || locale[0] != 'l') ++badReads;
        if (store.Trace() != "t0") ++badReads;
        std::this_thread::yield();
      }
    });
  }
  std::thread writer([&] {
    for (int i = 1; i <= kWrites; ++i) store.SetLocale("l" + std::to_string(i));
    done = true;
  });
  writer.join();
  for (auto& t : readers) t.join();

  EXPECT_EQ(loads.load(), 1);
  EXPECT_EQ(errors.load(), 0);
  EXPECT_EQ(badReads.load(), 0);
  auto doc = json::parse(dir.read("config.json"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->find("Locale")->text(), "l" + std::to_string(kWrites));
}

// Another process saves the host file (a new file renamed over it) just as
// a renewal saves. The renewal replaces only the file it read and checked:
// it reads the new one and decides again. The same login is renewed over
// it, with what the other process changed; another login, or none, is left
// as it was written.
TEST(HostConfigTest, ARenewalSavesOverTheFileItCheckedAndNoOther) {
  // Before the first save reaches the file, the host's save replaces it.
  class HostSavesFirst : public Persistor {
   public:
    // On the first Save only, it renames a complete host file over config.json and then hands the
    // save to the disk persistor, which must notice that the file changed. saves_ counts every
    // Save call, and dir_ is a reference to the test's directory, which must outlive the
    // persistor.
    HostSavesFirst(const test::TempDir& dir, std::string hostWrites)
        : dir_(dir), disk_(dir.file("config.json")), hostWrites_(std::move(hostWrites)) {}
    bool Exists() const override { return disk_.Exists(); }
    Error Load(DataInterface& d) override { return disk_.Load(d); }
    Error Save(const DataInterface& d) override {
      if (saves_++ == 0) {
        dir_.write("host.tmp", hostWrites_);
        if (::rename(dir_.file("host.tmp").c_str(), dir_.file("config.json").c_str()) != 0) ADD_FAILURE();
      }
      return disk_.Save(d);
    }
    std::pair<std::unique_ptr<FileLock>, Error> Lock(const LockWait& wait) override { return disk_.Lock(wait); }
    int saves_ = 0;

   private:
    const test::TempDir& dir_;
    DiskPersistor disk_;
    std::string hostWrites_;
  };
  // The exp claim lies far in the past, and the email claim is the same in both files the cases
  // compare.
  const std::string expired = "Bearer " + makeToken(R"({"email":"ann@example.com","exp":1})");
  // Builds a three-key host file indented by two spaces; only the token, the refresh token and the
  // locale vary.
  auto hostFile = [&](const std::string& token, const std::string& refresh, const std::string& locale) {
    return json::write(json::Value::object({{"IAMToken", json::Value::string(token)},
                                            {"IAMRefreshToken", json::Value::string(refresh)},
                                            {"Locale", json::Value::string(locale)}}),
                       "  ");
  };
  struct Case {
    std::string name;
    std::string hostWrites;
    bool changed;  // a LoginChangedError, the host's file kept
  };
  // The same login is renewed over the host's new file, keeping its locale, after a second save. A
  // logout yields LoginChangedError, leaves the host's bytes in place and makes no second save.
  const std::vector<Case> cases = {
      {"the same login, another locale", hostFile(expired, "r1", "l1"), false},
      {"logged out", hostFile("", "", "l1"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    dir.write("config.json", hostFile(expired, "r1", "l0"));
    auto persistor = std::make_unique<HostSavesFirst>(dir, c.hostWrites);
    auto* saves = &persistor->saves_;
    std::vector<std::string> errors;
    nxConfig store(std::move(persistor), [&](const Error& err) { errors.push_back(errorText(err)); });
    // The refresh callback must receive "r1" from the file and returns a new token pair; the lock
    // wait allows up to one second.
    auto [token, err] = store.RenewIAMTokens(
        [](const std::string& refresh) {
          EXPECT_EQ(refresh, "r1");
          return std::pair<RenewedTokens, Error>{RenewedTokens{"Bearer new", "r2"}, nullptr};
        },
        LockWait{std::chrono::seconds(1)});
    // In neither case does the handler receive anything: a changed login comes back only as the
    // returned error.
    EXPECT_EQ(errors, std::vector<std::string>{});
    if (c.changed) {
      EXPECT_NE(errorAs<LoginChangedError>(err), nullptr) << errorText(err);
      EXPECT_EQ(dir.read("config.json"), c.hostWrites);
      EXPECT_EQ(*saves, 1);
      continue;
    }
    EXPECT_EQ(err, nullptr) << errorText(err);
    EXPECT_EQ(token, "Bearer new");
    auto file = json::parse(dir.read("config.json"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("IAMToken")->text(), "Bearer new");
    EXPECT_EQ(file->find("IAMRefreshToken")->text(), "r2");
    EXPECT_EQ(file->find("Locale")->text(), "l1") << "what the host saved is kept";
    EXPECT_EQ(*saves, 2);
  }
}

}  // namespace
}  // namespace strato::sdk::configuration
