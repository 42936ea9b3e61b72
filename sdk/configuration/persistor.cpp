#include "sdk/configuration/persistor.h"

#include <cerrno>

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

Error DiskPersistor::read(DataInterface& data) const {
  RegularFileRead got = readRegularFile(filePath_, kMaxConfigFileSize);
  if (got.problem != RegularFileRead::Problem::None) return got.error;
  // Name the file, so that the user knows which one to mend.
  if (Error decodeErr = data.Unmarshal(got.bytes)) {
    return makeErrorOf<UndecodableFileError>(filePath_ + ": " + decodeErr->message());
  }
  return nullptr;
}

Error DiskPersistor::write(const DataInterface& data, bool replaceExisting) const {
  auto [bytes, err] = data.Marshal();
  if (err) return err;
  // Never a file that read() refuses: the old one stays as it was.
  if (bytes.size() > kMaxConfigFileSize) {
    return makeErrorOf<FileError>("write", filePath_, EFBIG,
                                  "file too large: " + std::to_string(bytes.size()) + " bytes, more than the " +
                                      std::to_string(kMaxConfigFileSize) + " a configuration file may hold");
  }
  return writeFileAtomically(filePath_, bytes, 0600, replaceExisting);
}

Error DiskPersistor::Load(DataInterface& data) {
  // The file is opened first, so that a directory on its way that exists
  // but may not be entered is reported by the file's own "open", not as a
  // directory to make.
  Error err = read(data);
  if (!isMissingFile(err)) return err;
  if (Error dirErr = makeDirectories(parentDirectory(filePath_), 0700)) return dirErr;
  // Create the missing file, but never over one that appeared meanwhile:
  // then that one is read instead.
  err = write(data, /*replaceExisting=*/false);
  if (isAlreadyThere(err)) return read(data);
  return err;
}

Error DiskPersistor::Save(const DataInterface& data) { return write(data, /*replaceExisting=*/true); }

std::pair<std::unique_ptr<FileLock>, Error> DiskPersistor::Lock(const LockWait& wait) {
  // Beside the file, so that it is made where the file is.
  if (Error err = makeDirectories(parentDirectory(filePath_), 0700)) return {nullptr, err};
  return lockFile(filePath_ + ".lock", wait, 0600);
}

std::unique_ptr<Persistor> NewDiskPersistor(std::string filePath) {
  return std::make_unique<DiskPersistor>(std::move(filePath));
}

}  // namespace strato::sdk::configuration
