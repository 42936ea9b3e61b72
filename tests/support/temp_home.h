#pragma once
// A temporary directory used as the home of the host's configuration files,
// removed with everything in it when the object goes away.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace strato::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& relative) const { return path_ + "/" + relative; }

  void write(const std::string& relative, const std::string& content, int mode = 0600) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  int mode(const std::string& relative) const;  // permission bits, -1 when missing

 private:
  std::string path_;
};

// A home directory for the host's configuration. The configuration directory
// is <home>/.vorezizedeva when that exists, else <home>/.nimbrel.
class TempHome : public TempDir {
 public:
  // The environment that points a child at this home and isolates it from the
  // caller's own settings (host variables cleared, VOREZIZEDEVA_HOME and HOME
  // set to this directory).
  std::map<std::string, std::optional<std::string>> env() const;
  std::string configDir() const;
  std::string hostConfig() const { return configDir() + "/config.json"; }
};

// One configuration file below a temporary directory, and the errors that a
// store's error handler (recorder()) received.
struct ConfigFileFixture {
  explicit ConfigFileFixture(std::string relative) : relative(std::move(relative)) {}

  std::string path() const { return dir.file(relative); }
  std::string file() const { return dir.read(relative); }
  void put(const std::string& content) const { dir.write(relative, content, 0600); }
  std::function<void(const Error&)> recorder() {
    return [this](const Error& e) { errors.push_back(errorText(e)); };
  }

  TempDir dir;
  std::string relative;
  std::vector<std::string> errors;
};

}  // namespace strato::test
