#include "base/file_io.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "base/file_io_parts.h"

namespace strato {

namespace {

std::string errnoText(int code) {
  std::string text = std::strerror(code);
  // The system's texts start with a capital; ours read as part of a sentence.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z')) {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

}  // namespace

namespace file_io {

Error fileError(const std::string& op, const std::string& path, int code) {
  return makeErrorOf<FileError>(op, path, code);
}

std::string baseName(const std::string& path) {
  auto slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string tempPrefix(const std::string& target) {
  std::string prefix = ".";
  prefix += baseName(target);
  prefix += ".tmp-";
  return prefix;
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

RegularFileRead readRefused(const std::string& path, RegularFileRead::Problem problem) {
  RegularFileRead out;
  out.problem = problem;
  out.error = problem == RegularFileRead::Problem::TooLarge ? fileError("read", path, EFBIG)
                                                            : notRegularFileError("open", path);
  return out;
}

RegularFileRead readFailed(const std::string& path, const std::string& op, int code) {
  RegularFileRead out;
  out.problem = RegularFileRead::Problem::CannotRead;
  out.error = fileError(op, path, code);
  return out;
}

}  // namespace file_io

std::string parentDirectory(const std::string& path) {
  auto slash = path.find_last_of(file_io::kSeparators);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

std::string FileError::message() const {
  return op_ + " " + path_ + ": " + (reason_.empty() ? errnoText(code_) : reason_);
}

namespace {

const char* const kNotRegularFile = "not a regular file";

const char* const kLockTimeoutReason = "held by another process for more than ";

// The locks this process holds, each with the number of its holders. The
// mutex is held by the thread that holds the locks, so that other threads
// wait; neither is ever destroyed, as a lock may still be held when the
// process exits.
struct HeldLock {
  file_io::LockHandle lock;
  int depth = 0;
};
std::recursive_timed_mutex& heldLocksMutex() {
  static auto* mutex = new std::recursive_timed_mutex;
  return *mutex;
}
std::vector<HeldLock>& heldLocks() {
  static auto* held = new std::vector<HeldLock>;
  return *held;
}

class HeldFileLock : public FileLock {
 public:
  HeldFileLock(std::unique_lock<std::recursive_timed_mutex> guard, const file_io::LockHandle& lock)
      : guard_(std::move(guard)), lock_(lock) {}
  ~HeldFileLock() override {
    auto& held = heldLocks();
    for (auto it = held.begin(); it != held.end(); ++it) {
      if (it->lock.device != lock_.device || it->lock.file != lock_.file) continue;
      if (--it->depth == 0) {
        file_io::closeLockFile(it->lock);
        held.erase(it);
      }
      break;
    }
  }

 private:
  std::unique_lock<std::recursive_timed_mutex> guard_;
  file_io::LockHandle lock_;
};

// A wait as Go writes durations: "30s", "250ms".
std::string durationText(std::chrono::milliseconds d) {
  if (d.count() % 1000 == 0) return std::to_string(d.count() / 1000) + "s";
  return std::to_string(d.count()) + "ms";
}

// The clock of one lockFile call: how long it has waited, the notice once
// that grows long, and the pauses between looks at the lock.
class LockWaiter {
 public:
  explicit LockWaiter(const LockWait& wait) : wait_(wait), start_(Clock::now()) {}

  // False once the whole wait has passed.
  bool goOn() {
    const auto waited = Clock::now() - start_;
    if (waited >= wait_.limit) return false;
    if (!noticed_ && wait_.notice && waited >= wait_.noticeAfter) {
      noticed_ = true;
      wait_.notice();
    }
    return true;
  }
  // How long to wait before the next look: a short poll, never past the limit.
  std::chrono::steady_clock::duration pause() const {
    const auto left = start_ + wait_.limit - Clock::now();
    return std::max(std::chrono::steady_clock::duration::zero(), std::min<Clock::duration>(kPoll, left));
  }

 private:
  using Clock = std::chrono::steady_clock;
  // Beside a token request, which is what a holder does, a look every 20 ms
  // costs nothing, and the lock is taken soon after its release.
  static constexpr std::chrono::milliseconds kPoll{20};
  const LockWait& wait_;
  const Clock::time_point start_;
  bool noticed_ = false;
};

}  // namespace

Error file_io::pipeTimeoutError(const std::string& path, std::chrono::milliseconds limit, bool anything) {
  return makeErrorOf<FileError>(
      "read", path, ETIMEDOUT,
      (anything ? "the pipe's writer did not finish within " : "nothing was written to the pipe within ") +
          durationText(limit));
}

bool isPipeTimeout(const Error& err) {
  const auto* fe = errorAs<FileError>(err);
  return fe != nullptr && fe->op() == "read" && fe->code() == ETIMEDOUT;
}

Error notRegularFileError(const std::string& op, const std::string& path) {
  return makeErrorOf<FileError>(op, path, 0, kNotRegularFile);
}

std::pair<std::unique_ptr<FileLock>, Error> lockFile(const std::string& path, const LockWait& wait, mode_t mode) {
  auto [at, err] = openEntry(path);
  if (err) return {nullptr, err};
  return lockFile(at, wait, mode);
}

std::pair<std::unique_ptr<FileLock>, Error> lockFile(const FileAt& at, const LockWait& wait, mode_t mode) {
  const std::string& path = at.path;
  LockWaiter waiter(wait);
  auto timedOut = [&] {
    return std::pair<std::unique_ptr<FileLock>, Error>{
        nullptr, makeErrorOf<FileError>("lock", path, ETIMEDOUT, kLockTimeoutReason + durationText(wait.limit))};
  };
  // Another thread of this process that holds a lock is waited for in the same way.
  std::unique_lock guard(heldLocksMutex(), std::defer_lock);
  while (!guard.try_lock_for(waiter.pause())) {
    if (!waiter.goOn()) return timedOut();
  }
  file_io::LockHandle opened;
  if (Error err = file_io::openLockFile(at, mode, opened)) return {nullptr, err};
  auto& held = heldLocks();
  for (auto& h : held) {
    if (h.lock.device == opened.device && h.lock.file == opened.file) {
      // Held by this thread already: the lock is on the first descriptor,
      // which stays open.
      file_io::closeLockFile(opened);
      ++h.depth;
      return {std::make_unique<HeldFileLock>(std::move(guard), h.lock), nullptr};
    }
  }
  for (;;) {
    bool taken = false;
    Error err = file_io::tryLockHandle(path, opened, taken);
    if (taken) break;
    if (!err && !waiter.goOn()) err = timedOut().second;
    if (err) {
      file_io::closeLockFile(opened);
      return {nullptr, err};
    }
    std::this_thread::sleep_for(waiter.pause());
  }
  held.push_back(HeldLock{opened, 1});
  return {std::make_unique<HeldFileLock>(std::move(guard), opened), nullptr};
}

namespace {
constexpr int kReplacedCode = ECANCELED;
}  // namespace

Error file_io::fileReplacedError(const std::string& path) {
  return makeErrorOf<FileError>("save", path, kReplacedCode,
                                "the file changed after it was read; nothing was saved to it");
}

bool isFileReplaced(const Error& err) {
  const auto* fe = errorAs<FileError>(err);
  return fe != nullptr && fe->op() == "save" && fe->code() == kReplacedCode;
}

bool isLockTimeout(const Error& err) {
  const auto* fe = errorAs<FileError>(err);
  return fe != nullptr && fe->op() == "lock" && fe->code() == ETIMEDOUT;
}

bool isNotExist(const Error& err) {
  const auto* fe = errorAs<FileError>(err);
  return fe != nullptr && fe->code() == ENOENT;
}

}  // namespace strato
