#pragma once
// The two functions a runtime's user hands in: the writer of one request's
// credentials and the decoder of an answer's body. Declared apart from the
// runtime, so that the API session can name them without it.

#include <functional>
#include <string_view>

#include "base/error.h"

namespace strato::api::client {

class ClientRequest;
class BodyTarget;

// Adds the credentials of one request (the session's writer sets "X-Auth-Token").
using AuthInfoWriter = std::function<Error(ClientRequest&)>;

// Decodes an answer's body into a target. Reports a failure to read (or, for
// strict decoders, to decode); an empty body is no failure.
using Consumer = std::function<Error(std::string_view body, BodyTarget& target)>;

}  // namespace strato::api::client
