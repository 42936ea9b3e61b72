// Base64 in both alphabets: the RFC 4648 test vectors, every byte value, and
// the texts that are not base64.

#include <gtest/gtest.h>

#include <string>

#include "base/base64.h"

namespace strato {
namespace {

// Each pair is encoded with the default alphabet and its output decoded back, so every padding
// length (none, one "=", two "=") is checked both ways.
TEST(Base64Test, StandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"user:pw", "dXNlcjpwdw=="},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64Encode(plain), encoded) << plain;
    auto [decoded, err] = base64Decode(encoded);
    EXPECT_EQ(err, nullptr) << encoded;
    EXPECT_EQ(decoded, plain) << encoded;
  }
}

TEST(Base64Test, AlphabetsDifferOnlyInTheLastTwoDigits) {
  // The bits 111110 111111 111110 111111 give digit values 62, 63, 62, 63, the two values on which
  // the alphabets differ.
  const std::string bytes = "\xfb\xff\xbf";
  EXPECT_EQ(base64Encode(bytes), "+/+/");
  EXPECT_EQ(base64Encode(bytes, Base64::Url), "-_-_");
  EXPECT_EQ(base64Decode("-_-_", Base64::Url).first, bytes);
  EXPECT_EQ(base64Decode("+/+/").first, bytes);
  // Each alphabet rejects the other's two digits as errors.
  EXPECT_NE(base64Decode("-_-_").second, nullptr);
  EXPECT_NE(base64Decode("+/+/", Base64::Url).second, nullptr);
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // Lengths 256, 255 and 254 leave remainders 1, 0 and 2 modulo 3, so the encodings end with "==",
  // nothing and "=".
  for (std::size_t len : {all.size(), all.size() - 1, all.size() - 2}) {
    const std::string bytes = all.substr(0, len);
    for (Base64 alphabet : {Base64::Standard, Base64::Url}) {
      auto [decoded, err] = base64Decode(base64Encode(bytes, alphabet), alphabet);
      EXPECT_EQ(err, nullptr);
      EXPECT_EQ(decoded, bytes);
    }
  }
}

// Error offsets count from zero: in "Zg==Zm8=" byte 2 is the first "=", refused because data
// follows it.
TEST(Base64Test, DecodingRules) {
  struct Case {
    std::string in;
    std::string out;    // when ok
    std::string error;  // "" when ok
  } cases[] = {
      {"Zg", "f", ""},  // padding restored
      {"Zm8", "fo", ""},
      {"Zg=", "f", ""},
      {"Zm9v\r\nYmFy\n", "foobar", ""},  // line ends ignored
      {"Z", "", "illegal base64 data: the length leaves a remainder of 1 modulo 4"},
      {"Zm9vY", "", "illegal base64 data: the length leaves a remainder of 1 modulo 4"},
      {"Zg==Zm8=", "", "illegal base64 data at input byte 2"},  // "=" only at the end
      {"Z===", "", "illegal base64 data at input byte 1"},
      {"Zm 9", "", "illegal base64 data at input byte 2"},
      {"Zm9\x80", "", "illegal base64 data at input byte 3"},
  };
  for (const auto& c : cases) {
    auto [out, err] = base64Decode(c.in);
    // An empty expected error marks a case that must decode.
    if (c.error.empty()) {
      EXPECT_EQ(err, nullptr) << c.in;
      EXPECT_EQ(out, c.out) << c.in;
    } else {
      ASSERT_NE(err, nullptr) << c.in;
      EXPECT_EQ(err->message(), c.error) << c.in;
      // A failed decode also gives no partial output.
      EXPECT_EQ(out, "");
    }
  }
}

}  // namespace
}  // namespace strato
