#pragma once
// A configuration file in memory for the fuzz targets: loads decode its
// bytes, saves replace them.

#include <memory>
#include <string>
#include <utility>

#include "base/error.h"
#include "base/file_io.h"
#include "sdk/configuration/persistor.h"

namespace strato::fuzz {

class MemoryFile : public sdk::configuration::Persistor {
 public:
  explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
  bool Exists() const override { return true; }
  Error Load(sdk::configuration::DataInterface& data) override { return data.Unmarshal(bytes_); }
  Error Save(const sdk::configuration::DataInterface& data) override {
    auto [bytes, err] = data.Marshal();
    if (!err) bytes_ = std::move(bytes);
    return err;
  }
  // One process, one file in memory: nothing to exclude.
  std::pair<std::unique_ptr<FileLock>, Error> Lock(const LockWait&) override {
    return {std::make_unique<FileLock>(), nullptr};
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace strato::fuzz
