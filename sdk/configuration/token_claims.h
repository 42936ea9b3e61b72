#pragma once
// Claims of access tokens (JSON web tokens in compact form), read without
// checking the signature: the identity claims the configuration records
// answer from, and the standard time claims with their validity rule.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"

namespace strato::sdk::configuration {

struct AccountsInfo {
  std::string AccountID;       // "bss"
  std::string YolenAccountID;  // "yolen"
  friend bool operator==(const AccountsInfo&, const AccountsInfo&) = default;
};

// Claims of an IAM access token.
struct IAMTokenInfo {
  std::string IAMID;        // "iam_id"
  std::string UserEmail;    // "email"
  AccountsInfo Accounts;    // "account"
  std::string Subject;      // "sub"
  std::string SubjectType;  // "sub_type"
  friend bool operator==(const IAMTokenInfo&, const IAMTokenInfo&) = default;
};

// Claims of a UAA access token.
struct UAATokenInfo {
  std::string Username;  // "user_name"
  std::string Email;     // "email"
  std::string UserGUID;  // "user_id"
  friend bool operator==(const UAATokenInfo&, const UAATokenInfo&) = default;
};

// The claims of a token; the empty record whenever they cannot be read (fewer
// than three dot-separated parts, a payload that is not base64url, or not one
// JSON object whose declared members are texts).
IAMTokenInfo NewIAMTokenInfo(std::string_view token);
UAATokenInfo NewUAATokenInfo(std::string_view token);

// The payload bytes of a token: the second dot-separated part, decoded.
// Fewer than three parts give no bytes and no error.
std::pair<std::optional<std::string>, Error> decodeAccessToken(std::string_view token);

// Decodes base64url text (RFC 4648 section 5); missing "=" padding is restored
// first. Line ends are ignored.
std::pair<std::string, Error> base64Decode(std::string_view part);

// The registered time claims of a token, in seconds since the epoch. A claim
// that is missing, zero, not a number or outside the 64-bit range is unset.
struct TimeClaims {
  std::optional<std::int64_t> ExpiresAt;  // "exp"
  std::optional<std::int64_t> IssuedAt;   // "iat"
  std::optional<std::int64_t> NotBefore;  // "nbf"

  // False when "exp" lies before now, or "iat" or "nbf" after it; unset
  // claims are not tested. A token that expires in the current second passes.
  bool Valid(std::int64_t now) const;
};

// Reads the time claims of a bare token (no type word before it). The token
// must have exactly three dot-separated segments and a header that decodes
// to a JSON object; a payload that does not decode leaves every claim unset.
std::pair<TimeClaims, Error> ReadJWTTimeClaims(std::string_view token);

// The same for a token as the host stores it: the type word "Bearer" in any
// case ("Bearer <jwt>", "BEARER <jwt>"; OAuth token types are
// case-insensitive) and one blank, or a bare token. No other type word is
// removed.
std::pair<TimeClaims, Error> ReadStoredTokenTimeClaims(std::string_view storedToken);

// The stored form of a token service's answer: the token type, one blank and
// the access token, or the access token alone when the type is empty.
std::string StoredTokenText(std::string_view tokenType, std::string_view accessToken);

// The token that a stored token sends: its second blank-separated piece, or
// the whole text when it holds no blank.
std::string BareToken(std::string_view storedToken);

// The most each token of a token service's answer may hold.
inline constexpr std::size_t kMaxTokenSize = 64 * 1024;

// Whether the tokens of a token service's answer may be stored, so that the
// program reads them back as the login it received: each one word of
// printable ASCII of at most kMaxTokenSize bytes, the access token a JSON web
// token that ReadJWTTimeClaims reads, and its stored form (StoredTokenText)
// one that ReadStoredTokenTimeClaims reads and whose BareToken is the access
// token, which holds for the type "Bearer" in any case; an empty refresh
// token or token type is none given. The error says which token fails and
// why, never its text.
Error CheckTokenAnswer(std::string_view accessToken, std::string_view refreshToken, std::string_view tokenType);

// Whether a stored token is readable and its time claims hold at now
// (seconds since the epoch; the system clock's when not given).
bool StoredTokenValid(std::string_view storedToken, std::optional<std::int64_t> now = std::nullopt);

}  // namespace strato::sdk::configuration
