#include "sdk/configuration/persistor.h"

#include <cerrno>
#include <tuple>

#include "base/file_io.h"
#include "sdk/configuration/locations.h"

namespace strato::sdk::configuration {

namespace {

bool isMissingFile(const Error& err) {
  const auto* fe = errorAs<FileError>(err);
  return fe != nullptr && fe->op() == "open" && fe->code() == ENOENT;
}

bool isAlreadyThere(const Error& err) {
  const auto* fe = errorAs<FileError>(err);
  return fe != nullptr && fe->code() == EEXIST;
}

}  // namespace

bool DiskPersistor::Exists() const { return FileExists(filePath_); }

std::pair<FileAt, Error> DiskPersistor::locate() const {
  if (held_) return {*held_, nullptr};
  return resolveFile(filePath_);
}

Error DiskPersistor::read(const FileAt& at, DataInterface& data) {
  RegularFileRead got = readRegularFileAt(at, kMaxConfigFileSize);
  if (got.problem != RegularFileRead::Problem::None) return got.error;
  // Name the file, so that the user knows which one to mend.
  if (Error decodeErr = data.Unmarshal(got.bytes)) {
    return makeErrorOf<UndecodableFileError>(filePath_ + ": " + decodeErr->message());
  }
  readAt_ = at;
  read_ = got.identity;
  return nullptr;
}

std::pair<std::string, Error> DiskPersistor::fileForm(const DataInterface& data) const {
  auto [bytes, err] = data.Marshal();
  if (err) return {std::string(), err};
  // Never a file that read() refuses: the old one stays as it was.
  if (bytes.size() > kMaxConfigFileSize) {
    return {std::string(),
            makeErrorOf<FileError>("write", filePath_, EFBIG,
                                   "file too large: " + std::to_string(bytes.size()) + " bytes, more than the " +
                                       std::to_string(kMaxConfigFileSize) + " a configuration file may hold")};
  }
  return {std::move(bytes), nullptr};
}

Error DiskPersistor::Load(DataInterface& data) {
  // The file is opened first, so that a directory on its way that exists
  // but may not be entered is reported by the file's own "open", not as a
  // directory to make.
  auto [at, err] = locate();
  if (!err) err = read(at, data);
  if (!isMissingFile(err)) return err;
  if (!held_) {
    if (Error dirErr = makeDirectories(parentDirectory(filePath_), 0700)) return dirErr;
    std::tie(at, err) = resolveFile(filePath_);
    if (err) return err;
  }
  // Create the missing file, but never over one that appeared meanwhile:
  // then that one is read instead.
  auto [bytes, formErr] = fileForm(data);
  if (formErr) return formErr;
  FileIdentity made;
  err = writeFileAt(at, bytes, 0600, nullptr, &made);
  if (isAlreadyThere(err)) return read(at, data);
  if (err) return err;
  readAt_ = at;
  read_ = made;
  return nullptr;
}

Error DiskPersistor::Save(const DataInterface& data) {
  auto [bytes, err] = fileForm(data);
  if (err) return err;
  // A store loads before it saves; without a load there is no file to
  // hold to but the one the path names now.
  if (!readAt_) return writeFileAtomically(filePath_, bytes, 0600, true);
  FileIdentity saved;
  if (Error saveErr = writeFileAt(*readAt_, bytes, 0600, &read_, &saved)) return saveErr;
  // The next save replaces this one.
  read_ = saved;
  return nullptr;
}

// The file's lock; while it is held, the persistor goes through the place
// resolved under it.
class DiskPersistor::HeldLock : public FileLock {
 public:
  HeldLock(std::unique_ptr<FileLock> lock, DiskPersistor& owner, std::optional<FileAt> before)
      : lock_(std::move(lock)), owner_(owner), before_(std::move(before)) {}
  ~HeldLock() override { owner_.held_ = std::move(before_); }

 private:
  std::unique_ptr<FileLock> lock_;
  DiskPersistor& owner_;
  std::optional<FileAt> before_;
};

std::pair<std::unique_ptr<FileLock>, Error> DiskPersistor::Lock(const LockWait& wait) {
  // Beside the file, so that it is made where the file is.
  if (Error err = makeDirectories(parentDirectory(filePath_), 0700)) return {nullptr, err};
  // One handle on the directory: the lock file is taken there, and the
  // file's path resolved from it, once.
  auto [entry, err] = openEntry(filePath_);
  if (err) return {nullptr, err};
  auto [lock, lockErr] = lockFile(entryBeside(entry, entry.name + ".lock", filePath_ + ".lock"), wait, 0600);
  if (lockErr) return {nullptr, lockErr};
  auto [at, followErr] = followLinks(std::move(entry));
  if (followErr) return {nullptr, followErr};
  std::optional<FileAt> before = std::move(held_);
  held_ = std::move(at);
  return {std::make_unique<HeldLock>(std::move(lock), *this, std::move(before)), nullptr};
}

std::unique_ptr<Persistor> NewDiskPersistor(std::string filePath) {
  return std::make_unique<DiskPersistor>(std::move(filePath));
}

}  // namespace strato::sdk::configuration
