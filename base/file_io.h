#pragma once
// File system helpers with errors in the program's usual form,
// "<operation> <path>: <reason>", for example
// "open /home/u/.nimbrel/config.json: no such file or directory".

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"

namespace strato {

// A failed file system call: what was done, on which path, and the errno.
// A refusal of our own carries its reason in place of the errno's text.
class FileError : public ErrorBase {
 public:
  FileError(std::string op, std::string path, int code, std::string reason = {})
      : op_(std::move(op)), path_(std::move(path)), code_(code), reason_(std::move(reason)) {}
  std::string message() const override;
  const std::string& op() const { return op_; }
  const std::string& path() const { return path_; }
  int code() const { return code_; }

 private:
  std::string op_;
  std::string path_;
  int code_;
  std::string reason_;
};

// The refusal of a path that names a pipe, a device or anything else that is
// not a regular file (a directory is refused with EISDIR): "<op> <path>: not
// a regular file".
Error notRegularFileError(const std::string& op, const std::string& path);

// Whether err is a FileError saying that the path does not exist.
bool isNotExist(const Error& err);

// The directory part of a path: "." when it has none, the root for a
// top-level name. The system's separators count ("/"; also "\\" on Windows).
std::string parentDirectory(const std::string& path);

// Reads a whole file.
std::pair<std::string, Error> readFile(const std::string& path);

// A read of a file that must be a regular file of a bounded size.
struct RegularFileRead {
  enum class Problem { None, CannotRead, NotRegular, TooLarge };
  Problem problem = Problem::None;
  std::string bytes;  // with None: the whole file, unchanged
  // With every problem: a FileError naming the path ("open <path>: no such
  // file or directory", "open <path>: not a regular file", "read <path>:
  // file too large").
  Error error;
};

// Reads path when it is a regular file of at most maxBytes; a directory, a
// pipe or a device is refused at once, without blocking on it, and so is a
// file that grows past maxBytes while being read.
RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// Reads path as readRegularFile does, and also when it is a pipe: a FIFO,
// or a pipe this process holds, named by /dev/stdin or /dev/fd/N (as a
// shell's process substitution names one). A pipe is read to its end,
// within maxBytes (more is TooLarge, and is read no further) and within
// pipeWait in all from the open: a FIFO that nobody writes to, or a writer
// that does not finish, ends the read as CannotRead with the error
// isPipeTimeout tells ("read <path>: nothing was written to the pipe within
// 30s", "... the pipe's writer did not finish within 30s"). Devices,
// sockets and directories are refused as readRegularFile refuses them. On
// Windows, which has no such names, it is readRegularFile.
RegularFileRead readFileOrPipe(const std::string& path, std::size_t maxBytes, std::chrono::milliseconds pipeWait);

// Whether err is readFileOrPipe's giving up on a pipe after the whole wait.
bool isPipeTimeout(const Error& err);

// What the helpers below create (directories, files, temporary files of a
// save, lock files) gets the owner and group of the directory it is created
// in, and the file that a save puts in an existing one's place keeps that
// one's: a run with more rights than the owner of the home (root through
// sudo) leaves nothing there that the owner cannot use. Only root can give a
// file away, and when it cannot, the helper fails and removes what it made;
// another user keeps what it makes as its own. Windows has no such owners:
// what is made there gets the access rights its directory passes on.

// Creates a directory and every missing parent, each with the given mode;
// directories that exist are left as they are. A path that cannot be looked
// at (in a directory that may not be searched) is no directory to make: that
// failure is given, as "stat <path>: permission denied".
Error makeDirectories(const std::string& path, mode_t mode = 0700);

// Whether the path names anything (symbolic links followed).
bool pathExists(const std::string& path);

// Writes bytes to path so that readers see either the old content or the new
// one, never a part: the bytes go to a temporary file in the same directory,
// which is flushed to disk and then renamed over the target. A new file gets
// the given mode; an existing file keeps its own, and its owner and group
// (see above). A symbolic link is written through to the
// file it names. With replaceExisting false, a path that already exists is
// left untouched and the result is an "open" FileError with EEXIST. The
// temporary file (".<name>.tmp-XXXXXX", locked while the save runs) never
// outlives the call; those that killed saves of the same file left behind
// are removed. A directory, pipe or device at the path is never replaced:
// the save is refused (EISDIR, notRegularFileError).
Error writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode = 0600,
                          bool replaceExisting = true);

// An exclusive advisory lock on a lock file, held until the object goes away
// (and never longer than the process: the system drops it with the process,
// so a lock file left by a killed process blocks nobody). Between processes
// the lock excludes; inside one process it is re-entrant on the thread that
// holds it, and other threads wait for it. The object must be destroyed on
// the thread that made it.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// How long lockFile waits while another process holds the lock: a process
// stopped while it holds one (Ctrl-Z) must not stop every other one for good.
struct LockWait {
  // The most it waits in all; then it gives up with the error isLockTimeout
  // tells ("lock <path>: held by another process for more than 30s").
  std::chrono::milliseconds limit{0};
  // Called once when the lock is still taken after this long (to tell the
  // user why nothing happens); not at all when the lock comes sooner.
  std::chrono::milliseconds noticeAfter{0};
  std::function<void()> notice;
};

// Takes the lock on path, creating the file (empty, with mode) when it is
// missing, and waits while another process holds it, within wait. A
// directory, pipe or device at the path is refused at once.
std::pair<std::unique_ptr<FileLock>, Error> lockFile(const std::string& path, const LockWait& wait,
                                                     mode_t mode = 0600);

// Whether err is lockFile's giving up after the whole wait.
bool isLockTimeout(const Error& err);

}  // namespace strato
