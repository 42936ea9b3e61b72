#include <gtest/gtest.h>

#include "sdk/http/header.h"
#include "sdk/http/proxy.h"
#include "sdk/http/url.h"

namespace strato::sdk::http {
namespace {

TEST(Url, SplitsWithoutRewriting) {
  struct Case {
    std::string text, scheme, host, port, path, query, back;
  };
  const Case cases[] = {
      {"https://api.example.com/v1/instances?limit=50", "https", "api.example.com", "", "/v1/instances", "limit=50", ""},
      {"HTTPS://Host:8443/a/../b/./c", "https", "Host", "8443", "/a/../b/./c", "", "https://Host:8443/a/../b/./c"},
      {"http://[::1]:80/x%2Fy", "http", "::1", "80", "/x%2Fy", "", ""},
      {"https://u:p@h/p?q#frag", "https", "h", "", "/p", "q", ""},
      {"https://h", "https", "h", "", "", "", ""},
      {"/relative/path?x=1", "", "", "", "/relative/path", "x=1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Error err;
    auto u = parseUrl(c.text, &err);
    ASSERT_TRUE(u) << errorText(err);
    EXPECT_EQ(u->scheme, c.scheme);
    EXPECT_EQ(u->host, c.host);
    EXPECT_EQ(u->port, c.port);
    EXPECT_EQ(u->path, c.path);
    EXPECT_EQ(u->rawQuery, c.query);
    EXPECT_EQ(u->toString(), c.back.empty() ? c.text : c.back);
  }
}

TEST(Url, RefusesBrokenUrls) {
  const std::pair<std::string, std::string> cases[] = {
      {"https://host:abc/", "parse \"https://host:abc/\": invalid port \":abc\" after host"},
      {"https://ho st/", "parse \"https://ho st/\": invalid character \" \" in host name"},
      {"https://host/\n", "parse \"https://host/\n\": net/url: invalid control character in URL"},
      {":nothing", "parse \":nothing\": missing protocol scheme"},
      {"https://ann:pw@ho st/", "parse \"https://ann:***@ho st/\": invalid character \" \" in host name"},
      {"a:b/c", ""},  // a scheme "a": valid
  };
  for (const auto& [text, message] : cases) {
    Error err;
    auto u = parseUrl(text, &err);
    if (message.empty()) {
      EXPECT_TRUE(u) << text;
    } else {
      EXPECT_FALSE(u) << text;
      EXPECT_EQ(errorText(err), message);
    }
  }
}

// A password never shows: it reads "***" up to the authority's last "@",
// whether the text parses or not; everything else stays as given.
TEST(Url, RedactedShowsNoPassword) {
  const std::pair<std::string, std::string> cases[] = {
      {"https://u:PWSECRET@host:1/v1/vpcs?limit=50", "https://u:***@host:1/v1/vpcs?limit=50"},
      {"http://u:p@ss:w@rd@proxy:3128", "http://u:***@proxy:3128"},
      {"http://u:PW SECRET@bad host:1", "http://u:***@bad host:1"},
      {"https://:pw@host", "https://:***@host"},
      {"https://u:@host", "https://u:***@host"},
      {"https://ann@host/a:b@c?d:e@f#g:h@i", "https://ann@host/a:b@c?d:e@f#g:h@i"},
      {"https://host/v1", "https://host/v1"},
      {"u:pw@host", "u:pw@host"},  // no authority: nothing to tell a password by
      {"", ""},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(redactedUrl(url), shown) << url;
}

TEST(Url, RequestUriAndHostPort) {
  auto u = parseUrl("https://[::1]:8443?x=1");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->requestUri(), "/?x=1");
  EXPECT_EQ(u->hostPort(), "[::1]:8443");
  EXPECT_EQ(parseUrl("http://h")->effectivePort(), "80");
  EXPECT_EQ(parseUrl("https://h")->effectivePort(), "443");
}

TEST(Url, ResolvesRedirectTargets) {
  auto base = *parseUrl("https://a.example/v1/items/x?q=1");
  const std::pair<std::string, std::string> cases[] = {
      {"https://b.example/other", "https://b.example/other"},
      {"/root", "https://a.example/root"},
      {"y", "https://a.example/v1/items/y"},
      {"../up", "https://a.example/v1/up"},
      {"?z=2", "https://a.example/v1/items/x?z=2"},
      {"//c.example:81/p", "https://c.example:81/p"},
  };
  for (const auto& [ref, want] : cases) {
    EXPECT_EQ(resolveReference(base, *parseUrl(ref)).toString(), want) << ref;
  }
}

TEST(Url, LoopbackHosts) {
  for (const char* h : {"localhost", "LOCALHOST", "127.0.0.1", "127.1.2.3", "::1", "::ffff:127.0.0.1"}) {
    EXPECT_TRUE(isLoopbackHost(h)) << h;
  }
  for (const char* h : {"128.0.0.1", "example.com", "localhost.example", "::2", ""}) {
    EXPECT_FALSE(isLoopbackHost(h)) << h;
  }
}

TEST(FormEncoding, EscapesAndSortsNames) {
  EXPECT_EQ(queryEscape("a b&c=d/é~-_."), "a+b%26c%3Dd%2F%C3%A9~-_.");
  EXPECT_EQ(pathEscape("a b/c..?;@$"), "a%20b%2Fc..%3F%3B@$");
  Values v;
  v.add("b", "2");
  v.add("a", "x y");
  v.add("b", "1");
  EXPECT_EQ(v.encode(), "a=x+y&b=2&b=1");
}

TEST(FormEncoding, ParsesQueriesLeniently) {
  Values v = parseQuery("x=1&y=a+b%21&bad=%zz&semi;colon=1&&novalue&x=2");
  EXPECT_EQ(v.encode(), "novalue=&x=1&x=2&y=a+b%21");
  EXPECT_FALSE(queryUnescape("%4"));
  EXPECT_EQ(*queryUnescape("%41+"), "A ");
}

TEST(Header, CanonicalNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"content-type", "Content-Type"}, {"X-AUTH-TOKEN", "X-Auth-Token"}, {"accept", "Accept"},
      {"www-authenticate", "Www-Authenticate"}, {"bad name", "bad name"}, {"x_y", "X_y"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(CanonicalHeaderKey(in), want);
  Header h;
  h.Add("accept", "a");
  h.Add("ACCEPT", "b");
  h.Set("x-one", "1");
  h.Set("X-One", "2");
  EXPECT_EQ(h.Values("Accept"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(h.Get("x-ONE"), "2");
  EXPECT_EQ(h.wireText(), "Accept: a\r\nAccept: b\r\nX-One: 2\r\n");
}

TEST(Proxy, ChoiceFromSettings) {
  ProxyConfig c;
  c.httpProxy = "proxy.local:3128";
  c.httpsProxy = "http://secure-proxy:8080";
  c.noProxy = "skip.example, .sub.example,10.0.0.0/8, 192.168.1.5,ported.example:8443,*.star.example";
  const std::pair<std::string, std::string> cases[] = {
      {"http://api.example/x", "http://proxy.local:3128"},
      {"https://api.example/x", "http://secure-proxy:8080"},
      {"https://127.0.0.1:9/", ""},
      {"https://localhost/", ""},
      {"https://[::1]/", ""},
      {"https://skip.example/", ""},
      {"https://a.skip.example/", ""},
      {"https://sub.example/", "http://secure-proxy:8080"},
      {"https://x.sub.example/", ""},
      {"https://10.1.2.3/", ""},
      {"https://11.1.2.3/", "http://secure-proxy:8080"},
      {"https://192.168.1.5/", ""},
      {"https://ported.example/", "http://secure-proxy:8080"},
      {"https://ported.example:8443/", ""},
      {"https://a.star.example/", ""},
      {"https://star.example/", "http://secure-proxy:8080"},
      {"ftp://api.example/", ""},
  };
  for (const auto& [url, want] : cases) {
    EXPECT_EQ(c.proxyFor(*parseUrl(url)), want) << url;
  }
  c.noProxy = "*";
  EXPECT_EQ(c.proxyFor(*parseUrl("https://api.example/")), "");
}

}  // namespace
}  // namespace strato::sdk::http
