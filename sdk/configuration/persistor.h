#pragma once
// How a configuration record reaches its JSON file.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/file_io.h"

namespace strato::sdk::configuration {

// What a record offers in order to be persisted.
class DataInterface {
 public:
  virtual ~DataInterface() = default;
  // The record's file form.
  virtual std::pair<std::string, Error> Marshal() const = 0;
  // Fills the record from the file's bytes.
  virtual Error Unmarshal(std::string_view bytes) = 0;
};

// The way a store reaches its file.
class Persistor {
 public:
  virtual ~Persistor() = default;
  virtual bool Exists() const = 0;
  // Reads the file into data; a missing file is created from data's current
  // contents. A file that exists is never written by a load.
  virtual Error Load(DataInterface& data) = 0;
  // Writes data's file form over the file.
  virtual Error Save(const DataInterface& data) = 0;
  // Excludes the other processes that change the file from what they read
  // of it until the result goes away (waiting, within wait, while one of
  // them holds it).
  virtual std::pair<std::unique_ptr<FileLock>, Error> Lock(const LockWait& wait) = 0;
};

// A file that was read whole but does not decode as its record: the text
// names the file. Another process may be writing it in place.
class UndecodableFileError : public TextError {
 public:
  using TextError::TextError;
};

// A Persistor over one file on disk. Directories it makes get mode 0700, a
// file it creates 0600, each the owner of the directory it is made in;
// files are always written whole (a temporary file renamed over the
// target), so a failed or interrupted save leaves the old content in place.
// A file that does not decode gives an UndecodableFileError: the record's
// error prefixed with the file's path. A directory, pipe or device at the
// path is refused at once, by a load and by a save, and one that grows past
// kMaxConfigFileSize is not read; so a save whose file form is larger than
// that writes nothing, as the next load would refuse the file. Its lock is
// the lock file "<file>.lock" beside the file.
//
// A save replaces only the file that the last load read (or made), through
// the directory handle it was read by, keeping that file's owner and mode;
// when the path names another file by then, nothing is saved
// (isFileReplaced). Each load resolves the path anew (a link at the path is
// followed to the file it names), except while the lock is held: the lock
// opens the file's directory once, takes the lock file there, and resolves
// the path once from that handle, and every load and save under the lock
// goes through what it found.
class DiskPersistor : public Persistor {
 public:
  explicit DiskPersistor(std::string filePath) : filePath_(std::move(filePath)) {}

  bool Exists() const override;
  Error Load(DataInterface& data) override;
  Error Save(const DataInterface& data) override;
  std::pair<std::unique_ptr<FileLock>, Error> Lock(const LockWait& wait) override;

  const std::string& filePath() const { return filePath_; }

 private:
  class HeldLock;

  // Where the file is now: held_ under the lock, else the path resolved anew.
  std::pair<FileAt, Error> locate() const;
  Error read(const FileAt& at, DataInterface& data);
  std::pair<std::string, Error> fileForm(const DataInterface& data) const;

  std::string filePath_;
  // Resolved once under the lock, while it is held.
  std::optional<FileAt> held_;
  // The file the last load read or made, and where.
  std::optional<FileAt> readAt_;
  FileIdentity read_;
};
std::unique_ptr<Persistor> NewDiskPersistor(std::string filePath);

// The most a configuration file may hold.
inline constexpr std::size_t kMaxConfigFileSize = 16 * 1024 * 1024;

}  // namespace strato::sdk::configuration
