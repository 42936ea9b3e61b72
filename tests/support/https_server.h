#pragma once
// A real HTTPS server on 127.0.0.1 inside the test process, playing the API
// or the identity service. Its certificate comes from a test certificate
// authority made when the tests run; clients trust it through SSL_CERT_FILE
// (trustTestCa() in this process, env() for a child).
//
//   HttpsServer server;
//   server.on("POST", "/identity/token", Reply{200, R"({"access_token":"a"})"});
//   ... request server.url("/identity/token") ...
//   auto got = server.requests();   // method, target as sent, headers, body
//
// With ServerOptions::tls false it speaks plain HTTP, which also makes it a
// stand-in HTTP proxy: a request sent through it shows the absolute URL as
// its target.

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace strato::test {

// One canned answer.
struct Reply {
  int status = 200;
  std::string body;
  // Sent as Content-Type unless empty.
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  // Waits this long before answering (cut short when the server stops).
  std::chrono::milliseconds delay{0};
  // Sends the status line and headers, then drops the connection.
  bool abort = false;
  // Sends the body in chunks, without announcing its length.
  bool chunked = false;
};

// One part of a multipart/form-data request, as the server decoded it.
struct ReceivedPart {
  std::string name;
  std::string filename;
  std::string contentType;
  std::string content;
};

// A request as the server received it.
struct ReceivedRequest {
  std::string method;
  std::string target;    // the request target exactly as sent (path and query)
  std::string path;      // target before "?", not decoded
  std::string rawQuery;  // target after "?"
  std::vector<std::pair<std::string, std::string>> headers;  // names as sent
  std::string body;      // empty for multipart requests: see parts
  std::vector<ReceivedPart> parts;

  // The first value of a header (name compared without regard to case), or "".
  std::string header(const std::string& name) const;
  bool hasHeader(const std::string& name) const;
  // The header names exactly as they were sent.
  std::vector<std::string> headerNames() const;
};

struct ServerOptions {
  bool tls = true;
  // Names and addresses the certificate is valid for.
  std::vector<std::string> certificateHosts = {"127.0.0.1", "localhost"};
  // false: the certificate comes from another authority, one that clients do not trust.
  bool trustedCertificate = true;
};

class HttpsServer {
 public:
  using Handler = std::function<Reply(const ReceivedRequest&)>;

  explicit HttpsServer(ServerOptions options = {});
  ~HttpsServer();
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  int port() const { return port_; }
  // "127.0.0.1:<port>"
  std::string hostPort() const;
  // "https://127.0.0.1:<port>" followed by path.
  std::string url(const std::string& path = "") const;

  // Answers requests with this method and path (the target before "?",
  // exactly; "*" matches every path). A later registration for the same
  // method and path replaces an earlier one.
  void on(const std::string& method, const std::string& path, Reply reply);
  void on(const std::string& method, const std::string& path, Handler handler);
  // The answer for requests that match nothing; 404 with "404 page not found" by default.
  void otherwise(Reply reply);

  std::vector<ReceivedRequest> requests() const;
  // The last request received; fails the test when there was none.
  ReceivedRequest lastRequest() const;
  void clearRequests();

  // The PEM file of the test certificate authority.
  static std::string caFile();
  // A directory holding the test authority's certificate under its subject
  // hash, as SSL_CERT_DIR expects.
  static std::string caDir();
  // The PEM file of the other authority, the one that issues the
  // certificates of ServerOptions::trustedCertificate false.
  static std::string untrustedCaFile();
  // Points SSL_CERT_FILE of this process at the test authority.
  static void trustTestCa();
  // The environment for a child that should trust the test authority.
  static std::map<std::string, std::optional<std::string>> env();
  // A port on 127.0.0.1 where nothing listens (connections are refused).
  static int unusedPort();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  bool tls_ = true;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Unsets each of the variables for the life of the object, then restores them.
class ScopedUnsetEnv {
 public:
  explicit ScopedUnsetEnv(const std::vector<std::string>& names);

 private:
  std::list<ScopedEnv> saved_;
};

// The proxy settings of the environment (HTTPS_PROXY, HTTP_PROXY, NO_PROXY,
// each in upper and lower case), which a test unsets so that no proxy of the
// machine's own gets in the way.
const std::vector<std::string>& proxyVariables();

}  // namespace strato::test
