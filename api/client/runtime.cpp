/*
 * Builds, sends and receives one operation's HTTP exchange and chooses the decoder for its answer.
 * Send runs the parameter writer and then the authentication writer into a ClientRequest, fills
 * the path pattern's holes, and sets the headers, body and time-out. It sends through the per-call
 * client, the runtime's own or the default one, wrapped in a dumping transport when debug is on.
 * It then maps the answer's Content-Type to a registered consumer, and when an error consumer is
 * set, the returned consumer sends non-success targets to it. statusText and recordName build the
 * texts that status records print.
 */
#include "api/client/runtime.h"

#include <cctype>
#include <cstdio>
#include <tuple>

#include "base/json.h"
#include "sdk/http/trace_transport.h"
#include "sdk/trace/printer.h"

namespace strato::api::client {

namespace http = sdk::http;

namespace {

// One dump and a line end on standard error, at once.
void dumpLine(const std::string& dump) {
  // Written by length rather than as a C string, so bytes after an embedded NUL still appear.
  std::fwrite(dump.data(), 1, dump.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

// The debug dumps, on standard error with credentials masked: each request
// as it goes out and each answer once it has come, so a followed redirect
// shows every hop.
class DebugDumpTransport : public http::Transport {
 public:
  explicit DebugDumpTransport(std::shared_ptr<http::Transport> rt) : rt_(std::move(rt)) {}

  http::Result RoundTrip(const http::Request& request) override {
    // A request that cannot be dumped is still sent; only its dump line is skipped.
    auto [dump, err] = http::dumpRequest(request, true);
    if (!err) dumpLine(sdk::trace::SanitizedDump(dump));
    http::Result result = rt_->RoundTrip(request);
    // Only an answer that came is dumped; a transport failure leaves no answer line.
    if (result.response) dumpLine(sdk::trace::SanitizedDump(http::dumpResponse(*result.response)));
    return result;
  }

 private:
  std::shared_ptr<http::Transport> rt_;
};

}  // namespace

// ---------------------------------------------------------------------------
// ClientRequest
// ---------------------------------------------------------------------------

Error ClientRequest::SetPathParam(std::string_view name, std::string value) {
  // Refused before storing, so WriteToRequest stops at this row and Send returns before anything
  // is sent.
  if (http::namesNoSegment(value)) {
    return makeError("invalid value for path parameter \"" + std::string(name) + "\": \"" + value +
                     "\" cannot name a resource");
  }
  // A second value for the same name replaces the first.
  path_[std::string(name)] = std::move(value);
  return nullptr;
}

Error ClientRequest::SetQueryParam(std::string_view name, std::vector<std::string> values) {
  std::string key(name);
  // Each value becomes its own pair under the same key; an empty vector adds nothing.
  for (auto& v : values) query_.add(key, std::move(v));
  return nullptr;
}

Error ClientRequest::SetBodyParam(std::string json) {
  body_ = std::move(json);
  return nullptr;
}

Error ClientRequest::SetHeaderParam(std::string_view name, std::string value) {
  header_.Set(name, std::move(value));
  return nullptr;
}

// ---------------------------------------------------------------------------
// Status texts
// ---------------------------------------------------------------------------

namespace detail {

std::string recordName(std::string_view id) {
  std::string out;
  std::size_t i = 0;
  // The text is cut into runs: "ACL" or "ID", else one character followed by its lowercase letters
  // and digits. For example, "GetImagesID" gives "Get", "Images" and "Id", joined as
  // "GetImagesId", then "getImagesId".
  while (i < id.size()) {
    if (id.substr(i, 3) == "ACL") {
      out += "Acl";
      i += 3;
    } else if (id.substr(i, 2) == "ID") {
      out += "Id";
      i += 2;
    } else {
      out += id[i++];
      while (i < id.size() && (std::islower(static_cast<unsigned char>(id[i])) || std::isdigit(static_cast<unsigned char>(id[i])))) {
        out += id[i++];
      }
    }
  }
  // Only the first character is lowered; the runs keep their capitals.
  if (!out.empty()) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
  return out;
}

std::string statusText(const Operation& op, int status, std::string_view word, TextKind kind) {
  std::string out = "[";
  out += op.method;
  out += ' ';
  out += op.path;
  out += "][";
  out += std::to_string(status);
  out += "] ";
  // The Default text keeps the raw identifier and the word "default", followed by two spaces.
  if (kind == TextKind::Default) {
    out += op.id;
    out += " default  ";
    return out;
  }
  out += recordName(op.id);
  out += word;
  // Declared texts end in two spaces and body-less ones in one; a declared record appends its
  // printed payload after them.
  out += kind == TextKind::BodyLess ? " " : "  ";
  return out;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Runtime
// ---------------------------------------------------------------------------

namespace {

constexpr std::string_view JSONMime = "application/json";
constexpr std::string_view OctetMime = "application/octet-stream";

// The media type of a Content-Type value, lower case, without parameters.
std::pair<std::string, Error> mediaType(std::string_view value) {
  // Without a ';', npos keeps the whole value.
  std::size_t semi = value.find(';');
  std::string_view type = value.substr(0, semi);
  while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
  auto isToken = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  };
  std::size_t slash = type.find('/');
  // Both type and subtype must be non-empty: "/json" and "text/" fail, and a second '/' fails the
  // token check below. "Application/JSON; charset=utf-8" gives "application/json".
  bool ok = slash != std::string_view::npos && slash > 0 && slash + 1 < type.size();
  for (std::size_t i = 0; ok && i < type.size(); ++i) ok = i == slash || isToken(type[i]);
  if (!ok) return {{}, makeError("parse content type: mime: expected a media type of the form type/subtype")};
  std::string out(type);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return {out, nullptr};
}

// Go's %q: the text in double quotes, with quotes, backslashes and control
// characters escaped.
std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (const char* e = json::shortEscape(c)) {
      out += e;
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

// These methods get an empty body when none was written.
bool methodSendsLength(std::string_view method) { return method == "POST" || method == "PUT" || method == "PATCH"; }

}  // namespace

Runtime::Runtime(std::string host, std::string basePath, std::vector<std::string> schemes)
    : host_(std::move(host)), basePath_(std::move(basePath)), schemes_(std::move(schemes)) {
  // Both defaults can be replaced through SetConsumer under the same key.
  consumers_[std::string(JSONMime)] = &Runtime::decodeJSON;
  consumers_[std::string(OctetMime)] = [](std::string_view body, BodyTarget& target) {
    return target.unmarshalBinary(body);
  };
}

std::string Runtime::scheme() const {
  // An empty list gives "https", "https" anywhere in the list wins, else the first is used:
  // {"http", "https"} gives "https".
  if (schemes_.empty()) return "https";
  for (const auto& s : schemes_) {
    if (s == "https") return s;
  }
  return schemes_.front();
}

Error Runtime::decodeJSON(std::string_view body, BodyTarget& target) {
  // An empty body leaves the target fresh.
  if (body.empty()) return nullptr;
  json::Decoding decoding;
  std::string why;
  auto doc = json::parse(body, &why);
  Error failed = doc ? target.readJSON(*doc) : makeError("the answer is not valid JSON: " + why);
  // The budget is checked after the read; when it was exceeded, its failure replaces whatever the
  // read returned.
  if (decoding.budget().exceeded()) return makeError(decoding.budget().tooLarge("the answer"));
  return failed;
}

Exchange Runtime::Send(const Operation& op, const std::function<Error(ClientRequest&)>& writeParams,
                       const AuthInfoWriter& auth, std::optional<std::chrono::steady_clock::time_point> deadline,
                       const std::shared_ptr<const http::Client>& client) const {
  Exchange out;
  ClientRequest built;
  // Parameters are written before authentication, so the auth writer sees and can override their
  // headers; either failure returns before sending.
  if (Error e = writeParams(built)) {
    out.error = e;
    return out;
  }
  if (auth) {
    if (Error e = auth(built)) {
      out.error = e;
      return out;
    }
  }

  // The path: base path and pattern, each hole filled with its value escaped
  // as one segment.
  std::string path = basePath_;
  for (std::size_t i = 0; i < op.path.size();) {
    char c = op.path[i];
    if (c != '{') {
      path += c;
      ++i;
      continue;
    }
    std::size_t close = op.path.find('}', i);
    std::string_view name = op.path.substr(i + 1, close - i - 1);
    auto it = built.pathParams().find(name);
    // A hole never given a value is dropped: "/images/{id}" becomes "/images/".
    if (it != built.pathParams().end()) path += http::pathEscape(it->second);
    i = close + 1;
  }

  http::Request req;
  req.method = std::string(op.method);
  // Appended piece by piece: GCC 12 at -O3 misreads `scheme() + "://" + ...`
  // as an overlapping copy (-Wrestrict).
  req.url = scheme();
  req.url += "://";
  req.url += host_;
  req.url += path;
  if (!built.query().empty()) {
    req.url += '?';
    req.url += built.query().encode();
  }
  req.header = built.header();
  // Operations with the empty media type send an empty Accept.
  req.header.Set("Accept", op.emptyMediaType ? std::string() : std::string(JSONMime));
  if (built.body()) {
    req.header.Set("Content-Type", std::string(JSONMime));
    req.body = *built.body();
  } else if (op.method != "GET") {
    req.header.Set("Content-Type", std::string(JSONMime));
    if (methodSendsLength(op.method)) req.body = std::string();
  }

  if (deadline) {
    // The deadline overrides the record's time-out; a deadline already past gives 1 ms, so the
    // time-out stays positive.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    req.timeout = left.count() > 0 ? left : std::chrono::milliseconds(1);
  } else {
    req.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(built.timeout());
  }

  // The per-call client comes first, then the runtime's, then the default.
  const http::Client& sender = client ? *client : (client_ ? *client_ : http::DefaultClient());
  http::Result result;
  if (debug_) {
    // The dump wraps the chosen client's transport (or the default one) in a new client that keeps
    // its time-out.
    auto dumping = std::make_shared<DebugDumpTransport>(sender.transport() ? sender.transport() : http::DefaultTransport());
    result = http::Client(std::move(dumping), sender.timeout()).Do(std::move(req));
  } else {
    result = sender.Do(std::move(req));
  }
  // A failed send leaves no response and no consumer.
  if (result.error) {
    out.error = result.error;
    return out;
  }

  std::string contentType = result.response->header.Get("Content-Type");
  std::string media(JSONMime);
  // The consumer of the answer's media type (an empty Content-Type counts as
  // JSON), or why there is none.
  Consumer consumer;
  Error unreadable;
  // An empty Content-Type stays JSON; otherwise a value that cannot be parsed leaves `unreadable`
  // set.
  if (!contentType.empty()) std::tie(media, unreadable) = mediaType(contentType);
  if (!unreadable) {
    auto found = consumers_.find(media);
    if (found != consumers_.end()) {
      consumer = found->second;
    } else {
      // For example: no consumer: "text/html".
      unreadable = makeError("no consumer: " + quoted(media));
    }
  }
  if (!errorConsumer_) {
    // Without an error consumer, an unreadable media type fails the exchange before any record
    // reads the answer.
    if (unreadable) {
      out.error = unreadable;
      return out;
    }
    out.consumer = std::move(consumer);
  } else {
    // Error records read their body with the error consumer, whatever the
    // media type; only a success record needs the consumer of its type.
    out.consumer = [consumer = std::move(consumer), unreadable, errors = errorConsumer_](
                       std::string_view body, BodyTarget& target) -> Error {
      // The target's success flag routes the body; `unreadable` is returned only to a success
      // target.
      if (!target.success) return errors(body, target);
      return consumer ? consumer(body, target) : unreadable;
    };
  }
  out.response = std::move(result.response);
  return out;
}

}  // namespace strato::api::client
