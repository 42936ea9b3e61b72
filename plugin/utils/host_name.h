#pragma once
// The ASCII form of a host name written in other scripts: each label that
// holds characters outside ASCII becomes "xn--" followed by its Punycode
// (RFC 3492), the form that the name service and certificates know.

#include <optional>
#include <string>
#include <string_view>

namespace strato::plugin::utils {

// The Punycode of one label: its ASCII characters as they are, then "-" when
// there were any, then the others encoded. Time grows with the square of the
// label's length: callers pass a label of a host name (at most 63 characters
// fit one).
std::string punycode(std::u32string_view label);

// The ASCII form of a UTF-8 host name ("Bücher.example" gives
// "xn--bcher-kva.example"), its letters taken in lower case and in their
// composed compatibility form; nullopt when it has none: a label holds
// something other than letters, marks, digits and "-", or is empty, or comes
// out longer than 63 characters, or the whole longer than 253.
std::optional<std::string> asciiHostName(std::string_view host);

}  // namespace strato::plugin::utils
