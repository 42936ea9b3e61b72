// The Windows side of the operating-system layer, run under Wine: the home
// directory from the profile variables, whole-file writes and reads with
// UTF-8 names, environment changes, address parsing and console detection.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/file_io.h"
#include "base/os.h"
#include "base/win32/wide.h"
#include "sdk/configuration/locations.h"
#include "sdk/terminal/streams.h"

namespace strato {
namespace {

namespace fs = std::filesystem;

// Sets (or with nullopt removes) a variable for the life of the object.
class Variable {
 public:
  // Reads the current value first so the destructor can put it back. An empty current value counts
  // as unset, so it is restored as a removal.
  Variable(std::wstring name, std::optional<std::string> value) : name_(std::move(name)) {
    std::string old = win32::environmentVariable(name_.c_str());
    if (!old.empty()) old_ = old;
    set(value);
  }
  // Restores what the constructor found. A variable that was unset or empty is removed again,
  // because set passes an empty string for nullopt.
  ~Variable() { set(old_); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    // An empty value removes the variable.
    ::_wputenv_s(name_.c_str(), value ? win32::widen(*value).c_str() : L"");
  }
  // Wide name, passed unchanged to the wide CRT calls.
  std::wstring name_;
  // The value before construction, or nullopt when it was unset or empty.
  std::optional<std::string> old_;
};

// A fresh directory below the system's temporary directory, removed afterwards.
class TempDir {
 public:
  // Names the directory after the process id plus a counter. create_directory returns false when
  // the name already exists, so the loop moves on to the next number until it makes a new one.
  TempDir() {
    fs::path base = fs::temp_directory_path();
    for (int i = 0;; ++i) {
      path_ = base / ("strato-test-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(i));
      if (fs::create_directory(path_)) break;
    }
  }
  // The error_code overload keeps the destructor from throwing. A failed removal is ignored.
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory as UTF-8, the form the code under test takes.
  std::string path() const { return win32::narrow(path_.wstring()); }
  // A UTF-8 path below the directory.
  std::string file(const std::string& name) const { return win32::narrow(path_.wstring()) + "\\" + name; }
  // Only direct entries, in the iterator's unspecified order. Callers compare against at most one
  // name, so the order does not matter.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(win32::narrow(e.path().filename().wstring()));
    return out;
  }

 private:
  fs::path path_;
};

// The cases show the rule. HOMEDRIVE and HOMEPATH are joined when either is set, even alone ("C:"
// alone gives "C:"). Otherwise USERPROFILE is used, else an empty string. The loop's Variables are
// destroyed at the end of each pass, so no case sees the previous one's values.
TEST(HomeDirectory, ComesFromTheProfileVariables) {
  struct Case {
    std::optional<std::string> drive, path, profile;
    std::string home;
  };
  const std::vector<Case> cases = {
      {"C:", "\\Users\\ann", "D:\\profiles\\ann", "C:\\Users\\ann"},
      {"C:", std::nullopt, "D:\\profiles\\ann", "C:"},
      {std::nullopt, "\\Users\\ann", "D:\\profiles\\ann", "\\Users\\ann"},
      {std::nullopt, std::nullopt, "D:\\profiles\\Zoë", "D:\\profiles\\Zoë"},
      {std::nullopt, std::nullopt, std::nullopt, ""},
  };
  // Both home variables are removed so that only the profile variables decide the result.
  Variable newHome(L"VOREZIZEDEVA_HOME", std::nullopt);
  Variable oldHome(L"NIMBREL_HOME", std::nullopt);
  for (const auto& c : cases) {
    Variable drive(L"HOMEDRIVE", c.drive);
    Variable path(L"HOMEPATH", c.path);
    Variable profile(L"USERPROFILE", c.profile);
    // The two functions must agree in every case.
    EXPECT_EQ(sdk::configuration::UserHomeDir(), c.home) << c.home;
    EXPECT_EQ(sdk::configuration::homeDir(), c.home) << c.home;
  }
}

// USERPROFILE points at a directory that does not exist yet. The configuration directory moves
// from .nimbrel to .vorezizedeva once the latter exists, and NIMBREL_HOME then overrides both.
TEST(HomeDirectory, HomeVariableWinsAndTheConfigurationDirectoryIsFound) {
  TempDir dir;
  Variable newHome(L"VOREZIZEDEVA_HOME", std::nullopt);
  Variable oldHome(L"NIMBREL_HOME", std::nullopt);
  Variable drive(L"HOMEDRIVE", std::nullopt);
  Variable path(L"HOMEPATH", std::nullopt);
  Variable profile(L"USERPROFILE", dir.file("Zoë"));
  using sdk::configuration::ConfigDir;
  // Before .vorezizedeva exists, the .nimbrel name under the profile is chosen, even though
  // nothing is on disk.
  EXPECT_EQ(ConfigDir(), dir.file("Zoë") + "\\.nimbrel");
  // A null Error means success. This creates the profile directory too.
  ASSERT_EQ(makeDirectories(dir.file("Zoë\\.vorezizedeva")), nullptr);
  EXPECT_EQ(ConfigDir(), dir.file("Zoë") + "\\.vorezizedeva");
  // The plugin directory follows whichever configuration directory was chosen.
  EXPECT_EQ(sdk::configuration::PluginDir("stratoline"), dir.file("Zoë") + "\\.vorezizedeva\\plugins\\stratoline");
  // A trailing "/" on the home variable is dropped, and the result uses backslashes: "elsewhere/"
  // gives "elsewhere\.nimbrel".
  Variable home(L"NIMBREL_HOME", dir.file("elsewhere") + "/");
  EXPECT_EQ(ConfigDir(), dir.file("elsewhere") + "\\.nimbrel");
}

// ".." above a rooted path is dropped ("\Users\..\..\ann" gives "\ann"). It is kept in relative
// and drive-relative paths. A bare drive gets "." appended, and a UNC host and share prefix stays
// whole.
TEST(Paths, JoinedAndCleanedByTheRulesOfWindows) {
  using sdk::configuration::cleanPath;
  using sdk::configuration::joinPath;
  struct Case {
    std::string in, out;
  };
  for (const auto& c : std::vector<Case>{
           {"", "."},
           {"C:", "C:."},
           {"C:\\", "C:\\"},
           {"C:/Users//ann/./x/../.nimbrel/", "C:\\Users\\ann\\.nimbrel"},
           {"c:..\\a", "c:..\\a"},
           {"\\Users\\..\\..\\ann", "\\ann"},
           {"\\\\host\\share", "\\\\host\\share"},
           {"//host/share/a/../b", "\\\\host\\share\\b"},
           {"a/b\\c", "a\\b\\c"},
           {"../../a", "..\\..\\a"},
       }) {
    EXPECT_EQ(cleanPath(c.in), c.out) << c.in;
  }
  // Empty elements are skipped. A bare drive gets a separator here, unlike cleanPath's "C:.".
  // All-empty input gives "" rather than ".".
  EXPECT_EQ(joinPath({"C:", ".nimbrel"}), "C:\\.nimbrel");
  EXPECT_EQ(joinPath({"C:\\Users\\ann\\", "", ".vorezizedeva", "config.json"}),
            "C:\\Users\\ann\\.vorezizedeva\\config.json");
  EXPECT_EQ(joinPath({"", ".nimbrel"}), ".nimbrel");
  EXPECT_EQ(joinPath({"", ""}), "");
}

TEST(Files, WholeWritesAndReadsWithUtf8Names) {
  TempDir dir;
  const std::string target = dir.file("配置 Zoë\\config.json");
  ASSERT_EQ(makeDirectories(dir.file("配置 Zoë")), nullptr);
  // Calling it again on an existing directory is not an error.
  EXPECT_EQ(makeDirectories(dir.file("配置 Zoë")), nullptr) << "an existing directory is fine";

  // Holds both a lone "\n" and "\r\n", so any text-mode translation would change the bytes read
  // back.
  const std::string bytes = "{\"a\":\"é\"}\n\r\n";
  ASSERT_EQ(writeFileAtomically(target, bytes), nullptr);
  auto [read, err] = readFile(target);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(read, bytes) << "bytes unchanged: no line-end translation";
  EXPECT_TRUE(pathExists(target));

  // Replaced whole, and refused when replacing is not wanted.
  ASSERT_EQ(writeFileAtomically(target, "second"), nullptr);
  EXPECT_EQ(readFile(target).first, "second");
  // With the last argument false, an existing target is kept. The refusal carries EEXIST and the
  // old content "second" stays.
  Error refused = writeFileAtomically(target, "third", 0600, false);
  ASSERT_NE(refused, nullptr);
  ASSERT_NE(errorAs<FileError>(refused), nullptr);
  EXPECT_EQ(errorAs<FileError>(refused)->code(), EEXIST);
  EXPECT_EQ(readFile(target).first, "second");
  // The no-replace mode still writes a file that does not exist yet.
  ASSERT_EQ(writeFileAtomically(dir.file("配置 Zoë\\new.json"), "new", 0600, false), nullptr);
  EXPECT_EQ(readFile(dir.file("配置 Zoë\\new.json")).first, "new");

  // A directory is not written over.
  Error onDirectory = writeFileAtomically(dir.file("配置 Zoë"), "x");
  // A directory target is reported as EISDIR rather than being replaced.
  ASSERT_NE(errorAs<FileError>(onDirectory), nullptr);
  EXPECT_EQ(errorAs<FileError>(onDirectory)->code(), EISDIR);

  // No temporary file is left behind.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"配置 Zoë"});
  std::vector<std::string> inner;
  // Lists the inner directory through a wide path. Exactly config.json and new.json must be there,
  // so no temporary survived any of the saves above.
  for (const auto& e : fs::directory_iterator(fs::path(win32::widen(dir.file("配置 Zoë"))))) {
    inner.push_back(win32::narrow(e.path().filename().wstring()));
  }
  EXPECT_EQ(inner.size(), 2u);
}

// Temporary files of killed saves of the same file go; a save in progress
// (its file open without sharing) and other names stay.
TEST(Files, AbandonedTemporariesOfTheSameFileAreRemoved) {
  // Each kept name differs from the removed one in one way: the suffix is too short or not six
  // characters, it belongs to another target, the leading dot is missing, or the file is held
  // open.
  TempDir dir;
  const std::vector<std::string> kept = {".config.json.tmp-keep", ".config.json.tmp-Ab12C", ".other.json.tmp-Ab12Cd",
                                         "config.json.tmp-Ab12Cd", ".config.json.tmp-L1ve00"};
  for (const auto& name : kept) ASSERT_EQ(writeFileAtomically(dir.file(name), "other"), nullptr);
  ASSERT_EQ(writeFileAtomically(dir.file(".config.json.tmp-Ab12Cd"), "abandoned"), nullptr);
  // A share mode of 0 keeps every other open from succeeding while this handle lives, standing for
  // a save still in progress.
  HANDLE live = ::CreateFileW(win32::widen(dir.file(".config.json.tmp-L1ve00")).c_str(), GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(live, INVALID_HANDLE_VALUE);

  // Saving config.json is what sweeps its abandoned temporaries. The live one must survive because
  // it cannot be opened.
  ASSERT_EQ(writeFileAtomically(dir.file("config.json"), "saved"), nullptr);
  ::CloseHandle(live);
  EXPECT_FALSE(pathExists(dir.file(".config.json.tmp-Ab12Cd")));
  for (const auto& name : kept) EXPECT_TRUE(pathExists(dir.file(name))) << name;
  EXPECT_EQ(readFile(dir.file("config.json")).first, "saved");
}

TEST(Files, FailuresSayWhatHappened) {
  TempDir dir;
  auto [nothing, missing] = readFile(dir.file("missing.json"));
  EXPECT_TRUE(isNotExist(missing));
  // Errors read "open <path>: <reason>", with the path as given.
  EXPECT_EQ(errorText(missing), "open " + dir.file("missing.json") + ": no such file or directory");
  EXPECT_FALSE(pathExists(dir.file("missing.json")));

  ASSERT_EQ(writeFileAtomically(dir.file("plain"), "x"), nullptr);
  // A path through a regular file cannot be created.
  Error underFile = makeDirectories(dir.file("plain\\sub"));
  ASSERT_NE(underFile, nullptr);
  // An existing non-directory at the path itself gives ENOTDIR rather than success.
  Error overFile = makeDirectories(dir.file("plain"));
  ASSERT_NE(errorAs<FileError>(overFile), nullptr);
  EXPECT_EQ(errorAs<FileError>(overFile)->code(), ENOTDIR);

  // Saving into a directory that does not exist fails and makes nothing.
  Error noDir = writeFileAtomically(dir.file("gone\\config.json"), "x");
  // The missing parent is reported as not-exist, and the save must not create it.
  EXPECT_TRUE(isNotExist(noDir));
  EXPECT_FALSE(pathExists(dir.file("gone")));
}

// Devices are neither read as files nor replaced by a save.
TEST(Files, DevicesAreNoFiles) {
  TempDir dir;
  // NUL opens as a device, so the read stops with NotRegular before reading anything, whatever the
  // 100-byte limit.
  RegularFileRead read = readRegularFile("NUL", 100);
  EXPECT_EQ(read.problem, RegularFileRead::Problem::NotRegular);
  EXPECT_EQ(errorText(read.error), "open NUL: not a regular file");
  EXPECT_EQ(errorText(writeFileAtomically("NUL", "x")), "open NUL: not a regular file");
  // A directory is refused the same way as a device.
  EXPECT_EQ(readRegularFile(dir.path(), 100).problem, RegularFileRead::Problem::NotRegular);
  // None of the refused calls left anything in the directory.
  EXPECT_TRUE(dir.names().empty());
}

// Whether another handle could take the lock on path now, without waiting.
bool otherHandleCanLock(const std::string& path) {
  // Opens with full sharing so that only the byte-range lock, not the share mode, can refuse. A
  // failed open also counts as not lockable.
  HANDLE other = ::CreateFileW(win32::widen(path).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (other == INVALID_HANDLE_VALUE) return false;
  OVERLAPPED at{};
  // Tries an exclusive lock on byte 0 without waiting. Closing the handle releases any lock it
  // got, so the probe leaves no trace.
  bool locked = ::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
  ::CloseHandle(other);
  return locked;
}

// Long enough for any lock these tests expect to get.
const LockWait kWait{std::chrono::seconds(20)};

// Checks that the lock is taken, re-taken by the same holder, released only by the last holder,
// and refused for directories and devices.
TEST(Files, LockFilesExcludeOthersUntilTheLastHolderLetsGo) {
  TempDir dir;
  const std::string path = dir.file("config.json.lock");
  auto [outer, err] = lockFile(path, kWait);
  ASSERT_EQ(err, nullptr) << errorText(err);
  EXPECT_TRUE(pathExists(path));
  // While outer holds the lock, a second handle cannot take byte 0.
  EXPECT_FALSE(otherHandleCanLock(path));
  {
    // The holder takes it again under another spelling, without waiting.
    auto [inner, innerErr] = lockFile(dir.path() + "/config.json.lock", kWait);
    // "/" instead of "\" still names the same file, and the call returns at once rather than
    // waiting the 20 seconds.
    ASSERT_EQ(innerErr, nullptr) << errorText(innerErr);
  }
  // Dropping the inner holder must not release a lock the outer one still holds.
  EXPECT_FALSE(otherHandleCanLock(path));
  // The last holder gone, the byte-range lock is free.
  outer.reset();
  EXPECT_TRUE(otherHandleCanLock(path));

  ASSERT_EQ(makeDirectories(dir.file("dir.lock")), nullptr);
  auto [none, dirErr] = lockFile(dir.file("dir.lock"), kWait);
  ASSERT_NE(errorAs<FileError>(dirErr), nullptr);
  // A directory is refused with EISDIR, like a save onto a directory.
  EXPECT_EQ(errorAs<FileError>(dirErr)->code(), EISDIR);
  EXPECT_EQ(errorText(lockFile("NUL", kWait).second), "open NUL: not a regular file");
}

// A lock held through another handle (a stopped process's) is waited for
// up to the wait's limit, with one notice on the way, and taken as soon as
// it is let go.
TEST(Files, ALockHeldElsewhereIsWaitedForAtMostTheLimit) {
  using std::chrono::milliseconds;
  TempDir dir;
  const std::string path = dir.file("config.json.lock");
  // The returned pair is a temporary, so the lock is dropped at once. Only the file is left.
  ASSERT_EQ(lockFile(path, kWait).second, nullptr);  // creates the file
  HANDLE other = ::CreateFileW(win32::widen(path).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  OVERLAPPED at{};
  // This handle now holds byte 0 exclusively, as another process would.
  ASSERT_TRUE(::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at));

  int notices = 0;
  const auto start = std::chrono::steady_clock::now();
  // Over a 600ms limit, the second duration and the callback together produce exactly one notice.
  auto [none, err] = lockFile(path, LockWait{milliseconds(600), milliseconds(200), [&] { ++notices; }});
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(isLockTimeout(err));
  EXPECT_EQ(errorText(err), "lock " + path + ": held by another process for more than 600ms");
  // Gives up no earlier than the limit.
  EXPECT_GE(waited, milliseconds(600));
  EXPECT_EQ(notices, 1);

  // Takes the handle by value. Closing it after 300ms frees the lock while the lockFile below is
  // still waiting.
  std::thread release([other] {
    std::this_thread::sleep_for(milliseconds(300));
    ::CloseHandle(other);
  });
  // Succeeds only if the wait notices the release well within kWait.
  auto [lock, lockErr] = lockFile(path, kWait);
  EXPECT_EQ(lockErr, nullptr) << errorText(lockErr);
  release.join();
}

TEST(Files, AppendingKeepsWhatIsThere) {
  TempDir dir;
  const std::string log = dir.file("trace Zoë.log");
  for (const char* line : {"one\n", "two\n"}) {
    // Creates the file on the first pass and appends on the second. Each line is exactly 4 bytes.
    int fd = os::openForAppend(log);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::_write(fd, line, 4), 4);
    ::_close(fd);
  }
  EXPECT_EQ(readFile(log).first, "one\ntwo\n");
}

// A trace target that is a named pipe whose server never reads: opening it
// and writing to it never wait. Writes take what the pipe holds, then
// nothing; a pipe name that no server offers fails at once.
TEST(Files, ANamedPipeThatNobodyReadsNeverHoldsAWrite) {
  // Tied to the process id, so parallel runs do not collide.
  const std::string name = "\\\\.\\pipe\\strato-trace-" + std::to_string(::GetCurrentProcessId());
  // The pipe is inbound with 4096-byte buffers and allows one instance. The server never reads
  // from it, so only the pipe's own buffer can take the writes.
  HANDLE server = ::CreateNamedPipeW(win32::widen(name).c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                                     4096, 4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  // Opening must succeed without waiting for the server to do anything.
  int fd = os::openForAppend(name);
  ASSERT_GE(fd, 0) << errno;
  // Run apart, so that a write that waits fails the test instead of holding it.
  auto filled = std::make_shared<std::atomic<int>>(-1);
  std::thread writer([fd, filled] {
    const std::string block(4096, 'x');
    for (int i = 0; i < 4096; ++i) {
      // A return of 0 is taken as "the pipe holds no more". The loop writes at most 4096 blocks of
      // 4096 bytes.
      if (os::writeNow(fd, block.data(), block.size()) == 0) {
        *filled = i;
        return;
      }
    }
    *filled = 4096;
  });
  // Polls for up to 10 seconds in 10ms steps.
  for (int waited = 0; *filled < 0 && waited < 10000; waited += 10) ::Sleep(10);
  const int blocks = *filled;
  if (blocks < 0) {
    // Joining a stuck writer would hang the test, so it is detached before failing.
    writer.detach();
    FAIL() << "a write to the pipe waited";
  }
  writer.join();
  EXPECT_LT(blocks, 4096) << "the pipe took everything";
  ::_close(fd);
  ::CloseHandle(server);

  // Clears errno so that only the failing call can leave a value there.
  errno = 0;
  EXPECT_EQ(os::openForAppend(name + "-none"), -1);
}

TEST(Environment, SetVariablesReachTheProcessEnvironment) {
  Variable cleanup(L"STRATO_TEST_VALUE", std::nullopt);
  // Setting returns 0. The value is UTF-8 and must arrive widened in the wide environment.
  ASSERT_EQ(os::setEnvironmentVariable("STRATO_TEST_VALUE", "Zoë 配置"), 0);
  EXPECT_EQ(win32::environmentVariable(L"STRATO_TEST_VALUE"), "Zoë 配置");
  ASSERT_EQ(os::setEnvironmentVariable("STRATO_TEST_VALUE", "plain"), 0);
  // The narrow CRT view of the environment sees the change too.
  EXPECT_STREQ(std::getenv("STRATO_TEST_VALUE"), "plain");
}

// Scoped ("%1"), short dotted and out-of-range forms are refused by both parsers. An IPv4-mapped
// address is IPv6 only.
TEST(Addresses, ParsedAsThePosixFunctionsDo) {
  struct Case {
    std::string text;
    bool v4, v6;
  };
  for (const auto& c : std::vector<Case>{{"127.0.0.1", true, false},
                                         {"10.1.2.3", true, false},
                                         {"::1", false, true},
                                         {"::ffff:127.0.0.1", false, true},
                                         {"fe80::1%1", false, false},
                                         {"localhost", false, false},
                                         {"1.2.3", false, false},
                                         {"256.1.1.1", false, false},
                                         {"", false, false}}) {
    // Zeroed so that a parser writing nothing leaves known contents.
    std::array<std::uint8_t, 4> v4{};
    std::array<std::uint8_t, 16> v6{};
    EXPECT_EQ(os::parseIPv4(c.text, v4), c.v4) << c.text;
    EXPECT_EQ(os::parseIPv6(c.text, v6), c.v6) << c.text;
  }
  std::array<std::uint8_t, 4> v4{};
  ASSERT_TRUE(os::parseIPv4("10.1.2.3", v4));
  // Bytes are stored in the order written.
  EXPECT_EQ(v4, (std::array<std::uint8_t, 4>{10, 1, 2, 3}));
}

TEST(Time, LocalOffsetIsWholeMinutesWithinADay) {
  // Starts at 1 so that a call which never sets the offset fails the whole-minute check.
  long offset = 1;
  // 86400 × 365 = 31,536,000 seconds, which is 1971-01-01 00:00 UTC. tm_year counts from 1900, so
  // the test expects 71.
  std::tm local = os::localTime(86400 * 365, offset);
  EXPECT_EQ(offset % 60, 0);
  // 14 hours is 50,400 seconds.
  EXPECT_LE(offset < 0 ? -offset : offset, 14 * 3600);
  EXPECT_EQ(local.tm_year, 71);
}

TEST(Console, FilesPipesAndTheNullDeviceAreNoTerminal) {
  TempDir dir;
  std::FILE* f = ::_wfopen(win32::widen(dir.file("out.txt")).c_str(), L"wb");
  ASSERT_NE(f, nullptr);
  // A regular file is not a console.
  EXPECT_FALSE(sdk::terminal::isTerminal(::_fileno(f)));
  std::fclose(f);
  std::FILE* nul = ::_wfopen(L"NUL", L"wb");
  ASSERT_NE(nul, nullptr);
  // NUL is a character device, but still not a console.
  EXPECT_FALSE(sdk::terminal::isTerminal(::_fileno(nul)));
  std::fclose(nul);
  // An invalid descriptor gives false rather than an error.
  EXPECT_FALSE(sdk::terminal::isTerminal(-1));
}

// An answer line is read no further than its line feed: a file on disk in
// blocks, its offset set back to just after the line feed; a pipe a byte at a
// time, the rest left in it. A longer line than the limit, or one with a NUL
// byte, is read no further than the limit.
TEST(Console, AnswerLinesAreReadNoFurtherThanTheirLineFeed) {
  using sdk::terminal::FdInput;
  using sdk::terminal::readLine;
  TempDir dir;
  int fd = ::_wopen(win32::widen(dir.file("answers.txt")).c_str(), _O_RDWR | _O_CREAT | _O_BINARY, 0600);
  ASSERT_GE(fd, 0);
  // "yes\r\n" and "next\n" are 5 bytes each. They are followed by a 5000-byte line that exceeds
  // the 4096 limit.
  const std::string text = "yes\r\nnext\n" + std::string(5000, 'x') + "\nlast\n";
  ASSERT_EQ(::_write(fd, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
  ASSERT_EQ(::_lseeki64(fd, 0, SEEK_SET), 0);
  FdInput file(fd);
  // The carriage return stays in the text. The offset is set back to 5, just after the line feed.
  EXPECT_EQ(readLine(file, 4096).text, "yes\r");
  EXPECT_EQ(::_lseeki64(fd, 0, SEEK_CUR), 5);
  // A line exactly as long as the limit is accepted.
  EXPECT_EQ(readLine(file, 4).text, "next");
  EXPECT_EQ(::_lseeki64(fd, 0, SEEK_CUR), 10);
  EXPECT_TRUE(readLine(file, 4096).unusable);
  // The overlong line consumes limit + 1 bytes, so the offset ends at 10 + 4097.
  EXPECT_EQ(::_lseeki64(fd, 0, SEEK_CUR), 10 + 4097);
  ::_close(fd);

  int fds[2];
  ASSERT_EQ(::_pipe(fds, 4096, _O_BINARY), 0);
  // The explicit length keeps the embedded NUL: "y\n" (2) + "rest\0" (5) + "more\n" (5) = 12
  // bytes.
  const std::string piped("y\nrest\0more\n", 12);
  ASSERT_EQ(::_write(fds[1], piped.data(), static_cast<unsigned>(piped.size())), static_cast<int>(piped.size()));
  ::_close(fds[1]);
  FdInput pipe(fds[0]);
  EXPECT_EQ(readLine(pipe, 4096).text, "y");
  // Reading stops at the NUL and the line is unusable. Only "more\n" remains in the pipe, as the
  // direct read shows.
  EXPECT_TRUE(readLine(pipe, 4096).unusable);
  char rest[16] = {};
  EXPECT_EQ(::_read(fds[0], rest, sizeof rest), 5);
  EXPECT_EQ(std::string(rest, 5), "more\n");
  // The write end is closed and the pipe is drained, so the next read reports end of input.
  EXPECT_TRUE(sdk::terminal::isEndOfInput(readLine(pipe, 4096).error));
  ::_close(fds[0]);
}

}  // namespace
}  // namespace strato
