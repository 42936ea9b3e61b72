// The API host from an SX_URL value: the forms taken (a bare host, an
// https:// prefix, a path prefix) and the refusals, and the ASCII form of a
// host name in other scripts that a refusal names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "plugin/utils/host_name.h"
#include "plugin/utils/settings.h"
#include "tests/support/process.h"

namespace strato::plugin::utils {
namespace {

// Host names outside ASCII with the answers of the idn2 command (libidn2's
// own program; its default processing, UTS #46 non-transitional, is what the
// ASCII form follows): the form it gives, or nullopt when it refuses the
// name. `named` is false where what it gives is no host name of ASCII
// letters, digits and "-": then no form is named either.
struct Idn2Case {
  std::string host;
  std::optional<std::string> idn2;
  bool named = true;
};

const std::vector<Idn2Case>& idn2Cases() {
  static const std::vector<Idn2Case> cases = [] {
    const std::string b63(63, 'b');
    const std::string threeLabels = b63 + "." + b63 + "." + b63 + ".";
    return std::vector<Idn2Case>{
        {"bücher.example", "xn--bcher-kva.example"},
        {"bücher.example.", "xn--bcher-kva.example."},
        {"例え.テスト", "xn--r8jz45g.xn--zckzah"},
        {"xn--bcher-kva.ü", "xn--bcher-kva.xn--tda"},
        // Capitals, a decomposed accent, and compatibility characters
        // (full-width letters and full stop, a ligature, a Roman numeral).
        {"BÜCHER.Example", "xn--bcher-kva.example"},
        {"ΣΟΦΟΣ.gr", "xn--0xaakcn.gr"},
        {"İstanbul.tr", "xn--istanbul-o0e.tr"},
        {"bu\u0308cher.example", "xn--bcher-kva.example"},
        {"\uFF42\u00FC\uFF43\uFF48\uFF45\uFF52\u3002example", "xn--bcher-kva.example"},
        {"\uFB01x.example", "fix.example"},
        {"\u216B.example", "xii.example"},
        // Non-transitional: the sharp s stays; an invisible character is dropped.
        {"faß.de", "xn--fa-hia.de"},
        {"a\u034Fb.example", "ab.example"},
        // A name as long as a name gets.
        {threeLabels + "ü" + std::string(53, 'c'), threeLabels + "xn--" + std::string(53, 'c') + "-lqf"},
        // Refused by IDNA.
        {"-ü.example", std::nullopt},
        {"ü.-a.example", std::nullopt},
        {"\u0661\u0662\u0663.example", std::nullopt},
        {"\u0308x.example", std::nullopt},
        {"xn--ü.example", std::nullopt},
        {"a\u200D.example", std::nullopt},
        {"☃.example", std::nullopt},
        {"ü!.example", std::nullopt},
        {"ü" + std::string(56, 'a') + ".example", std::nullopt},
        {threeLabels + "ü" + std::string(54, 'c'), std::nullopt},
        {"\xFF\xFE.example", std::nullopt},
        // Given by IDNA, but no host name.
        {"bücher_x.example", "xn--bcher_x-n2a.example", false},
        {"ü..example", "xn--tda..example", false},
        {"ü.ex ample", "xn--tda.ex ample", false},
    };
  }();
  return cases;
}

TEST(AsciiHostName, IsTheFormIdnaGivesWhenItIsAHostName) {
  for (const auto& c : idn2Cases()) {
    EXPECT_EQ(asciiHostName(c.host), c.named ? c.idn2 : std::nullopt) << c.host;
  }
  // The library reads up to a NUL; what follows one is not ignored.
  EXPECT_EQ(asciiHostName(std::string("bücher.example") + '\0' + ".evil"), std::nullopt);
  EXPECT_EQ(asciiHostName(""), std::nullopt);
}

// The names a form may be: what IDNA gives passes only as such a name.
TEST(AsciiHostName, AnAsciiHostNameIsLowerCaseLettersDigitsAndHyphensInLabelsThatFit) {
  const std::string label63(63, 'a');
  const std::string name253 = label63 + "." + label63 + "." + label63 + "." + std::string(61, 'b');
  for (const std::string& name : {std::string("a"), std::string("xn--bcher-kva.example"), std::string("a-1.b."),
                                  label63 + ".example", name253, name253 + "."}) {
    EXPECT_TRUE(isAsciiHostName(name)) << name;
  }
  for (const std::string& name : {std::string(""), std::string("."), std::string("a..b"), std::string(".a"),
                                  std::string("a.."), std::string("A.example"), std::string("a_b.example"),
                                  std::string("a b"), label63 + "a.example", name253 + "b"}) {
    EXPECT_FALSE(isAsciiHostName(name)) << name;
  }
}

// The table's answers, checked against the idn2 command itself.
TEST(AsciiHostName, TheTableHoldsTheAnswersOfTheIdn2Command) {
  const std::string idn2 = "/usr/bin/idn2";
  if (::access(idn2.c_str(), X_OK) != 0) GTEST_SKIP() << idn2 << " is not installed (package idn2)";
  for (const auto& c : idn2Cases()) {
    test::ProcessOptions options;
    options.env["LC_ALL"] = "C.UTF-8";
    // "--": a name may begin with "-".
    test::ProcessResult r = test::runProcess({idn2, "--", c.host}, options);
    std::optional<std::string> answer;
    if (r.exitCode == 0 && r.out.ends_with('\n')) answer = r.out.substr(0, r.out.size() - 1);
    EXPECT_EQ(answer, c.idn2) << c.host << ": " << r.err;
  }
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
      {"İstanbul.tr:443", refusal("İstanbul.tr:443", "characters outside ASCII in its host name",
                                  "use its ASCII form xn--istanbul-o0e.tr")},
      {"☃.example", refusal("☃.example", "characters outside ASCII in its host name",
                            "give the host name in its ASCII (xn--) form")},
      {"https://-ü.example/api", refusal("https://-ü.example/api", "characters outside ASCII in its host name",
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
