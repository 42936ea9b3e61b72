#pragma once
// File system helpers with errors in the program's usual form,
// "<operation> <path>: <reason>", for example
// "open /home/u/.nimbrel/config.json: no such file or directory".

#include <sys/types.h>

#include <chrono>
#include <cstdint>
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

namespace file_io {
struct DirectoryHandle;  // the system's open directory (base/posix, base/win32)
}  // namespace file_io

// A name in a directory held open. What is read, checked and saved through
// it reaches the directory that was opened, whatever the paths that led
// there name meanwhile: another user who can rename entries on the way
// (swap a directory for a link to another) cannot make a save land where
// the read did not look. On Windows, which the program does not run with
// more rights than a home's owner, the directory is held by its path.
struct FileAt {
  std::string path;  // as it is named in messages: the path that was given
  std::string name;  // the entry in the directory
  std::shared_ptr<const file_io::DirectoryHandle> directory;
  // When the links from path lead nowhere (a link to a missing file, a loop
  // of links): the errno that a read gives, as opening the path would.
  int unresolved = 0;
};

// Opens the directory of path (links on the way to it followed) and names
// the entry there, a link or not. A directory that cannot be opened gives
// "open <path>: <reason>".
std::pair<FileAt, Error> openEntry(const std::string& path);

// Another entry of the directory that at holds.
FileAt entryBeside(const FileAt& at, const std::string& name, const std::string& path);

// Follows at while its entry is a symbolic link: each link is read once and
// the directory of its target opened in turn, at most 40 times. A user's
// own link (config.json in a dotfiles directory) thus leads to the file it
// names; a link that leads nowhere gives an entry with `unresolved` set.
std::pair<FileAt, Error> followLinks(FileAt at);

// openEntry, then followLinks.
std::pair<FileAt, Error> resolveFile(const std::string& path);

// Which file a read found, with its owner, group and mode (Windows has none
// of them: all zero there).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  std::uint32_t owner = 0;
  std::uint32_t group = 0;
  std::uint32_t mode = 0;  // the permission bits
};

// A read of a file that must be a regular file of a bounded size.
struct RegularFileRead {
  enum class Problem { None, CannotRead, NotRegular, TooLarge };
  Problem problem = Problem::None;
  std::string bytes;  // with None: the whole file, unchanged
  // With every problem: a FileError naming the path ("open <path>: no such
  // file or directory", "open <path>: not a regular file", "read <path>:
  // file too large").
  Error error;
  // With None: the file that was read.
  FileIdentity identity;
};

// Reads path when it is a regular file of at most maxBytes; a directory, a
// pipe or a device is refused at once, without blocking on it, and so is a
// file that grows past maxBytes while being read.
RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// readRegularFile through a directory held open; the entry itself is not
// followed when it has become a link since it was resolved.
RegularFileRead readRegularFileAt(const FileAt& at, std::size_t maxBytes);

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
// (see above). A symbolic link is written through to the file it names: the
// path is resolved once (resolveFile), and the owner and mode are taken from
// the very file that the rename replaces (writeFileAt). With replaceExisting
// false, a path that already exists is left untouched and the result is an
// "open" FileError with EEXIST. The
// temporary file (".<name>.tmp-XXXXXX", locked while the save runs) never
// outlives the call; those that killed saves of the same file left behind
// are removed. A directory, pipe or device at the path is never replaced:
// the save is refused (EISDIR, notRegularFileError).
Error writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode = 0600,
                          bool replaceExisting = true);

// The save of a file read through at, written as writeFileAtomically writes
// (temporary file, flushed, renamed), entirely through at's directory
// handle. With replacing, the file that a read gave: it is replaced only
// while at's entry still names it, and the new file takes its owner, group
// and mode; when the entry names another file by then, or none, nothing is
// saved and the error is one that isFileReplaced tells ("save <path>: the
// file changed after it was read; nothing was saved to it"). Without, the
// entry must be free: a new file is made with mode and the directory's
// owner, and a taken name is an "open" FileError with EEXIST. written, when
// given, is set to the file saved.
Error writeFileAt(const FileAt& at, std::string_view bytes, mode_t mode, const FileIdentity* replacing,
                  FileIdentity* written = nullptr);

// Whether err is writeFileAt's refusal to replace another file than the one read.
bool isFileReplaced(const Error& err);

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
// lockFile on an entry of a directory held open. The entry is never followed
// as a link: a link there is refused, so that the lock opens no file that
// another user chose.
std::pair<std::unique_ptr<FileLock>, Error> lockFile(const FileAt& at, const LockWait& wait, mode_t mode = 0600);

// Whether err is lockFile's giving up after the whole wait.
bool isLockTimeout(const Error& err);

}  // namespace strato
