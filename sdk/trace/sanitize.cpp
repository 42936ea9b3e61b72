#include <re2/re2.h>

#include "sdk/trace/printer.h"

namespace strato::sdk::trace {
namespace {

// The patterns work on bytes (Latin-1), so a line is masked to its end
// whatever its encoding; they are compiled on first use only.
RE2::Options byteOptions() {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  return options;
}

}  // namespace

std::string Sanitize(std::string_view text) {
  static const RE2 headerLine(R"((?m)^(Authorization|X-Auth\S*): .*)", byteOptions());
  static const RE2 parameter(R"((?i)(password|token|apikey|passcode)=[^&]*(&|$))", byteOptions());
  static const RE2 jsonMember(R"re((?i)"([^"]*(password|token|apikey)[^"_]*)":\s*"[^\,]*")re", byteOptions());

  std::string out(text);
  RE2::GlobalReplace(&out, headerLine, R"(\1: [PRIVATE DATA HIDDEN])");
  RE2::GlobalReplace(&out, parameter, R"(\1=[PRIVATE DATA HIDDEN]\2)");
  RE2::GlobalReplace(&out, jsonMember, R"("\1":"[PRIVATE DATA HIDDEN]")");
  return out;
}

}  // namespace strato::sdk::trace
