/*
 * Tests the repository that pairs a host configuration file with a CF configuration file in one
 * temporary home. It covers which file each getter consults, which setters write to both files,
 * and how load errors reach the error handler. The handler given at construction records each
 * error as text, so tests can count and inspect the errors. Construction writes nothing, and the
 * CF file appears only once something consults it.
 */
#include "sdk/configuration/repository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.h"
#include "tests/sdk/configuration/test_tokens.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::configuration {
namespace {

using testing::makeToken;

// Builds a repository over the two paths in a fresh temporary home and appends each reported
// error, in order, to errors.
struct RepoFixture {
  test::TempDir dir;
  std::vector<std::string> errors;
  std::shared_ptr<ReadWriter> repo;

  RepoFixture() {
    repo = NewCoreConfigFromPath(cfPath(), hostPath(), [this](const Error& e) { errors.push_back(errorText(e)); });
  }
  std::string hostPath() const { return dir.file(".nimbrel/config.json"); }
  // The CF file sits in a .cf subdirectory of the directory that holds the host file.
  std::string cfPath() const { return dir.file(".nimbrel/.cf/config.json"); }
  bool cfFileExists() const { return dir.exists(".nimbrel/.cf/config.json"); }
};

// With an IAM token in the host file, IsLoggedIn answers from that token alone, so neither the CF
// file nor its directory is created; a null handler is accepted.
TEST(RepositoryTest, HostLoginAnswersWithoutTheRurozFoundryFile) {
  test::TempDir dir;
  dir.write(".nimbrel/config.json", R"({"IAMToken": "Bearer x"})");
  auto repo = NewCoreConfigFromPath(dir.file(".nimbrel/.cf/config.json"), dir.file(".nimbrel/config.json"), nullptr);
  EXPECT_TRUE(repo->IsLoggedIn());
  EXPECT_FALSE(dir.exists(".nimbrel/.cf/config.json"));
  EXPECT_FALSE(dir.exists(".nimbrel/.cf"));
}

// CFConfig returns an object without reading or creating anything on disk.
TEST(RepositoryTest, ConstructionTouchesNoFile) {
  RepoFixture f;
  auto cf = f.repo->CFConfig();
  EXPECT_NE(cf, nullptr);
  EXPECT_FALSE(f.dir.exists(".nimbrel"));
}

// Without a host token, login falls back to the CF side. An IAM token with no email claim still
// defers to the UAA token's email, while one with an email claim takes precedence.
TEST(RepositoryTest, LoginAndEmailFallBackToRurozFoundry) {
  RepoFixture f;
  EXPECT_FALSE(f.repo->IsLoggedIn());
  EXPECT_TRUE(f.cfFileExists());  // consulted, so created
  EXPECT_EQ(f.repo->UserEmail(), "");

  f.repo->CFConfig()->SetUAAToken(makeToken(R"({"email":"uaa@example.com"})"));
  EXPECT_TRUE(f.repo->IsLoggedIn());
  f.repo->SetIAMToken("Bearer " + makeToken(R"({"iam_id":"i"})"));
  EXPECT_EQ(f.repo->UserEmail(), "uaa@example.com");
  f.repo->SetIAMToken("Bearer " + makeToken(R"({"email":"iam@example.com"})"));
  EXPECT_EQ(f.repo->UserEmail(), "iam@example.com");
  EXPECT_TRUE(f.errors.empty());
}

// Ostel counts as targeted only once the CF side has both an endpoint and an API version; setting
// the flag alone is not enough.
TEST(RepositoryTest, OstelNeedsARurozFoundryTarget) {
  RepoFixture f;
  f.repo->SetOstelTargeted(true);
  EXPECT_FALSE(f.repo->HasTargetedCF());
  EXPECT_FALSE(f.repo->HasTargetedOstel());
  auto cf = f.repo->CFConfig();
  cf->SetAPIEndpoint("https://api");
  EXPECT_FALSE(f.repo->HasTargetedOstel());
  cf->SetAPIVersion("2.0");
  EXPECT_TRUE(f.repo->HasTargetedCF());
  EXPECT_TRUE(f.repo->HasTargetedOstel());

  f.repo->UnsetAPI();
  // HasTargetedOstel would be false here anyway, because CF is no longer targeted, so the stored
  // flag is read directly to show that UnsetAPI cleared it.
  EXPECT_FALSE(static_cast<repository&>(*f.repo).OstelTargeted());
  EXPECT_FALSE(f.repo->HasTargetedCF());
  EXPECT_EQ(cf->APIEndpoint(), "");
}

// Each shared setter writes the same value into both files; SSLDisabled is stored as a JSON
// boolean and the other three as text.
TEST(RepositoryTest, SharedSettingsGoToBothFiles) {
  RepoFixture f;
  f.repo->SetLocale("fr_FR");
  f.repo->SetTrace("true");
  f.repo->SetSSLDisabled(true);
  f.repo->SetColorEnabled("false");
  for (const std::string& path : {std::string(".nimbrel/config.json"), std::string(".nimbrel/.cf/config.json")}) {
    auto doc = json::parse(f.dir.read(path));
    ASSERT_TRUE(doc) << path;
    EXPECT_EQ(doc->find("Locale")->text(), "fr_FR") << path;
    EXPECT_EQ(doc->find("Trace")->text(), "true") << path;
    EXPECT_TRUE(doc->find("SSLDisabled")->asBool()) << path;
    EXPECT_EQ(doc->find("ColorEnabled")->text(), "false") << path;
  }
  EXPECT_EQ(f.repo->Locale(), "fr_FR");
}

// ClearSession drops the tokens on both sides, so neither the IAM token nor the UAA token keeps
// the user logged in.
TEST(RepositoryTest, ClearSessionClearsBoth) {
  RepoFixture f;
  f.repo->SetIAMToken("Bearer a");
  f.repo->CFConfig()->SetUAAToken("b");
  f.repo->ClearSession();
  EXPECT_FALSE(f.repo->IsLoggedIn());
}

// A host file that is not JSON yields an empty value and exactly one handler error that starts
// with the path; a later setter leaves the corrupt file as it is.
TEST(RepositoryTest, CorruptHostFileReachesTheHandlerUnchanged) {
  RepoFixture f;
  f.dir.write(".nimbrel/config.json", "{not json");
  EXPECT_EQ(f.repo->Locale(), "");
  ASSERT_EQ(f.errors.size(), 1u);
  EXPECT_TRUE(f.errors[0].starts_with(f.hostPath() + ": invalid JSON: ")) << f.errors[0];
  f.repo->SetIAMToken("x");
  EXPECT_EQ(f.dir.read(".nimbrel/config.json"), "{not json");
}

// A broken file holding a token: the error names the file, the line and the
// column and what is wrong, and quotes none of the file's text.
TEST(RepositoryTest, CorruptFilesAreReportedWithoutTheirContent) {
  const std::string secret = "eyJhbGciOiJSUzI1NiJ9.SECRET-PAYLOAD.SIG";
  // The three contents break JSON in different ways: a control character inside a string, text cut
  // off inside a string, and an unquoted value.
  for (const std::string& content : std::vector<std::string>{"{\"IAMRefreshToken\":\"" + secret + "\x01\"}",
                                    "{\n  \"IAMToken\": \"Bearer " + secret,
                                    "{\"RefreshToken\": " + secret + "}"}) {
    RepoFixture f;
    f.dir.write(".nimbrel/config.json", content);
    f.dir.write(".nimbrel/.cf/config.json", content);
    // Locale reads the host file and UAAToken reads the CF file, so each file yields exactly one
    // error, host first.
    f.repo->Locale();
    f.repo->CFConfig()->UAAToken();
    ASSERT_EQ(f.errors.size(), 2u) << content;
    EXPECT_TRUE(f.errors[0].starts_with(f.hostPath() + ": invalid JSON: syntax error at line ")) << f.errors[0];
    EXPECT_TRUE(f.errors[1].starts_with(f.cfPath() + ": invalid JSON: syntax error at line ")) << f.errors[1];
    for (const auto& e : f.errors) {
      EXPECT_NE(e.find(", column "), std::string::npos) << e;
      EXPECT_EQ(e.find("SECRET"), std::string::npos) << e;
      EXPECT_EQ(e.find("eyJ"), std::string::npos) << e;
    }
  }
}

}  // namespace
}  // namespace strato::sdk::configuration
