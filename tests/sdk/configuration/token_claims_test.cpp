/*
 * Tests how claims are read from JSON web tokens: the IAM and UAA claim records, the base64url
 * decoder, the time claims and their validity, the stored Bearer form, and the check applied to a
 * token service's answer before it is stored. Tokens come from makeToken and carry no real
 * signature, so only parsing is exercised. Most cases sit in tables checked in a loop, with the
 * case name or input streamed into each failure message.
 */
#include "sdk/configuration/token_claims.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/sdk/configuration/test_tokens.h"

namespace strato::sdk::configuration {
namespace {

using testing::base64url;
using testing::makeToken;

// Claims come from the second dot-separated part, so a type word glued to the first part and any
// parts after the third are ignored; members outside the record, such as exp, are dropped.
TEST(TokenClaimsTest, IAMClaims) {
  const std::string payload =
      R"({"iam_id":"IBMid-1","email":"u@example.com","account":{"bss":"b1","yolen":"y1"},"sub":"s","sub_type":"user","exp":1})";
  IAMTokenInfo want{"IBMid-1", "u@example.com", {"b1", "y1"}, "s", "user"};
  EXPECT_EQ(NewIAMTokenInfo(makeToken(payload)), want);
  EXPECT_EQ(NewIAMTokenInfo("Bearer " + makeToken(payload)), want);  // the type word is part of the first part
  EXPECT_EQ(NewIAMTokenInfo(makeToken(payload) + ".more.parts"), want);
}

// Any fault yields a default-constructed record rather than partial claims: a wrong part count,
// bad JSON, a member of the wrong type, the '+' or '/' alphabet, or padding mid-string. Appending
// one character to a valid part leaves a length one past a multiple of four, which cannot decode.
TEST(TokenClaimsTest, UnreadableClaimsGiveTheEmptyRecord) {
  struct Case {
    const char* what;
    std::string token;
  } cases[] = {
      {"two parts", base64url("{}") + "." + base64url(R"({"email":"a"})")},
      {"empty", ""},
      {"email a number", makeToken(R"({"iam_id":"i","email":5})")},
      {"account not an object", makeToken(R"({"iam_id":"i","account":"x"})")},
      {"array payload", makeToken(R"([1,2])")},
      {"not JSON", makeToken("hello")},
      {"trailing data", makeToken(R"({"iam_id":"i"} x)")},
      {"remainder of one", "h." + base64url(R"({"iam_id":"ii"})") + "A.s"},
      {"standard alphabet", "h.ab+/.s"},
      {"padding in the middle", "h.ab==cd.s"},
  };
  for (const auto& c : cases) EXPECT_EQ(NewIAMTokenInfo(c.token), IAMTokenInfo{}) << c.what;
}

// Padding is accepted but not required; the ASSERT makes sure the payload really encodes to '-' or
// '_', so the URL-safe characters are exercised.
TEST(TokenClaimsTest, URLSafeAlphabetAndOptionalPadding) {
  // ">>>" and "???" encode with "-" and "_".
  const std::string payload = R"({"email":">>>???"})";
  const std::string part = base64url(payload);
  ASSERT_NE(part.find_first_of("-_"), std::string::npos);
  EXPECT_EQ(NewUAATokenInfo("h." + part + ".s").Email, ">>>???");
  EXPECT_EQ(NewUAATokenInfo("h." + base64url(payload, /*pad=*/true) + ".s").Email, ">>>???");
  // Member names match without regard to letter case; unknown members are ignored.
  EXPECT_EQ(NewUAATokenInfo(makeToken(R"({"User_Name":"n","x":[1],"user_id":"g"})")),
            (UAATokenInfo{"n", "", "g"}));
}

// The decoder accepts missing or partial padding and skips newlines, but rejects a blank, a lone
// leftover character, and three padding characters.
TEST(TokenClaimsTest, Base64Decode) {
  struct Case {
    std::string in;
    bool ok;
    std::string out;
  } cases[] = {
      {"", true, ""},          {"YQ", true, "a"},        {"YQ==", true, "a"},     {"YWI", true, "ab"},
      {"YWJj", true, "abc"},   {"Y", false, ""},         {"YQ=", true, "a"},      {"Y===", false, ""},
      {"YW\nJj", true, "abc"}, {"YW Jj", false, ""},     {"-_-_", true, "\xfb\xff\xbf"},
  };
  for (const auto& c : cases) {
    auto [out, err] = base64Decode(c.in);
    // For failing inputs only the error is checked, never the output.
    EXPECT_EQ(err == nullptr, c.ok) << c.in;
    if (c.ok) {
      EXPECT_EQ(out, c.out) << c.in;
    }
  }
}

TEST(TimeClaimsTest, ReadingRules) {
  auto claims = [](const std::string& payload) {
    auto [c, err] = ReadJWTTimeClaims(makeToken(payload));
    EXPECT_EQ(err, nullptr) << payload;
    return c;
  };
  // exp, iat and nbf map to ExpiresAt, IssuedAt and NotBefore respectively.
  auto all = claims(R"({"exp":1700000000,"iat":1600000000,"nbf":1650000000})");
  EXPECT_EQ(all.ExpiresAt, 1700000000);
  EXPECT_EQ(all.IssuedAt, 1600000000);
  EXPECT_EQ(all.NotBefore, 1650000000);

  // exp is kept only when it is a nonzero number within the signed 64-bit range; a string, null,
  // zero or an out-of-range value leaves it unset, and a fraction is dropped, so 1700000000.9
  // reads as 1700000000.
  struct Case {
    const char* payload;
    std::optional<std::int64_t> exp;
  } cases[] = {
      {R"({})", std::nullopt},
      {R"({"exp":0})", std::nullopt},
      {R"({"exp":"1700000000"})", std::nullopt},
      {R"({"exp":1e300})", std::nullopt},
      {R"({"exp":-1e300})", std::nullopt},
      {R"({"exp":99999999999999999999})", std::nullopt},
      {R"({"exp":9223372036854775807})", 9223372036854775807LL},
      {R"({"exp":1700000000.9})", 1700000000},
      {R"({"exp":null})", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(claims(c.payload).ExpiresAt, c.exp) << c.payload;
}

// Unlike the claim readers above, a token here needs exactly three parts and a header that decodes
// to a JSON object, so a type word glued to the first part makes it unreadable.
TEST(TimeClaimsTest, UnreadableTokens) {
  const std::string good = makeToken(R"({"exp":1})");
  const char* bad[] = {"", "a.b", "a.b.c.d", "!!!.e30.s"};
  for (const char* token : bad) EXPECT_NE(ReadJWTTimeClaims(token).second, nullptr) << token;
  // The header must decode to a JSON object.
  EXPECT_NE(ReadJWTTimeClaims(base64url("[1]") + ".e30.s").second, nullptr);
  EXPECT_NE(ReadJWTTimeClaims("Bearer " + good).second, nullptr);
  // A payload that does not decode leaves the claims unset but the token readable.
  auto [c, err] = ReadJWTTimeClaims(base64url("{}") + ".!!!.s");
  EXPECT_EQ(err, nullptr);
  EXPECT_FALSE(c.ExpiresAt || c.IssuedAt || c.NotBefore);
}

// The stored form's type word is "Bearer" in any case, as OAuth token types
// are case-insensitive; nothing else before the blank is taken for it.
TEST(TimeClaimsTest, StoredTokensReadWhateverTheCaseOfTheirType) {
  const std::string jwt = makeToken(R"({"exp":1700000000})");
  // Exactly one blank must separate the type from the token. A double blank, no blank, another
  // type, or a type with nothing after it is unreadable, while a bare token reads as it is.
  struct Case {
    std::string stored;
    bool readable;
  } cases[] = {
      {"Bearer " + jwt, true}, {"bearer " + jwt, true},  {"BEARER " + jwt, true}, {"bEaReR " + jwt, true},
      {jwt, true},             {"Bearer  " + jwt, false}, {"Bearer" + jwt, false}, {"MAC " + jwt, false},
      {"Bearer", false},       {"BEARER ", false},
  };
  for (const auto& c : cases) {
    auto [claims, err] = ReadStoredTokenTimeClaims(c.stored);
    EXPECT_EQ(err == nullptr, c.readable) << c.stored;
    if (c.readable) {
      EXPECT_EQ(claims.ExpiresAt, 1700000000) << c.stored;
    }
  }
  // BareToken drops the type word and anything after the token; StoredTokenText joins type and
  // token with one blank, or returns the token alone when the type is empty.
  EXPECT_EQ(BareToken("BEARER " + jwt), jwt);
  EXPECT_EQ(BareToken(jwt), jwt);
  EXPECT_EQ(BareToken("Bearer " + jwt + " extra"), jwt);
  EXPECT_EQ(StoredTokenText("BEARER", jwt), "BEARER " + jwt);
  EXPECT_EQ(StoredTokenText("", jwt), jwt);
}

// Unset claims pass. A token expiring at now is still valid, while one that expired a second
// earlier is not; an issue or not-before time one second after now fails.
TEST(TimeClaimsTest, Validity) {
  const std::int64_t now = 1700000000;
  struct Case {
    TimeClaims c;
    bool valid;
  } cases[] = {
      {{}, true},
      {{now, std::nullopt, std::nullopt}, true},  // expires in the current second
      {{now - 1, std::nullopt, std::nullopt}, false},
      {{std::nullopt, now, std::nullopt}, true},
      {{std::nullopt, now + 1, std::nullopt}, false},
      {{std::nullopt, std::nullopt, now + 1}, false},
      {{now + 100, now - 100, now - 100}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.c.Valid(now), c.valid);
}

// What a token service's answer must be to be stored: every token one word
// of printable ASCII within 64 KiB, the access token a web token the token
// check reads, and the stored form read back as that token, which takes the
// type Bearer (in any case) or none. The error names the token and the
// fault, never its text.
TEST(TokenAnswerTest, OnlyTokensThatReadBackAsGivenPass) {
  const std::string jwt = makeToken(R"({"exp":1})");
  const std::string answered = "the token service answered with ";
  const std::string notAWord = " that is not one word of printable ASCII";
  std::string printable;
  // printable holds every character from '!' to '~', the 94 printable ASCII characters other than
  // the blank, so it passes as a refresh token but not as a type.
  for (char c = '!'; c <= '~'; ++c) printable += c;
  struct Case {
    std::string name;
    std::string access, refresh, type;
    std::string error;  // empty: accepted
  };
  // Length is checked against kMaxTokenSize, so an access token of exactly that size passes and
  // one byte more fails. A type containing CR LF reports the one-word fault rather than the
  // other-type fault.
  const Case cases[] = {
      {"all three", jwt, "r-1", "Bearer", ""},
      {"no refresh token, no type", jwt, "", "", ""},
      {"every printable character", jwt, printable, "Bearer", ""},
      // What is stored must read back as the login received.
      {"type in capitals", jwt, "r-1", "BEARER", ""},
      {"type in lower case", jwt, "r-1", "bearer", ""},
      {"another type", jwt, "r-1", "mac", answered + "a token type other than Bearer"},
      {"type of every printable character", jwt, "r-1", printable, answered + "a token type other than Bearer"},
      {"type with CR LF", jwt, "r-1", "Bearer\r\nX-Evil: 1", answered + "a token type" + notAWord},
      {"type with a blank", jwt, "r-1", "Bearer x", answered + "a token type" + notAWord},
      {"refresh token with a tab", jwt, "r\t1", "Bearer", answered + "a refresh token" + notAWord},
      {"refresh token with DEL", jwt, "r\x7f", "Bearer", answered + "a refresh token" + notAWord},
      {"refresh token with NUL", jwt, std::string("r\0", 2), "Bearer",
       answered + "a refresh token" + notAWord},
      {"access token with a UTF-8 letter", jwt + "\xc3\xa9", "r-1", "Bearer",
       answered + "an access token" + notAWord},
      {"access token of 64 KiB", jwt + std::string(kMaxTokenSize - jwt.size(), 'x'), "r-1", "Bearer", ""},
      {"access token one byte longer", jwt + std::string(kMaxTokenSize - jwt.size() + 1, 'x'), "r-1", "Bearer",
       answered + "an access token of more than 65536 bytes"},
      {"refresh token of 17 MB", jwt, std::string(17'000'000, 'r'), "Bearer",
       answered + "a refresh token of more than 65536 bytes"},
      {"access token of two parts", "a.b", "r-1", "Bearer",
       answered + "an access token that is not a JSON web token: token contains an invalid number of segments"},
      {"access token whose header is no JSON object", base64url("[1]") + ".e30.c2ln", "r-1", "Bearer",
       answered + "an access token that is not a JSON web token: token header is not a base64url JSON object"},
  };
  // Accepted cases expect an empty string, so errorText of a null error must be empty.
  for (const auto& c : cases) {
    EXPECT_EQ(errorText(CheckTokenAnswer(c.access, c.refresh, c.type)), c.error) << c.name;
  }
}

}  // namespace
}  // namespace strato::sdk::configuration
