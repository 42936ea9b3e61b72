/*
 * Reads the claims of compact JSON web tokens without checking any signature. Identity claims go
 * through decodeAccessToken, which base64url-decodes the second dot-separated part, and then
 * through a codec that maps JSON member names to record fields; readClaims turns every failure
 * into the empty record. Time claims go through ReadJWTTimeClaims, which requires exactly three
 * segments and a JSON object header, then reads exp, iat and nbf with timeClaim. StoredTokenValid
 * tests those claims against a clock, and CheckTokenAnswer requires that a token service's answer
 * survive the trip through StoredTokenText, ReadStoredTokenTimeClaims and BareToken.
 */
#include "sdk/configuration/token_claims.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "base/base64.h"
#include "base/json.h"
#include "base/text.h"
#include "sdk/configuration/codec.h"

namespace strato::sdk::configuration {

namespace {

// Built on the first call and kept in a function-local static, so every later call reuses the same
// codec.
const RecordCodec<AccountsInfo>& accountsCodec() {
  static const auto codec = std::move(RecordCodec<AccountsInfo>("AccountsInfo")
                                .text("bss", &AccountsInfo::AccountID)
                                .text("yolen", &AccountsInfo::YolenAccountID));
  return codec;
}

// The "account" member is a nested object read with accountsCodec, so a token whose "account" is
// not an object fails as a whole.
const RecordCodec<IAMTokenInfo>& iamCodec() {
  static const auto codec = std::move(RecordCodec<IAMTokenInfo>("IAMTokenInfo")
                                .text("iam_id", &IAMTokenInfo::IAMID)
                                .text("email", &IAMTokenInfo::UserEmail)
                                .nested("account", &IAMTokenInfo::Accounts, accountsCodec())
                                .text("sub", &IAMTokenInfo::Subject)
                                .text("sub_type", &IAMTokenInfo::SubjectType));
  return codec;
}

const RecordCodec<UAATokenInfo>& uaaCodec() {
  static const auto codec = std::move(RecordCodec<UAATokenInfo>("UAATokenInfo")
                                .text("user_name", &UAATokenInfo::Username)
                                .text("email", &UAATokenInfo::Email)
                                .text("user_id", &UAATokenInfo::UserGUID));
  return codec;
}

// Gives the default-constructed record on any failure: no payload (fewer than three parts), a
// payload that is not base64url, or an unmarshal error.
template <class R>
R readClaims(std::string_view token, const RecordCodec<R>& codec) {
  auto [payload, err] = decodeAccessToken(token);
  if (err || !payload) return R{};
  R claims{};
  // A failed unmarshal may already have filled some fields, so a fresh R{} is returned rather than
  // the partly filled claims.
  if (codec.unmarshal(*payload, claims)) return R{};
  return claims;
}

// A time claim: a number within the 64-bit range and not zero.
std::optional<std::int64_t> timeClaim(const json::Value& claims, std::string_view name) {
  const json::Value* v = claims.find(name);
  if (v == nullptr || !v->isNumber()) return std::nullopt;
  // An integer that fits is taken as it is; otherwise the number's text is parsed as a double, so
  // 1700000000.9 becomes 1700000000.
  std::optional<std::int64_t> seconds = v->toInt64();
  if (!seconds) {
    auto d = parseFloatText(v->text());
    // Fractions are cut toward zero; anything beyond the range is no claim.
    if (!d || !std::isfinite(*d) || *d >= 9223372036854775808.0 || *d < -9223372036854775808.0) return std::nullopt;
    seconds = static_cast<std::int64_t>(*d);
  }
  // A zero claim counts as absent, so "exp": 0 never marks a token as expired.
  if (*seconds == 0) return std::nullopt;
  return seconds;
}

// Only an object counts; a segment that decodes to an array or a number gives nothing.
std::optional<json::Value> decodeSegmentObject(std::string_view segment) {
  auto [bytes, err] = base64Decode(segment);
  if (err) return std::nullopt;
  auto doc = json::parse(bytes);
  if (!doc || !doc->isObject()) return std::nullopt;
  return doc;
}

}  // namespace

std::pair<std::string, Error> base64Decode(std::string_view part) { return strato::base64Decode(part, Base64::Url); }

// Unlike ReadJWTTimeClaims, more than three parts are accepted here, and "a.b" gives neither bytes
// nor an error.
std::pair<std::optional<std::string>, Error> decodeAccessToken(std::string_view token) {
  auto parts = splitAll(token, '.');
  if (parts.size() < 3) return {std::nullopt, nullptr};
  auto [bytes, err] = base64Decode(parts[1]);
  if (err) return {std::nullopt, err};
  return {std::move(bytes), nullptr};
}

IAMTokenInfo NewIAMTokenInfo(std::string_view token) { return readClaims(token, iamCodec()); }

UAATokenInfo NewUAATokenInfo(std::string_view token) { return readClaims(token, uaaCodec()); }

// The comparisons are strict, so with exp = 100 a check at now = 100 passes and one at now = 101
// fails.
bool TimeClaims::Valid(std::int64_t now) const {
  if (ExpiresAt && *ExpiresAt < now) return false;
  if (IssuedAt && *IssuedAt > now) return false;
  if (NotBefore && *NotBefore > now) return false;
  return true;
}

std::pair<TimeClaims, Error> ReadJWTTimeClaims(std::string_view token) {
  auto segments = splitAll(token, '.');
  if (segments.size() != 3) return {TimeClaims{}, makeError("token contains an invalid number of segments")};
  if (!decodeSegmentObject(segments[0])) return {TimeClaims{}, makeError("token header is not a base64url JSON object")};
  TimeClaims claims;
  // A payload that does not decode adds no error and leaves all claims unset, so Valid then passes
  // at any time.
  if (auto payload = decodeSegmentObject(segments[1])) {
    claims.ExpiresAt = timeClaim(*payload, "exp");
    claims.IssuedAt = timeClaim(*payload, "iat");
    claims.NotBefore = timeClaim(*payload, "nbf");
  }
  return {claims, nullptr};
}

std::pair<TimeClaims, Error> ReadStoredTokenTimeClaims(std::string_view storedToken) {
  constexpr std::string_view kTypeWord = "bearer ";
  // The type word is matched case-insensitively together with its blank, so "BEARER a.b.c" is read
  // as a.b.c.
  if (startsWithIgnoringCase(storedToken, kTypeWord)) storedToken.remove_prefix(kTypeWord.size());
  return ReadJWTTimeClaims(storedToken);
}

std::string StoredTokenText(std::string_view tokenType, std::string_view accessToken) {
  // Trimming removes the joining blank when the type is empty, so "" and "a.b.c" give "a.b.c".
  return std::string(trimSpace(std::string(tokenType) + " " + std::string(accessToken)));
}

std::string BareToken(std::string_view storedToken) {
  // "Bearer a.b.c" gives a.b.c, "a.b.c" gives itself, and "X y z" gives y.
  auto first = storedToken.find(' ');
  if (first == std::string_view::npos) return std::string(storedToken);
  auto second = storedToken.find(' ', first + 1);
  return std::string(
      storedToken.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

Error CheckTokenAnswer(std::string_view accessToken, std::string_view refreshToken, std::string_view tokenType) {
  // The checks run in the order listed and stop at the first failure. An empty text passes the
  // byte loop, so an empty refresh token or token type is accepted, and no message quotes any
  // token text.
  const std::pair<const char*, std::string_view> tokens[] = {
      {"an access token", accessToken}, {"a refresh token", refreshToken}, {"a token type", tokenType}};
  for (const auto& [what, text] : tokens) {
    const std::string answered = std::string("the token service answered with ") + what;
    if (text.size() > kMaxTokenSize) {
      return makeError(answered + " of more than " + std::to_string(kMaxTokenSize) + " bytes");
    }
    for (unsigned char c : text) {
      if (c <= ' ' || c > '~') return makeError(answered + " that is not one word of printable ASCII");
    }
  }
  if (Error err = ReadJWTTimeClaims(accessToken).second) {
    return makeError("the token service answered with an access token that is not a JSON web token: " + errorText(err));
  }
  // As the token check and the requests will read it.
  const std::string stored = StoredTokenText(tokenType, accessToken);
  // With type Bearer, the stored "Bearer a.b.c" loses its prefix when its time claims are read and
  // BareToken returns a.b.c. With an empty type, the stored text is the access token alone and
  // passes as well.
  if (ReadStoredTokenTimeClaims(stored).second || BareToken(stored) != accessToken) {
    return makeError("the token service answered with a token type other than Bearer");
  }
  return nullptr;
}

bool StoredTokenValid(std::string_view storedToken, std::optional<std::int64_t> now) {
  auto [claims, err] = ReadStoredTokenTimeClaims(storedToken);
  if (err) return false;
  // When no time is given, now is the system clock's time in whole seconds since the epoch.
  if (!now) {
    now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
  }
  return claims.Valid(*now);
}

}  // namespace strato::sdk::configuration
