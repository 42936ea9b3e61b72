#include <gtest/gtest.h>

#include <string>

#include "sdk/trace/printer.h"

namespace strato::sdk::trace {
namespace {

const std::string kHidden = "[PRIVATE DATA HIDDEN]";

struct SanitizeCase {
  std::string name;
  std::string in;
  std::string out;
};

class SanitizeTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeTest, MasksCredentials) { EXPECT_EQ(Sanitize(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Masked, SanitizeTest,
    ::testing::Values(
        // Header lines keep their name; the carriage return goes with the value.
        SanitizeCase{"AuthorizationHeader",
                     "GET /v1/vpcs HTTP/1.1\r\nHost: api\r\nAuthorization: Bearer eyJhbGciOi.x.y\r\nAccept: */*\r\n",
                     "GET /v1/vpcs HTTP/1.1\r\nHost: api\r\nAuthorization: " + kHidden + "\nAccept: */*\r\n"},
        SanitizeCase{"XAuthTokenHeader", "X-Auth-Token: abc123\r\n\r\n", "X-Auth-Token: " + kHidden + "\n\r\n"},
        SanitizeCase{"XAuthAnySuffix", "X-Auth: a\nX-AuthRefresh-Token: b",
                     "X-Auth: " + kHidden + "\nX-AuthRefresh-Token: " + kHidden},
        SanitizeCase{"HeaderWithNonUtf8Value", "Authorization: Basic \xff\xfe secret\n",
                     "Authorization: " + kHidden + "\n"},
        // Parameters: up to the next "&", which stays, or the end of the text.
        SanitizeCase{"RefreshTokenForm", "grant_type=refresh_token&refresh_token=abc.def&response_type=cloud_iam",
                     "grant_type=refresh_token&refresh_token=" + kHidden + "&response_type=cloud_iam"},
        SanitizeCase{"PasswordAtEnd", "username=bob&password=hunter2", "username=bob&password=" + kHidden},
        SanitizeCase{"AnyLetterCase", "PassWord=x&APIKEY=y&Passcode=z&a=b",
                     "PassWord=" + kHidden + "&APIKEY=" + kHidden + "&Passcode=" + kHidden + "&a=b"},
        SanitizeCase{"ParameterRunsToTheEndOfTheText", "token=abc\nHost: x", "token=" + kHidden},
        SanitizeCase{"EmptyValue", "token=&x=1", "token=" + kHidden + "&x=1"},
        // JSON members whose name holds a word not followed by "_".
        SanitizeCase{"TokenAnswer",
                     R"({"access_token":"eyJ.a.b","refresh_token":"r-1","token_type":"Bearer","expires_in":3600})",
                     R"({"access_token":")" + kHidden + R"(","refresh_token":")" + kHidden +
                         R"(","token_type":"Bearer","expires_in":3600})"},
        SanitizeCase{"IndentedMember", "{\n  \"password\": \"p\",\n  \"name\": \"n\"\n}",
                     "{\n  \"password\":\"" + kHidden + "\",\n  \"name\": \"n\"\n}"},
        SanitizeCase{"LastMember", R"({"ApiKey":"k1"})", R"({"ApiKey":")" + kHidden + R"("})"},
        // Cookies are credentials too, in a request and in an answer.
        SanitizeCase{"CookieHeader", "GET / HTTP/1.1\r\nCookie: session=s3cr3t; theme=dark\r\nAccept: */*\r\n",
                     "GET / HTTP/1.1\r\nCookie: " + kHidden + "\nAccept: */*\r\n"},
        SanitizeCase{"SetCookieHeader", "HTTP/1.1 200 OK\r\nSet-Cookie: sid=abc; Path=/; HttpOnly\r\n\r\n",
                     "HTTP/1.1 200 OK\r\nSet-Cookie: " + kHidden + "\n\r\n"},
        // A client secret, as a form field and as a JSON member.
        SanitizeCase{"ClientSecretForm", "client_id=cf&client_secret=sh-h&uaa_client_secret=&grant_type=password",
                     "client_id=cf&client_secret=" + kHidden + "&uaa_client_secret=" + kHidden +
                         "&grant_type=password"},
        SanitizeCase{"ClientSecretMember", R"({"client_id":"cf","client_secret":"sh-h","x":1})",
                     R"({"client_id":"cf","client_secret":")" + kHidden + R"(","x":1})"},
        // A value is hidden whole, whatever it holds: commas, escaped quotes.
        SanitizeCase{"PasswordWithAComma", R"({"password":"hunter,2","name":"n"})",
                     R"({"password":")" + kHidden + R"(","name":"n"})"},
        SanitizeCase{"PasswordWithCommaAndQuote", R"({"password": "a\",b,c","name":"n"})",
                     R"({"password":")" + kHidden + R"(","name":"n"})"},
        SanitizeCase{"PasswordFormWithAComma", "username=bob&password=a,b&x=1",
                     "username=bob&password=" + kHidden + "&x=1"},
        // A URL's password, wherever a URL stands: to the authority's last
        // "@", the user name kept.
        SanitizeCase{"UrlPasswords",
                     "Location: https://ann:pw@api.example/v1\r\n\r\n"
                     R"({"next":"HTTP://u:p@ss@h:1?x=1#f","proxy":"socks5h://:pw@p:1080/"})",
                     "Location: https://ann:***@api.example/v1\r\n\r\n"
                     R"({"next":"HTTP://u:***@h:1?x=1#f","proxy":"socks5h://:***@p:1080/"})"}),
    [](const auto& p) { return p.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Unmasked, SanitizeTest,
    ::testing::Values(SanitizeCase{"LowerCaseHeader", "authorization: Bearer x\nx-auth-token: y\n",
                                   "authorization: Bearer x\nx-auth-token: y\n"},
                      SanitizeCase{"HeaderNotAtLineStart", "Note: Authorization: x\n", "Note: Authorization: x\n"},
                      SanitizeCase{"HeaderWithoutBlank", "Authorization:x\n", "Authorization:x\n"},
                      SanitizeCase{"WordWithoutEquals", "grant_type=refresh_token", "grant_type=refresh_token"},
                      SanitizeCase{"UnderscoreAfterWord", R"({"token_type":"Bearer"})", R"({"token_type":"Bearer"})"},
                      SanitizeCase{"NoWords", "GET /v1/instances?limit=50 HTTP/1.1\r\nAccept: application/json\r\n",
                                   "GET /v1/instances?limit=50 HTTP/1.1\r\nAccept: application/json\r\n"},
                      SanitizeCase{"UrlsWithoutPassword",
                                   "https://ann@h/ https://h/a:b@c ftp://h?u:p@q mailto:ann:x@example.com",
                                   "https://ann@h/ https://h/a:b@c ftp://h?u:p@q mailto:ann:x@example.com"},
                      SanitizeCase{"Empty", "", ""}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace strato::sdk::trace
