#pragma once
// Pieces shared by the file helpers of each operating system (base/posix,
// base/win32); not for use outside them.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/file_io.h"

namespace strato::file_io {

// The characters that separate the parts of a path ("/", and "\" on Windows).
extern const char* const kSeparators;

Error fileError(const std::string& op, const std::string& path, int code);
// The last part of a path.
std::string baseName(const std::string& path);

// Temporary files of a save of target are named ".<name>.tmp-" (this prefix)
// followed by six random letters or digits.
std::string tempPrefix(const std::string& target);
bool isTemporaryName(std::string_view name, std::string_view prefix);

// The answers of readRegularFile other than the file's bytes.
RegularFileRead readRefused(const std::string& path, RegularFileRead::Problem problem);
RegularFileRead readFailed(const std::string& path, const std::string& op, int code);

// writeFileAt's refusal to replace a file other than the one read.
Error fileReplacedError(const std::string& path);

// readFileOrPipe's giving up on a pipe after limit; `anything` tells
// whether something was written to it.
Error pipeTimeoutError(const std::string& path, std::chrono::milliseconds limit, bool anything);

#ifndef _WIN32
// Creates the file at path, which must not exist yet (no link followed),
// opened with flags and made with mode, and gives it the owner and group of
// its directory, as everything the file helpers make (base/file_io.h).
// Gives the descriptor, or -1 with errno set: EEXIST when the name is taken.
int createOwnedFile(const std::string& path, int flags, mode_t mode);
#endif

// The system's side of lockFile.
struct LockHandle {
  std::intptr_t handle = -1;  // the descriptor or HANDLE
  // Which file it is, so that two names of one file are one lock.
  std::uint64_t device = 0;
  std::uint64_t file = 0;
};
// Opens the lock file, creating it with mode when missing; refuses anything
// that is not a regular file.
Error openLockFile(const FileAt& at, mode_t mode, LockHandle& out);
// Takes the exclusive lock on an open lock file when no one else holds it,
// without waiting: taken tells whether it did.
Error tryLockHandle(const std::string& path, const LockHandle& lock, bool& taken);
// Closes the lock file, which drops a lock taken through it.
void closeLockFile(const LockHandle& lock);

}  // namespace strato::file_io
