#pragma once
// The API error table the network command tests expect.

#include <string>

#include "tests/support/command_text.h"

namespace strato::test {

// "FAILED" and the API error table of one error item.
inline std::string apiError(const std::string& message, const std::string& code, const std::string& trace) {
  return "FAILED\n" + detail({{"Message", message},
                              {"Code", code},
                              {"Refer to", ""},
                              {"Caused by", ""},
                              {"Of type", ""},
                              {"", ""},
                              {"Trace ID", trace}});
}

}  // namespace strato::test
