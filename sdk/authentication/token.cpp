#include "sdk/authentication/token.h"

#include <algorithm>
#include <cctype>

#include "sdk/authentication/token_request.h"
#include "sdk/i18n/i18n.h"

namespace strato::sdk::authentication {

namespace {

std::string trimSpace(const std::string& s) {
  auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
  auto b = std::find_if(s.begin(), s.end(), notSpace);
  auto e = std::find_if(s.rbegin(), s.rend(), notSpace).base();
  return b < e ? std::string(b, e) : std::string();
}

bool equalFold(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

const char* kindName(const json::Value& v) {
  switch (v.kind()) {
    case json::Value::Kind::Bool:
      return "bool";
    case json::Value::Kind::Number:
      return "number";
    case json::Value::Kind::String:
      return "string";
    case json::Value::Kind::Array:
      return "array";
    case json::Value::Kind::Object:
      return "object";
    case json::Value::Kind::Null:
      break;
  }
  return "null";
}

}  // namespace

std::string Token::Text() const { return trimSpace(TokenType + " " + AccessToken); }

std::string InvalidTokenError::message() const { return i18n::T("Invalid token: ") + Description; }

std::string InvalidGrantTypeError::message() const { return i18n::T("Invalid grant type: ") + Description; }

std::string ServerError::message() const {
  return i18n::T("Remote server error. Status code: {{.StatusCode}}, error code: {{.ErrorCode}}, message: {{.Message}}",
                 {{"StatusCode", std::to_string(StatusCode)}, {"ErrorCode", ErrorCode}, {"Message", Description}});
}

Error decodeTextFields(const json::Value& v, std::string_view typeName,
                       std::initializer_list<std::pair<std::string_view, std::string*>> fields) {
  if (v.isNull()) return nullptr;
  if (!v.isObject()) {
    return makeError(std::string("json: cannot unmarshal ") + kindName(v) + " into value of type " + std::string(typeName));
  }
  for (const auto& [key, value] : v.members()) {
    const std::pair<std::string_view, std::string*>* target = nullptr;
    for (const auto& f : fields) {
      if (f.first == key) {
        target = &f;
        break;
      }
      if (target == nullptr && equalFold(f.first, key)) target = &f;
    }
    if (target == nullptr || value.isNull()) continue;
    if (!value.isString()) {
      return makeError(std::string("json: cannot unmarshal ") + kindName(value) + " into field " + std::string(typeName) +
                       "." + std::string(target->first) + " of type string");
    }
    *target->second = value.text();
  }
  return nullptr;
}

Error sendTokenRequest(const rest::Client& client, rest::Request& request, const rest::Target& result,
                       const RefusalMapper& mapRefusal) {
  http::Result sent = client.Do(request, result);
  if (const auto* refused = errorAs<rest::ErrorResponse>(sent.error)) {
    if (auto body = json::parse(refused->Message)) {
      if (Error mapped = mapRefusal(refused->StatusCode, *body)) return mapped;
    }
  }
  return sent.error;
}

}  // namespace strato::sdk::authentication
