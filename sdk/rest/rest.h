#pragma once
// The SDK's small REST layer: the request builder `Request` (method, URL,
// headers, query, form fields, files, body) that `Build` turns into one HTTP
// request, and the client `Client`, whose `Do` sends a built request, decodes
// a 2xx answer into the caller's value and turns other answers into
// `ErrorResponse` unless the caller's error value takes them.

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/json.h"
#include "sdk/http/transport.h"

namespace strato::sdk::rest {

// A file sent as one part of a multipart body.
struct File {
  std::string Name;                       // the file name of the part
  std::shared_ptr<std::istream> Content;  // read when the request is built; closed afterwards when it is a file
  std::string Type;                       // media type; empty means "application/octet-stream"
};

// A request body that is encoded as JSON when the request is built. The
// encoder gives the JSON text, or an error that makes Build fail with
// "Invalid JSON request: " and the error.
struct JSONBody {
  std::function<std::pair<std::string, Error>()> encode;
  static JSONBody of(const json::Value& v);
};

class Request {
 public:
  Request(std::string method, std::string rawUrl);

  Request& Method(std::string method);
  // Header names are stored in canonical form.
  Request& Add(const std::string& name, std::string value);
  Request& Set(const std::string& name, std::string value);
  Request& Query(const std::string& name, std::string value);
  Request& Field(const std::string& name, std::string value);
  Request& File(const std::string& fieldName, ::strato::sdk::rest::File file);
  // The custom body: bytes or text sent unchanged, a stream read as the
  // body, or a value encoded as JSON.
  Request& Body(std::string bytes);
  Request& Body(const char* text) { return Body(std::string(text)); }
  Request& Body(std::shared_ptr<std::istream> stream);
  Request& Body(JSONBody value);
  Request& Body(const json::Value& value) { return Body(JSONBody::of(value)); }
  // false: a redirect answer is not followed; Do then reports it as an
  // ErrorResponse like any other status outside 2xx.
  Request& FollowRedirects(bool follow) {
    followRedirects_ = follow;
    return *this;
  }

  // The HTTP request, or an error (a URL that cannot be parsed, a body that
  // cannot be made). Queries are merged into the URL, names in ascending
  // order; files make a multipart body (files first, then the form fields),
  // form fields alone a form-encoded one, else the custom body goes out.
  std::pair<http::Request, Error> Build();

  const std::string& method() const { return method_; }
  const std::string& rawUrl() const { return rawUrl_; }
  const http::Header& header() const { return header_; }

 private:
  struct CustomBody {
    enum class Kind { None, Bytes, Stream, JSON } kind = Kind::None;
    std::string bytes;
    std::shared_ptr<std::istream> stream;
    JSONBody json;
  };

  Error buildMultipart(http::Request& out);

  std::string method_;
  std::string rawUrl_;
  http::Header header_;
  std::map<std::string, std::vector<std::string>> queryParams_;
  std::map<std::string, std::vector<std::string>> formParams_;
  std::map<std::string, std::vector<::strato::sdk::rest::File>> files_;
  CustomBody body_;
  bool followRedirects_ = true;
};

// Where Do puts an answer body: nowhere, a writable stream (the bytes
// unchanged), or a JSON decoding into the caller's value.
class Target {
 public:
  using Decoder = std::function<Error(const json::Value&)>;

  Target() = default;
  Target(std::nullptr_t) {}
  static Target Stream(std::ostream& out);
  static Target JSON(Decoder decode);
  // Fills a JSON document.
  static Target Document(json::Value& out);

  bool empty() const { return !stream_ && !decode_; }
  std::ostream* stream() const { return stream_; }
  const Decoder& decoder() const { return decode_; }

 private:
  std::ostream* stream_ = nullptr;
  Decoder decode_;
};

// An answer with a status outside 200 to 299 that the caller's error value did not take.
class ErrorResponse : public ErrorBase {
 public:
  ErrorResponse(int statusCode, std::string message) : StatusCode(statusCode), Message(std::move(message)) {}
  std::string message() const override;

  int StatusCode;
  std::string Message;  // the whole answer body
};

// "empty response body": Do returns this very value for an empty 2xx body
// when a result value was given, so callers can compare against it.
const Error& EmptyBodyError();

class Client {
 public:
  // The HTTP client that sends; empty: the process-wide default client.
  std::shared_ptr<const http::Client> HTTPClient;
  // Added to every request that lacks the header (or has it empty).
  http::Header DefaultHeader;

  // Builds and sends the request. A 2xx answer is decoded into result (not
  // read when result is empty); any other answer is decoded into errorValue
  // when it is given and the body is non-empty JSON that it takes, else it
  // becomes an ErrorResponse. Transport failures come back unchanged.
  http::Result Do(Request& request, const Target& result = {}, const Target& errorValue = {}) const;
};

// The first JSON value of a text and the rest ignored, as a streaming
// decoder reads it. *eof is set when the text holds nothing but white space.
// A value that decodes to more than its budget (json::Decoding) is refused:
// "the answer is too large to hold: ...".
std::optional<json::Value> decodeFirstValue(std::string_view text, std::string* error = nullptr, bool* eof = nullptr);

}  // namespace strato::sdk::rest
