#pragma once
// What the token clients give back: the token record and the error types of
// a refused token request.

#include <string>

#include "base/error.h"

namespace strato::sdk::authentication {

struct Token {
  std::string AccessToken;
  std::string RefreshToken;
  std::string TokenType;

  // The token type, one blank and the access token, with white space removed
  // from both ends: "Bearer abc", or "abc" when the type is empty.
  std::string Text() const;

  friend bool operator==(const Token&, const Token&) = default;
};

// The token was refused as invalid or expired: "Invalid token: " and the
// service's description (translated).
class InvalidTokenError : public ErrorBase {
 public:
  explicit InvalidTokenError(std::string description) : Description(std::move(description)) {}
  std::string message() const override;
  std::string Description;
};

// The grant was refused: "Invalid grant type: " and the description.
class InvalidGrantTypeError : public ErrorBase {
 public:
  explicit InvalidGrantTypeError(std::string description) : Description(std::move(description)) {}
  std::string message() const override;
  std::string Description;
};

// Any other refusal that names an error code.
class ServerError : public ErrorBase {
 public:
  ServerError(int statusCode, std::string errorCode, std::string description)
      : StatusCode(statusCode), ErrorCode(std::move(errorCode)), Description(std::move(description)) {}
  std::string message() const override;
  int StatusCode;
  std::string ErrorCode;
  std::string Description;
};

}  // namespace strato::sdk::authentication
