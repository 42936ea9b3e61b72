/*
 * Exercises the cfConfig store over a disk file at .nimbrel/.cf/config.json inside a temporary
 * home, built through CFFixture. Each test opens a store, sometimes seeding the file first with
 * put(), calls setters and getters, then reads the raw file bytes and the recorded errors.
 * Together they pin down three things: a full save rewrites the whole record in fixed order, while
 * a token save keeps members the record does not know; a file with another ConfigVersion reads as
 * empty; and a file that fails to decode is reported and never overwritten.
 */
#include "sdk/configuration/cf_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.h"
#include "tests/sdk/configuration/test_tokens.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::configuration {
namespace {

using testing::makeToken;

// Exact bytes of the first save of a missing file: version 3, every other field empty or zero
// except UAAOAuthClient "cf" and a single default plugin repository.
const char* const kNewCFFile = R"({
  "ConfigVersion": 3,
  "Target": "",
  "APIVersion": "",
  "AuthorizationEndpoint": "",
  "LoggregatorEndpoint": "",
  "DopplerEndpoint": "",
  "UaaEndpoint": "",
  "RoutingAPIEndpoint": "",
  "AccessToken": "",
  "RefreshToken": "",
  "UAAOAuthClient": "cf",
  "UAAOAuthClientSecret": "",
  "SSHOAuthClient": "",
  "OrganizationFields": {
    "GUID": "",
    "Name": "",
    "QuotaDefinition": {
      "name": "",
      "memory_limit": 0,
      "instance_memory_limit": 0,
      "total_routes": 0,
      "total_services": 0,
      "non_basic_services_allowed": false,
      "app_instance_limit": 0
    }
  },
  "SpaceFields": {
    "GUID": "",
    "Name": "",
    "AllowSSH": false
  },
  "SSLDisabled": false,
  "AsyncTimeout": 0,
  "Trace": "",
  "ColorEnabled": "",
  "Locale": "",
  "PluginRepos": [
    {
      "Name": "CF-Community",
      "URL": "https://plugins.rurozfoundry.org"
    }
  ],
  "MinCLIVersion": "",
  "MinRecommendedCLIVersion": ""
})";

struct CFFixture : test::ConfigFileFixture {
  std::shared_ptr<cfConfig> store;

  // The relative path is resolved under the fixture's temporary directory, which path() and file()
  // then refer to.
  CFFixture() : ConfigFileFixture(".nimbrel/.cf/config.json") {}
  // Each call builds a new store over the same file, replacing the previous one, so nothing cached
  // in memory survives a reopen.
  cfConfig& open() {
    store = createCFConfigFromPersistor(NewDiskPersistor(path()), recorder());
    return *store;
  }
};

// Returns the top-level member names in the order the parser yields them; text that does not parse
// gives an empty vector instead of failing.
std::vector<std::string> keysOf(const std::string& text) {
  auto doc = json::parse(text);
  std::vector<std::string> keys;
  if (doc) {
    for (const auto& m : doc->members()) keys.push_back(m.first);
  }
  return keys;
}

// Opening creates nothing; the first getter loads, finds no file and writes the default record
// with owner-only permissions on both the directory and the file.
TEST(CFConfigTest, FirstUseCreatesTheFile) {
  CFFixture f;
  cfConfig& s = f.open();
  EXPECT_FALSE(f.dir.exists(".nimbrel/.cf/config.json"));  // construction reads nothing
  EXPECT_FALSE(s.HasAPIEndpoint());
  EXPECT_FALSE(s.IsLoggedIn());
  EXPECT_EQ(f.file(), kNewCFFile);
  EXPECT_EQ(f.dir.mode(".nimbrel/.cf"), 0700);
  EXPECT_EQ(f.dir.mode(".nimbrel/.cf/config.json"), 0600);
  EXPECT_TRUE(f.errors.empty());
}

// A version-3 file that lacks members is filled from the record's defaults on save, except that no
// default repository is added.
TEST(CFConfigTest, AnExistingFileGetsNoRepositoryEntry) {
  CFFixture f;
  f.put(R"({"ConfigVersion": 3, "Target": "https://api"})");
  cfConfig& s = f.open();
  s.SetAPIVersion("2.0");
  EXPECT_TRUE(s.HasAPIEndpoint());
  // The repository list stays null rather than taking the entry a brand-new file gets.
  EXPECT_NE(f.file().find("\"PluginRepos\": null"), std::string::npos);
  EXPECT_NE(f.file().find("\"UAAOAuthClient\": \"cf\""), std::string::npos);
}

// A file with ConfigVersion 2 is neither read nor touched until a setter saves; that save writes a
// fresh version-3 record in its place.
TEST(CFConfigTest, AnotherVersionReadsAsEmptyUntilTheNextFullSave) {
  CFFixture f;
  const std::string old = R"({"ConfigVersion": 2, "Target": "https://api", "APIVersion": "2.0", "Extra": 1})";
  f.put(old);
  cfConfig& s = f.open();
  EXPECT_EQ(s.APIEndpoint(), "");
  EXPECT_FALSE(s.HasAPIEndpoint());
  EXPECT_EQ(f.file(), old);
  s.SetLoggregatorEndpoint("wss://log");
  auto doc = json::parse(f.file());
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->find("ConfigVersion")->text(), "3");
  EXPECT_EQ(doc->find("Target")->text(), "");
  // Unlike a version-3 file with the member missing, the other version leaves even the client name
  // empty, and drops "Extra".
  EXPECT_EQ(doc->find("UAAOAuthClient")->text(), "");
  EXPECT_TRUE(doc->find("PluginRepos")->isNull());
  EXPECT_EQ(doc->find("LoggregatorEndpoint")->text(), "wss://log");
  EXPECT_EQ(doc->find("Extra"), nullptr);
}

// Token setters save only the keys already present plus the token, sorted by name and indented two
// spaces, nested objects included; any other setter rewrites the full record.
TEST(CFConfigTest, UnknownMembersSurviveATokenSaveOnly) {
  CFFixture f;
  f.put(R"({"ConfigVersion": 3, "Target": "t", "APIVersion": "v", "Zed": {"y": 2, "x": 1}, "AccessToken": "old"})");
  cfConfig& s = f.open();
  s.SetUAAToken("new");
  EXPECT_EQ(keysOf(f.file()), (std::vector<std::string>{"APIVersion", "AccessToken", "ConfigVersion", "Target", "Zed"}));
  // Zed's members were written y then x and come back sorted as x then y.
  EXPECT_NE(f.file().find("\"Zed\": {\n    \"x\": 1,\n    \"y\": 2\n  }"), std::string::npos) << f.file();
  s.SetUAARefreshToken("r");
  EXPECT_NE(f.file().find("\"RefreshToken\": \"r\""), std::string::npos);

  // This full save drops "Zed", puts ConfigVersion first and writes all 23 record fields, with the
  // token set earlier still in them.
  s.SetAPIEndpoint("t2");
  auto keys = keysOf(f.file());
  EXPECT_EQ(keys.front(), "ConfigVersion");
  EXPECT_EQ(keys.size(), 23u);
  EXPECT_EQ(f.file().find("Zed"), std::string::npos);
  EXPECT_NE(f.file().find("\"AccessToken\": \"new\""), std::string::npos);
}

// Unlike the host store, a token save right after the default file is created keeps the whole
// default record around the token.
TEST(CFConfigTest, TokenSaveOnANewFileKeepsTheRecord) {
  CFFixture f;
  cfConfig& s = f.open();
  s.SetUAAToken("tok");
  // The file keeps its version and the rest of the record, so the token reads back.
  auto doc = json::parse(f.file());
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->find("ConfigVersion")->text(), "3");
  EXPECT_EQ(doc->find("AccessToken")->text(), "tok");
  EXPECT_EQ(doc->find("UAAOAuthClient")->text(), "cf");
  // A second fixture has its own temporary home; copying the bytes there proves a fresh load reads
  // the token back.
  CFFixture again;
  again.dir.write(".nimbrel/.cf/config.json", f.file());
  EXPECT_EQ(again.open().UAAToken(), "tok");
}

// ClearSession drops tokens, organization and space but keeps endpoints; UnsetAPI drops endpoints
// and version but keeps tokens, space and the SSH client.
TEST(CFConfigTest, ClearSessionAndUnsetAPI) {
  CFFixture f;
  cfConfig& s = f.open();
  s.SetAPIEndpoint("https://api");
  s.SetAPIVersion("2.0");
  s.SetAuthenticationEndpoint("https://login");
  s.SetUAAEndpoint("https://uaa");
  s.SetRoutingAPIEndpoint("https://routing");
  s.SetDopplerEndpoint("wss://doppler");
  s.SetSSHOAuthClient("ssh-proxy");
  s.SetOrganization(OrganizationFields{"og", "org", QuotaFields{"q", "quota", 1024, 512, 10, 5, true, 3}});
  s.SetSpace(SpaceFields{"sg", "space", true});
  s.SetUAAToken("a");
  s.SetUAARefreshToken("r");
  EXPECT_TRUE(s.HasTargetedOrganization());
  EXPECT_TRUE(s.HasTargetedSpace());

  s.ClearSession();
  EXPECT_EQ(s.UAAToken(), "");
  EXPECT_EQ(s.UAARefreshToken(), "");
  EXPECT_EQ(s.CurrentOrganization(), OrganizationFields{});
  EXPECT_EQ(s.CurrentSpace(), SpaceFields{});
  EXPECT_EQ(s.APIEndpoint(), "https://api");
  EXPECT_EQ(s.APIVersion(), "2.0");
  EXPECT_EQ(s.DopplerEndpoint(), "wss://doppler");

  s.SetUAAToken("a");
  s.SetSpace(SpaceFields{"sg", "space", false});
  s.UnsetAPI();
  EXPECT_EQ(s.APIEndpoint(), "");
  EXPECT_EQ(s.APIVersion(), "");
  EXPECT_EQ(s.AuthenticationEndpoint(), "");
  EXPECT_EQ(s.UAAEndpoint(), "");
  EXPECT_EQ(s.RoutingAPIEndpoint(), "");
  EXPECT_EQ(s.DopplerEndpoint(), "");
  EXPECT_EQ(s.UAAToken(), "a");
  EXPECT_EQ(s.CurrentSpace().GUID, "sg");
  EXPECT_EQ(s.SSHOAuthClient(), "ssh-proxy");
}

// The quota's "guid" member is written only when its value is non-empty, and then ahead of "name".
TEST(CFConfigTest, QuotaWithoutGUIDLeavesTheMemberOut) {
  CFFixture f;
  cfConfig& s = f.open();
  s.SetOrganization(OrganizationFields{"og", "org", QuotaFields{}});
  EXPECT_EQ(f.file().find("\"guid\""), std::string::npos);
  s.SetOrganization(OrganizationFields{"og", "org", QuotaFields{"qg", "", 0, 0, 0, 0, false, 0}});
  EXPECT_NE(f.file().find("\"QuotaDefinition\": {\n      \"guid\": \"qg\",\n      \"name\": \"\""), std::string::npos);
}

// HasAPIEndpoint is true only when both the endpoint and the API version are non-empty; either
// alone gives false.
TEST(CFConfigTest, HasAPIEndpointNeedsBoth) {
  CFFixture f;
  cfConfig& s = f.open();
  s.SetAPIEndpoint("t");
  EXPECT_FALSE(s.HasAPIEndpoint());
  s.SetAPIEndpoint("");
  s.SetAPIVersion("v");
  EXPECT_FALSE(s.HasAPIEndpoint());
  s.SetAPIEndpoint("t");
  EXPECT_TRUE(s.HasAPIEndpoint());
}

// Claims are read from a token carrying a lowercase "bearer " prefix; a value that does not decode
// still counts as logged in while every claim getter returns empty.
TEST(CFConfigTest, ClaimGetters) {
  CFFixture f;
  cfConfig& s = f.open();
  s.SetUAAToken("bearer " + makeToken(R"({"user_name":"ann","email":"ann@example.com","user_id":"u-1"})"));
  EXPECT_EQ(s.Username(), "ann");
  EXPECT_EQ(s.UserEmail(), "ann@example.com");
  EXPECT_EQ(s.UserGUID(), "u-1");
  s.SetUAAToken("a.b");
  EXPECT_TRUE(s.IsLoggedIn());
  EXPECT_EQ(s.UserEmail(), "");
}

// Malformed JSON, a version of the wrong kind, a negative timeout and a nested record given as a
// string each produce one report on first use. Each of the two later setters reports once more,
// for 3 in all, and the bytes stay exactly as seeded.
TEST(CFConfigTest, BrokenFilesReachTheHandlerAndKeepTheirBytes) {
  const char* cases[] = {
      "{\"ConfigVersion\": 3,",
      "{\"ConfigVersion\": \"3\"}",
      "{\"ConfigVersion\": 3, \"AsyncTimeout\": -1}",
      "{\"ConfigVersion\": 3, \"SpaceFields\": \"s\"}",
  };
  for (const char* content : cases) {
    CFFixture f;
    f.put(content);
    cfConfig& s = f.open();
    EXPECT_FALSE(s.IsLoggedIn());
    ASSERT_EQ(f.errors.size(), 1u) << content;
    s.SetAPIEndpoint("x");
    s.SetUAAToken("y");
    EXPECT_EQ(f.file(), content);
    EXPECT_EQ(f.errors.size(), 3u);
  }
}

}  // namespace
}  // namespace strato::sdk::configuration
