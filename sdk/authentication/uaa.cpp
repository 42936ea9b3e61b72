/*
 * Asks the UAA for tokens. Every grant posts its fields to "/oauth/token" under the configured
 * endpoint, with the UAA client's Basic credential and an empty scope, and the answer decodes into
 * one Token. Refused answers become the shared error types through mapUAARefusal. DisconnectIAM
 * posts to the disconnect path with the caller's own authorization instead.
 */
#include "sdk/authentication/uaa.h"

#include <vector>

#include "sdk/authentication/client_settings.h"
#include "sdk/authentication/token_request.h"
#include "sdk/http/basic_auth.h"

namespace strato::sdk::authentication {

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Undecodable bodies and bodies without "error" give nullptr, so the original error stays. The
// codes are matched exactly: "invalid-token" has a hyphen, while "invalid_grant" has an
// underscore.
Error mapUAARefusal(int statusCode, const json::Value& body) {
  std::string code;
  std::string description;
  if (decodeTextFields(body, "UAAError", {{"error", &code}, {"error_description", &description}})) return nullptr;
  if (code.empty()) return nullptr;
  if (code == "invalid-token") return makeErrorOf<InvalidTokenError>(description);
  if (code == "invalid_grant") return makeErrorOf<InvalidGrantTypeError>(description);
  return makeErrorOf<ServerError>(statusCode, code, description);
}

class uaaRepository : public UAARepository {
 public:
  uaaRepository(UAAConfig config, rest::Client client) : config_(std::move(config)), client_(std::move(client)) {}

  std::pair<Token, Error> AuthenticatePassword(const std::string& username, const std::string& password) override {
    return getToken(passwordFields(username, password));
  }
  std::pair<Token, Error> AuthenticatePasswordAndConnectIAM(const std::string& username, const std::string& password,
                                                            const std::string& iamToken) override {
    return getTokenAndConnectIAM(passwordFields(username, password), iamToken);
  }
  std::pair<Token, Error> AuthenticateSSO(const std::string& passcode) override {
    return getToken(ssoFields(passcode));
  }
  std::pair<Token, Error> AuthenticateSSOAndConnectIAM(const std::string& passcode,
                                                       const std::string& iamToken) override {
    return getTokenAndConnectIAM(ssoFields(passcode), iamToken);
  }
  std::pair<Token, Error> AuthenticateAPIKey(const std::string& apiKey) override {
    // An API key goes through the password grant, with the literal user name "apikey" and the key
    // as the password.
    return getToken(passwordFields("apikey", apiKey));
  }
  std::pair<Token, Error> AuthenticateWithIAMToken(const std::string& iamToken) override {
    return getToken({{"grant_type", "iam_token"}, {"iam_token", iamToken}});
  }
  std::pair<Token, Error> RefreshToken(const std::string& refreshToken) override {
    return getToken({{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}});
  }
  Error DisconnectIAM(const std::string& authorization) override {
    // The whole header value comes from the caller, not the client credential, and a default
    // Target is passed, so no decoder is given for the answer.
    rest::Request request("POST", config_.UAAEndpoint + "/oauth/token/disconnect");
    request.Set("Authorization", authorization);
    return sendRequest(request, rest::Target());
  }

 private:
  static Fields passwordFields(const std::string& username, const std::string& password) {
    return {{"grant_type", "password"}, {"username", username}, {"password", password}};
  }
  // A passcode also uses the password grant, but sends no user name field.
  static Fields ssoFields(const std::string& passcode) { return {{"grant_type", "password"}, {"passcode", passcode}}; }

  // fields is taken by value, so the caller's list stays as it was; connect_to_iam_token is sent
  // last.
  std::pair<Token, Error> getTokenAndConnectIAM(Fields fields, const std::string& iamToken) {
    fields.emplace_back("connect_to_iam_token", iamToken);
    return getToken(fields);
  }

  std::pair<Token, Error> getToken(const Fields& fields) {
    rest::Request request("POST", config_.UAAEndpoint + "/oauth/token");
    request.Set("Authorization", http::BasicAuth(kUAAClient.id, kUAAClient.secret));
    // The scope field goes first, then the grant's fields in their listed order, which the vector
    // keeps.
    request.Field("scope", "");
    for (const auto& [name, value] : fields) request.Field(name, value);
    Token token;
    Error err = sendRequest(request, rest::Target::JSON([&token](const json::Value& v) {
      return decodeTextFields(v, "uaaTokenResponse",
                              {{"access_token", &token.AccessToken},
                               {"token_type", &token.TokenType},
                               {"refresh_token", &token.RefreshToken}});
    }));
    // Any failure, including a decode error, yields an empty Token.
    if (err) return {Token{}, err};
    return {token, nullptr};
  }

  Error sendRequest(rest::Request& request, const rest::Target& result) {
    return sendTokenRequest(client_, request, result, mapUAARefusal);
  }

  UAAConfig config_;
  rest::Client client_;
};

}  // namespace

std::unique_ptr<UAARepository> NewUAARepository(UAAConfig config, rest::Client client) {
  // The caller owns the repository; the endpoint and the client are moved in.
  return std::make_unique<uaaRepository>(std::move(config), std::move(client));
}

}  // namespace strato::sdk::authentication
