#include <re2/re2.h>

#include "base/text.h"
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

// Three rules, each applied to the result of the one before:
// - header lines that carry credentials (Authorization, X-Auth..., Cookie,
//   Set-Cookie; names as the HTTP layer writes them) keep their name, the
//   rest of the line is hidden;
// - form and query parameters whose name ends in password, token, apikey,
//   passcode or secret are hidden up to the next "&" or the end of the text;
// - JSON members whose name holds password, token, apikey or secret with no
//   "_" after it have their value hidden: the whole string value, escapes and
//   commas included, and on to the last quote before the next comma;
// - a URL's password (a Location header, a link in a body) reads "***", as
//   in every URL the HTTP layer shows.
std::string Sanitize(std::string_view text) {
  static const RE2 headerLine(R"((?m)^(Authorization|X-Auth\S*|Cookie|Set-Cookie): .*)", byteOptions());
  static const RE2 parameter(R"((?i)(password|token|apikey|passcode|secret)=[^&]*(&|$))", byteOptions());
  static const RE2 jsonMember(
      R"re((?is)"([^"]*(password|token|apikey|secret)[^"_]*)":\s*"(?:[^"\\]|\\.)*"(?:[^,]*")?)re", byteOptions());

  static const RE2 urlPassword(R"((?i)\b([a-z][a-z0-9+.\-]*://[^/?#@\s:]*):[^/?#\s]*@)", byteOptions());

  std::string out(text);
  RE2::GlobalReplace(&out, headerLine, R"(\1: [PRIVATE DATA HIDDEN])");
  RE2::GlobalReplace(&out, parameter, R"(\1=[PRIVATE DATA HIDDEN]\2)");
  RE2::GlobalReplace(&out, jsonMember, R"("\1":"[PRIVATE DATA HIDDEN]")");
  RE2::GlobalReplace(&out, urlPassword, R"(\1:***@)");
  return out;
}

std::string SanitizedDump(std::string_view dump) { return escapeControls(Sanitize(dump), LineBreaks::Kept); }

}  // namespace strato::sdk::trace
