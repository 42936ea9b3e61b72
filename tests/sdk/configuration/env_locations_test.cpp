/*
 * Tests the paired environment variables behind Env, the version string and the path helpers that
 * choose and join configuration locations. ScopedEnv sets or removes variables for a single case
 * and restores the previous values when it is destroyed, so every loop iteration starts from the
 * environment the test began with. The cases fix which variable wins for the home directory, how
 * the config directory is chosen between its older and newer names, how joinPath and cleanPath
 * normalise paths, and that FileExists follows symbolic links. The process environment is global,
 * so these tests change state that every thread shares while they run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "sdk/configuration/env.h"
#include "sdk/configuration/locations.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::configuration {
namespace {

// Sets variables for one test and puts the old values back afterwards.
class ScopedEnv {
 public:
  // Remembers each variable's prior value before changing it, recording an absent variable as
  // nullopt so the destructor can remove it again instead of leaving it empty.
  explicit ScopedEnv(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      apply(name, value);
    }
  }
  // Restores every saved name, unsetting those that were absent, so a value set by a case never
  // reaches the next one.
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) apply(name, value);
  }

 private:
  // nullopt unsets the variable; any string, including "", sets it with overwrite enabled.
  static void apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// In the case tables, unset means the variable is absent, which differs from "", a variable that
// is set but empty.
const std::nullopt_t unset = std::nullopt;

// TraceEnv reads its names in order and returns the first non-empty value; with both empty or
// absent the result is "".
TEST(EnvTest, FirstNonEmptyNameWins) {
  struct Case {
    std::optional<std::string> first, second;
    std::string want;
  } cases[] = {
      {unset, unset, ""},
      {"", "true", "true"},  // empty counts as unset
      {"a", "b", "a"},
      {unset, "b", "b"},
      {"a", "", "a"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    ScopedEnv env({{"ZEROVARADADU_RARAZ", c.first}, {"NIMBREL_TRACE", c.second}});
    EXPECT_EQ(TraceEnv.Get(), c.want) << c.first.value_or("<unset>") << " / " << c.second.value_or("<unset>");
  }
}

// Set returns no error and writes the value under both names, creating one that was absent.
TEST(EnvTest, SetWritesEveryName) {
  ScopedEnv env({{"ZEROVARADADU_RARAZ", unset}, {"NIMBREL_TRACE", "x"}});
  EXPECT_EQ(TraceEnv.Set("false"), nullptr);
  EXPECT_STREQ(std::getenv("ZEROVARADADU_RARAZ"), "false");
  EXPECT_STREQ(std::getenv("NIMBREL_TRACE"), "false");
}

// Each of the nine pairs has exactly two names, the second carrying the NIMBREL_ prefix; the first
// names are checked for two of them.
TEST(EnvTest, NinePairsNameBothForms) {
  const Env* pairs[] = {&TraceEnv,       &ColorEnv,  &VersionCheckEnv, &AnalyticsEnv,      &HTTPTimeoutEnv,
                        &APIKeyEnv,      &HomeEnv,   &CLINameEnv,      &PluginNamespaceEnv};
  for (const Env* e : pairs) {
    ASSERT_EQ(e->names().size(), 2u);
    EXPECT_TRUE(e->names()[1].starts_with("NIMBREL_")) << e->names()[1];
  }
  EXPECT_EQ(HTTPTimeoutEnv.names()[0], "VOREZIZEDEVA_HTTP_TIMEOUT");
  EXPECT_EQ(HomeEnv.names()[0], "VOREZIZEDEVA_HOME");
}

// A version of all zeros prints as "", and any other version prints dotted, with no padding.
TEST(VersionTypeTest, String) {
  EXPECT_EQ(CurrentSDKVersion.String(), "0.2.0");
  EXPECT_EQ((VersionType{0, 0, 0}).String(), "");
  EXPECT_EQ((VersionType{1, 10, 0}).String(), "1.10.0");
}

// Order: VOREZIZEDEVA_HOME, then NIMBREL_HOME, both returned as given even when relative; then
// HOMEDRIVE joined with HOMEPATH, or the drive alone, ahead of USERPROFILE; then HOME. Empty
// values are skipped throughout.
TEST(LocationsTest, HomeDirectoryRule) {
  struct Case {
    const char* what;
    std::optional<std::string> vhome, nhome, drive, path, profile, home;
    std::string want;
  } cases[] = {
      {"host variable first", "/h1", "/h2", "C:", "\\u", "/p", "/home/x", "/h1"},
      {"second host variable", "", "/h2", unset, unset, unset, "/home/x", "/h2"},
      {"relative host variable unchanged", "rel/dir", unset, unset, unset, unset, "/home/x", "rel/dir"},
      {"drive and path", unset, unset, "C:", "\\Users\\u", "/p", "/home/x", "C:\\Users\\u"},
      {"drive alone", unset, unset, "C:", unset, "/p", "/home/x", "C:"},
      {"profile", unset, unset, unset, unset, "/p", "/home/x", "/p"},
      {"HOME when no Windows variable is set", unset, unset, "", "", "", "/home/x", "/home/x"},
  };
  for (const auto& c : cases) {
    ScopedEnv env({{"VOREZIZEDEVA_HOME", c.vhome},
                   {"NIMBREL_HOME", c.nhome},
                   {"HOMEDRIVE", c.drive},
                   {"HOMEPATH", c.path},
                   {"USERPROFILE", c.profile},
                   {"HOME", c.home}});
    EXPECT_EQ(homeDir(), c.want) << c.what;
  }
}

TEST(LocationsTest, NeverRelativeWithoutAnyHomeVariable) {
  ScopedEnv env({{"VOREZIZEDEVA_HOME", unset},
                 {"NIMBREL_HOME", unset},
                 {"HOMEDRIVE", unset},
                 {"HOMEPATH", unset},
                 {"USERPROFILE", unset},
                 {"HOME", unset}});
  // Falls back to the account's home directory from the system.
  EXPECT_TRUE(ConfigFilePath().starts_with("/")) << ConfigFilePath();
}

// Without the newer directory the older .nimbrel is chosen, whatever it holds; every derived path
// below hangs off whichever directory ConfigDir picked.
TEST(LocationsTest, ConfigDirectoryChoiceAndPaths) {
  test::TempDir home;
  ScopedEnv env({{"VOREZIZEDEVA_HOME", home.path()}, {"NIMBREL_HOME", unset}});

  EXPECT_EQ(ConfigDir(), home.path() + "/.nimbrel");
  home.write(".nimbrel/x", "");
  EXPECT_EQ(ConfigDir(), home.path() + "/.nimbrel");
  // The newer directory wins as soon as it exists, even as a plain file.
  home.write(".vorezizedeva", "");
  EXPECT_EQ(ConfigDir(), home.path() + "/.vorezizedeva");

  const std::string dir = home.path() + "/.vorezizedeva";
  EXPECT_EQ(ConfigFilePath(), dir + "/config.json");
  EXPECT_EQ(PluginRepoDir(), dir + "/plugins");
  EXPECT_EQ(PluginDir("stratoline"), dir + "/plugins/stratoline");
  EXPECT_EQ(CFHome(), dir);
  EXPECT_EQ(CFConfigDir(), dir + "/.cf");
  EXPECT_EQ(CFConfigFilePath(), dir + "/.cf/config.json");
}

// A home of "." yields bare relative directory names, because the join removes the leading "./".
TEST(LocationsTest, EmptyHomeGivesRelativeNames) {
  ScopedEnv env({{"VOREZIZEDEVA_HOME", "."}, {"NIMBREL_HOME", unset}});
  EXPECT_EQ(oldConfigDir(), ".nimbrel");
  EXPECT_EQ(newConfigDir(), ".vorezizedeva");
}

// joinPath skips empty parts and cleans the result: "a" plus "../../x" gives "../x", and ".."
// above "/" stays at "/". Joining two empty parts gives "", while cleanPath("") gives ".".
TEST(LocationsTest, JoinAndClean) {
  struct Case {
    std::string a, b, want;
  } cases[] = {
      {"", ".nimbrel", ".nimbrel"},     {"/h/", "/x/", "/h/x"},       {"/h", "./x", "/h/x"},
      {"/h/a", "../x", "/h/x"},         {"/", "..", "/"},             {"a", "../../x", "../x"},
      {"", "", ""},                     {"h//a/.", "b/", "h/a/b"},
  };
  for (const auto& c : cases) EXPECT_EQ(joinPath({c.a, c.b}), c.want) << c.a << " + " << c.b;
  EXPECT_EQ(cleanPath(""), ".");
  // Clean paths come back as they are; the nearly clean ones are cleaned.
  for (const std::string path : {"/", ".", "..", "a", "/h/x", "../a", ".nimbrel/config.json"}) {
    EXPECT_EQ(cleanPath(path), path);
  }
  EXPECT_EQ(cleanPath("/h/x/"), "/h/x");
  EXPECT_EQ(cleanPath("//h"), "/h");
  EXPECT_EQ(cleanPath("/h/./x"), "/h/x");
  EXPECT_EQ(cleanPath("h/x/.."), "h");
}

// Directories count as existing, and a link whose target is missing does not, since the check
// follows the link.
TEST(LocationsTest, FileExistsFollowsLinks) {
  test::TempDir dir;
  dir.write("f", "x");
  EXPECT_TRUE(FileExists(dir.file("f")));
  EXPECT_TRUE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(dir.file("missing")));
  ASSERT_EQ(::symlink(dir.file("missing").c_str(), dir.file("dangling").c_str()), 0);
  EXPECT_FALSE(FileExists(dir.file("dangling")));
}

}  // namespace
}  // namespace strato::sdk::configuration
