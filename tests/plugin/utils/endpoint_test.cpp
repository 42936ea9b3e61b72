// The API host from an SX_URL value: the forms taken (a bare host, an
// https:// prefix, a path prefix) and the refusals, and the ASCII form of a
// host name in other scripts that a refusal names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plugin/utils/host_name.h"
#include "plugin/utils/settings.h"

namespace strato::plugin::utils {
namespace {

// The sample strings of RFC 3492, section 7.1, and labels of known names.
TEST(Punycode, EncodesTheSamplesOfItsDefinition) {
  struct Case {
    std::u32string label;
    std::string encoded;
  };
  const std::vector<Case> cases = {
      {U"\u0644\u064A\u0647\u0645\u0627\u0628\u062A\u0643\u0644\u0645\u0648\u0634\u0639\u0631\u0628\u064A\u061F",
       "egbpdaj6bu4bxfgehfvwxn"},
      {U"\u4ED6\u4EEC\u4E3A\u4EC0\u4E48\u4E0D\u8BF4\u4E2D\u6587", "ihqwcrb4cv8a8dqg056pqjye"},
      {U"3\u5E74B\u7D44\u91D1\u516B\u5148\u751F", "3B-ww4c5e180e575a65lsy2b"},
      {U"\u5B89\u5BA4\u5948\u7F8E\u6075-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
      {U"\u305D\u306E\u30B9\u30D4\u30FC\u30C9\u3067", "d9juau41awczczp"},
      {U"-> $1.00 <-", "-> $1.00 <--"},
      {U"b\u00FCcher", "bcher-kva"},
      {U"\U0001F600", "e28h"},
  };
  for (const auto& c : cases) EXPECT_EQ(punycode(c.label), c.encoded) << c.encoded;
}

TEST(AsciiHostName, EachLabelOutsideAsciiBecomesItsPunycode) {
  struct Case {
    std::string host;
    std::optional<std::string> ascii;
  };
  const std::string longLabel(60, 'a');
  const std::vector<Case> cases = {
      {"bücher.example", "xn--bcher-kva.example"},
      // Letter case, a decomposed accent, full-width letters and an
      // ideographic full stop read as the name a browser would look up.
      {"BÜCHER.Example", "xn--bcher-kva.example"},
      {"bu\u0308cher.example", "xn--bcher-kva.example"},
      {"\uFF42\u00FC\uFF43\uFF48\uFF45\uFF52\u3002example", "xn--bcher-kva.example"},
      {"例え.テスト", "xn--r8jz45g.xn--zckzah"},
      {"faß.de", "xn--fa-hia.de"},
      {"bücher.example.", "xn--bcher-kva.example."},
      // No form that a name service takes.
      {"☃.example", std::nullopt},
      {"bücher..example", std::nullopt},
      {"bücher_x.example", std::nullopt},
      {"ü" + longLabel + ".example", std::nullopt},
      {std::string(200, 'a') + ".bücher." + std::string(60, 'b'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(asciiHostName(c.host), c.ascii) << c.host;
}

std::string refusal(const std::string& shown, const std::string& what,
                    const std::string& advice = "give a host name, with a port if it needs one") {
  return "The API host in SX_URL cannot be used: \"" + shown + "\" holds " + what + "; " + advice;
}

TEST(UsableEndpoint, TakesAHostWithAnHttpsPrefixOrAPathPrefix) {
  struct Case {
    std::string value;
    std::string host;
  };
  const std::vector<Case> cases = {
      {"api.example.test", "api.example.test"},
      {"api.example.test:8443", "api.example.test:8443"},
      {"https://api.example.test:8443", "api.example.test:8443"},
      {"HTTPS://api.example.test", "api.example.test"},
      {"hTtPs://ann:pw@api.example.test:8443/api/", "ann:pw@api.example.test:8443/api"},
      {"api.example.test/", "api.example.test"},
      {"api.example.test:8443/api/", "api.example.test:8443/api"},
      {"api.example.test/api//", "api.example.test/api"},
      {"api.example.test/v2/bücher", "api.example.test/v2/bücher"},
      {"[::1]:8443", "[::1]:8443"},
      {"api.example.test:65535", "api.example.test:65535"},
  };
  for (const auto& c : cases) {
    auto [host, err] = usableEndpoint(c.value);
    EXPECT_EQ(host, c.host) << c.value;
    EXPECT_EQ(err, nullptr) << c.value << ": " << errorText(err);
  }
}

TEST(UsableEndpoint, RefusesWhatNoRequestCanGoTo) {
  struct Case {
    std::string value;
    std::string error;
  };
  const std::string host = "api.example.test:8443";
  const std::vector<Case> cases = {
      {"http://" + host, refusal("http://" + host, "a scheme other than https://")},
      {"HTTP://" + host, refusal("HTTP://" + host, "a scheme other than https://")},
      {"ftp://" + host + "/x", refusal("ftp://" + host + "/x", "a scheme other than https://")},
      {"git+ssh://" + host, refusal("git+ssh://" + host, "a scheme other than https://")},
      {"https://https://" + host, refusal("https://https://" + host, "a second scheme")},
      {"http://ann:PWSECRET@" + host, refusal("http://ann:***@" + host, "a scheme other than https://")},
      {"https://http://ann:PWSECRET@" + host, refusal("https://http://ann:***@" + host, "a second scheme")},
      {"https://", refusal("https://", "no host name")},
      {":8443", refusal(":8443", "no host name")},
      {"ann@:8443/api", refusal("ann@:8443/api", "no host name")},
      {"/api", refusal("/api", "no host name")},
      {"api.example.test:", refusal("api.example.test:", "a port that is not a number from 1 to 65535")},
      {"api.example.test:0", refusal("api.example.test:0", "a port that is not a number from 1 to 65535")},
      {"api.example.test:65536", refusal("api.example.test:65536", "a port that is not a number from 1 to 65535")},
      {"api.example.test:84x3", refusal("api.example.test:84x3", "a port that is not a number from 1 to 65535")},
      {"https:/api.example.test", refusal("https:/api.example.test", "a port that is not a number from 1 to 65535")},
      {"bücher.example:443",
       refusal("bücher.example:443", "characters outside ASCII in its host name",
               "use its ASCII form xn--bcher-kva.example")},
      {"https://ann:PWSECRET@Bücher.example/api/",
       refusal("https://ann:***@Bücher.example/api/", "characters outside ASCII in its host name",
               "use its ASCII form xn--bcher-kva.example")},
      {"☃.example", refusal("☃.example", "characters outside ASCII in its host name",
                            "give the host name in its ASCII (xn--) form")},
      // What would change the request is named first, whatever else the value holds.
      {"http://" + host + "#f", refusal("http://" + host + "#f", "a fragment")},
      {"bücher.example?q", refusal("bücher.example?q", "a query")},
  };
  for (const auto& c : cases) {
    auto [taken, err] = usableEndpoint(c.value);
    EXPECT_EQ(errorText(err), c.error) << c.value;
    EXPECT_EQ(taken, "") << c.value;
  }
}

}  // namespace
}  // namespace strato::plugin::utils
