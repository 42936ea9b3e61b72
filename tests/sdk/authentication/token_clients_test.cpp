// The identity token service client and the UAA client against a loopback
// HTTPS server playing the two services.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "sdk/authentication/client_settings.h"
#include "sdk/authentication/iam.h"
#include "sdk/authentication/uaa.h"
#include "sdk/http/basic_auth.h"
#include "tests/support/https_server.h"

namespace strato::sdk::authentication {
namespace {

using strato::test::HttpsServer;
using strato::test::Reply;

// One answer carries both an identity pair and a UAA pair, so it serves both endpoints: identity
// grants return the access_token pair and UAA-derived grants the uaa_token pair.
const char* kTokens = R"({"access_token":"acc","refresh_token":"ref","uaa_token":"uacc","uaa_refresh_token":"uref","token_type":"Bearer","expires_in":3600})";

// Every test starts with both token endpoints answering kTokens; iam() and uaa() build a fresh
// repository pointed at this server with the SDK's token client.
class TokenClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpsServer::trustTestCa();
    server_.on("POST", "/identity/token", Reply{200, kTokens});
    server_.on("POST", "/uaa/oauth/token", Reply{200, kTokens});
  }
  std::unique_ptr<IAMAuthRepository> iam() {
    return NewIAMAuthRepository(IAMConfig{server_.url("/identity/token")}, newTokenRestClient());
  }
  std::unique_ptr<UAARepository> uaa() { return NewUAARepository(UAAConfig{server_.url("/uaa")}, newTokenRestClient()); }

  // Proxy variables are cleared so token requests reach the loopback server directly.
  strato::test::ScopedEnv noProxy_{"HTTPS_PROXY", std::nullopt};
  strato::test::ScopedEnv noProxyLower_{"https_proxy", std::nullopt};
  HttpsServer server_;
};

TEST(TokenText, TypeBlankAndToken) {
  EXPECT_EQ((Token{"abc", "r", "Bearer"}).Text(), "Bearer abc");
  EXPECT_EQ((Token{"abc", "r", ""}).Text(), "abc");
  // The joined text is trimmed as a whole: " Bearer", a blank and " abc\n" become "Bearer  abc",
  // and the two inner blanks are kept.
  EXPECT_EQ((Token{" abc\n", "r", " Bearer"}).Text(), "Bearer  abc");
}

// Only the lengths are pinned; the UAA secret is empty, so UAA requests authenticate with the id
// and a bare colon.
TEST(ClientSettings, TwoCharacterIdentityCredentialAndEmptyUaaSecret) {
  EXPECT_EQ(kIdentityClient.id.size(), 2u);
  EXPECT_EQ(kIdentityClient.secret.size(), 2u);
  EXPECT_EQ(kUAAClient.id.size(), 2u);
  EXPECT_TRUE(kUAAClient.secret.empty());
}

TEST_F(TokenClientTest, RenewalSendsTheExactRequest) {
  auto [token, err] = iam()->RefreshToken("r/t+1=");
  ASSERT_FALSE(err) << errorText(err);
  EXPECT_EQ(token, (Token{"acc", "ref", "Bearer"}));
  EXPECT_EQ(token.Text(), "Bearer acc");

  auto got = server_.lastRequest();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.target, "/identity/token");
  // Form fields are sent in key order with percent-encoded values: "r/t+1=" becomes r%2Ft%2B1%3D.
  EXPECT_EQ(got.body, "grant_type=refresh_token&refresh_token=r%2Ft%2B1%3D&response_type=ruroz_iam");
  EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(got.header("Accept"), "application/json");
  const std::string credential = std::string(kIdentityClient.id) + ":" + std::string(kIdentityClient.secret);
  // The identity client sends its id and secret as HTTP basic credentials.
  EXPECT_EQ(got.header("Authorization"), "Basic " + http::base64Encode(credential));
}

TEST_F(TokenClientTest, IdentityGrants) {
  const configuration::AccountsInfo accounts{"acct-1", "yolen 2"};
  struct Case {
    std::string name;
    std::function<Token(IAMAuthRepository&)> call;
    std::string body;
    Token want;
  };
  const Token iamToken{"acc", "ref", "Bearer"};
  const Token uaaToken{"uacc", "uref", "Bearer"};
  // Each body lists its fields in alphabetical key order, and blanks become "+" as in p%26w+d and
  // yolen+2; the combined link-and-UAA grant asks for both response types joined by an encoded
  // comma.
  const Case cases[] = {
      {"password", [](IAMAuthRepository& r) { return r.AuthenticatePassword("me@x.com", "p&w d").first; },
       "grant_type=password&password=p%26w+d&response_type=ruroz_iam&username=me%40x.com", iamToken},
      {"API key", [](IAMAuthRepository& r) { return r.AuthenticateAPIKey("KEY").first; },
       "apikey=KEY&grant_type=urn%3Acorvane%3Aparams%3Aoauth%3Agrant-type%3Aapikey&response_type=ruroz_iam", iamToken},
      {"passcode", [](IAMAuthRepository& r) { return r.AuthenticateSSO("123").first; },
       "grant_type=urn%3Acorvane%3Aparams%3Aoauth%3Agrant-type%3Apasscode&passcode=123&response_type=ruroz_iam",
       iamToken},
      {"link accounts",
       [&](IAMAuthRepository& r) { return r.RefreshTokenToLinkAccounts("rt", accounts).first; },
       "bss_account=acct-1&grant_type=refresh_token&refresh_token=rt&response_type=ruroz_iam&yolen_account=yolen+2",
       iamToken},
      {"UAA token", [](IAMAuthRepository& r) { return r.GetUAAToken("at").first; },
       "access_token=at&grant_type=urn%3Acorvane%3Aparams%3Aoauth%3Agrant-type%3Aderive&response_type=uaa&"
       "uaa_client_id=" + std::string(kUAAClient.id) + "&uaa_client_secret=",
       uaaToken},
      {"link and UAA",
       [&](IAMAuthRepository& r) {
         // The combined grant returns the identity pair first and the UAA pair second.
         auto [first, second, err] = r.RefreshTokenToLinkAccountsAndGetUAAToken("rt", accounts);
         EXPECT_EQ(first, (Token{"acc", "ref", "Bearer"}));
         return second;
       },
       "bss_account=acct-1&grant_type=refresh_token&refresh_token=rt&response_type=ruroz_iam%2Cuaa&uaa_client_id=" +
           std::string(kUAAClient.id) + "&uaa_client_secret=&yolen_account=yolen+2",
       uaaToken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto repo = iam();
    EXPECT_EQ(c.call(*repo), c.want);
    EXPECT_EQ(server_.lastRequest().body, c.body);
  }
}

// A refused request, the answer it got and the error it becomes.
struct Refusal {
  std::string name;
  int status;
  std::string body;
  std::string text;
  // Holds a predicate rather than a type so that a case can test for one error value, such as
  // EmptyBodyError.
  std::function<bool(const Error&)> isKind;
};

template <class T>
std::function<bool(const Error&)> kind() {
  // Matches any error whose dynamic kind is T.
  return [](const Error& e) { return errorAs<T>(e) != nullptr; };
}

TEST_F(TokenClientTest, IdentityRefusals) {
  // The code NXNIM0407E becomes InvalidTokenError quoting errorDetails, or errorMessage when the
  // details are empty; any other string code becomes ServerError; a body that is not JSON, has no
  // code or has a non-string code becomes rest::ErrorResponse with the raw body. A 2xx answer
  // needs a JSON body, and "?" marks a text left unchecked.
  const Refusal cases[] = {
      {"invalid token, details", 400, R"({"errorCode":"NXNIM0407E","errorMessage":"m","errorDetails":"d"})",
       "Invalid token: d", kind<InvalidTokenError>()},
      {"invalid token, message", 400, R"({"errorCode":"NXNIM0407E","errorMessage":"m","errorDetails":""})",
       "Invalid token: m", kind<InvalidTokenError>()},
      {"other code", 500, R"({"errorCode":"X","errorMessage":"m"})",
       "Remote server error. Status code: 500, error code: X, message: m", kind<ServerError>()},
      {"not JSON", 401, "<html>no</html>",
       "Error response from server. Status code: 401; message: <html>no</html>", kind<rest::ErrorResponse>()},
      {"no code", 400, R"({"errorMessage":"m"})",
       R"(Error response from server. Status code: 400; message: {"errorMessage":"m"})", kind<rest::ErrorResponse>()},
      {"code of another kind", 400, R"({"errorCode":7})",
       R"(Error response from server. Status code: 400; message: {"errorCode":7})", kind<rest::ErrorResponse>()},
      {"empty 2xx", 200, "", "empty response body", [](const Error& e) { return e == rest::EmptyBodyError(); }},
      {"2xx not JSON", 200, "<html/>", "?", [](const Error& e) { return e != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.on("POST", "/identity/token", Reply{c.status, c.body});
    auto [token, err] = iam()->RefreshToken("rt");
    EXPECT_TRUE(c.isKind(err)) << errorText(err);
    if (c.text != "?") {
      EXPECT_EQ(errorText(err), c.text);
    }
    // Every refusal leaves the token empty.
    EXPECT_EQ(token, Token{});
  }
}

TEST_F(TokenClientTest, TransportFailureComesBackUnchanged) {
  // A port with no listener makes the connection fail, and the error that comes back still reads
  // as a TransportError.
  auto repo = NewIAMAuthRepository(
      IAMConfig{"https://127.0.0.1:" + std::to_string(HttpsServer::unusedPort()) + "/identity/token"},
      newTokenRestClient());
  auto [token, err] = repo->RefreshToken("rt");
  EXPECT_NE(errorAs<http::TransportError>(err), nullptr) << errorText(err);
}

TEST_F(TokenClientTest, RenewalGivesUpAfterItsTimeOut) {
  server_.on("POST", "/identity/token", Reply{.body = kTokens, .delay = std::chrono::seconds(5)});
  rest::Client quick;
  // A 200-millisecond client against a five-second delay forces the timeout path.
  quick.HTTPClient = std::make_shared<http::Client>(http::DefaultTransport(), std::chrono::milliseconds(200));
  auto [token, err] = NewIAMAuthRepository(IAMConfig{server_.url("/identity/token")}, quick)->RefreshToken("rt");
  auto* te = errorAs<http::TransportError>(err);
  ASSERT_NE(te, nullptr) << errorText(err);
  EXPECT_EQ(te->kind(), http::TransportError::Kind::Timeout);
  // The client the SDK makes for token requests carries the 30-second limit.
  EXPECT_EQ(newTokenRestClient().HTTPClient->timeout(), std::chrono::seconds(30));
}

// --- UAA -------------------------------------------------------------------------

TEST_F(TokenClientTest, UAAGrants) {
  struct Case {
    std::string name;
    std::function<std::pair<Token, Error>(UAARepository&)> call;
    std::string body;
  };
  // Every UAA body carries an empty scope; the API key goes as the password of the user apikey,
  // and passcode grants still use the password grant type.
  const Case cases[] = {
      {"refresh", [](UAARepository& r) { return r.RefreshToken("a b/c"); },
       "grant_type=refresh_token&refresh_token=a+b%2Fc&scope="},
      {"password", [](UAARepository& r) { return r.AuthenticatePassword("u", "p"); },
       "grant_type=password&password=p&scope=&username=u"},
      {"password and IAM", [](UAARepository& r) { return r.AuthenticatePasswordAndConnectIAM("u", "p", "it"); },
       "connect_to_iam_token=it&grant_type=password&password=p&scope=&username=u"},
      {"passcode", [](UAARepository& r) { return r.AuthenticateSSO("pc"); }, "grant_type=password&passcode=pc&scope="},
      {"passcode and IAM", [](UAARepository& r) { return r.AuthenticateSSOAndConnectIAM("pc", "it"); },
       "connect_to_iam_token=it&grant_type=password&passcode=pc&scope="},
      {"API key", [](UAARepository& r) { return r.AuthenticateAPIKey("K"); },
       "grant_type=password&password=K&scope=&username=apikey"},
      {"IAM token", [](UAARepository& r) { return r.AuthenticateWithIAMToken("it"); },
       "grant_type=iam_token&iam_token=it&scope="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto repo = uaa();
    auto [token, err] = c.call(*repo);
    ASSERT_FALSE(err) << errorText(err);
    EXPECT_EQ(token, (Token{"acc", "ref", "Bearer"}));
    auto got = server_.lastRequest();
    EXPECT_EQ(got.target, "/uaa/oauth/token");
    EXPECT_EQ(got.body, c.body);
    // The UAA client secret is empty, so the credential is the id followed by a bare colon.
    EXPECT_EQ(got.header("Authorization"), "Basic " + http::base64Encode(std::string(kUAAClient.id) + ":"));
    EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
  }
}

TEST_F(TokenClientTest, UAAAnswerWithoutRefreshToken) {
  server_.on("POST", "/uaa/oauth/token", Reply{200, R"({"access_token":"a","token_type":"bearer"})"});
  auto [token, err] = uaa()->RefreshToken("r");
  ASSERT_FALSE(err);
  // A missing refresh_token gives an empty refresh part, and the type word is kept as the server
  // wrote it.
  EXPECT_EQ(token, (Token{"a", "", "bearer"}));
}

TEST_F(TokenClientTest, UAARefusals) {
  // UAA codes are matched exactly: "invalid_grant" and "invalid-token" have their own kinds, while
  // "invalid_token" with an underscore is just another code and becomes ServerError.
  const Refusal cases[] = {
      {"invalid grant", 401, R"({"error":"invalid_grant","error_description":"d"})", "Invalid grant type: d",
       kind<InvalidGrantTypeError>()},
      {"invalid token", 401, R"({"error":"invalid-token","error_description":"d"})", "Invalid token: d",
       kind<InvalidTokenError>()},
      {"underscore is another code", 401, R"({"error":"invalid_token","error_description":"d"})",
       "Remote server error. Status code: 401, error code: invalid_token, message: d", kind<ServerError>()},
      {"no code", 500, R"({"error_description":"d"})",
       R"(Error response from server. Status code: 500; message: {"error_description":"d"})",
       kind<rest::ErrorResponse>()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.on("POST", "/uaa/oauth/token", Reply{c.status, c.body});
    auto [token, err] = uaa()->RefreshToken("r");
    EXPECT_TRUE(c.isKind(err)) << errorText(err);
    EXPECT_EQ(errorText(err), c.text);
  }
}

TEST_F(TokenClientTest, DisconnectIAM) {
  server_.on("POST", "/uaa/oauth/token/disconnect", Reply{204, ""});
  // A 204 with no body is success; the Authorization header is the given text as it stands, not
  // basic credentials, and the JSON-typed request has an empty body.
  EXPECT_FALSE(uaa()->DisconnectIAM("bearer xyz"));
  auto got = server_.lastRequest();
  EXPECT_EQ(got.header("Authorization"), "bearer xyz");
  EXPECT_EQ(got.header("Content-Type"), "application/json");
  EXPECT_EQ(got.header("Accept"), "application/json");
  EXPECT_EQ(got.body, "");

  server_.on("POST", "/uaa/oauth/token/disconnect", Reply{400, R"({"error":"invalid_grant","error_description":"x"})"});
  // A refused disconnect maps through the same UAA error codes as the grants.
  EXPECT_EQ(errorText(uaa()->DisconnectIAM("bearer xyz")), "Invalid grant type: x");
}

}  // namespace
}  // namespace strato::sdk::authentication
