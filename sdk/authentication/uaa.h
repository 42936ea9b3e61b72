#pragma once
// The client of the Ruroz Foundry UAA token endpoint: log-in grants
// (optionally connected to an identity token), renewal, and disconnecting a
// UAA login from the identity service.

#include <memory>
#include <string>
#include <utility>

#include "sdk/authentication/token.h"
#include "sdk/rest/rest.h"

namespace strato::sdk::authentication {

struct UAAConfig {
  std::string UAAEndpoint;  // base URL; "/oauth/token" is appended
};

class UAARepository {
 public:
  virtual ~UAARepository() = default;
  virtual std::pair<Token, Error> AuthenticatePassword(const std::string& username, const std::string& password) = 0;
  virtual std::pair<Token, Error> AuthenticatePasswordAndConnectIAM(const std::string& username,
                                                                    const std::string& password,
                                                                    const std::string& iamToken) = 0;
  virtual std::pair<Token, Error> AuthenticateSSO(const std::string& passcode) = 0;
  virtual std::pair<Token, Error> AuthenticateSSOAndConnectIAM(const std::string& passcode,
                                                               const std::string& iamToken) = 0;
  virtual std::pair<Token, Error> AuthenticateAPIKey(const std::string& apiKey) = 0;
  virtual std::pair<Token, Error> AuthenticateWithIAMToken(const std::string& iamToken) = 0;
  virtual std::pair<Token, Error> RefreshToken(const std::string& refreshToken) = 0;
  // authorization is the whole Authorization header value.
  virtual Error DisconnectIAM(const std::string& authorization) = 0;
};

std::unique_ptr<UAARepository> NewUAARepository(UAAConfig config, rest::Client client);

}  // namespace strato::sdk::authentication
