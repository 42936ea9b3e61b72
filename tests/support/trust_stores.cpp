/*
 * Builds trust stores inside the temporary directory: copies PEM files into a directory under
 * numbered names, optionally adds hash links by running openssl rehash, or concatenates them into
 * one bundle file.
 */
#include "tests/support/trust_stores.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/process.h"

namespace strato::test {

namespace {

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string TrustStores::plainDirectory(const std::string& name, const std::vector<std::string>& pemFiles) const {
  const std::string dir = file(name);
  std::filesystem::create_directories(dir);
  for (std::size_t i = 0; i < pemFiles.size(); ++i) {
    // Named by position: two inputs give authority-0.pem and authority-1.pem.
    write(name + "/authority-" + std::to_string(i) + ".pem", contentOf(pemFiles[i]), 0644);
  }
  return dir;
}

std::string TrustStores::hashedDirectory(const std::string& name, const std::vector<std::string>& pemFiles) const {
  const std::string dir = plainDirectory(name, pemFiles);
  ProcessResult r = runProcess({"/usr/bin/openssl", "rehash", dir});
  // Only the exit code is checked; the tool's standard error goes into the exception.
  if (r.exitCode != 0) throw std::runtime_error("openssl rehash " + dir + " failed: " + r.err);
  return dir;
}

std::string TrustStores::bundle(const std::string& name, const std::vector<std::string>& pemFiles) const {
  std::string content;
  for (const auto& pem : pemFiles) content += contentOf(pem);
  write(name, content, 0644);
  return file(name);
}

}  // namespace strato::test
