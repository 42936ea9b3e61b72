#pragma once
// What the two token clients share: decoding of their flat JSON records and
// sending one token request with the mapping of a refused answer.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/json.h"
#include "sdk/rest/rest.h"

namespace strato::sdk::authentication {

// Fills text fields from a JSON object by member name (an exact match, else
// one that differs only in letter case; the last member wins). null leaves a
// field alone; other members are ignored. A member of another kind, or a
// value that is not an object, is an error naming typeName.
Error decodeTextFields(const json::Value& v, std::string_view typeName,
                       std::initializer_list<std::pair<std::string_view, std::string*>> fields);

// Maps a refused answer (its status and decoded JSON body) to the client's
// error, or gives nullptr when the body names no error code.
using RefusalMapper = std::function<Error(int statusCode, const json::Value& body)>;

// Client.Do with result and no error value, following no redirect (a 3xx
// answer is an ErrorResponse). An ErrorResponse whose body is
// JSON that the mapper recognises becomes the mapper's error; every other
// error comes back unchanged.
Error sendTokenRequest(const rest::Client& client, rest::Request& request, const rest::Target& result,
                       const RefusalMapper& mapRefusal);

}  // namespace strato::sdk::authentication
