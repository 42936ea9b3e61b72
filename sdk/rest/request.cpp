/*
 * Request gathers a method, a URL, headers, query values, form fields, files and a custom body
 * through chained setters, and Build turns them into an http::Request. Added query values are
 * merged into the URL's existing query. Files take precedence for the body, making a multipart
 * body with the form fields as extra parts. Otherwise form fields make a URL-encoded body, and
 * only without either is the custom body used. The method and URL are checked after the body has
 * been built.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "sdk/http/url.h"
#include "sdk/rest/rest.h"

namespace strato::sdk::rest {

namespace {

// Backslashes doubled, double quotes escaped, as a part header's quoted names need.
std::string escapeQuotes(std::string_view s) {
  // For example, a"b\c becomes a\"b\\c.
  std::string out;
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

// Draws 30 random bytes and writes each as two hex digits, giving a 60-character boundary.
std::string randomBoundary() {
  std::random_device rd;
  static constexpr char hex[] = "0123456789abcdef";
  std::string b;
  for (int i = 0; i < 30; ++i) {
    unsigned v = rd() & 0xff;
    b += hex[v >> 4];
    b += hex[v & 15];
  }
  return b;
}

bool isToken(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    // The c != 0 test is needed because strchr finds the terminating NUL when searching for 0,
    // which would otherwise let a NUL byte pass as a token character.
    return std::isalnum(c) != 0 || (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
  });
}

// Only file-backed streams are closed; any other stream is left as it is.
void closeIfFile(const std::shared_ptr<std::istream>& s) {
  if (auto* f = dynamic_cast<std::ifstream*>(s.get())) f->close();
  if (auto* f = dynamic_cast<std::fstream*>(s.get())) f->close();
}

// A multipart/form-data body in memory: each part opens with the boundary
// line and its headers; closing writes the final boundary.
class MultipartWriter {
 public:
  MultipartWriter() : boundary_(randomBoundary()) {}

  const std::string& boundary() const { return boundary_; }
  std::string& body() { return body_; }

  void createPart(const std::vector<std::pair<std::string, std::string>>& headers) {
    // The first part needs no leading CRLF; every later delimiter needs one to end the previous
    // part's content.
    body_ += parts_ == 0 ? "--" + boundary_ + "\r\n" : "\r\n--" + boundary_ + "\r\n";
    ++parts_;
    for (const auto& [k, v] : headers) body_ += k + ": " + v + "\r\n";
    body_ += "\r\n";
  }

  // Called once, after every part, to write the closing delimiter.
  void close() { body_ += "\r\n--" + boundary_ + "--\r\n"; }

 private:
  std::string boundary_;
  std::string body_;
  int parts_ = 0;
};

}  // namespace

JSONBody JSONBody::of(const json::Value& v) {
  // The lambda holds its own copy of v, so later changes to the caller's value do not alter the
  // body.
  return JSONBody{[v] { return std::pair<std::string, Error>(json::write(v), nullptr); }};
}

Request::Request(std::string method, std::string rawUrl) : method_(std::move(method)), rawUrl_(std::move(rawUrl)) {}

Request& Request::Method(std::string method) {
  method_ = std::move(method);
  return *this;
}

Request& Request::Add(const std::string& name, std::string value) {
  header_.Add(name, std::move(value));
  return *this;
}

Request& Request::Set(const std::string& name, std::string value) {
  header_.Set(name, std::move(value));
  return *this;
}

Request& Request::Query(const std::string& name, std::string value) {
  // Repeated calls with one name append values rather than replace them.
  queryParams_[name].push_back(std::move(value));
  return *this;
}

Request& Request::Field(const std::string& name, std::string value) {
  formParams_[name].push_back(std::move(value));
  return *this;
}

Request& Request::File(const std::string& fieldName, ::strato::sdk::rest::File file) {
  files_[fieldName].push_back(std::move(file));
  return *this;
}

Request& Request::Body(std::string bytes) {
  // Each Body overload replaces whatever body was set before.
  body_ = CustomBody{CustomBody::Kind::Bytes, std::move(bytes), nullptr, {}};
  return *this;
}

Request& Request::Body(std::shared_ptr<std::istream> stream) {
  body_ = CustomBody{CustomBody::Kind::Stream, {}, std::move(stream), {}};
  return *this;
}

Request& Request::Body(JSONBody value) {
  body_ = CustomBody{CustomBody::Kind::JSON, {}, nullptr, std::move(value)};
  return *this;
}

Error Request::buildMultipart(http::Request& out) {
  MultipartWriter w;
  Error failure;
  for (const auto& [field, files] : files_) {
    for (const auto& f : files) {
      // After one read failure, every remaining file part is skipped.
      if (failure) break;
      w.createPart({{"Content-Disposition",
                     "form-data; name=\"" + escapeQuotes(field) + "\"; filename=\"" + escapeQuotes(f.Name) + "\""},
                    {"Content-Type", f.Type.empty() ? "application/octet-stream" : f.Type}});
      if (f.Content) {
        std::ostringstream copy;
        copy << f.Content->rdbuf();
        // Only bad() counts as a failure, so an empty stream yields an empty part.
        if (f.Content->bad()) {
          failure = makeError("read " + f.Name + ": input/output error");
        } else {
          w.body() += copy.str();
        }
      }
    }
  }
  if (!failure) {
    for (const auto& [name, values] : formParams_) {
      for (const auto& v : values) {
        w.createPart({{"Content-Disposition", "form-data; name=\"" + escapeQuotes(name) + "\""}});
        w.body() += v;
      }
    }
  }
  // Every file stream is closed, even after a failure, and Build is where this happens.
  for (const auto& entry : files_) {
    for (const auto& f : entry.second) closeIfFile(f.Content);
  }
  w.close();
  // On failure the assembled body is dropped and no Content-Type is set.
  if (failure) return failure;
  out.body = std::move(w.body());
  // Overrides any Content-Type the caller set, since the boundary must match the body.
  header_.Set("Content-Type", "multipart/form-data; boundary=" + w.boundary());
  return nullptr;
}

std::pair<http::Request, Error> Request::Build() {
  http::Request out;
  // 1. URL, with the added query values merged in.
  std::string url = rawUrl_;
  // The URL is parsed and rewritten only when query values were added; otherwise it is kept
  // exactly as given until the check in step 3.
  if (!url.empty() && !queryParams_.empty()) {
    Error err;
    auto parsed = http::parseUrl(url, &err);
    if (!parsed) return {http::Request{}, err};
    http::Values q = http::parseQuery(parsed->rawQuery);
    for (const auto& [name, values] : queryParams_) {
      for (const auto& v : values) q.add(name, v);
    }
    // The URL's existing query values are kept, and the added values join them under the same
    // names.
    parsed->rawQuery = q.encode();
    parsed->hasQuery = true;
    url = parsed->toString();
  }
  // 2. Body.
  if (!files_.empty()) {
    // When files or fields are present, any custom body is ignored.
    if (Error err = buildMultipart(out)) return {http::Request{}, err};
  } else if (formParams_.empty()) {
    switch (body_.kind) {
      case CustomBody::Kind::None:
        break;
      case CustomBody::Kind::Bytes:
        out.body = body_.bytes;
        break;
      case CustomBody::Kind::Stream: {
        std::string data;
        // A null stream gives an empty body; otherwise the stream is read to its end.
        if (body_.stream) data.assign(std::istreambuf_iterator<char>(*body_.stream), std::istreambuf_iterator<char>());
        out.body = std::move(data);
        break;
      }
      case CustomBody::Kind::JSON: {
        // A JSONBody without an encoder sends the literal null.
        auto [text, err] = body_.json.encode ? body_.json.encode() : std::pair<std::string, Error>("null", nullptr);
        if (err) return {http::Request{}, makeError("Invalid JSON request: " + errorText(err))};
        out.body = std::move(text);
        break;
      }
    }
  } else {
    // Overrides any Content-Type set by the caller.
    header_.Set("Content-Type", "application/x-www-form-urlencoded");
    http::Values form;
    for (const auto& [name, values] : formParams_) {
      for (const auto& v : values) form.add(name, v);
    }
    out.body = form.encode();
  }
  // 3. The HTTP request.
  if (!isToken(method_)) return {http::Request{}, makeError("net/http: invalid method \"" + method_ + "\"")};
  // An empty URL is not checked here.
  if (!url.empty()) {
    Error err;
    if (!http::parseUrl(url, &err)) return {http::Request{}, err};
  }
  out.method = method_;
  out.url = url;
  out.followRedirects = followRedirects_;
  // 4. Headers.
  for (const auto& [name, values] : header_.entries()) {
    for (const auto& v : values) out.header.Add(name, v);
  }
  return {std::move(out), nullptr};
}

}  // namespace strato::sdk::rest
