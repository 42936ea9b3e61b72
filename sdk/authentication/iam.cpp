/*
 * Asks the identity token service for tokens. Each public method picks a grant type and its form
 * fields, and getToken builds one POST to the configured token endpoint with the SDK's Basic
 * client credential. sendTokenRequest sends it and turns a refused answer into the shared error
 * types through mapIAMRefusal. The response_type field chooses which tokens come back (identity,
 * UAA or both), and tokenResponse splits the answer into one Token per kind; both share the single
 * token_type.
 */
#include "sdk/authentication/iam.h"

#include "sdk/authentication/client_settings.h"
#include "sdk/authentication/token_request.h"
#include "sdk/http/basic_auth.h"

namespace strato::sdk::authentication {

namespace {

// The service's code for an invalid or expired token.
constexpr std::string_view kInvalidTokenCode = "NXNIM0407E";

// Which tokens to ask for, the grant type and the grant's own form fields. getToken turns the two
// flags into the response_type field, and the map sends the data fields in key order.
struct tokenRequest {
  bool iamTokenRequired = false;
  bool uaaTokenRequired = false;
  std::string grantType;
  std::map<std::string, std::string> data;
};

// The decoded answer; members for a token the request did not ask for stay empty.
struct tokenResponse {
  std::string AccessToken;
  std::string RefreshToken;
  std::string UAAAccessToken;
  std::string UAARefreshToken;
  std::string TokenType;

  Token iamToken() const { return Token{AccessToken, RefreshToken, TokenType}; }
  Token uaaToken() const { return Token{UAAAccessToken, UAARefreshToken, TokenType}; }
};

// Gives nullptr, so that sendTokenRequest keeps the original error, when the body does not decode
// as an object of text members or names no error code. The details are preferred over the message
// when both are present.
Error mapIAMRefusal(int statusCode, const json::Value& body) {
  std::string errorCode;
  std::string errorMessage;
  std::string errorDetails;
  if (decodeTextFields(body, "IAMError",
                       {{"errorCode", &errorCode}, {"errorMessage", &errorMessage}, {"errorDetails", &errorDetails}})) {
    return nullptr;
  }
  if (errorCode.empty()) return nullptr;
  const std::string& detailsOrMessage = errorDetails.empty() ? errorMessage : errorDetails;
  // Only the invalid-token code gets its own type; every other code becomes a ServerError carrying
  // the HTTP status.
  if (errorCode == kInvalidTokenCode) return makeErrorOf<InvalidTokenError>(detailsOrMessage);
  return makeErrorOf<ServerError>(statusCode, errorCode, detailsOrMessage);
}

class iamAuthRepository : public IAMAuthRepository {
 public:
  iamAuthRepository(IAMConfig config, rest::Client client) : config_(std::move(config)), client_(std::move(client)) {}

  std::pair<Token, Error> AuthenticatePassword(const std::string& username, const std::string& password) override {
    return getIAMToken("password", {{"username", username}, {"password", password}});
  }
  std::pair<Token, Error> AuthenticateAPIKey(const std::string& apiKey) override {
    return getIAMToken("urn:corvane:params:oauth:grant-type:apikey", {{"apikey", apiKey}});
  }
  std::pair<Token, Error> AuthenticateSSO(const std::string& passcode) override {
    return getIAMToken("urn:corvane:params:oauth:grant-type:passcode", {{"passcode", passcode}});
  }
  std::pair<Token, Error> RefreshToken(const std::string& refreshToken) override {
    return getIAMToken("refresh_token", {{"refresh_token", refreshToken}});
  }
  std::pair<Token, Error> RefreshTokenToLinkAccounts(const std::string& refreshToken,
                                                     const configuration::AccountsInfo& accounts) override {
    return getIAMToken("refresh_token", linkData(refreshToken, accounts));
  }
  std::pair<Token, Error> GetUAAToken(const std::string& iamAccessToken) override {
    // Only the UAA token is asked for, so the identity members of the answer are ignored; the
    // derivation grant carries just the identity access token.
    auto [response, err] = getToken(tokenRequest{false, true, "urn:corvane:params:oauth:grant-type:derive",
                                                 {{"access_token", iamAccessToken}}});
    if (err) return {Token{}, err};
    return {response.uaaToken(), nullptr};
  }
  std::tuple<Token, Token, Error> RefreshTokenToLinkAccountsAndGetUAAToken(
      const std::string& refreshToken, const configuration::AccountsInfo& accounts) override {
    // Both flags are set, so the response type lists the identity type first and "uaa" after a
    // comma, and the answer yields the identity token, then the UAA token.
    auto [response, err] = getToken(tokenRequest{true, true, "refresh_token", linkData(refreshToken, accounts)});
    if (err) return {Token{}, Token{}, err};
    return {response.iamToken(), response.uaaToken(), nullptr};
  }

 private:
  // The refresh grant's fields, plus the two account IDs to be linked.
  static std::map<std::string, std::string> linkData(const std::string& refreshToken,
                                                     const configuration::AccountsInfo& accounts) {
    return {{"refresh_token", refreshToken}, {"bss_account", accounts.AccountID}, {"yolen_account", accounts.YolenAccountID}};
  }

  std::pair<Token, Error> getIAMToken(const std::string& grantType, std::map<std::string, std::string> data) {
    auto [response, err] = getToken(tokenRequest{true, false, grantType, std::move(data)});
    if (err) return {Token{}, err};
    return {response.iamToken(), nullptr};
  }

  // Fields go in this order: response type, the UAA client fields when a UAA token is wanted, the
  // grant type, then the grant's data in key order.
  std::pair<tokenResponse, Error> getToken(const tokenRequest& req) {
    rest::Request request("POST", config_.TokenEndpoint);
    request.Set("Authorization", http::BasicAuth(kIdentityClient.id, kIdentityClient.secret));
    std::string responseType;
    if (req.iamTokenRequired) responseType = "ruroz_iam";
    // Example: both flags give the identity type followed by ",uaa"; with only uaaTokenRequired
    // the value is "uaa", with no leading comma.
    if (req.uaaTokenRequired) responseType += responseType.empty() ? "uaa" : ",uaa";
    request.Field("response_type", responseType);
    if (req.uaaTokenRequired) {
      // The UAA client credential is sent as form fields only when a UAA token is wanted.
      request.Field("uaa_client_id", std::string(kUAAClient.id));
      request.Field("uaa_client_secret", std::string(kUAAClient.secret));
    }
    request.Field("grant_type", req.grantType);
    for (const auto& [name, value] : req.data) request.Field(name, value);

    tokenResponse response;
    // The JSON target fills the local response, so a decode error comes back as err and the
    // partial answer is dropped below.
    Error err = sendRequest(request, rest::Target::JSON([&response](const json::Value& v) {
      return decodeTextFields(v, "tokenResponse",
                              {{"access_token", &response.AccessToken},
                               {"refresh_token", &response.RefreshToken},
                               {"uaa_token", &response.UAAAccessToken},
                               {"uaa_refresh_token", &response.UAARefreshToken},
                               {"token_type", &response.TokenType}});
    }));
    // On any error the caller gets empty tokens, never a half-filled answer.
    if (err) return {tokenResponse{}, err};
    return {response, nullptr};
  }

  Error sendRequest(rest::Request& request, const rest::Target& result) {
    return sendTokenRequest(client_, request, result, mapIAMRefusal);
  }

  IAMConfig config_;
  rest::Client client_;
};

}  // namespace

rest::Client newTokenRestClient() {
  rest::Client client;
  // Every request through this client gives up after kTokenRequestTimeout.
  client.HTTPClient = std::make_shared<http::Client>(http::DefaultTransport(), kTokenRequestTimeout);
  return client;
}

std::unique_ptr<IAMAuthRepository> NewIAMAuthRepository(IAMConfig config, rest::Client client) {
  // The caller owns the repository; config and client are moved in and used for every request.
  return std::make_unique<iamAuthRepository>(std::move(config), std::move(client));
}

}  // namespace strato::sdk::authentication
