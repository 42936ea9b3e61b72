/*
 * Gives the token record its text form and the refusal errors their messages. It also holds the
 * two helpers both token clients use: a lenient decoder of flat JSON text records, and the sender
 * that maps refused answers to those errors.
 */
#include "sdk/authentication/token.h"

#include "base/text.h"
#include "sdk/authentication/token_request.h"
#include "sdk/configuration/codec.h"
#include "sdk/configuration/token_claims.h"
#include "sdk/i18n/i18n.h"

namespace strato::sdk::authentication {

std::string Token::Text() const { return configuration::StoredTokenText(TokenType, AccessToken); }

// The descriptions and codes are the identity service's words, shown on the
// line with their controls escaped.
std::string InvalidTokenError::message() const { return i18n::T("Invalid token: ") + escapeControls(Description); }

std::string InvalidGrantTypeError::message() const {
  return i18n::T("Invalid grant type: ") + escapeControls(Description);
}

std::string ServerError::message() const {
  return i18n::T("Remote server error. Status code: {{.StatusCode}}, error code: {{.ErrorCode}}, message: {{.Message}}",
                 {{"StatusCode", std::to_string(StatusCode)},
                  {"ErrorCode", escapeControls(ErrorCode)},
                  {"Message", escapeControls(Description)}});
}

// A null input fills nothing and succeeds, so a JSON null body yields empty fields and no error.
Error decodeTextFields(const json::Value& v, std::string_view typeName,
                       std::initializer_list<std::pair<std::string_view, std::string*>> fields) {
  if (v.isNull()) return nullptr;
  if (!v.isObject()) {
    return makeError(std::string("json: cannot unmarshal ") + configuration::jsonKindName(v) + " into value of type " + std::string(typeName));
  }
  for (const auto& [key, value] : v.members()) {
    const std::pair<std::string_view, std::string*>* target = nullptr;
    // An exact name match stops the search; a case-folded match is only a fallback, kept while no
    // exact one is found. With fields "token" then "Token", the member "Token" first folds to
    // "token" and is then taken by the exact "Token".
    for (const auto& f : fields) {
      if (f.first == key) {
        target = &f;
        break;
      }
      if (target == nullptr && configuration::keysMatchFolded(f.first, key)) target = &f;
    }
    // Members with no field are ignored, and a later member with the same target overwrites an
    // earlier one.
    if (target == nullptr || value.isNull()) continue;
    // Fields filled before the failing member keep their values; the shown callers drop the whole
    // record on error.
    if (!value.isString()) {
      return makeError(std::string("json: cannot unmarshal ") + configuration::jsonKindName(value) + " into field " + std::string(typeName) +
                       "." + std::string(target->first) + " of type string");
    }
    *target->second = value.text();
  }
  return nullptr;
}

Error sendTokenRequest(const rest::Client& client, rest::Request& request, const rest::Target& result,
                       const RefusalMapper& mapRefusal) {
  // Token requests carry secrets (a refresh token, a password) in their
  // body: a redirect is a failure, never followed anywhere.
  request.FollowRedirects(false);
  http::Result sent = client.Do(request, result);
  // Only an ErrorResponse carries the answer's body, in Message; other failures and bodies that
  // are not JSON pass through unchanged.
  if (const auto* refused = errorAs<rest::ErrorResponse>(sent.error)) {
    if (auto body = json::parse(refused->Message)) {
      // A mapper's nullptr keeps the original ErrorResponse.
      if (Error mapped = mapRefusal(refused->StatusCode, *body)) return mapped;
    }
  }
  return sent.error;
}

}  // namespace strato::sdk::authentication
