/*
 * Sends REST requests and decodes their answers. Client::Do builds the Request, adds default
 * headers the request lacks and JSON Accept and Content-Type where unset, then sends it through
 * the configured or default HTTP client. A status outside 2xx goes to errorValue's decoder or
 * becomes an ErrorResponse. A 2xx body is copied to a stream Target or decoded into a JSON Target.
 * decodeFirstValue parses only the first JSON value of a body, with valueEnd finding where that
 * value stops.
 */
#include <cctype>

#include "base/format.h"
#include "base/text.h"
#include "sdk/rest/rest.h"

namespace strato::sdk::rest {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the first JSON value of text (starting at begin) ends, found by
// matching brackets and strings; the parser then judges the value itself.
std::size_t valueEnd(std::string_view text, std::size_t begin) {
  // The caller guarantees begin < text.size(). For text {"a":1} x, the object closes at index 6,
  // so 7 is returned and the trailing text is never parsed.
  std::size_t i = begin;
  char c = text[i];
  if (c == '"') {
    for (++i; i < text.size(); ++i) {
      if (text[i] == '\\') {
        // Skipping the character after a backslash keeps an escaped quote from ending the string.
        // An unterminated string runs to the end of the text.
        ++i;
      } else if (text[i] == '"') {
        return i + 1;
      }
    }
    return text.size();
  }
  if (c == '{' || c == '[') {
    // Bracket kinds are only counted, not matched; a mismatched pair is left for the parser to
    // reject.
    int depth = 0;
    bool inString = false;
    for (; i < text.size(); ++i) {
      char d = text[i];
      if (inString) {
        if (d == '\\') {
          ++i;
        } else if (d == '"') {
          inString = false;
        }
      } else if (d == '"') {
        inString = true;
      } else if (d == '{' || d == '[') {
        ++depth;
      } else if (d == '}' || d == ']') {
        if (--depth == 0) return i + 1;
      }
    }
    return text.size();
  }
  // A literal or number runs to the next delimiter.
  while (i < text.size() && !isSpace(text[i]) && text[i] != ',' && text[i] != ']' && text[i] != '}' &&
         text[i] != '{' && text[i] != '[' && text[i] != '"' && text[i] != ':') {
    ++i;
  }
  // A delimiter at begin, such as ',', still yields a one-character slice, so the parser reports
  // an error instead of being handed empty text.
  return i == begin ? begin + 1 : i;
}

// A Target without a decoder accepts any value.
Error decodeInto(const Target& target, const json::Value& v) { return target.decoder() ? target.decoder()(v) : nullptr; }

}  // namespace

std::optional<json::Value> decodeFirstValue(std::string_view text, std::string* error, bool* eof) {
  std::size_t begin = 0;
  while (begin < text.size() && isSpace(text[begin])) ++begin;
  // eof is true only when the text is empty or all whitespace.
  if (eof != nullptr) *eof = begin == text.size();
  if (begin == text.size()) {
    if (error != nullptr) *error = "EOF";
    return std::nullopt;
  }
  json::Decoding decoding;
  auto value = json::parse(text.substr(begin, valueEnd(text, begin) - begin), error);
  // When parsing failed because the decoding budget ran out, the message names the answer as too
  // large instead of giving the parser's text.
  if (!value && error != nullptr && decoding.budget().exceeded()) *error = decoding.budget().tooLarge("the answer");
  return value;
}

Target Target::Stream(std::ostream& out) {
  Target t;
  t.stream_ = &out;
  return t;
}

Target Target::JSON(Decoder decode) {
  Target t;
  t.decode_ = std::move(decode);
  return t;
}

Target Target::Document(json::Value& out) {
  return JSON([&out](const json::Value& v) -> Error {
    out = v;
    return nullptr;
  });
}

std::string ErrorResponse::message() const {
  // The body is the server's, shown on the line with its controls escaped.
  return format("Error response from server. Status code: %v; message: %v", {StatusCode, escapeControls(Message)});
}

// Returns the same shared instance on every call.
const Error& EmptyBodyError() {
  static const Error e = makeError("empty response body");
  return e;
}

http::Result Client::Do(Request& request, const Target& result, const Target& errorValue) const {
  auto [req, buildErr] = request.Build();
  if (buildErr) return http::Result{std::nullopt, buildErr};
  // A default header is added only under a name the request has not set; a request's own values
  // replace the defaults rather than merging with them.
  for (const auto& [name, values] : DefaultHeader.entries()) {
    if (!req.header.Get(name).empty()) continue;
    for (const auto& v : values) req.header.Add(name, v);
  }
  if (req.header.Get("Accept").empty()) req.header.Set("Accept", "application/json");
  if (req.header.Get("Content-Type").empty()) req.header.Set("Content-Type", "application/json");

  const http::Client& client = HTTPClient ? *HTTPClient : http::DefaultClient();
  http::Result sent = client.Do(std::move(req));
  // A transport failure, or a result without a response, is returned as it came.
  if (sent.error || !sent.response) return sent;
  const http::Response& response = *sent.response;

  if (response.statusCode < 200 || response.statusCode > 299) {
    if (!response.body.empty() && !errorValue.empty()) {
      if (auto v = json::parse(response.body)) {
        // When the error body decodes into errorValue, the result carries no error, and the caller
        // reads the status and the decoded value.
        if (!decodeInto(errorValue, *v)) return sent;
      }
    }
    sent.error = makeErrorOf<ErrorResponse>(response.statusCode, response.body);
    return sent;
  }
  // Without a Target, the body stays in the result for the caller.
  if (result.empty()) return sent;
  if (std::ostream* out = result.stream()) {
    out->write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
    out->flush();
    // Any failure state left on the stream after writing and flushing is reported as a short
    // write.
    if (!*out) sent.error = makeError("short write");
    return sent;
  }
  std::string parseError;
  bool eof = false;
  auto v = decodeFirstValue(response.body, &parseError, &eof);
  // An empty or whitespace-only body is reported with the shared EmptyBodyError rather than a
  // parse message.
  if (eof) {
    sent.error = EmptyBodyError();
  } else if (!v) {
    sent.error = makeError(parseError);
  } else {
    sent.error = decodeInto(result, *v);
  }
  return sent;
}

}  // namespace strato::sdk::rest
