#pragma once
// Base64 (RFC 4648): the standard alphabet (section 4) and the URL- and
// file-name-safe one (section 5).
//
//   base64Encode("user:pw")                       -> "dXNlcjpwdw=="
//   base64Decode("eyJhIjoxfQ", Base64::Url)       -> {"{\"a\":1}", nullptr}

#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"

namespace strato {

enum class Base64 {
  Standard,  // "+" and "/"
  Url,       // "-" and "_"
};

// The base64 text of bytes, padded with "=" to a multiple of four.
std::string base64Encode(std::string_view bytes, Base64 alphabet = Base64::Standard);

// Decodes base64 text. Line ends are ignored; missing "=" padding is restored
// first, and "=" may stand only at the very end. Gives an error naming the
// first offending byte (counted without the line ends) when the text is not
// base64 of the alphabet.
std::pair<std::string, Error> base64Decode(std::string_view text, Base64 alphabet = Base64::Standard);

}  // namespace strato
