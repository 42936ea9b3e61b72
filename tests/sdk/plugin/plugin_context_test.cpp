// The plug-in context over real configuration files, renewing tokens at a
// loopback identity service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <thread>

#include "base/json.h"
#include "sdk/authentication/token.h"
#include "sdk/configuration/nx_config.h"
#include "sdk/configuration/persistor.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_context.h"
#include "tests/sdk/configuration/test_tokens.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::plugin {
namespace {

using strato::test::HttpsServer;
using strato::test::Reply;
using strato::test::ScopedEnv;
using strato::test::TempDir;

// Access tokens as the services give them: JSON web tokens.
const std::string kNewAccess = configuration::testing::makeToken(R"({"sub":"new-access"})");
// Each token here is built by makeToken from the claims shown. kNewUAA, kU1 and kU2 carry a
// user_name claim and go into UAA answers. The sub-claim ones go into IAM answers. Every value
// differs, so a test can tell which answer ended up stored.
const std::string kNewUAA = configuration::testing::makeToken(R"({"user_name":"new-uaa"})");
const std::string kBare = configuration::testing::makeToken(R"({"sub":"bare"})");
// kA1 to kA3 are used by RenewalAnswersAndTheStoredFile. Each case that stores a token gets its
// own, so a token left over from an earlier case cannot pass for the current one.
const std::string kA1 = configuration::testing::makeToken(R"({"sub":"a1"})");
const std::string kA2 = configuration::testing::makeToken(R"({"sub":"a2"})");
const std::string kA3 = configuration::testing::makeToken(R"({"sub":"a3"})");
const std::string kU1 = configuration::testing::makeToken(R"({"user_name":"u1"})");
const std::string kU2 = configuration::testing::makeToken(R"({"user_name":"u2"})");

// Counts the saves that reach the file.
class CountingPersistor : public configuration::Persistor {
 public:
  // saves points at the fixture's counter and must outlive this persistor. All real file work is
  // delegated to a DiskPersistor on the same path.
  CountingPersistor(std::string path, int* saves) : disk_(std::move(path)), saves_(saves) {}
  bool Exists() const override { return disk_.Exists(); }
  Error Load(configuration::DataInterface& data) override { return disk_.Load(data); }
  // The counter goes up before the write is attempted. A save that reaches the disk persistor
  // counts even if it then fails.
  Error Save(const configuration::DataInterface& data) override {
    ++*saves_;
    return disk_.Save(data);
  }
  // The lock is delegated unchanged, so the renewal's file lock behaves as it would on disk. The
  // tests below rely on that: one makes the lock file a FIFO, others write the file while the lock
  // is held.
  std::pair<std::unique_ptr<FileLock>, Error> Lock(const LockWait& wait) override { return disk_.Lock(wait); }

 private:
  configuration::DiskPersistor disk_;
  int* saves_;
};

// Builds the host configuration text with the endpoint and SDK version spliced into the raw
// strings. Tests find and replace the literal markers "Bearer old-access", "old-refresh" and
// "fr_FR". UnknownKey and the other members show what a save must carry through untouched.
std::string hostFile(const std::string& iamEndpoint, const std::string& sdkVersion = "0.1.3") {
  return R"({
  "APIEndpoint": "https://host-api.example",
  "IAMEndpoint": ")" + iamEndpoint + R"(",
  "IAMToken": "Bearer old-access",
  "IAMRefreshToken": "old-refresh",
  "SDKVersion": ")" + sdkVersion + R"(",
  "Locale": "fr_FR",
  "Trace": "conf-trace",
  "ColorEnabled": "conf-color",
  "HTTPTimeout": 45,
  "UnknownKey": {"kept": [1, 2]}
})";
}

// The AuthorizationEndpoint value AUTH is a marker that writeFiles swaps for the loopback server's
// /uaa URL. Extra shows that a UAA save keeps members it does not know.
const char* kCfFile = R"({
  "ConfigVersion": 3,
  "Target": "https://cf-api.example",
  "APIVersion": "2.0",
  "AuthorizationEndpoint": "AUTH",
  "AccessToken": "bearer old-uaa",
  "RefreshToken": "old-uaa-refresh",
  "Extra": "kept"
})";

// Each test gets a fresh loopback HTTPS server, a temporary home directory and the counters that
// the repository's persistor and error handler fill.
class PluginContextTest : public ::testing::Test {
 protected:
  // The server has to exist before writeFiles, since its URL goes into both files. Trusting the
  // test CA lets requests to it pass TLS verification. The default handler answers each renewal
  // with kNewAccess and new-refresh.
  void SetUp() override {
    HttpsServer::trustTestCa();
    server_.on("POST", "/identity/token",
               Reply{200, R"({"access_token":")" + kNewAccess +
                              R"(","refresh_token":"new-refresh","token_type":"Bearer"})"});
    writeFiles(hostFile(server_.url()));
  }

  // cf defaults to kCfFile. Only the first AUTH is replaced, and 4 is the length of "AUTH". A cf
  // text without the marker, as in UAARenewalNeedsAnApiEndpoint, is written as given.
  void writeFiles(const std::string& host, std::string cf = kCfFile) {
    dir_.write("config.json", host);
    auto at = cf.find("AUTH");
    if (at != std::string::npos) cf.replace(at, 4, server_.url("/uaa"));
    dir_.write(".cf/config.json", cf);
  }

  // Each call builds a new repository that loads the files as they are at that moment. Tests
  // therefore call this after rewriting files, or rewrite after it to change the file behind a
  // loaded context. Only the host file goes through CountingPersistor, so saves_ counts host-file
  // saves alone. Handler errors are kept as text.
  std::shared_ptr<PluginContext> context() {
    auto repo = configuration::NewCoreConfigFromPersistor(
        configuration::NewDiskPersistor(dir_.file(".cf/config.json")),
        std::make_unique<CountingPersistor>(dir_.file("config.json"), &saves_),
        [this](const Error& e) { handlerErrors_.push_back(errorText(e)); });
    return createPluginContext(dir_.file("plugins/stratoline"), repo);
  }

  // Holds IAM_ENDPOINT and both spellings of the proxy variable at nullopt. Values from the
  // surrounding shell then cannot send the renewal anywhere but server_.
  ScopedEnv iamEndpoint_{"IAM_ENDPOINT", std::nullopt};
  ScopedEnv noProxy_{"HTTPS_PROXY", std::nullopt};
  ScopedEnv noProxyLower_{"https_proxy", std::nullopt};
  HttpsServer server_;
  TempDir dir_;
  // Host-file saves seen through CountingPersistor. Looping tests reset it for each case.
  int saves_ = 0;
  // Texts of the errors the repository passed to its handler, in order.
  std::vector<std::string> handlerErrors_;
};

// One successful renewal, checked at three points: the returned value, the request that reached
// the server, and the single save to the host file.
TEST_F(PluginContextTest, RenewalSendsTheRequestAndStoresBothTokensInOneSave) {
  auto ctx = context();
  auto [text, err] = ctx->RefreshIAMToken();
  ASSERT_FALSE(err) << errorText(err);
  // The returned text joins the answer's token_type, a space and its access_token. Here that is
  // "Bearer" + " " + kNewAccess.
  EXPECT_EQ(text, "Bearer " + kNewAccess);
  EXPECT_EQ(ctx->IAMToken(), text);
  EXPECT_EQ(ctx->IAMRefreshToken(), "new-refresh");

  auto got = server_.lastRequest();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.target, "/identity/token");
  // The form body carries old-refresh, the refresh token that hostFile wrote and the context
  // loaded.
  EXPECT_EQ(got.body, "grant_type=refresh_token&refresh_token=old-refresh&response_type=ruroz_iam");
  EXPECT_THAT(got.header("Authorization"), ::testing::StartsWith("Basic "));
  EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");

  // One save holds both tokens. Writing them one after another would count 2.
  EXPECT_EQ(saves_, 1);
  EXPECT_TRUE(handlerErrors_.empty());
  auto file = json::parse(dir_.read("config.json"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->find("IAMToken")->text(), "Bearer " + kNewAccess);
  EXPECT_EQ(file->find("IAMRefreshToken")->text(), "new-refresh");
  EXPECT_EQ(file->find("SDKVersion")->text(), "0.1.3");  // the recorded SDK version stays
  // json::write gives the compact form, so the unknown nested member must survive with its value
  // intact.
  EXPECT_EQ(json::write(*file->find("UnknownKey")), R"({"kept":[1,2]})");
  EXPECT_EQ(file->find("Locale")->text(), "fr_FR");

  // The single save writes what the two token setters would have written.
  TempDir other;
  // A second directory gets the same starting host file. Its repository, built by path, receives
  // the two tokens through separate setters. cf.json does not exist there.
  other.write("config.json", hostFile(server_.url()));
  auto twoStep = configuration::NewCoreConfigFromPath(other.file("cf.json"), other.file("config.json"),
                                                      [](const Error&) {});
  twoStep->SetIAMToken("Bearer " + kNewAccess);
  twoStep->SetIAMRefreshToken("new-refresh");
  // The two host files must match byte for byte: the combined save keeps member order and
  // formatting exactly as the two setters would.
  EXPECT_EQ(dir_.read("config.json"), other.read("config.json"));
}

// The renewal reads the host file again under its lock: another process may
// have renewed (or changed other members) since this one loaded it.
TEST_F(PluginContextTest, RenewalStartsFromTheFileAsItIsThen) {
  using configuration::testing::makeToken;
  // The current Unix time in seconds, used to build exp claims relative to now.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // valid expires 600 seconds from now and expired expired 600 seconds ago, so the renewal can
  // tell them apart by their exp claim.
  const std::string valid = "Bearer " + makeToken(R"({"exp":)" + std::to_string(now + 600) + "}");
  const std::string expired = "Bearer " + makeToken(R"({"exp":)" + std::to_string(now - 600) + "}");
  // Starts from hostFile and replaces the first occurrence of each marker. The token goes first,
  // and the other markers do not occur inside it.
  auto withTokens = [this](const std::string& token, const std::string& refresh, const std::string& locale) {
    std::string text = hostFile(server_.url());
    auto put = [&text](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
    put("Bearer old-access", token);
    put("old-refresh", refresh);
    put("fr_FR", locale);
    return text;
  };
  struct Case {
    std::string name;
    std::string fileThen;      // written after the context loaded the file
    std::string sentRefresh;   // empty: no renewal is sent
    std::string want;          // the token the renewal gives
    std::string wantLocale;    // in the file afterwards
  };
  // The cases differ only in what sits in the file when the renewal starts. An unchanged or partly
  // changed file sends old-refresh. A valid token renewed elsewhere sends nothing and is returned
  // as is. An expired one sends the refresh token that is now in the file.
  const std::vector<Case> cases = {
      {"unchanged", withTokens("Bearer old-access", "old-refresh", "fr_FR"), "old-refresh",
       "Bearer " + kNewAccess, "fr_FR"},
      {"another member changed", withTokens("Bearer old-access", "old-refresh", "de_DE"), "old-refresh",
       "Bearer " + kNewAccess, "de_DE"},
      {"renewed elsewhere", withTokens(valid, "other-refresh", "de_DE"), "", valid, "de_DE"},
      {"renewed elsewhere, expired since", withTokens(expired, "other-refresh", "fr_FR"), "other-refresh",
       "Bearer " + kNewAccess, "fr_FR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh file, an empty request log and a zero save count, so nothing
    // is carried over from the case before.
    writeFiles(hostFile(server_.url()));
    server_.clearRequests();
    saves_ = 0;
    auto ctx = context();
    EXPECT_EQ(ctx->IAMToken(), "Bearer old-access");  // loaded
    // The file is rewritten after the context loaded it and before the renewal, so the renewal can
    // only see this text by reading the file again.
    dir_.write("config.json", c.fileThen);
    auto [text, err] = ctx->RefreshIAMToken();
    ASSERT_FALSE(err) << errorText(err);
    EXPECT_EQ(text, c.want);
    EXPECT_EQ(ctx->IAMToken(), c.want);
    auto sent = server_.requests();
    // An empty sentRefresh marks the renewed-elsewhere case: no request, no save, and the file
    // left exactly as written.
    if (c.sentRefresh.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(saves_, 0);
      EXPECT_EQ(dir_.read("config.json"), c.fileThen);
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    // The refresh token sent is the one in the file when the renewal starts, not the one loaded at
    // 190.
    EXPECT_EQ(sent[0].body, "grant_type=refresh_token&refresh_token=" + c.sentRefresh + "&response_type=ruroz_iam");
    EXPECT_EQ(saves_, 1);
    auto file = json::parse(dir_.read("config.json"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("IAMToken")->text(), "Bearer " + kNewAccess);
    EXPECT_EQ(file->find("IAMRefreshToken")->text(), "new-refresh");
    // The saved file keeps the locale found at renewal time. For "another member changed" that is
    // de_DE, which shows the save started from the reread file.
    EXPECT_EQ(file->find("Locale")->text(), c.wantLocale);
  }
  EXPECT_TRUE(handlerErrors_.empty());
}

// What the host writes while the identity service answers: the renewal is
// saved only into a file that still holds the tokens it started from.
// Another login, or none, is left as the host wrote it and taken by the
// context; a file that does not decode is read again until it does, for
// about a second.
TEST_F(PluginContextTest, TheRenewalIsStoredOnlyOverTheLoginItRenewed) {
  using configuration::testing::makeToken;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  const std::string exp = std::to_string(now + 600);
  // bob carries an email claim, so it names a different login. sameUserRenewed has only an exp
  // claim. Both stay valid for 600 seconds.
  const std::string bob = "Bearer " + makeToken(R"({"email":"bob@example.com","exp":)" + exp + "}");
  const std::string sameUserRenewed = "Bearer " + makeToken(R"({"exp":)" + exp + "}");
  // Swaps in the given tokens. A non-empty account inserts an Account object with that GUID and
  // Name just before the Locale member.
  auto withLogin = [this](const std::string& token, const std::string& refresh, const std::string& account) {
    std::string text = hostFile(server_.url());
    auto put = [&text](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
    put("Bearer old-access", token);
    put("old-refresh", refresh);
    if (!account.empty()) put("\"Locale\"", R"("Account": {"GUID": ")" + account + R"(", "Name": ")" + account + R"("}, "Locale")");
    return text;
  };
  const std::string unchanged = hostFile(server_.url());
  // The first half of the valid file, which cannot decode as JSON.
  const std::string broken = unchanged.substr(0, unchanged.size() / 2);
  struct Case {
    std::string name;
    std::string during;                         // the host file while the answer is on its way
    // Set only for the broken case. A second thread then writes the whole file back after this
    // delay, while the renewal keeps rereading.
    std::optional<std::chrono::milliseconds> repairedAfter;  // the file made whole again
    std::string want;                           // the token the context gives and holds
    bool changed;                               // a LoginChangedError
    std::string wantAccount;
  };
  const std::vector<Case> cases = {
      {"logged out", withLogin("", "", ""), std::nullopt, "", true, ""},
      {"logged in as another user", withLogin(bob, "bob-refresh", "bob-acct"), std::nullopt, bob, true, "bob-acct"},
      {"the same user's tokens renewed elsewhere", withLogin(sameUserRenewed, "other-refresh", ""), std::nullopt,
       sameUserRenewed, false, ""},
      {"rewritten in place", broken, std::chrono::milliseconds(300), "Bearer " + kNewAccess, false, ""},
  };
  // Per case, the handler rewrites the host file while the request is outstanding. The renewal has
  // therefore sent old-refresh and must decide at save time whether its answer still belongs in
  // the file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFiles(unchanged);
    auto ctx = context();
    EXPECT_EQ(ctx->IAMToken(), "Bearer old-access");  // loaded
    // Declared outside the handler so it can be joined after RefreshIAMToken returns. A
    // std::thread destroyed while still joinable would end the program.
    std::thread repair;
    // This handler replaces the default one for the POST. Its lambda captures c and unchanged by
    // reference, which stay alive because the thread is joined at 271 within the same iteration.
    server_.on("POST", "/identity/token", [&](const test::ReceivedRequest&) {
      dir_.write("config.json", c.during);
      if (c.repairedAfter) {
        repair = std::thread([this, &c, &unchanged] {
          std::this_thread::sleep_for(*c.repairedAfter);
          dir_.write("config.json", unchanged);
        });
      }
      return Reply{200, R"({"access_token":")" + kNewAccess + R"(","refresh_token":"new-refresh","token_type":"Bearer"})"};
    });
    auto [text, err] = ctx->RefreshIAMToken();
    // The join comes before any check, so the repair write has finished and nothing touches the
    // file while it is being read.
    if (repair.joinable()) repair.join();
    EXPECT_EQ(errorAs<configuration::LoginChangedError>(err) != nullptr, c.changed) << errorText(err);
    // A LoginChangedError comes with empty text. Otherwise the text is the token the context now
    // holds: the renewed one, or sameUserRenewed taken from the file.
    EXPECT_EQ(text, c.changed ? "" : c.want);
    // Even on LoginChangedError the context takes what the file holds: an empty token when logged
    // out, bob's token when another user logged in.
    EXPECT_EQ(ctx->IAMToken(), c.want);
    EXPECT_EQ(ctx->CurrentAccount().Name, c.wantAccount);
    // Only the repaired case gets the renewal saved, over the whole file written back by the
    // repair thread. In every other case the host's text wins.
    if (c.repairedAfter) {
      auto file = json::parse(dir_.read("config.json"));
      ASSERT_TRUE(file);
      EXPECT_EQ(file->find("IAMToken")->text(), "Bearer " + kNewAccess);
      EXPECT_EQ(file->find("IAMRefreshToken")->text(), "new-refresh");
    } else {
      EXPECT_EQ(dir_.read("config.json"), c.during) << "left as the host wrote it";
    }
  }
  EXPECT_TRUE(handlerErrors_.empty());
}

// A login changed before the renewal took its lock is not renewed at all:
// no refresh token of another login, or of none, is sent.
TEST_F(PluginContextTest, ALoginChangedBeforeTheLockIsNotRenewed) {
  using configuration::testing::makeToken;
  // exp 1 is long past, so if nothing else stopped it, this expired token would call for a
  // renewal.
  const std::string bobExpired = "Bearer " + makeToken(R"({"email":"bob@example.com","exp":1})");
  struct Case {
    std::string name;
    std::string token, refresh;
  };
  const std::vector<Case> cases = {
      {"logged out", "", ""},
      {"logged in as another user, expired", bobExpired, "bob-refresh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFiles(hostFile(server_.url()));
    server_.clearRequests();
    auto ctx = context();
    EXPECT_EQ(ctx->IAMToken(), "Bearer old-access");  // loaded
    std::string text = hostFile(server_.url());
    // 17 and 11 are the lengths of "Bearer old-access" and "old-refresh". The markers are replaced
    // with this case's token and refresh token.
    text.replace(text.find("Bearer old-access"), 17, c.token);
    text.replace(text.find("old-refresh"), 11, c.refresh);
    dir_.write("config.json", text);
    auto [got, err] = ctx->RefreshIAMToken();
    // The login is compared before anything is sent, so LoginChangedError comes with no request at
    // all.
    EXPECT_NE(errorAs<configuration::LoginChangedError>(err), nullptr) << errorText(err);
    EXPECT_EQ(got, "");
    // The context takes the file's token, whether empty or bob's, even though it refuses to renew.
    EXPECT_EQ(ctx->IAMToken(), c.token);
    EXPECT_TRUE(server_.requests().empty());
    EXPECT_EQ(dir_.read("config.json"), text);
  }
}

// A host file that stays undecodable through the renewal's save reaches the
// error handler after about a second of reading it again; it keeps its bytes.
TEST_F(PluginContextTest, AFileLeftBrokenAtTheSaveIsGivenUpAfterASecond) {
  const std::string unchanged = hostFile(server_.url());
  const std::string broken = unchanged.substr(0, unchanged.size() / 2);
  auto ctx = context();
  EXPECT_EQ(ctx->IAMToken(), "Bearer old-access");
  // Breaks the file while the answer is on its way and never repairs it, so every reread at save
  // time fails to decode.
  server_.on("POST", "/identity/token", [&](const test::ReceivedRequest&) {
    dir_.write("config.json", broken);
    return Reply{200, R"({"access_token":")" + kNewAccess + R"(","refresh_token":"new-refresh","token_type":"Bearer"})"};
  });
  const auto start = std::chrono::steady_clock::now();
  auto [text, err] = ctx->RefreshIAMToken();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_NE(errorAs<configuration::UndecodableFileError>(err), nullptr) << errorText(err);
  EXPECT_EQ(text, "");
  // At least the one-second reread window must pass before giving up. The ten-second bound only
  // catches a renewal that hangs.
  EXPECT_GE(took, std::chrono::milliseconds(1000));
  EXPECT_LT(took, std::chrono::seconds(10));
  ASSERT_EQ(handlerErrors_.size(), 1u);
  // The single handler error starts with the host file's path followed by ": ".
  EXPECT_THAT(handlerErrors_[0], ::testing::StartsWith(dir_.file("config.json") + ": "));
  EXPECT_EQ(dir_.read("config.json"), broken);
  // Nothing is saved, and the broken bytes stay exactly as written.
  EXPECT_EQ(saves_, 0);
}

// A lock file that cannot be used stops the renewal before anything is sent.
TEST_F(PluginContextTest, RenewalWithoutItsLockSendsNothing) {
  // A FIFO at the lock path, made with mode 0600, cannot be opened as the lock file, so the
  // renewal stops before any request.
  ASSERT_EQ(::mkfifo(dir_.file("config.json.lock").c_str(), 0600), 0);
  const std::string before = dir_.read("config.json");
  auto [text, err] = context()->RefreshIAMToken();
  const std::string refusal = "open " + dir_.file("config.json.lock") + ": not a regular file";
  EXPECT_EQ(errorText(err), refusal);
  // The same refusal text is returned and also passed once to the repository's error handler.
  EXPECT_EQ(handlerErrors_, std::vector<std::string>{refusal});
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_EQ(dir_.read("config.json"), before);
}

// A 4xx answer with errorMessage gives an InvalidTokenError whose text ends with that message.
// Neither the file nor the context changes.
TEST_F(PluginContextTest, RefusedRenewalStoresNothing) {
  const std::string before = dir_.read("config.json");
  server_.on("POST", "/identity/token",
             Reply{400, R"({"errorCode":"NXNIM0407E","errorMessage":"Refresh token expired","errorDetails":""})"});
  auto ctx = context();
  auto [text, err] = ctx->RefreshIAMToken();
  EXPECT_NE(errorAs<authentication::InvalidTokenError>(err), nullptr);
  EXPECT_EQ(errorText(err), "Invalid token: Refresh token expired");
  EXPECT_EQ(text, "");
  EXPECT_EQ(saves_, 0);
  EXPECT_EQ(dir_.read("config.json"), before);
  EXPECT_EQ(ctx->IAMToken(), "Bearer old-access");

  // The same context tries again against a 500 answer and gets a ServerError. The file still
  // matches the text read before either attempt.
  server_.on("POST", "/identity/token", Reply{500, R"({"errorCode":"BXNIM9999E","errorMessage":"down"})"});
  auto [text2, err2] = ctx->RefreshIAMToken();
  EXPECT_NE(errorAs<authentication::ServerError>(err2), nullptr);
  EXPECT_EQ(dir_.read("config.json"), before);
}

// The configured endpoint points at a port no one listens on, so the single request reaching
// server_ shows that IAM_ENDPOINT was used.
TEST_F(PluginContextTest, EndpointFromEnvironmentFirst) {
  // The configured endpoint leads nowhere; IAM_ENDPOINT wins.
  writeFiles(hostFile("https://127.0.0.1:" + std::to_string(HttpsServer::unusedPort())));
  ScopedEnv env("IAM_ENDPOINT", server_.url());
  auto ctx = context();
  auto [text, err] = ctx->RefreshIAMToken();
  ASSERT_FALSE(err) << errorText(err);
  EXPECT_EQ(server_.requests().size(), 1u);
  // IAM_ENDPOINT only steers the request. IAMEndpoint still reports the configured URL.
  EXPECT_NE(ctx->IAMEndpoint(), server_.url());  // the configured one is still reported
}

// Both the configured endpoint and IAM_ENDPOINT are empty, so the renewal fails before sending
// anything or saving.
TEST_F(PluginContextTest, NoEndpointNoRequest) {
  writeFiles(hostFile(""));
  ScopedEnv empty("IAM_ENDPOINT", "");
  auto [text, err] = context()->RefreshIAMToken();
  EXPECT_EQ(errorText(err), "IAM endpoint is not set");
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_EQ(saves_, 0);
}

// With no token_type the text is the access token alone, with no prefix and no space.
TEST_F(PluginContextTest, EmptyTokenTypeGivesTheBareToken) {
  server_.on("POST", "/identity/token",
             Reply{200, R"({"access_token":")" + kBare + R"(","refresh_token":"r2"})"});
  auto ctx = context();
  auto [text, err] = ctx->RefreshIAMToken();
  ASSERT_FALSE(err);
  EXPECT_EQ(text, kBare);
  EXPECT_EQ(ctx->IAMToken(), kBare);
}

TEST_F(PluginContextTest, EnvironmentBeforeConfiguration) {
  struct Case {
    std::string name;
    // Each pair sets a variable for one case. nullopt means the variable is not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    std::function<std::string(PluginContext&)> read;
    std::string want;
  };
  auto trace = [](PluginContext& c) { return c.Trace(); };
  auto color = [](PluginContext& c) { return c.ColorEnabled(); };
  auto cli = [](PluginContext& c) { return c.CLIName(); };
  auto ns = [](PluginContext& c) { return c.CommandNamespace(); };
  // Trace and colour take the first variable if it is non-empty, then the second, then the
  // configuration. CLIName reads only NIMBREL_CLI and falls back to nx when it is unset or empty.
  // CommandNamespace reads only NIMBREL_PLUGIN_NAMESPACE.
  const Case cases[] = {
      {"trace from configuration", {{"ZEROVARADADU_RARAZ", std::nullopt}, {"NIMBREL_TRACE", std::nullopt}}, trace,
       "conf-trace"},
      {"empty first trace variable", {{"ZEROVARADADU_RARAZ", ""}, {"NIMBREL_TRACE", "true"}}, trace, "true"},
      {"first trace variable wins", {{"ZEROVARADADU_RARAZ", "/tmp/t.log"}, {"NIMBREL_TRACE", "true"}}, trace,
       "/tmp/t.log"},
      {"colour from configuration", {{"VOREZIZEDEVA_COLOR", std::nullopt}, {"NIMBREL_COLOR", std::nullopt}}, color,
       "conf-color"},
      {"colour from environment", {{"VOREZIZEDEVA_COLOR", ""}, {"NIMBREL_COLOR", "false"}}, color, "false"},
      {"host name default", {{"NIMBREL_CLI", std::nullopt}, {"VOREZIZEDEVA_CLI", "vx"}}, cli, "nx"},
      {"host name empty", {{"NIMBREL_CLI", ""}}, cli, "nx"},
      {"host name set", {{"NIMBREL_CLI", "nimbrel"}}, cli, "nimbrel"},
      {"namespace unset", {{"NIMBREL_PLUGIN_NAMESPACE", std::nullopt}, {"VOREZIZEDEVA_PLUGIN_NAMESPACE", "x"}}, ns, ""},
      {"namespace set", {{"NIMBREL_PLUGIN_NAMESPACE", "sx"}}, ns, "sx"},
  };
  // One context serves every case, so these values must come from the environment at each call,
  // not at creation.
  auto ctx = context();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case's ScopedEnv objects are destroyed at the end of the iteration, so one case's
    // settings do not reach the next.
    std::vector<std::unique_ptr<ScopedEnv>> envs;
    for (const auto& [k, v] : c.env) envs.push_back(std::make_unique<ScopedEnv>(k, v));
    EXPECT_EQ(c.read(*ctx), c.want);
  }
}

TEST_F(PluginContextTest, RepositoryReads) {
  auto ctx = context();
  EXPECT_EQ(ctx->Locale(), "fr_FR");
  EXPECT_EQ(ctx->HTTPTimeout(), 45);
  EXPECT_EQ(ctx->IAMToken(), "Bearer old-access");
  EXPECT_EQ(ctx->PluginDirectory(), dir_.file("plugins/stratoline"));
  // True because kCfFile has a Target.
  EXPECT_TRUE(ctx->HasTargetedCF());
  EXPECT_TRUE(ctx->VersionCheckEnabled());
  EXPECT_EQ(repositoryOf(*ctx).SDKVersion(), "0.1.3");
  // The plug-in's own store lives in its directory.
  EXPECT_FALSE(ctx->PluginConfig()->Set("k", json::Value::string("v")));
  EXPECT_TRUE(dir_.exists("plugins/stratoline/config.json"));
}

TEST_F(PluginContextTest, APIEndpointFollowsTheRecordedSdkVersion) {
  // SDK versions up to 0.1.0 take the cf Target, and later ones take the host file's APIEndpoint.
  // For example, "0.10" beats 0.1.0 because its second part is 10 against 1, and "" counts as 0.
  const std::pair<std::string, std::string> cases[] = {
      {"", "https://cf-api.example"},        {"0.1", "https://cf-api.example"},
      {"0.1.0", "https://cf-api.example"},   {"0.0.9", "https://cf-api.example"},
      {"0.1.1", "https://host-api.example"}, {"0.1.1.0", "https://host-api.example"},
      {"0.2.0", "https://host-api.example"}, {"1", "https://host-api.example"},
      {"0.10", "https://host-api.example"},
  };
  for (const auto& [version, want] : cases) {
    SCOPED_TRACE(version);
    writeFiles(hostFile(server_.url(), version));
    auto ctx = context();
    EXPECT_EQ(ctx->APIEndpoint(), want);
    // Either source gives an endpoint, so HasAPIEndpoint holds in every case.
    EXPECT_TRUE(ctx->HasAPIEndpoint());
  }
}

TEST(CompareVersion, PartByPart) {
  struct Case {
    const char* a;
    const char* b;
    int want;
  };
  // Versions compare numerically part by part, with missing parts counting as 0 ("1.0" equals
  // "1.0.0"). "x" counts as 0, "+1" equals "1", "-1" is below "0", and "2" is below "10". The
  // overflowing part compares equal to "0". The result is -1, 0 or 1.
  const Case cases[] = {
      {"1.0", "1.0.0", 0}, {"0.1.x", "0.1.0", 0}, {"1.10", "1.9", 1}, {"0.1.0", "0.1.1", -1},
      {"", "0", 0},        {"+1", "1", 0},        {"-1", "0", -1},    {"99999999999999999999", "0", 0},
      {"2", "10", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(compareVersion(c.a, c.b), c.want) << c.a << " vs " << c.b;
}

// Same flow as the IAM renewal, against the /uaa endpoint that writeFiles put into the cf file,
// saving into .cf/config.json.
TEST_F(PluginContextTest, UAARenewal) {
  server_.on("POST", "/uaa/oauth/token",
             Reply{200, R"({"access_token":")" + kNewUAA +
                            R"(","refresh_token":"new-uaa-refresh","token_type":"bearer"})"});
  const std::string dirCfBefore = dir_.read(".cf/config.json");
  auto ctx = context();
  auto [text, err] = ctx->CF()->RefreshUAAToken();
  ASSERT_FALSE(err) << errorText(err);
  // The lower-case token_type bearer is kept as the answer gave it.
  EXPECT_EQ(text, "bearer " + kNewUAA);
  EXPECT_EQ(ctx->CF()->UAAToken(), "bearer " + kNewUAA);
  EXPECT_EQ(ctx->CF()->UAARefreshToken(), "new-uaa-refresh");
  // The UAA form body ends with an empty scope parameter.
  EXPECT_EQ(server_.lastRequest().body, "grant_type=refresh_token&refresh_token=old-uaa-refresh&scope=");
  auto cf = json::parse(dir_.read(".cf/config.json"));
  ASSERT_TRUE(cf);
  EXPECT_EQ(cf->find("AccessToken")->text(), "bearer " + kNewUAA);
  EXPECT_EQ(cf->find("RefreshToken")->text(), "new-uaa-refresh");
  EXPECT_EQ(cf->find("Extra")->text(), "kept");

  // Both tokens go in one save, which writes what the two setters would have written.
  TempDir other;
  other.write("config.json", hostFile(server_.url()));
  // Starts from the cf file as it was before the renewal, so the two-setter path begins from the
  // same bytes.
  other.write(".cf/config.json", dirCfBefore);
  auto twoStep = configuration::NewCoreConfigFromPath(other.file(".cf/config.json"), other.file("config.json"),
                                                      [](const Error&) {});
  twoStep->CFConfig()->SetUAAToken("bearer " + kNewUAA);
  twoStep->CFConfig()->SetUAARefreshToken("new-uaa-refresh");
  // The single UAA save must equal, byte for byte, what SetUAAToken and SetUAARefreshToken write
  // one after another.
  EXPECT_EQ(dir_.read(".cf/config.json"), other.read(".cf/config.json"));
}

// The UAA renewal is saved on the same condition: into the file as it is
// when the answer comes, only while it holds the tokens the renewal started
// from.
TEST_F(PluginContextTest, UAARenewalIsStoredOnlyOverTheLoginItRenewed) {
  std::string loggedOut = kCfFile;
  // 14 and 15 are the lengths of "bearer old-uaa" and "old-uaa-refresh". Both tokens become empty
  // strings, which is a logged-out cf file.
  loggedOut.replace(loggedOut.find("bearer old-uaa"), 14, "");
  loggedOut.replace(loggedOut.find("old-uaa-refresh"), 15, "");
  std::string otherMember = kCfFile;
  // 6 is the length of "\"kept\"" with its quotes. Only the Extra member changes, and the tokens
  // stay as they were loaded.
  otherMember.replace(otherMember.find("\"kept\""), 6, "\"changed\"");
  struct Case {
    std::string name;
    std::string during;
    bool stored;
  };
  const std::vector<Case> cases = {
      {"logged out", loggedOut, false},
      {"another member changed", otherMember, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFiles(hostFile(server_.url()));
    auto ctx = context();
    EXPECT_EQ(ctx->CF()->UAAToken(), "bearer old-uaa");  // loaded
    // The cf file is rewritten while the UAA answer is on its way, so the save must compare the
    // tokens found then with those the renewal started from.
    server_.on("POST", "/uaa/oauth/token", [&](const test::ReceivedRequest&) {
      dir_.write(".cf/config.json", c.during);
      return Reply{200, R"({"access_token":")" + kNewUAA + R"(","refresh_token":"new-uaa-refresh","token_type":"bearer"})"};
    });
    auto [text, err] = ctx->CF()->RefreshUAAToken();
    auto cf = json::parse(dir_.read(".cf/config.json"));
    ASSERT_TRUE(cf);
    if (c.stored) {
      ASSERT_FALSE(err) << errorText(err);
      EXPECT_EQ(text, "bearer " + kNewUAA);
      EXPECT_EQ(cf->find("AccessToken")->text(), "bearer " + kNewUAA);
      EXPECT_EQ(cf->find("RefreshToken")->text(), "new-uaa-refresh");
      // The renewal was saved into the file as the host left it, keeping the changed Extra.
      EXPECT_EQ(cf->find("Extra")->text(), "changed");
    } else {
      EXPECT_NE(errorAs<configuration::LoginChangedError>(err), nullptr) << errorText(err);
      EXPECT_EQ(text, "");
      // When logged out, the context takes the file's empty token and refuses the renewal.
      EXPECT_EQ(ctx->CF()->UAAToken(), "");
      EXPECT_EQ(dir_.read(".cf/config.json"), c.during);
    }
  }
  EXPECT_TRUE(handlerErrors_.empty());
}

TEST_F(PluginContextTest, UAARenewalNeedsAnApiEndpoint) {
  // A cf file with no Target refuses the UAA renewal before any request, even though it has an
  // authorization endpoint.
  writeFiles(hostFile(server_.url()), R"({"ConfigVersion": 3, "AuthorizationEndpoint": "AUTH"})");
  auto [text, err] = context()->CF()->RefreshUAAToken();
  EXPECT_EQ(errorText(err), "RurozFoundry API endpoint is not set");
  EXPECT_TRUE(server_.requests().empty());
}

}  // namespace
}  // namespace strato::sdk::plugin

namespace strato::sdk::plugin {
namespace {

// What a 2xx renewal answer leaves in the host file: only an answer with an
// access token is used, and one without a refresh token keeps the stored one.
TEST_F(PluginContextTest, RenewalAnswersAndTheStoredFile) {
  struct Case {
    std::string name;
    std::string body;
    bool renewed;
    std::string wantToken;    // stored afterwards
    std::string wantRefresh;  // stored afterwards
  };
  // Only an answer with a non-blank access token is used. An absent or empty refresh token keeps
  // old-refresh. The answer is also refused, with nothing stored, when it is not JSON, the token
  // type has a line break, the access token is over 64 KiB or is not a web token, or the refresh
  // token has a blank or a non-ASCII letter.
  const std::vector<Case> cases = {
      {"empty object", "{}", false, "Bearer old-access", "old-refresh"},
      {"null", "null", false, "Bearer old-access", "old-refresh"},
      {"empty access token", R"({"access_token":"","refresh_token":"r","token_type":"Bearer"})", false,
       "Bearer old-access", "old-refresh"},
      {"blank access token", R"({"access_token":" ","token_type":"Bearer"})", false, "Bearer old-access",
       "old-refresh"},
      {"refresh token only", R"({"refresh_token":"r"})", false, "Bearer old-access", "old-refresh"},
      {"access token only", R"({"access_token":")" + kA1 + R"(","token_type":"Bearer"})", true, "Bearer " + kA1,
       "old-refresh"},
      {"empty refresh token", R"({"access_token":")" + kA2 + R"(","refresh_token":"","token_type":"Bearer"})", true,
       "Bearer " + kA2, "old-refresh"},
      {"both tokens", R"({"access_token":")" + kA3 + R"(","refresh_token":"r3","token_type":"Bearer"})", true,
       "Bearer " + kA3, "r3"},
      {"not JSON", "<html>ok</html>", false, "Bearer old-access", "old-refresh"},
      // Tokens that would not come back as given are not stored.
      {"token type with a line break",
       R"({"access_token":")" + kA1 + R"(","refresh_token":"r4","token_type":"Bearer\r\nX-Evil: 1"})", false,
       "Bearer old-access", "old-refresh"},
      {"access token over 64 KiB",
       R"({"access_token":")" + kA1 + std::string(64 * 1024, 'x') + R"(","refresh_token":"r4","token_type":"Bearer"})",
       false, "Bearer old-access", "old-refresh"},
      {"access token that is no web token", R"({"access_token":"a.b","refresh_token":"r4","token_type":"Bearer"})",
       false, "Bearer old-access", "old-refresh"},
      {"refresh token with a blank", R"({"access_token":")" + kA1 + R"(","refresh_token":"r 4","token_type":"Bearer"})",
       false, "Bearer old-access", "old-refresh"},
      {"refresh token with a letter beyond ASCII",
       R"({"access_token":")" + kA1 + R"(","refresh_token":"r\u00e94","token_type":"Bearer"})", false,
       "Bearer old-access", "old-refresh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFiles(hostFile(server_.url()));
    // Captured for the refused cases, which must leave the file byte for byte.
    const std::string before = dir_.read("config.json");
    saves_ = 0;
    server_.on("POST", "/identity/token", Reply{200, c.body});
    auto ctx = context();
    auto [text, err] = ctx->RefreshIAMToken();
    // A refused answer comes back as an error with empty text, not as a success that stores
    // nothing.
    EXPECT_EQ(!err, c.renewed) << errorText(err);
    EXPECT_EQ(text, c.renewed ? c.wantToken : "");
    auto file = json::parse(dir_.read("config.json"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("IAMToken")->text(), c.wantToken);
    EXPECT_EQ(file->find("IAMRefreshToken")->text(), c.wantRefresh);
    // A refused answer causes no save, not even one that rewrites the same values.
    if (!c.renewed) {
      EXPECT_EQ(saves_, 0);
      EXPECT_EQ(dir_.read("config.json"), before);
    }
  }
}

TEST_F(PluginContextTest, UAARenewalAnswersAndTheStoredFile) {
  struct Case {
    std::string body;
    bool renewed;
    std::string wantToken;
    std::string wantRefresh;
  };
  // The same rules applied to the cf file: an access token is required, an absent refresh token
  // keeps the old one, and a token type with a line break or a non-web access token such as u3 is
  // refused.
  const std::vector<Case> cases = {
      {"{}", false, "bearer old-uaa", "old-uaa-refresh"},
      {"null", false, "bearer old-uaa", "old-uaa-refresh"},
      {R"({"access_token":")" + kU1 + R"(","token_type":"bearer"})", true, "bearer " + kU1, "old-uaa-refresh"},
      {R"({"access_token":")" + kU2 + R"(","refresh_token":"ur2","token_type":"bearer"})", true, "bearer " + kU2,
       "ur2"},
      {"not json", false, "bearer old-uaa", "old-uaa-refresh"},
      // The same check as the IAM renewal's.
      {R"({"access_token":")" + kU1 + R"(","refresh_token":"ur3","token_type":"bearer\r\nX-Evil: 1"})", false,
       "bearer old-uaa", "old-uaa-refresh"},
      {R"({"access_token":"u3","refresh_token":"ur3","token_type":"bearer"})", false, "bearer old-uaa",
       "old-uaa-refresh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    writeFiles(hostFile(server_.url()));
    const std::string before = dir_.read(".cf/config.json");
    server_.on("POST", "/uaa/oauth/token", Reply{200, c.body});
    auto [text, err] = context()->CF()->RefreshUAAToken();
    EXPECT_EQ(!err, c.renewed) << errorText(err);
    auto cf = json::parse(dir_.read(".cf/config.json"));
    ASSERT_TRUE(cf);
    EXPECT_EQ(cf->find("AccessToken")->text(), c.wantToken);
    EXPECT_EQ(cf->find("RefreshToken")->text(), c.wantRefresh);
    if (!c.renewed) {
      EXPECT_EQ(dir_.read(".cf/config.json"), before);
    }
  }
}

// An identity service that redirects the renewal elsewhere: to plain http,
// or to another port of the same host. Nothing reaches the other listener,
// the renewal fails and the stored tokens stay.
TEST_F(PluginContextTest, RedirectedRenewalFailsAndSendsNothingOn) {
  // A plain-http server and a second HTTPS server answer any request with tokens. Any request they
  // log would mean a redirect had been followed.
  HttpsServer plain(test::ServerOptions{.tls = false});
  HttpsServer otherPort;
  const Reply taken{200, R"({"access_token":"stolen","refresh_token":"stolen-refresh","token_type":"Bearer"})"};
  plain.otherwise(taken);
  otherPort.otherwise(taken);
  struct Case {
    int status;
    std::string location;
  };
  // 307 and 308 keep a POST's method and body, and 302 is included too. The last case redirects to
  // a path on server_ itself.
  const std::vector<Case> cases = {
      {307, plain.url("/identity/token")},
      {308, plain.url("/identity/token")},
      {307, otherPort.url("/identity/token")},
      {308, otherPort.url("/identity/token")},
      {302, otherPort.url("/identity/token")},
      {307, "/identity/elsewhere"},  // even the same origin: token requests follow no redirect
  };
  // The same-origin target is registered, so a followed redirect would show up as a second request
  // to server_.
  server_.on("POST", "/identity/elsewhere", taken);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " to " + c.location);
    writeFiles(hostFile(server_.url()));
    const std::string before = dir_.read("config.json");
    saves_ = 0;
    server_.clearRequests();
    // The answer is only a status and a Location header, with no body.
    server_.on("POST", "/identity/token", Reply{.status = c.status, .headers = {{"Location", c.location}}});
    auto ctx = context();
    auto [text, err] = ctx->RefreshIAMToken();
    ASSERT_TRUE(err);
    // The error text contains the redirect status.
    EXPECT_THAT(errorText(err), ::testing::HasSubstr(std::to_string(c.status)));
    EXPECT_EQ(text, "");
    // Only the original request reached server_.
    EXPECT_EQ(server_.requests().size(), 1u);
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_TRUE(otherPort.requests().empty());
    EXPECT_EQ(saves_, 0);
    EXPECT_EQ(dir_.read("config.json"), before);
    EXPECT_EQ(ctx->IAMToken(), "Bearer old-access");
    EXPECT_EQ(ctx->IAMRefreshToken(), "old-refresh");
  }
}

TEST_F(PluginContextTest, RedirectedUAARenewalFailsAndSendsNothingOn) {
  HttpsServer plain(test::ServerOptions{.tls = false});
  plain.otherwise(Reply{200, R"({"access_token":"stolen","refresh_token":"x","token_type":"bearer"})"});
  // This loop does not call writeFiles. before is read again each time from the file SetUp wrote,
  // which the failed renewals leave unchanged.
  for (int status : {307, 308}) {
    SCOPED_TRACE(status);
    const std::string before = dir_.read(".cf/config.json");
    server_.on("POST", "/uaa/oauth/token",
               Reply{.status = status, .headers = {{"Location", plain.url("/uaa/oauth/token")}}});
    auto ctx = context();
    auto [text, err] = ctx->CF()->RefreshUAAToken();
    EXPECT_TRUE(err);
    // Nothing reached the plain-http server, and the cf file and the context keep old-uaa.
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_EQ(dir_.read(".cf/config.json"), before);
    EXPECT_EQ(ctx->CF()->UAAToken(), "bearer old-uaa");
  }
}

}  // namespace
}  // namespace strato::sdk::plugin
