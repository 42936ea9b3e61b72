/*
 * Exercises the REST request builder, the first-value JSON decoder and the client against a local
 * HTTPS test server. A Request collects a method, a URL, query values, headers and a body, form
 * fields or files. Build turns these into a request with a final URL, a canonical header and an
 * encoded body, or returns an error. decodeFirstValue reads only the leading JSON value of a text
 * and respects any json::Decoding budget in scope. The client tests pass a Request to Client::Do
 * with optional result and error targets, then check what the server received and what Do
 * returned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sdk/rest/rest.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::rest {
namespace {

using strato::test::HttpsServer;
using strato::test::Reply;
using ::testing::HasSubstr;

// --- the builder -------------------------------------------------------------

TEST(RequestBuild, QueryMerge) {
  // Each case gives a starting URL, query pairs added in order, and the URL Build must produce.
  // Added and existing pairs are merged and sorted by key, and values under one key keep their
  // order: x=1 from the URL comes before the added x=3.
  struct Case {
    std::string url;
    std::vector<std::pair<std::string, std::string>> query;
    std::string want;
  };
  // The cases cover percent-encoding (a space becomes '+', '&' becomes %26, é becomes its UTF-8
  // bytes %C3%A9) and a fragment that stays after the query. A query with nothing added is left as
  // written and unsorted. A bare key "q" gains "=" once it is merged, and the dot segments in the
  // path are not resolved.
  const Case cases[] = {
      {"https://h/p?x=1", {{"x", "3"}, {"a", "2"}}, "https://h/p?a=2&x=1&x=3"},
      {"https://h/p", {{"b c", "d&e"}, {"a", "é"}}, "https://h/p?a=%C3%A9&b+c=d%26e"},
      {"https://h/p?z=1#frag", {{"y", "2"}}, "https://h/p?y=2&z=1#frag"},
      {"https://h/p?b=2&a=1", {}, "https://h/p?b=2&a=1"},  // nothing added: unchanged
      {"", {{"x", "1"}}, ""},                                // no URL: the values are dropped
      {"https://h/a/../b?q", {{"x", "1"}}, "https://h/a/../b?q=&x=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Request r("GET", c.url);
    for (const auto& [k, v] : c.query) r.Query(k, v);
    auto [req, err] = r.Build();
    ASSERT_FALSE(err) << errorText(err);
    EXPECT_EQ(req.url, c.want);
  }
}

// Adding a query value makes Build parse the URL, so the non-numeric port surfaces as a Build
// error that quotes the URL and the bad port.
TEST(RequestBuild, BadUrlFailsOnlyWhenParsed) {
  Request r("GET", "https://host:port/x");
  r.Query("a", "1");
  auto [req, err] = r.Build();
  EXPECT_EQ(errorText(err), "parse \"https://host:port/x\": invalid port \":port\" after host");
}

TEST(RequestBuild, Bodies) {
  struct Case {
    std::string name;
    std::function<void(Request&)> fill;
    std::optional<std::string> body;
    std::string contentType;
  };
  // Form fields are sorted by key, and a repeated key keeps its order (b=2 before b=3). A space is
  // encoded as '+', and '+', '/' and '=' are percent-escaped. Form fields override both the
  // caller's Content-Type and a raw Body. A raw or stream body goes out unchanged with the
  // caller's type or none. A JSON value is written compactly with '<' and '>' escaped.
  const Case cases[] = {
      {"form fields", [](Request& r) { r.Field("b", "2").Field("a", "1").Field("b", "3"); }, "a=1&b=2&b=3",
       "application/x-www-form-urlencoded"},
      {"form replaces the caller's type",
       [](Request& r) { r.Set("content-type", "text/plain").Field("refresh_token", "a b+/="); },
       "refresh_token=a+b%2B%2F%3D", "application/x-www-form-urlencoded"},
      {"form wins over a custom body", [](Request& r) { r.Body("ignored").Field("x", ""); }, "x=",
       "application/x-www-form-urlencoded"},
      {"text unchanged, type left alone", [](Request& r) { r.Set("Content-Type", "text/csv").Body("a,b\n1,2"); },
       "a,b\n1,2", "text/csv"},
      {"text without type", [](Request& r) { r.Body("{\"raw\":1}"); }, "{\"raw\":1}", ""},
      {"stream", [](Request& r) { r.Body(std::make_shared<std::istringstream>("from a stream")); }, "from a stream", ""},
      {"JSON value",
       [](Request& r) {
         r.Body(json::Value::object({{"name", json::Value::string("<vpc>")}, {"n", json::Value::integer(2)}}));
       },
       "{\"name\":\"\\u003cvpc\\u003e\",\"n\":2}", ""},
      {"no body", [](Request&) {}, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Request r("POST", "https://h/x");
    c.fill(r);
    auto [req, err] = r.Build();
    ASSERT_FALSE(err) << errorText(err);
    // req.body is optional, so the no-body case expects nullopt rather than an empty string.
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.header.Get("Content-Type"), c.contentType);
  }
}

// A JSONBody wraps a producer that returns text and an error. When the producer fails, Build fails
// with the producer's message prefixed by "Invalid JSON request: ".
TEST(RequestBuild, UnencodableJsonBody) {
  Request r("POST", "https://h/x");
  r.Body(JSONBody{[] { return std::pair<std::string, Error>("", makeError("json: unsupported value: NaN")); }});
  auto [req, err] = r.Build();
  EXPECT_EQ(errorText(err), "Invalid JSON request: json: unsupported value: NaN");
}

// Header names are canonicalised whatever case they are given in. Add appends under the canonical
// name, so both tokens survive in insertion order, while Set replaces every earlier value.
TEST(RequestBuild, HeadersAreCanonicalAndKeepTheirOrder) {
  Request r("GET", "https://h/");
  r.Add("x-auth-token", "a").Add("X-AUTH-TOKEN", "b").Set("accept", "text/plain").Set("Accept", "application/json");
  auto [req, err] = r.Build();
  ASSERT_FALSE(err);
  EXPECT_EQ(req.header.Values("X-Auth-Token"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(req.header.Values("Accept"), (std::vector<std::string>{"application/json"}));
  EXPECT_EQ(req.method, "GET");
  // The same Request can be changed and built again, and the later Build picks up the new method.
  r.Method("DELETE");
  EXPECT_EQ(r.Build().first.method, "DELETE");
}

// Adding a File switches the body to multipart/form-data and replaces the caller's Content-Type
// with one that names a generated boundary.
TEST(RequestBuild, MultipartLayout) {
  strato::test::TempDir dir;
  dir.write("upload.bin", "FILE-BYTES");
  auto fileStream = std::make_shared<std::ifstream>(dir.file("upload.bin"), std::ios::binary);
  Request r("POST", "https://h/upload");
  r.Set("Content-Type", "application/json");
  // Quotes and backslashes in a name are backslash-escaped in Content-Disposition, and an empty
  // content type is sent as application/octet-stream.
  r.File("data", File{"we\"ird\\name.bin", fileStream, ""});
  r.File("data", File{"second.txt", std::make_shared<std::istringstream>("two"), "text/plain"});
  r.File("a\"field", File{"x", std::make_shared<std::istringstream>(""), ""});
  r.Field("note", "hello").Field("note", "again");
  auto [req, err] = r.Build();
  ASSERT_FALSE(err) << errorText(err);

  const std::string type = req.header.Get("Content-Type");
  const std::string prefix = "multipart/form-data; boundary=";
  ASSERT_EQ(type.rfind(prefix, 0), 0u) << type;
  // The boundary is generated, so only its length is pinned, and it is reused to assemble the
  // expected body.
  const std::string b = type.substr(prefix.size());
  EXPECT_EQ(b.size(), 60u);
  // The parts come out in the order 'a"field', 'data', 'data', 'note', 'note', and parts that
  // share a name keep their insertion order. Each part starts with CRLF--boundary, except the
  // first, which starts with just --boundary. The body ends with --boundary--CRLF.
  const std::string want =
      "--" + b + "\r\n"
      "Content-Disposition: form-data; name=\"a\\\"field\"; filename=\"x\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\n"
      "\r\n--" + b + "\r\n"
      "Content-Disposition: form-data; name=\"data\"; filename=\"we\\\"ird\\\\name.bin\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\n"
      "FILE-BYTES"
      "\r\n--" + b + "\r\n"
      "Content-Disposition: form-data; name=\"data\"; filename=\"second.txt\"\r\n"
      "Content-Type: text/plain\r\n\r\n"
      "two"
      "\r\n--" + b + "\r\n"
      "Content-Disposition: form-data; name=\"note\"\r\n\r\n"
      "hello"
      "\r\n--" + b + "\r\n"
      "Content-Disposition: form-data; name=\"note\"\r\n\r\n"
      "again"
      "\r\n--" + b + "--\r\n";
  EXPECT_EQ(req.body, want);
  EXPECT_FALSE(fileStream->is_open());  // file contents are closed once the body is built
}

// Only the first JSON value is returned, here written back out with json::write. Leading white
// space is skipped, anything after the first value is ignored, and a '}' inside a string does not
// close the object.
TEST(DecodeFirstValue, ReadsOneValueAndIgnoresTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\"a\":[1,\"}\"]} trailing", "{\"a\":[1,\"}\"]}"},
      {"  [1,2]\n[3]", "[1,2]"},
      {"\"s\\\"\" x", "\"s\\\"\""},
      {"12 34", "12"},
      {"null", "null"},
  };
  for (const auto& [text, want] : cases) {
    auto v = decodeFirstValue(text);
    ASSERT_TRUE(v) << text;
    EXPECT_EQ(json::write(*v), want);
  }
  // The optional third argument reports whether the text ended before any value began. White space
  // alone sets it, while "nope" fails and clears it.
  bool eof = false;
  EXPECT_FALSE(decodeFirstValue(" \n", nullptr, &eof));
  EXPECT_TRUE(eof);
  EXPECT_FALSE(decodeFirstValue("nope", nullptr, &eof));
  EXPECT_FALSE(eof);
  EXPECT_FALSE(decodeFirstValue("{\"a\":", nullptr, &eof));
}

// A value that decodes to more than the budget of its reading is refused in
// the words of an answer (the token service's answers are read so).
TEST(DecodeFirstValue, RefusesAValueThatDecodesTooLarge) {
  // A json::Decoding object in scope sets the budget that decodeFirstValue checks against. The
  // trailing [3,4,5] is never decoded, so it does not count against the room.
  const std::size_t room = json::documentRoom(false, 2);
  {
    json::Decoding decoding(room);
    EXPECT_TRUE(decodeFirstValue("[1,2] [3,4,5]"));
  }
  json::Decoding decoding(room);
  std::string why;
  // The same room refuses a three-element array, and the reason is written into the string passed
  // as the second argument.
  EXPECT_FALSE(decodeFirstValue("[1,2,3]", &why));
  EXPECT_EQ(why, "the answer is too large to hold: it decodes to more than 176 bytes, the most that is accepted");
}

// --- the client against a real server ------------------------------------------

class RestClientTest : public ::testing::Test {
 protected:
  // The client has to trust the server's test certificate authority before any request is made.
  void SetUp() override { HttpsServer::trustTestCa(); }
  // Both spellings of the proxy variable are cleared for the fixture's lifetime, so requests reach
  // the local server directly.
  strato::test::ScopedEnv noProxy_{"HTTPS_PROXY", std::nullopt};
  strato::test::ScopedEnv noProxyLower_{"https_proxy", std::nullopt};
  HttpsServer server_;
  Client client_;
};

// When the request sets neither header, Do sends Accept and Content-Type as application/json.
// Values the request sets itself are sent unchanged.
TEST_F(RestClientTest, DefaultsAcceptAndContentType) {
  server_.on("GET", "/plain", Reply{200, "{}"});
  Request r("GET", server_.url("/plain"));
  ASSERT_FALSE(client_.Do(r).error);
  auto got = server_.lastRequest();
  EXPECT_EQ(got.header("Accept"), "application/json");
  EXPECT_EQ(got.header("Content-Type"), "application/json");

  Request own("POST", server_.url("/plain"));
  own.Set("Accept", "text/plain").Set("Content-Type", "text/csv").Body("a,b");
  server_.on("POST", "/plain", Reply{200, "{}"});
  ASSERT_FALSE(client_.Do(own).error);
  got = server_.lastRequest();
  EXPECT_EQ(got.header("Accept"), "text/plain");
  EXPECT_EQ(got.header("Content-Type"), "text/csv");
  EXPECT_EQ(got.body, "a,b");
}

// Default headers are added only for names the request lacks. X-Mine keeps the request's value,
// and both X-Default values still arrive.
TEST_F(RestClientTest, DefaultHeadersFillOnlyWhatIsMissing) {
  server_.on("GET", "/d", Reply{200, "{}"});
  Client c;
  c.DefaultHeader.Add("X-Default", "1");
  c.DefaultHeader.Add("X-Default", "2");
  c.DefaultHeader.Add("X-Mine", "default");
  Request r("GET", server_.url("/d"));
  r.Set("X-Mine", "mine");
  ASSERT_FALSE(c.Do(r).error);
  auto got = server_.lastRequest();
  EXPECT_EQ(got.header("X-Mine"), "mine");
  // Counting raw header lines shows that the two default values are sent as separate lines rather
  // than joined.
  int defaults = 0;
  for (const auto& [k, v] : got.headers) {
    if (k == "X-Default") ++defaults;
  }
  EXPECT_EQ(defaults, 2);
}

TEST_F(RestClientTest, AnswersAndErrors) {
  struct Case {
    std::string name;
    Reply reply;
    bool withResult;
    bool withErrorValue;
    std::string wantError;  // "" for none
    std::string wantResult;
    std::string wantErrorValue;
  };
  // A 2xx body is decoded into the result target only when one is given, and only its first JSON
  // value is used. A 204 with a result target yields "empty response body". For other statuses,
  // the body goes into the error target when one is given and the body decodes. Otherwise the
  // error quotes the status code and the raw body, even when that body is not JSON.
  const Case cases[] = {
      {"2xx decoded", Reply{200, "{\"a\":1} trailing text"}, true, false, "", "{\"a\":1}", ""},
      {"2xx without result is not read", Reply{200, "not json"}, false, false, "", "", ""},
      {"2xx not JSON", Reply{200, "not json"}, true, false, "?", "", ""},
      {"204 with result", Reply{204, ""}, true, false, "empty response body", "", ""},
      {"204 without result", Reply{204, ""}, false, false, "", "", ""},
      {"404 into the error value", Reply{404, "{\"errors\":[1]}"}, true, true, "", "", "{\"errors\":[1]}"},
      {"404 without error value", Reply{404, "{\"errors\":[1]}"}, true, false,
       "Error response from server. Status code: 404; message: {\"errors\":[1]}", "", ""},
      {"401 not JSON", Reply{401, "<html>denied</html>", "text/html"}, true, true,
       "Error response from server. Status code: 401; message: <html>denied</html>", "", ""},
      {"500 empty", Reply{500, ""}, true, true, "Error response from server. Status code: 500; message: ", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.on("GET", "/answer", c.reply);
    json::Value result;
    json::Value errorValue;
    Request r("GET", server_.url("/answer"));
    auto got = client_.Do(r, c.withResult ? Target::Document(result) : Target(),
                          c.withErrorValue ? Target::Document(errorValue) : Target());
    // A response is returned even when Do also returns an error.
    ASSERT_TRUE(got.response);
    EXPECT_EQ(got.response->statusCode, c.reply.status);
    // "?" marks a case where any error passes, because its text comes from the JSON decoder.
    if (c.wantError.empty()) {
      EXPECT_FALSE(got.error) << errorText(got.error);
    } else if (c.wantError != "?") {
      EXPECT_EQ(errorText(got.error), c.wantError);
    } else {
      EXPECT_TRUE(got.error);
    }
    if (!c.wantResult.empty()) {
      EXPECT_EQ(json::write(result), c.wantResult);
    }
    if (!c.wantErrorValue.empty()) {
      EXPECT_EQ(json::write(errorValue), c.wantErrorValue);
    }
  }
}

// An empty 2xx body with a result target yields a value equal to EmptyBodyError(), and that value
// is not an ErrorResponse.
TEST_F(RestClientTest, EmptyBodyErrorIsOneSharedValue) {
  server_.on("GET", "/empty", Reply{200, ""});
  json::Value v;
  Request r("GET", server_.url("/empty"));
  auto got = client_.Do(r, Target::Document(v));
  EXPECT_EQ(got.error, EmptyBodyError());
  auto* status = errorAs<ErrorResponse>(got.error);
  EXPECT_EQ(status, nullptr);
}

TEST_F(RestClientTest, StreamTargetGetsTheBytes) {
  // The length argument keeps the bytes after the embedded NUL, and the stream target must receive
  // all 17 unchanged, CR LF included.
  const std::string bytes("line one\r\n\0binary", 17);
  server_.on("GET", "/bytes", Reply{200, bytes, "application/octet-stream"});
  std::ostringstream out;
  Request r("GET", server_.url("/bytes"));
  auto got = client_.Do(r, Target::Stream(out));
  ASSERT_FALSE(got.error) << errorText(got.error);
  EXPECT_EQ(out.str(), bytes);
}

// Without targets, a non-2xx status becomes an ErrorResponse that errorAs can reach, carrying the
// status and the raw body.
TEST_F(RestClientTest, ErrorStatusRecordTypeCarriesStatusAndBody) {
  server_.on("GET", "/gone", Reply{410, "gone"});
  Request r("GET", server_.url("/gone"));
  auto got = client_.Do(r);
  auto* e = errorAs<ErrorResponse>(got.error);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->StatusCode, 410);
  EXPECT_EQ(e->Message, "gone");
}

// A URL that fails to parse stops Do before it sends anything, and a refused connection yields an
// http::TransportError. In both cases no response is returned.
TEST_F(RestClientTest, FailuresBeforeAndDuringSending) {
  Request bad("GET", "https://h:x/");
  bad.Query("a", "b");
  auto got = client_.Do(bad);
  EXPECT_THAT(errorText(got.error), HasSubstr("invalid port"));
  EXPECT_FALSE(got.response);

  Request refused("GET", "https://127.0.0.1:" + std::to_string(HttpsServer::unusedPort()) + "/");
  got = client_.Do(refused);
  ASSERT_NE(errorAs<http::TransportError>(got.error), nullptr);
  EXPECT_FALSE(got.response);
}

}  // namespace
}  // namespace strato::sdk::rest
