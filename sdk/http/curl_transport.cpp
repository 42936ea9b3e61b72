// The libcurl transport. The few libcurl functions used are reached through
// the table of curl_api.h, filled on the first request: on POSIX systems
// libcurl and everything it pulls in (TLS, name services, Kerberos, LDAP ...)
// is loaded with dlopen then, so that a process that sends none does not pay
// for it at start-up; on Windows it is linked in.

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "sdk/http/curl_api.h"
#include "sdk/http/proxy.h"
#include "sdk/http/transport.h"
#include "sdk/http/trust_store.h"
#include "sdk/http/url.h"

namespace strato::sdk::http {

namespace {

std::atomic<bool> curlInitialised{false};

std::string opName(std::string_view method) {
  std::string op(method);
  for (std::size_t i = 0; i < op.size(); ++i) {
    op[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(op[i]))
                                     : std::tolower(static_cast<unsigned char>(op[i])));
  }
  return op;
}

// Loads and initialises libcurl once, on the first request of the process.
const CurlLoad& loadedCurl() {
  static std::once_flag once;
  static CurlLoad* loaded = nullptr;  // never destroyed: handles may outlive static destruction
  std::call_once(once, [] {
    loaded = new CurlLoad(loadCurl());
    if (loaded->error) return;
    if (CURLcode rc = loaded->api.globalInit(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
      loaded->error = makeError(std::string("cannot initialise libcurl: ") + loaded->api.easyStrerror(rc));
      return;
    }
    curlInitialised = true;
  });
  return *loaded;
}

bool isTokenText(std::string_view s) {
  if (s.empty()) return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
  });
}

bool isValidHeaderValue(std::string_view v) {
  return std::none_of(v.begin(), v.end(), [](unsigned char c) { return c == '\r' || c == '\n' || c == 0; });
}

// Escapes what may not stand in a request target as it is (blanks, control
// and non-ASCII bytes and a few delimiters); everything else, "%" escapes and
// "." and ".." segments included, goes out unchanged.
std::string wireTarget(std::string_view target) {
  std::string out;
  static constexpr char hex[] = "0123456789ABCDEF";
  for (unsigned char c : target) {
    if (c <= 0x20 || c >= 0x7f || std::strchr("\"<>\\^`{|}", c) != nullptr) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

struct Exchange {
  Response response;
  bool statusSeen = false;
  bool headerEnded = false;  // the blank line after the answer's header fields came
  bool tooLarge = false;     // the body passed kMaxAnswerBytes
  bool outOfMemory = false;  // a callback could not get the memory it needed
};

// No exception may pass through libcurl's frames (C code, without the
// tables to unwind them): a callback that cannot get memory ends the
// transfer, which then throws std::bad_alloc again where it returns.
template <class Callback>
size_t guarded(Exchange& ex, Callback callback) {
  try {
    return callback();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  ex.outOfMemory = true;
  return 0;  // ends the transfer with CURLE_WRITE_ERROR
}

// Why an answer was cut off: "the answer is larger than 32 MiB, ...".
std::string tooLargeCause() {
  return "the answer is larger than " + std::to_string(kMaxAnswerBytes >> 20) +
         " MiB, the most that is accepted; the transfer was stopped";
}

// libcurl's limits on a header, which it reports as "Out of memory" when
// one is passed: the request it builds (request line, header fields and a
// body of less than 64 KiB) holds at most 1 MiB, and a line of an answer's
// header at most 100 KiB.
constexpr std::size_t kCurlMaxRequestBytes = 1024 * 1024;
constexpr std::size_t kCurlMaxInlineBody = 64 * 1024;
constexpr std::size_t kCurlMaxHeaderLine = 100 * 1024;

// The real cause of libcurl's "Out of memory", where it is one of those
// limits: a request head near the first that was never sent, an answer
// whose header had not ended.
std::optional<std::string> headerSizeCause(std::size_t requestBytes, bool sent, bool answerHeaderEnded) {
  if (!sent && requestBytes + 1024 >= kCurlMaxRequestBytes) {
    return "the request's header is larger than " + std::to_string(kCurlMaxRequestBytes >> 20) +
           " MiB, the most that can be sent (" + std::to_string(requestBytes) + " bytes)";
  }
  if (sent && !answerHeaderEnded) {
    return "the answer's header has a line longer than " + std::to_string(kCurlMaxHeaderLine >> 10) +
           " KiB, the most that is read; the transfer was stopped";
  }
  return std::nullopt;
}

// libcurl's failure text with the password of every URL it may quote (the
// request's, the proxy's) hidden as in the URLs shown.
std::string withoutPasswords(std::string text, std::initializer_list<std::string_view> urls) {
  for (std::string_view url : urls) {
    const std::string shown = redactedUrl(url);
    if (url.empty() || shown == url) continue;
    for (auto at = text.find(url); at != std::string::npos; at = text.find(url, at + shown.size())) {
      text.replace(at, url.size(), shown);
    }
  }
  return text;
}

// Watches the TLS handshake of one transfer. The handshake starts with the
// first TLS message libcurl sends (reported to its debug callback by the TLS
// libraries that report them, OpenSSL among them) or, on a direct connection
// through a library that reports none (Schannel), once the TCP connection is
// up. The progress callback, called at least once a second, ends the transfer
// once the handshake has taken longer than the limit. Once the connection is
// ready for the request (a new one secured, or a kept one reused) the watch
// has nothing more to do.
struct HandshakeWatch {
  std::chrono::steady_clock::duration limit{};
  bool direct = true;                   // no proxy: the TCP connection is the server's
  std::vector<curl_socket_t> sockets;   // the connection attempts of this transfer
  std::optional<std::chrono::steady_clock::time_point> started;
  bool ready = false;
  bool expired = false;
  bool outOfMemory = false;
};

int onDebug(CURL*, curl_infotype type, char*, size_t, void* user) {
  auto* watch = static_cast<HandshakeWatch*>(user);
  if (type == CURLINFO_SSL_DATA_OUT && !watch->ready && !watch->started) {
    watch->started = std::chrono::steady_clock::now();
  }
  return 0;
}

int onSocket(void* user, curl_socket_t socket, curlsocktype purpose) {
  auto* watch = static_cast<HandshakeWatch*>(user);
  try {
    if (purpose == CURLSOCKTYPE_IPCXN) watch->sockets.push_back(socket);
  } catch (const std::bad_alloc&) {
    watch->outOfMemory = true;  // as in guarded (above)
    return CURL_SOCKOPT_ERROR;
  }
  return CURL_SOCKOPT_OK;
}

int onConnectionReady(void* user, char*, char*, int, int) {
  static_cast<HandshakeWatch*>(user)->ready = true;
  return CURL_PREREQFUNC_OK;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* watch = static_cast<HandshakeWatch*>(user);
  if (watch->ready) return 0;
  const auto now = std::chrono::steady_clock::now();
  if (!watch->started) {
    if (watch->direct && std::any_of(watch->sockets.begin(), watch->sockets.end(), socketConnected)) {
      watch->started = now;
    }
    return 0;
  }
  if (now - *watch->started <= watch->limit) return 0;
  watch->expired = true;
  return 1;  // ends the transfer with CURLE_ABORTED_BY_CALLBACK
}

std::string trim(std::string_view s) {
  auto b = s.find_first_not_of(" \t");
  auto e = s.find_last_not_of(" \t");
  if (b == std::string_view::npos) return std::string();
  return std::string(s.substr(b, e - b + 1));
}

size_t takeHeader(char* data, size_t size, size_t count, Exchange* ex) {
  size_t n = size * count;
  std::string_view line(data, n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.empty()) {
    ex->headerEnded = true;
  } else if (line.rfind("HTTP/", 0) == 0) {
    // A new status line (after an interim 1xx answer) starts the headers afresh.
    ex->response.header = Header();
    ex->statusSeen = true;
    ex->headerEnded = false;
    auto sp = line.find(' ');
    ex->response.proto = std::string(line.substr(0, sp));
    std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
    ex->response.status = trim(rest);
    ex->response.statusCode = std::atoi(std::string(rest.substr(0, 3)).c_str());
  } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
    // An obsolete folded continuation of the previous field: ignored.
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    ex->response.header.Add(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
  }
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  return guarded(*ex, [&] { return takeHeader(data, size, count, ex); });
}

size_t takeBody(char* data, size_t size, size_t count, Exchange* ex) {
  const size_t n = size * count;
  if (n > kMaxAnswerBytes - ex->response.body.size()) {
    ex->tooLarge = true;
    return 0;  // ends the transfer with CURLE_WRITE_ERROR
  }
  // The body keeps room for 16 bytes past its end, so that the JSON reader
  // can read it where it stands (json::readEventsInPlace).
  constexpr std::size_t kSpare = 16;
  std::string& body = ex->response.body;
  if (body.capacity() - body.size() < n + kSpare) body.reserve(body.size() + n + kSpare);
  body.append(data, n);
  return n;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  return guarded(*ex, [&] { return takeBody(data, size, count, ex); });
}

class CurlHeaderList {
 public:
  explicit CurlHeaderList(const CurlApi& api) : api_(api) {}
  CurlHeaderList(const CurlHeaderList&) = delete;
  CurlHeaderList& operator=(const CurlHeaderList&) = delete;
  ~CurlHeaderList() { api_.slistFreeAll(list_); }
  // False when libcurl could not store the line.
  bool add(const std::string& line) {
    curl_slist* grown = api_.slistAppend(list_, line.c_str());
    if (grown == nullptr) return false;
    list_ = grown;
    return true;
  }
  curl_slist* get() const { return list_; }

 private:
  const CurlApi& api_;
  curl_slist* list_ = nullptr;
};

class CurlTransport : public Transport {
 public:
  explicit CurlTransport(TransportOptions options) : options_(options) {}
  ~CurlTransport() override {
    // Handles exist only once libcurl is loaded.
    for (CURL* h : idle_) loadedCurl().api.easyCleanup(h);
  }

  Result RoundTrip(const Request& request) override;

 private:
  CURL* acquire(const CurlApi& api) {
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (!idle_.empty()) {
        CURL* h = idle_.back();
        idle_.pop_back();
        return h;
      }
    }
    return api.easyInit();
  }
  void release(const CurlApi& api, CURL* h) {
    api.easyReset(h);
    std::lock_guard<std::mutex> lock(mu_);
    idle_.push_back(h);
  }

  // SSL_CERT_FILE and SSL_CERT_DIR are read for every request; the system's
  // store is looked at once.
  CaSettings caSettings(const CurlLoad& loaded) {
    if (auto fromEnvironment = environmentCaSettings()) return *fromEnvironment;
    std::call_once(systemCaOnce_, [&] {
      systemCa_ = systemCaSettings(options_.testSystemTrustStore.value_or(TrustStore{loaded.caDirectory, ""}));
    });
    return systemCa_;
  }

  TransportOptions options_;
  std::once_flag systemCaOnce_;
  CaSettings systemCa_;
  std::mutex mu_;
  std::vector<CURL*> idle_;  // handles keep their connection cache between requests
};

Result CurlTransport::RoundTrip(const Request& request) {
  auto fail = [&](TransportError::Kind kind, std::string cause,
                  TransportError::CertificateProblem cert = TransportError::CertificateProblem::None) {
    return Result{std::nullopt, makeErrorOf<TransportError>(kind, request.method, request.url, std::move(cause), cert)};
  };

  Error parseErr;
  auto url = parseUrl(request.url, &parseErr);
  if (!url) return Result{std::nullopt, parseErr};
  if (url->scheme != "http" && url->scheme != "https") {
    return fail(TransportError::Kind::Other, "unsupported protocol scheme \"" + url->scheme + "\"");
  }
  if (url->host.empty()) return fail(TransportError::Kind::Other, "http: no Host in request URL");
  if (!isTokenText(request.method)) {
    return fail(TransportError::Kind::Other, "net/http: invalid method \"" + request.method + "\"");
  }

  std::vector<std::string> headerLines;
  for (const auto& [name, values] : request.header.entries()) {
    if (!isTokenText(name)) return fail(TransportError::Kind::Other, "net/http: invalid header field name \"" + name + "\"");
    if (name == "Content-Length" || name == "Transfer-Encoding") continue;  // libcurl frames the body itself
    for (const auto& v : values) {
      if (!isValidHeaderValue(v)) {
        return fail(TransportError::Kind::Other, "net/http: invalid header field value for \"" + name + "\"");
      }
      // "Name;" is libcurl's way of sending a header with an empty value.
      headerLines.push_back(v.empty() ? name + ";" : name + ": " + v);
    }
  }
  // libcurl's own additions are switched off: the request goes out as built.
  if (!request.header.Has("Accept")) headerLines.emplace_back("Accept:");
  if (!request.header.Has("Content-Type")) headerLines.emplace_back("Content-Type:");
  headerLines.emplace_back("Expect:");

  const CurlLoad& loaded = loadedCurl();
  if (loaded.error) return fail(TransportError::Kind::Other, loaded.error->message());
  const CurlApi& api = loaded.api;
  CurlHeaderList headers(api);
  for (const auto& line : headerLines) {
    if (!headers.add(line)) return fail(TransportError::Kind::Other, "cannot store the request headers");
  }
  CURL* h = acquire(api);
  if (h == nullptr) return fail(TransportError::Kind::Other, "cannot create an HTTP handle");

  Url target = *url;
  target.hasFragment = false;
  target.path = wireTarget(url->path);
  target.rawQuery = wireTarget(url->rawQuery);
  const std::string wireUrl = target.toString();

  Exchange ex;
  char errbuf[CURL_ERROR_SIZE] = {0};
  api.set(h, CURLOPT_URL, wireUrl.c_str());
  api.set(h, CURLOPT_PROTOCOLS_STR, "http,https");
  api.set(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  api.set(h, CURLOPT_PATH_AS_IS, 1L);
  api.set(h, CURLOPT_FOLLOWLOCATION, 0L);
  api.set(h, CURLOPT_UNRESTRICTED_AUTH, 0L);
  api.set(h, CURLOPT_NOSIGNAL, 1L);
  api.set(h, CURLOPT_ERRORBUFFER, errbuf);
  api.set(h, CURLOPT_HEADERFUNCTION, onHeader);
  api.set(h, CURLOPT_HEADERDATA, &ex);
  api.set(h, CURLOPT_WRITEFUNCTION, onBody);
  api.set(h, CURLOPT_WRITEDATA, &ex);
  api.set(h, CURLOPT_HTTPHEADER, headers.get());
  // An announced length past the cap ends the transfer before the body;
  // onBody holds the cap for the rest (no length, or a decoded transfer coding).
  api.set(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxAnswerBytes));

  const std::string proxy = ProxyConfig::FromEnvironment().proxyFor(*url);
  // The choice is made above; libcurl must not revise it from the environment.
  api.set(h, CURLOPT_PROXY, proxy.c_str());  // "" means a direct connection
  api.set(h, CURLOPT_NOPROXY, "");
  api.set(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

  const long verify = options_.insecureSkipVerify ? 0L : 1L;
  api.set(h, CURLOPT_SSL_VERIFYPEER, verify);
  api.set(h, CURLOPT_SSL_VERIFYHOST, options_.insecureSkipVerify ? 0L : 2L);
  applyCaSettings(api, h, caSettings(loaded));

  long connectMs = static_cast<long>(options_.connectTimeout.count());
  if (request.timeout.count() > 0) {
    api.set(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    connectMs = std::min<long>(connectMs, static_cast<long>(request.timeout.count()));
  }
  api.set(h, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  api.set(h, CURLOPT_TCP_KEEPALIVE, 1L);
  api.set(h, CURLOPT_TCP_KEEPIDLE, static_cast<long>(options_.keepAlive.count()));
  api.set(h, CURLOPT_TCP_KEEPINTVL, static_cast<long>(options_.keepAlive.count()));

  HandshakeWatch watch;
  if (options_.tlsHandshakeTimeout.count() > 0 && url->scheme == "https") {
    watch.limit = options_.tlsHandshakeTimeout;
    watch.direct = proxy.empty();
    api.set(h, CURLOPT_SOCKOPTFUNCTION, onSocket);
    api.set(h, CURLOPT_SOCKOPTDATA, static_cast<void*>(&watch));
    // The debug callback sees the TLS messages only in verbose mode; it takes
    // all of libcurl's verbose output, so nothing is printed.
    api.set(h, CURLOPT_VERBOSE, 1L);
    api.set(h, CURLOPT_DEBUGFUNCTION, onDebug);
    api.set(h, CURLOPT_DEBUGDATA, static_cast<void*>(&watch));
    api.set(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    api.set(h, CURLOPT_XFERINFODATA, static_cast<void*>(&watch));
    api.set(h, CURLOPT_NOPROGRESS, 0L);
    api.set(h, CURLOPT_PREREQFUNCTION, onConnectionReady);
    api.set(h, CURLOPT_PREREQDATA, static_cast<void*>(&watch));
  }

  const bool sendsBody = request.body.has_value() || request.method == "POST" || request.method == "PUT" ||
                         request.method == "PATCH";
  static const std::string noBody;
  const std::string& body = request.body ? *request.body : noBody;
  if (request.method == "HEAD") {
    api.set(h, CURLOPT_NOBODY, 1L);
  } else if (sendsBody) {
    api.set(h, CURLOPT_POST, 1L);
    api.set(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    api.set(h, CURLOPT_POSTFIELDS, body.data());
    if (request.method != "POST") api.set(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  } else {
    api.set(h, CURLOPT_HTTPGET, 1L);
    if (request.method != "GET") api.set(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  CURLcode rc = api.easyPerform(h);
  long requestSent = 0;
  if (rc == CURLE_OUT_OF_MEMORY) api.easyGetinfo(h, CURLINFO_REQUEST_SIZE, &requestSent);
  long verifyResult = 0;
  if (rc == CURLE_PEER_FAILED_VERIFICATION) {
    api.easyGetinfo(h, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
    // No result for the server: the certificate refused was the HTTPS proxy's.
    if (verifyResult == 0 && !proxy.empty()) api.easyGetinfo(h, CURLINFO_PROXY_SSL_VERIFYRESULT, &verifyResult);
  }
  long code = 0;
  api.easyGetinfo(h, CURLINFO_RESPONSE_CODE, &code);
  release(api, h);

  if (ex.outOfMemory || watch.outOfMemory) throw std::bad_alloc();
  if (watch.expired) return fail(TransportError::Kind::Timeout, "net/http: TLS handshake timeout");
  if (ex.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) return fail(TransportError::Kind::Other, tooLargeCause());
  if (rc != CURLE_OK) {
    std::string cause = errbuf[0] != '\0' ? std::string(errbuf) : std::string(api.easyStrerror(rc));
    cause = withoutPasswords(std::move(cause), {proxy, wireUrl});
    if (rc == CURLE_OUT_OF_MEMORY) {
      std::size_t requestBytes = wireUrl.size() + request.method.size() + 16;
      for (const auto& line : headerLines) requestBytes += line.size() + 2;
      if (body.size() < kCurlMaxInlineBody) requestBytes += body.size();
      if (auto real = headerSizeCause(requestBytes, requestSent > 0, ex.headerEnded)) cause = std::move(*real);
    }
    switch (rc) {
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
      case CURLE_COULDNT_CONNECT:
        return fail(TransportError::Kind::Connect, std::move(cause));
      case CURLE_OPERATION_TIMEDOUT:
        return fail(TransportError::Kind::Timeout, std::move(cause));
      case CURLE_PEER_FAILED_VERIFICATION:
        return fail(TransportError::Kind::Certificate, cause, certificateProblem(verifyResult, cause));
      default:
        return fail(TransportError::Kind::Other, std::move(cause));
    }
  }
  if (!ex.statusSeen) ex.response.statusCode = static_cast<int>(code);
  ex.response.request = request;
  return Result{std::move(ex.response), nullptr};
}

}  // namespace

TransportError::TransportError(Kind kind, std::string method, std::string url, std::string cause,
                               CertificateProblem certificate)
    : kind_(kind), op_(opName(method)), url_(std::move(url)), cause_(std::move(cause)), certificate_(certificate) {}

std::string TransportError::message() const { return op_ + " \"" + redactedUrl(url_) + "\": " + cause_; }

bool networkStackInitialised() { return curlInitialised; }

std::shared_ptr<Transport> NewCurlTransport(TransportOptions options) {
  return std::make_shared<CurlTransport>(options);
}

std::shared_ptr<Transport> DefaultTransport() {
  // Made on first use and kept for the life of the process.
  static const auto* transport = new std::shared_ptr<Transport>(NewCurlTransport());
  return *transport;
}

}  // namespace strato::sdk::http
