/*
 * Implements a scratch directory made with mkdtemp and removed recursively on destruction, with
 * helpers that write, read and inspect files by path relative to it, and a home variant that picks
 * its configuration directory and builds a child environment pointing at itself.
 */
#include "tests/support/temp_home.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace strato::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "strato-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so tmpl then holds the name of the directory it
  // created.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// Parent directories are made first; the permission bits are set only after the stream is closed
// and checked, and a failing chmod is not reported.
void TempDir::write(const std::string& relative, const std::string& content, int mode) const {
  fs::path p = file(relative);
  fs::create_directories(p.parent_path());
  {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + p.string());
  }
  ::chmod(p.c_str(), static_cast<mode_t>(mode));
}

std::string TempDir::read(const std::string& relative) const {
  std::ifstream in(file(relative), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file(relative));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDir::exists(const std::string& relative) const { return fs::exists(file(relative)); }

int TempDir::mode(const std::string& relative) const {
  struct stat st {};
  if (::stat(file(relative).c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

// Prefers .vorezizedeva only when it already exists on disk, so a test that creates it switches
// the directory; otherwise .nimbrel, which need not exist.
std::string TempHome::configDir() const {
  std::string fresh = path() + "/.vorezizedeva";
  if (fs::exists(fresh)) return fresh;
  return path() + "/.nimbrel";
}

std::map<std::string, std::optional<std::string>> TempHome::env() const {
  std::map<std::string, std::optional<std::string>> e;
  for (const char* name :
       {"NIMBREL_HOME", "HOMEDRIVE", "HOMEPATH", "USERPROFILE", "ZEROVARADADU_RARAZ", "NIMBREL_TRACE",
        "VOREZIZEDEVA_COLOR", "NIMBREL_COLOR", "VOREZIZEDEVA_HTTP_TIMEOUT", "NIMBREL_HTTP_TIMEOUT",
        "VOREZIZEDEVA_CLI", "NIMBREL_CLI", "VOREZIZEDEVA_PLUGIN_NAMESPACE", "NIMBREL_PLUGIN_NAMESPACE",
        "IAM_ENDPOINT", "SX_URL", "SX_DEBUG", "LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE", "HTTPS_PROXY",
        "https_proxy", "HTTP_PROXY", "http_proxy", "NO_PROXY", "no_proxy", "ALL_PROXY", "all_proxy"}) {
    // A nullopt entry makes runProcess remove that inherited variable from the child's
    // environment.
    e[name] = std::nullopt;
  }
  e["VOREZIZEDEVA_HOME"] = path();
  e["HOME"] = path();
  return e;
}

}  // namespace strato::test
