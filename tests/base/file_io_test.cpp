#include "base/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fifo_writer.h"
#include "tests/support/temp_home.h"

namespace strato {
namespace {

std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
  }
  return names;
}

TEST(WriteFileAtomicallyTest, NewFileGetsModeAndNoTemporaryRemains) {
  test::TempDir dir;
  ASSERT_EQ(writeFileAtomically(dir.file("a.json"), "{}", 0600), nullptr);
  EXPECT_EQ(dir.read("a.json"), "{}");
  EXPECT_EQ(dir.mode("a.json"), 0600);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"a.json"});
}

TEST(WriteFileAtomicallyTest, ReplacingKeepsTheExistingMode) {
  test::TempDir dir;
  dir.write("a.json", "old old old", 0640);
  ASSERT_EQ(writeFileAtomically(dir.file("a.json"), "new", 0600), nullptr);
  EXPECT_EQ(dir.read("a.json"), "new");
  EXPECT_EQ(dir.mode("a.json"), 0640);
  EXPECT_EQ(entries(dir.path()).size(), 1u);
}

TEST(WriteFileAtomicallyTest, NoReplaceLeavesAnExistingFile) {
  test::TempDir dir;
  dir.write("a.json", "keep");
  Error err = writeFileAtomically(dir.file("a.json"), "new", 0600, /*replaceExisting=*/false);
  ASSERT_NE(err, nullptr);
  ASSERT_NE(errorAs<FileError>(err), nullptr);
  EXPECT_EQ(errorAs<FileError>(err)->code(), EEXIST);
  EXPECT_EQ(dir.read("a.json"), "keep");
  EXPECT_EQ(entries(dir.path()).size(), 1u);
  ASSERT_EQ(writeFileAtomically(dir.file("b.json"), "b", 0600, false), nullptr);
  EXPECT_EQ(dir.read("b.json"), "b");
}

TEST(WriteFileAtomicallyTest, WritesThroughASymbolicLink) {
  test::TempDir dir;
  dir.write("real.json", "old", 0644);
  ASSERT_EQ(::symlink(dir.file("real.json").c_str(), dir.file("link.json").c_str()), 0);
  ASSERT_EQ(writeFileAtomically(dir.file("link.json"), "new"), nullptr);
  struct stat st {};
  ASSERT_EQ(::lstat(dir.file("link.json").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(dir.read("real.json"), "new");
  EXPECT_EQ(dir.mode("real.json"), 0644);
}

TEST(WriteFileAtomicallyTest, MissingDirectoryFailsWithTheTargetPath) {
  test::TempDir dir;
  const std::string path = dir.file("gone/config.json");
  Error err = writeFileAtomically(path, "x");
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->message(), "open " + path + ": no such file or directory");
  EXPECT_TRUE(isNotExist(err));
}

TEST(WriteFileAtomicallyTest, ADirectoryAtThePathIsNotReplaced) {
  test::TempDir dir;
  ASSERT_EQ(::mkdir(dir.file("d").c_str(), 0700), 0);
  EXPECT_NE(writeFileAtomically(dir.file("d"), "x"), nullptr);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"d"});
}

std::vector<std::string> sortedEntries(const std::string& dir) {
  auto names = entries(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// The rename of a save would put a plain file in the place of a pipe or a
// device; the save is refused instead and the path left as it was.
TEST(WriteFileAtomicallyTest, APipeOrADeviceAtThePathIsNotReplaced) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/null", dir.file("device").c_str()), 0);
  for (const char* name : {"pipe", "device"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(errorText(writeFileAtomically(dir.file(name), "x")), "open " + dir.file(name) + ": not a regular file");
  }
  struct stat st {};
  ASSERT_EQ(::lstat(dir.file("pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::lstat(dir.file("device").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(sortedEntries(dir.path()), (std::vector<std::string>{"device", "pipe"}));
}

// A save killed half-way (here by the file size limit, which ends the
// process in the middle of its write) leaves its temporary file, holding
// part of the tokens; the next save of the same file removes it.
TEST(WriteFileAtomicallyTest, NextSaveRemovesTheLeftoverOfAKilledOne) {
  test::TempDir dir;
  dir.write("config.json", R"({"IAMToken":"old"})", 0600);
  const std::string content = R"({"IAMRefreshToken":")" + std::string(100000, 'r') + R"("})";
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    writeFileAtomically(dir.file("config.json"), content);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not cut short: " << status;
  auto left = sortedEntries(dir.path());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_TRUE(left[0].starts_with(".config.json.tmp-")) << left[0];
  EXPECT_EQ(dir.read("config.json"), R"({"IAMToken":"old"})");  // never torn

  ASSERT_EQ(writeFileAtomically(dir.file("config.json"), R"({"IAMToken":"new"})"), nullptr);
  EXPECT_EQ(sortedEntries(dir.path()), std::vector<std::string>{"config.json"});
  EXPECT_EQ(dir.read("config.json"), R"({"IAMToken":"new"})");
}

// Only the leftovers of the same file go, and never the temporary file of a
// save that is still running (it holds a lock on it).
TEST(WriteFileAtomicallyTest, KeepsWhatIsNotAnAbandonedSaveOfTheSameFile) {
  test::TempDir dir;
  dir.write("config.json", "{}", 0600);
  const std::vector<std::string> kept = {".config.json.tmp-keep", ".config.json.tmp-Ab12C", ".other.json.tmp-Ab12Cd",
                                         "config.json.tmp-Ab12Cd", ".config.json.tmp-L1ve00"};
  for (const auto& name : kept) dir.write(name, "x", 0600);
  dir.write(".config.json.tmp-Ab12Cd", "abandoned", 0600);
  int live = ::open(dir.file(".config.json.tmp-L1ve00").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  ASSERT_EQ(writeFileAtomically(dir.file("config.json"), "{\"a\":1}"), nullptr);
  std::vector<std::string> want = kept;
  want.push_back("config.json");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(sortedEntries(dir.path()), want);
  ::close(live);

  // Once no save holds it, it is a leftover too.
  ASSERT_EQ(writeFileAtomically(dir.file("config.json"), "{\"a\":2}"), nullptr);
  EXPECT_FALSE(dir.exists(".config.json.tmp-L1ve00"));
}

// A save run with more rights than the file's owner (root saving a user's
// file) leaves the file to its owner and group.
TEST(WriteFileAtomicallyTest, ReplacingKeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing a file's owner needs root";
  test::TempDir dir;
  dir.write("config.json", "old", 0640);
  ASSERT_EQ(::chown(dir.file("config.json").c_str(), 4242, 4343), 0);
  ASSERT_EQ(writeFileAtomically(dir.file("config.json"), "new"), nullptr);
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("config.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4343u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.read("config.json"), "new");
}

// A save through a file that was read replaces that file only: while the
// entry still names it, keeping its owner and mode; when another file, a
// link or nothing stands there by then, nothing is written and no temporary
// file stays.
TEST(FileAtTest, ASaveReplacesOnlyTheFileThatWasRead) {
  struct Case {
    std::string name;
    std::function<void(test::TempDir&)> meanwhile;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"unchanged", [](test::TempDir&) {}, true},
      {"rewritten in place", [](test::TempDir& d) { d.write("config.json", "rewritten", 0640); }, true},
      {"another file renamed over it",
       [](test::TempDir& d) {
         d.write("other", "another's", 0600);
         ASSERT_EQ(::rename(d.file("other").c_str(), d.file("config.json").c_str()), 0);
       },
       false},
      {"a link put in its place",
       [](test::TempDir& d) {
         d.write("elsewhere", "another's", 0600);
         ASSERT_EQ(::unlink(d.file("config.json").c_str()), 0);
         ASSERT_EQ(::symlink("elsewhere", d.file("config.json").c_str()), 0);
       },
       false},
      {"removed", [](test::TempDir& d) { ASSERT_EQ(::unlink(d.file("config.json").c_str()), 0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    dir.write("config.json", "first", 0640);
    auto [at, err] = resolveFile(dir.file("config.json"));
    ASSERT_EQ(err, nullptr);
    RegularFileRead read = readRegularFileAt(at, 1024);
    ASSERT_EQ(read.problem, RegularFileRead::Problem::None);
    EXPECT_EQ(read.bytes, "first");
    c.meanwhile(dir);
    const std::vector<std::string> before = entries(dir.path());
    FileIdentity written;
    Error saved = writeFileAt(at, "saved", 0600, &read.identity, &written);
    if (c.saved) {
      EXPECT_EQ(saved, nullptr) << errorText(saved);
      EXPECT_EQ(dir.read("config.json"), "saved");
      EXPECT_EQ(dir.mode("config.json"), 0640);
      struct stat st {};
      ASSERT_EQ(::stat(dir.file("config.json").c_str(), &st), 0);
      EXPECT_EQ(written.file, static_cast<std::uint64_t>(st.st_ino));
    } else {
      EXPECT_TRUE(isFileReplaced(saved)) << errorText(saved);
    }
    std::vector<std::string> after = entries(dir.path());
    std::vector<std::string> expected = before;
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected) << "no temporary file stays, nothing is made";
    if (!c.saved && dir.exists("elsewhere")) {
      EXPECT_EQ(dir.read("elsewhere"), "another's");
    }
  }
}

// A path resolved once keeps leading to the directory it found, whatever
// the link on its way names later; the file's own link (a dotfiles link) is
// followed, relative or absolute, through several links.
TEST(FileAtTest, AResolvedPathHoldsItsDirectory) {
  test::TempDir dir;
  dir.write("a/config.json", "in a");
  dir.write("b/config.json", "in b");
  ASSERT_EQ(::symlink("a", dir.file("x").c_str()), 0);
  ASSERT_EQ(::symlink("x/config.json", dir.file("step").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("step").c_str(), dir.file("config.json").c_str()), 0);
  auto [at, err] = resolveFile(dir.file("config.json"));
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(at.name, "config.json");
  EXPECT_EQ(at.path, dir.file("config.json"));
  ASSERT_EQ(::unlink(dir.file("x").c_str()), 0);
  ASSERT_EQ(::symlink("b", dir.file("x").c_str()), 0);
  RegularFileRead read = readRegularFileAt(at, 1024);
  EXPECT_EQ(read.bytes, "in a");
  ASSERT_EQ(writeFileAt(at, "saved", 0600, &read.identity), nullptr);
  EXPECT_EQ(dir.read("a/config.json"), "saved");
  EXPECT_EQ(dir.read("b/config.json"), "in b");
  EXPECT_EQ(readRegularFileAt(resolveFile(dir.file("config.json")).first, 1024).bytes, "in b");
}

// Links that lead nowhere read as opening the path would: no such file, or
// too many links; a save refuses them the same way and leaves them.
TEST(FileAtTest, LinksThatLeadNowhereAreRefusedAsTheSystemWould) {
  test::TempDir dir;
  ASSERT_EQ(::symlink("missing/config.json", dir.file("dangling").c_str()), 0);
  ASSERT_EQ(::symlink("loop-b", dir.file("loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", dir.file("loop-b").c_str()), 0);
  for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
           {"dangling", "no such file or directory"}, {"loop-a", "too many levels of symbolic links"}}) {
    SCOPED_TRACE(name);
    auto [at, err] = resolveFile(dir.file(name));
    ASSERT_EQ(err, nullptr);
    EXPECT_EQ(errorText(readRegularFileAt(at, 1024).error), "open " + dir.file(name) + ": " + reason);
    EXPECT_EQ(errorText(writeFileAtomically(dir.file(name), "x")), "open " + dir.file(name) + ": " + reason);
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file(name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
  }
  EXPECT_FALSE(dir.exists("missing"));
}

TEST(FileIOTest, ReadAndMakeDirectories) {
  test::TempDir dir;
  auto [missing, err] = readFile(dir.file("none"));
  EXPECT_TRUE(isNotExist(err));
  EXPECT_EQ(missing, "");

  ASSERT_EQ(makeDirectories(dir.file("a/b/c"), 0700), nullptr);
  EXPECT_EQ(dir.mode("a"), 0700);
  EXPECT_EQ(dir.mode("a/b/c"), 0700);
  EXPECT_EQ(makeDirectories(dir.file("a/b"), 0700), nullptr);  // exists already

  dir.write("plain", "x");
  Error notDir = makeDirectories(dir.file("plain/sub"));
  ASSERT_NE(notDir, nullptr);
  EXPECT_NE(notDir->message().find("not a directory"), std::string::npos) << notDir->message();

  auto [dirBytes, dirErr] = readFile(dir.file("a"));
  ASSERT_NE(dirErr, nullptr);
  EXPECT_EQ(dirErr->message(), "read " + dir.file("a") + ": is a directory");
}

// What a bounded read refuses, each refusal naming the path.
TEST(FileIOTest, BoundedReadRefusals) {
  test::TempDir dir;
  dir.write("four", "1234");
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(dir.file("dir").c_str(), 0700), 0);
  using Problem = RegularFileRead::Problem;
  struct Case {
    std::string name;
    std::string path;
    Problem problem;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"file within the bound", dir.file("four"), Problem::None, ""},
      {"missing", dir.file("none"), Problem::CannotRead, "open " + dir.file("none") + ": no such file or directory"},
      {"pipe, without waiting for a writer", dir.file("pipe"), Problem::NotRegular,
       "open " + dir.file("pipe") + ": not a regular file"},
      {"directory", dir.file("dir"), Problem::NotRegular, "open " + dir.file("dir") + ": not a regular file"},
      {"device", "/dev/zero", Problem::NotRegular, "open /dev/zero: not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RegularFileRead got = readRegularFile(c.path, 4);
    EXPECT_EQ(got.problem, c.problem);
    EXPECT_EQ(errorText(got.error), c.error);
  }
  RegularFileRead large = readRegularFile(dir.file("four"), 3);
  EXPECT_EQ(large.problem, Problem::TooLarge);
  EXPECT_EQ(errorText(large.error), "read " + dir.file("four") + ": file too large");
}

// A pipe is read to its end, within the size bound and the wait: a FIFO
// with a writer, one that nobody writes to, a writer that does not finish or
// does not stop, and a pipe of this process named by /dev/fd. Everything
// else is as a bounded read of a regular file.
TEST(FileIOTest, PipesAreReadToTheirEndWithinTheBoundAndTheWait) {
  using Problem = RegularFileRead::Problem;
  using std::chrono::milliseconds;
  test::TempDir dir;
  dir.write("four", "1234");
  ASSERT_EQ(::mkdir(dir.file("dir").c_str(), 0700), 0);
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const milliseconds wait{300};
  auto read = [&](const std::string& path, std::size_t maxBytes = 16) { return readFileOrPipe(path, maxBytes, wait); };

  EXPECT_EQ(read(dir.file("four")).bytes, "1234");
  EXPECT_EQ(read(dir.file("four"), 3).problem, Problem::TooLarge);
  EXPECT_EQ(errorText(read(dir.file("dir")).error), "open " + dir.file("dir") + ": not a regular file");
  EXPECT_EQ(errorText(read("/dev/zero").error), "open /dev/zero: not a regular file");

  {
    test::FifoWriter writer(fifo, "ssh-rsa AAAA\r\n");
    RegularFileRead got = read(fifo);
    EXPECT_EQ(got.problem, Problem::None) << errorText(got.error);
    EXPECT_EQ(got.bytes, "ssh-rsa AAAA\r\n");
  }
  {
    test::FifoWriter writer(fifo, "0123456789abcdef");
    EXPECT_EQ(read(fifo).bytes, "0123456789abcdef") << "exactly the bound";
  }
  {
    test::FifoWriter writer(fifo, "0123456789", milliseconds(0), /*endless=*/true);
    RegularFileRead got = read(fifo);
    EXPECT_EQ(got.problem, Problem::TooLarge);
    EXPECT_EQ(errorText(got.error), "read " + fifo + ": file too large");
  }
  // Nobody writes: the read ends at the wait, not before, not much after.
  const auto start = std::chrono::steady_clock::now();
  RegularFileRead nobody = read(fifo);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(nobody.problem, Problem::CannotRead);
  EXPECT_TRUE(isPipeTimeout(nobody.error));
  EXPECT_EQ(errorText(nobody.error), "read " + fifo + ": nothing was written to the pipe within 300ms");
  EXPECT_GE(took, wait);
  EXPECT_LT(took, std::chrono::seconds(5));
  {
    test::FifoWriter writer(fifo, "ssh-", milliseconds(1500));
    RegularFileRead got = read(fifo);
    EXPECT_EQ(errorText(got.error), "read " + fifo + ": the pipe's writer did not finish within 300ms");
    EXPECT_EQ(got.bytes, "");
  }

  // A pipe of this process: read to its end when its writer has written
  // and gone, and ended at once when it has gone without writing.
  for (const std::string written : {"ssh-rsa AAAA", ""}) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], written.data(), written.size()), static_cast<ssize_t>(written.size()));
    ::close(ends[1]);
    const auto before = std::chrono::steady_clock::now();
    RegularFileRead got = read("/dev/fd/" + std::to_string(ends[0]));
    EXPECT_EQ(got.problem, Problem::None) << errorText(got.error);
    EXPECT_EQ(got.bytes, written);
    EXPECT_LT(std::chrono::steady_clock::now() - before, wait) << "an ended pipe is not waited for";
    ::close(ends[0]);
  }
}

// Long enough for any lock these tests expect to get.
const LockWait kWait{std::chrono::seconds(20)};

// Whether another process could take the lock on path now (a child tries
// without waiting).
bool otherProcessCanLock(const std::string& path) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    _exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileLockTest, ExcludesOtherProcessesUntilTheLastHolderLetsGo) {
  test::TempDir dir;
  const std::string path = dir.file("config.json.lock");
  auto [outer, err] = lockFile(path, kWait, 0600);
  ASSERT_EQ(err, nullptr) << errorText(err);
  EXPECT_EQ(dir.mode("config.json.lock"), 0600);
  EXPECT_EQ(dir.read("config.json.lock"), "");
  EXPECT_FALSE(otherProcessCanLock(path));
  {
    // The holder takes it again, under another name of the same file,
    // without waiting for itself.
    auto [inner, innerErr] = lockFile(dir.path() + "/./config.json.lock", kWait);
    ASSERT_EQ(innerErr, nullptr);
  }
  EXPECT_FALSE(otherProcessCanLock(path));
  outer.reset();
  EXPECT_TRUE(otherProcessCanLock(path));
}

// A child process that takes the lock and keeps it until it is killed; its
// pid once it holds the lock, or -1 when it could not take it.
pid_t forkLockHolder(const std::string& path) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    auto [held, err] = lockFile(path, kWait);
    char done = err ? 'n' : 'y';
    if (::write(ready[1], &done, 1) != 1) _exit(1);
    ::pause();
    _exit(0);
  }
  ::close(ready[1]);
  char done = 0;
  bool holds = pid > 0 && ::read(ready[0], &done, 1) == 1 && done == 'y';
  ::close(ready[0]);
  if (holds) return pid;
  if (pid > 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  return -1;
}

// The lock goes with the process that held it: a killed holder leaves the
// file, which blocks nobody.
TEST(FileLockTest, ALockFileLeftByAKilledProcessBlocksNobody) {
  test::TempDir dir;
  const std::string path = dir.file("config.json.lock");
  pid_t pid = forkLockHolder(path);
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(otherProcessCanLock(path));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_TRUE(dir.exists("config.json.lock"));
  EXPECT_TRUE(otherProcessCanLock(path));
  auto [lock, err] = lockFile(path, kWait);
  EXPECT_EQ(err, nullptr);
}

// A link at the lock file's name is never followed: the file it names is
// not opened, let alone locked.
TEST(FileLockTest, ALinkAtTheLockFileIsRefused) {
  test::TempDir dir;
  dir.write("target", "kept", 0600);
  ASSERT_EQ(::symlink(dir.file("target").c_str(), dir.file("config.json.lock").c_str()), 0);
  EXPECT_EQ(errorText(lockFile(dir.file("config.json.lock"), kWait).second),
            "open " + dir.file("config.json.lock") + ": too many levels of symbolic links");
  int fd = ::open(dir.file("target").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "not locked";
  ::close(fd);
  EXPECT_EQ(dir.read("target"), "kept");
}

TEST(FileLockTest, APipeOrADirectoryIsRefusedAtOnce) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe.lock").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(dir.file("dir.lock").c_str(), 0700), 0);
  EXPECT_EQ(errorText(lockFile(dir.file("pipe.lock"), kWait).second),
            "open " + dir.file("pipe.lock") + ": not a regular file");
  EXPECT_EQ(errorText(lockFile(dir.file("dir.lock"), kWait).second),
            "open " + dir.file("dir.lock") + ": is a directory");
}

// A holder that never lets go (a process stopped with Ctrl-Z keeps its
// lock) is waited for no longer than the wait's limit, with one notice on
// the way; one that lets go during the wait gives the lock at once.
TEST(FileLockTest, AWaitEndsAtItsLimitOrWhenTheHolderLetsGo) {
  using std::chrono::milliseconds;
  using Clock = std::chrono::steady_clock;
  test::TempDir dir;
  const std::string path = dir.file("config.json.lock");
  pid_t holder = forkLockHolder(path);
  ASSERT_GT(holder, 0);
  ::kill(holder, SIGSTOP);

  struct Case {
    std::string name;
    milliseconds limit;
    milliseconds noticeAfter;
    int notices;
  };
  const Case cases[] = {
      {"told after a while", milliseconds(600), milliseconds(200), 1},
      {"given up before the notice", milliseconds(300), milliseconds(5000), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int notices = 0;
    const auto start = Clock::now();
    auto [lock, err] = lockFile(path, LockWait{c.limit, c.noticeAfter, [&] { ++notices; }});
    const auto waited = Clock::now() - start;
    EXPECT_EQ(lock, nullptr);
    EXPECT_TRUE(isLockTimeout(err));
    EXPECT_EQ(errorText(err), "lock " + path + ": held by another process for more than " +
                                  std::to_string(c.limit.count()) + "ms");
    EXPECT_GE(waited, c.limit);
    EXPECT_LT(waited, c.limit + milliseconds(2000));
    EXPECT_EQ(notices, c.notices);
  }

  // Another thread of this process that holds the lock is waited for alike.
  {
    auto [mine, err] = lockFile(path + "2", kWait);
    ASSERT_EQ(err, nullptr);
    std::thread other([&] {
      auto [theirs, theirErr] = lockFile(path + "2", LockWait{milliseconds(200)});
      EXPECT_TRUE(isLockTimeout(theirErr)) << errorText(theirErr);
    });
    other.join();
  }

  std::thread release([holder] {
    std::this_thread::sleep_for(milliseconds(300));
    ::kill(holder, SIGKILL);
  });
  const auto start = Clock::now();
  auto [lock, err] = lockFile(path, kWait);
  EXPECT_EQ(err, nullptr) << errorText(err);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  release.join();
  ::waitpid(holder, nullptr, 0);
}


// The owner and group of a path (not followed), or -1 for both when missing.
std::pair<long, long> ownerOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {-1, -1};
  return {static_cast<long>(st.st_uid), static_cast<long>(st.st_gid)};
}

// Runs what in a child process as another user (with no supplementary
// groups) and gives what it said.
std::string asUser(uid_t uid, gid_t gid, const std::function<std::string()>& what) {
  int said[2];
  if (::pipe(said) != 0) return "pipe failed";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(said[0]);
    std::string text = ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0
                           ? what()
                           : "cannot become the user";
    ssize_t ignored = ::write(said[1], text.data(), text.size());
    (void)ignored;
    _exit(0);
  }
  ::close(said[1]);
  std::string text;
  char buf[512];
  for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(said[0]);
  ::waitpid(pid, nullptr, 0);
  return text;
}

// What the helpers make gets the owner and group of the directory it is made
// in, whoever makes it: root in a directory of another user (sudo in a
// user's home) makes nothing that user cannot use, and in its own directory
// keeps what it makes.
TEST(FileOwnerTest, WhatIsMadeGetsTheOwnerOfItsDirectory) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving files to another user needs root";
  test::TempDir dir;
  ASSERT_EQ(::chown(dir.path().c_str(), 4242, 4343), 0);
  // A directory of root's inside the user's.
  ASSERT_EQ(::mkdir(dir.file("root").c_str(), 0700), 0);
  struct Case {
    std::string parent;  // below dir, existing
    std::pair<long, long> owner;
  };
  for (const Case& c : {Case{"", {4242, 4343}}, Case{"root/", {0, 0}}}) {
    SCOPED_TRACE(c.parent.empty() ? "in the user's directory" : "in root's directory");
    // Each directory of the chain gets its own parent's owner: here all the same.
    ASSERT_EQ(makeDirectories(dir.file(c.parent + "a/b")), nullptr);
    ASSERT_EQ(writeFileAtomically(dir.file(c.parent + "a/b/config.json"), "{}"), nullptr);
    auto [held, err] = lockFile(dir.file(c.parent + "a/b/config.json.lock"), kWait);
    ASSERT_EQ(err, nullptr) << errorText(err);
    for (const char* made : {"a", "a/b", "a/b/config.json", "a/b/config.json.lock"}) {
      EXPECT_EQ(ownerOf(dir.file(c.parent + made)), c.owner) << made;
    }
    EXPECT_EQ(dir.mode(c.parent + "a/b"), 0700);
    EXPECT_EQ(dir.mode(c.parent + "a/b/config.json"), 0600);
    EXPECT_EQ(dir.mode(c.parent + "a/b/config.json.lock"), 0600);
    EXPECT_EQ(entries(dir.file(c.parent + "a/b")).size(), 2u) << "no temporary file left";
  }
}

// A user who may not give files away (not root) makes files in another
// user's directory as before, keeping them as its own.
TEST(FileOwnerTest, AnotherUserKeepsWhatItMakes) {
  if (::geteuid() != 0) GTEST_SKIP() << "running as two users needs root";
  test::TempDir dir;
  ASSERT_EQ(::chown(dir.path().c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  std::string said = asUser(65534, 65534, [&] {
    if (Error err = makeDirectories(dir.file("a"))) return errorText(err);
    if (Error err = writeFileAtomically(dir.file("a/config.json"), "{}")) return errorText(err);
    if (Error err = writeFileAtomically(dir.file("shared.json"), "{}")) return errorText(err);
    auto [held, err] = lockFile(dir.file("shared.json.lock"), kWait);
    return errorText(err);
  });
  EXPECT_EQ(said, "");
  for (const char* made : {"a", "a/config.json", "shared.json", "shared.json.lock"}) {
    EXPECT_EQ(ownerOf(dir.file(made)), (std::pair<long, long>{65534, 65534})) << made;
  }
}

// A directory that exists where the user may not look (in a directory of
// another user's, 0700) is not reported as one that could not be made.
TEST(FileOwnerTest, APathOutOfReachIsNotADirectoryToMake) {
  if (::geteuid() != 0) GTEST_SKIP() << "running as another user needs root";
  test::TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir.file("closed").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(dir.file("closed/inside").c_str(), 0700), 0);
  std::string said = asUser(65534, 65534, [&] {
    return errorText(makeDirectories(dir.file("closed/inside"))) + "\n" +
           errorText(lockFile(dir.file("closed/inside/x.lock"), kWait).second) + "\n" +
           errorText(writeFileAtomically(dir.file("closed/inside/x.json"), "{}"));
  });
  EXPECT_EQ(said, "stat " + dir.file("closed/inside") + ": permission denied\n" +
                      "open " + dir.file("closed/inside/x.lock") + ": permission denied\n" +
                      "open " + dir.file("closed/inside/x.json") + ": permission denied");
}
}  // namespace
}  // namespace strato
