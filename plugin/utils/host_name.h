#pragma once
// The ASCII form of a host name written in other scripts, as IDNA 2008 gives
// it (UTS #46 processing, non-transitional, by libidn2): the name libcurl
// looks up for it, and the one the name service and certificates know.

#include <optional>
#include <string>
#include <string_view>

namespace strato::plugin::utils {

// Whether a name is a host name of ASCII: lower-case letters, digits and
// "-" in labels of 1 to 63 characters joined by dots, at most 253 in all,
// perhaps with a final dot.
bool isAsciiHostName(std::string_view name);

// The ASCII form of a UTF-8 host name ("Bücher.example" gives
// "xn--bcher-kva.example"); nullopt when IDNA refuses the name, when libidn2
// cannot be loaded, or when what IDNA gives is not a host name of ASCII.
std::optional<std::string> asciiHostName(std::string_view host);

}  // namespace strato::plugin::utils
