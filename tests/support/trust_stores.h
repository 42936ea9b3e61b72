#pragma once
// Stores of trusted certificate authorities made for a test in a temporary
// directory, in the shapes systems keep them: a directory of certificate
// files with the hash links of `openssl rehash`, the same without links, a
// bundle.
//
//   TrustStores stores;
//   std::string dir = stores.hashedDirectory("with", {HttpsServer::caFile()});
//   std::string none = stores.hashedDirectory("without", {HttpsServer::untrustedCaFile()});

#include <string>
#include <vector>

#include "tests/support/temp_home.h"

namespace strato::test {

class TrustStores : public TempDir {
 public:
  // A directory named name holding copies of the PEM files, and the links
  // that `openssl rehash` makes for them.
  std::string hashedDirectory(const std::string& name, const std::vector<std::string>& pemFiles) const;
  // The same directory without the links.
  std::string plainDirectory(const std::string& name, const std::vector<std::string>& pemFiles) const;
  // A file named name holding the PEM files one after another.
  std::string bundle(const std::string& name, const std::vector<std::string>& pemFiles) const;
};

}  // namespace strato::test
