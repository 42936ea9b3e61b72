#pragma once
// The client of the platform's identity token service: log-in grants,
// renewal with a refresh token (optionally linking accounts) and the
// derivation of a UAA token. Every call is one form POST to the token
// endpoint with the SDK's Basic client credential.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "sdk/authentication/token.h"
#include "sdk/configuration/token_claims.h"
#include "sdk/rest/rest.h"

namespace strato::sdk::authentication {

struct IAMConfig {
  std::string TokenEndpoint;  // the full URL; no path is added
};

class IAMAuthRepository {
 public:
  virtual ~IAMAuthRepository() = default;
  virtual std::pair<Token, Error> AuthenticatePassword(const std::string& username, const std::string& password) = 0;
  virtual std::pair<Token, Error> AuthenticateAPIKey(const std::string& apiKey) = 0;
  virtual std::pair<Token, Error> AuthenticateSSO(const std::string& passcode) = 0;
  virtual std::pair<Token, Error> RefreshToken(const std::string& refreshToken) = 0;
  virtual std::pair<Token, Error> RefreshTokenToLinkAccounts(const std::string& refreshToken,
                                                             const configuration::AccountsInfo& accounts) = 0;
  virtual std::pair<Token, Error> GetUAAToken(const std::string& iamAccessToken) = 0;
  // The identity token, then the UAA token.
  virtual std::tuple<Token, Token, Error> RefreshTokenToLinkAccountsAndGetUAAToken(
      const std::string& refreshToken, const configuration::AccountsInfo& accounts) = 0;
};

// A client with the process-wide default HTTP transport, no default headers
// and the token request time-out.
rest::Client newTokenRestClient();

std::unique_ptr<IAMAuthRepository> NewIAMAuthRepository(IAMConfig config, rest::Client client);

}  // namespace strato::sdk::authentication
