// The host's configuration files as other processes share them: paths that
// are not regular files, and token renewals by commands that run at the
// same time as one another and as the host.
#include <dirent.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "base/file_io.h"
#include "base/json.h"
#include "plugin/utils/settings.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato {
namespace {

using test::CommandWorld;
using test::ProcessResult;
using test::ReceivedRequest;
using test::Reply;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The home of another user (nobody), which a test run as root enters as
// root would through sudo -E, and the runs of that user. The test server's
// authority is copied where that user can read it.
class OwnedHome {
 public:
  static constexpr test::ProcessOptions::User kOwner{65534, 65534};

  explicit OwnedHome(CommandWorld& world) : world_(world) {
    ::chmod(ca_.path().c_str(), 0755);
    ca_.write("ca.pem", readAll(test::HttpsServer::caFile()), 0644);
    world_.env["SSL_CERT_FILE"] = ca_.file("ca.pem");
    for (const std::string& path : {world_.home.path(), world_.home.configDir(), world_.home.hostConfig()}) {
      if (::chown(path.c_str(), kOwner.uid, kOwner.gid) != 0) ADD_FAILURE() << "chown " << path;
    }
  }

  // Every entry of the home whose owner or group is not the home's.
  std::vector<std::string> foreignEntries() const {
    std::vector<std::string> foreign;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world_.home.path())) {
      struct stat st {};
      if (::lstat(entry.path().c_str(), &st) != 0 || st.st_uid != kOwner.uid || st.st_gid != kOwner.gid) {
        foreign.push_back(entry.path().string());
      }
    }
    return foreign;
  }

  // What a run as root left before the program gave what it makes the owner
  // of its directory: relative (below the configuration directory) and
  // every directory on its way there, owned by root, the directories with
  // mode 0700 and the file empty with 0600.
  void leftByRoot(const std::string& relative) const {
    for (std::size_t slash = 0; slash != std::string::npos;) {
      slash = relative.find('/', slash == 0 ? 0 : slash + 1);
      const std::string part = ".nimbrel/" + relative.substr(0, slash);
      if (slash == std::string::npos) {
        world_.home.write(part, "", 0600);
      } else if (::mkdir(world_.home.file(part).c_str(), 0700) != 0 && errno != EEXIST) {
        ADD_FAILURE() << "mkdir " << part;
      }
      if (::chown(world_.home.file(part).c_str(), 0, 0) != 0) ADD_FAILURE() << "chown " << part;
    }
  }

 private:
  CommandWorld& world_;
  test::TempDir ca_;
};

// A configuration path that a command cannot use is refused at once, naming
// the path: a FIFO, a directory or a device where a file belongs (a FIFO
// used to hang every command), and, for the owner of a home, what an earlier
// run as root left there owned by root (a directory of the plug-in's was
// then reported as one that could not be made, though it was there).
TEST(HostFiles, PathsThatCannotBeUsedAreRefusedAtOnce) {
  enum class Kind { Fifo, Directory, DeviceLink, LeftByRoot };
  struct Case {
    std::string name;
    std::string relative;  // below the configuration directory
    Kind kind;
    std::vector<std::string> args;
    std::string out;
    std::string errPrefix;  // before the path
  };
  const std::string tokenWithoutEmail =
      test::webToken(R"({"exp":)" + std::to_string(test::nowSeconds() + 3600) + "}");
  const std::vector<Case> cases = {
      {"host file is a FIFO", "config.json", Kind::Fifo, {"vpcs"}, "", "configuration error: open "},
      {"host file is a directory", "config.json", Kind::Directory, {"vpcs"}, "", "configuration error: open "},
      {"host file is a link to a device", "config.json", Kind::DeviceLink, {"vpcs"}, "",
       "configuration error: open "},
      // Read for the user's e-mail when the access token names none.
      {"Ruroz Foundry file is a FIFO", ".cf/config.json", Kind::Fifo, {"vpcs"}, "",
       "configuration error: open "},
      // Read for the service credential of the regions client.
      {"plug-in file is a FIFO", "plugins/stratoline/config.json", Kind::Fifo, {"regions"},
       "Listing regions under account acme as user ann@example.com...\n", "open "},
      // Taken to renew an expired login.
      {"lock file left by root", "config.json.lock", Kind::LeftByRoot, {"vpcs"}, "", "configuration error: open "},
      {"plug-in directories left by root", "plugins/stratoline/config.json", Kind::LeftByRoot, {"regions"},
       "Listing regions under account acme as user ann@example.com...\n", "open "},
  };
  const std::optional<std::string> skipped = test::cannotRunAs(OwnedHome::kOwner);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kind == Kind::LeftByRoot && skipped) continue;
    CommandWorld world;
    if (c.relative == ".cf/config.json") {
      world.home.write(".nimbrel/config.json",
                       R"({"IAMToken":"Bearer )" + tokenWithoutEmail + R"(","Account":{"Name":"acme"}})");
    }
    if (c.relative == "config.json.lock") world.login("Bearer " + CommandWorld::expiredToken(), world.server.url());
    const std::string path = world.home.configDir() + "/" + c.relative;
    std::optional<OwnedHome> owned;
    if (c.kind == Kind::LeftByRoot) {
      owned.emplace(world);
      owned->leftByRoot(c.relative);
      world.user = OwnedHome::kOwner;
    } else {
      ::unlink(path.c_str());
      ASSERT_EQ(makeDirectories(parentDirectory(path)), nullptr);
    }
    switch (c.kind) {
      case Kind::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
      case Kind::Directory:
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        break;
      case Kind::DeviceLink:
        ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
        break;
      case Kind::LeftByRoot:
        break;
    }
    ProcessResult r = world.run(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.errPrefix + path +
                         (c.kind == Kind::LeftByRoot ? ": permission denied\n" : ": not a regular file\n"));
    EXPECT_TRUE(world.server.requests().empty());
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    const bool asItWas = c.kind == Kind::Fifo        ? S_ISFIFO(st.st_mode)
                         : c.kind == Kind::Directory  ? S_ISDIR(st.st_mode)
                         : c.kind == Kind::DeviceLink ? S_ISLNK(st.st_mode)
                                                      : S_ISREG(st.st_mode) && st.st_uid == 0 && st.st_size == 0;
    EXPECT_TRUE(asItWas) << "left as it was";
  }
  if (skipped) GTEST_SKIP() << "the rows of paths left by root are left out: " << *skipped;
}

// The host file of a world whose login has expired: the identity service
// is the world's loopback server.
class Renewal : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.home.write(".nimbrel/config.json", hostFile("Bearer " + expired_, "refresh-1", "us-south"));
    world_.server.on("GET", "/v1/vpcs", Reply{200, R"({"vpcs":[]})"});
  }

  std::string hostFile(const std::string& token, const std::string& refresh, const std::string& region) const {
    return json::write(json::Value::object({
                           {"IAMEndpoint", json::Value::string(world_.server.url())},
                           {"IAMToken", json::Value::string(token)},
                           {"IAMRefreshToken", json::Value::string(refresh)},
                           {"Region", json::Value::string(region)},
                           {"Account", json::Value::object({{"GUID", json::Value::string("acc-1")},
                                                            {"Name", json::Value::string("acme")}})},
                       }),
                       "  ");
  }

  json::Value file() const {
    auto doc = json::parse(world_.home.read(".nimbrel/config.json"));
    return doc ? *doc : json::Value();
  }
  std::string lockPath() const { return world_.home.hostConfig() + ".lock"; }

  // The other processes that have the lock file open: its holder, and those
  // that wait for it (they look at it again and again while it is taken).
  std::vector<pid_t> lockFileUsers() const {
    std::vector<pid_t> users;
    struct stat lock {};
    if (::stat(lockPath().c_str(), &lock) != 0) return users;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return users;
    while (const dirent* entry = ::readdir(proc)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
      if (pid <= 0 || pid == ::getpid()) continue;
      const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
      DIR* dir = ::opendir(fds.c_str());
      if (dir == nullptr) continue;
      while (const dirent* fd = ::readdir(dir)) {
        struct stat st {};
        if (fd->d_name[0] != '.' && ::stat((fds + "/" + fd->d_name).c_str(), &st) == 0 &&
            st.st_dev == lock.st_dev && st.st_ino == lock.st_ino) {
          users.push_back(pid);
          break;
        }
      }
      ::closedir(dir);
    }
    ::closedir(proc);
    return users;
  }

  // The process that holds the lock on the host file (0: none).
  pid_t lockHolder() const {
    struct stat st {};
    if (::stat(lockPath().c_str(), &st) != 0) return 0;
    std::ifstream locks("/proc/locks");
    // The device and the inode, as the kernel writes them: another file
    // system's file can have the same inode number.
    char file[64];
    std::snprintf(file, sizeof file, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    // "1: FLOCK  ADVISORY  WRITE 4242 00:2e:1234 0 EOF"; a waiter's line has "->".
    for (std::string line; std::getline(locks, line);) {
      if (line.find("FLOCK") == std::string::npos || line.find("->") != std::string::npos ||
          line.find(file) == std::string::npos) {
        continue;
      }
      std::istringstream fields(line);
      std::string number, kind, advisory, mode;
      pid_t pid = 0;
      if (fields >> number >> kind >> advisory >> mode >> pid) return pid;
    }
    return 0;
  }

  std::vector<ReceivedRequest> requestsTo(const std::string& path) const {
    std::vector<ReceivedRequest> out;
    for (auto& r : world_.server.requests()) {
      if (r.path == path) out.push_back(r);
    }
    return out;
  }

  // A command run on a thread of its own.
  struct Background {
    ProcessResult result;
    std::atomic<bool> done{false};
    std::thread thread;
    Background(const CommandWorld& world, std::vector<std::string> args)
        : thread([this, &world, args] {
            result = world.run(args);
            done = true;
          }) {}
    ~Background() {
      if (thread.joinable()) thread.join();
    }
  };

  // Waits until the condition holds or every command has ended (each is
  // bounded by the process helper's time-out).
  template <class F>
  static bool waitFor(F condition, const std::vector<const Background*>& commands) {
    for (;;) {
      if (condition()) return true;
      bool running = false;
      for (const auto* c : commands) running = running || !c->done;
      if (!running) return condition();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // The identity service's renewal answer (the token `renewed`, refresh
  // token "refresh-2"), held back until release(); arrived() counts the
  // renewals that came.
  class HeldRenewals {
   public:
    HeldRenewals(CommandWorld& world, const std::string& renewed) {
      world.server.on("POST", "/identity/token", [this, renewed](const ReceivedRequest&) {
        std::unique_lock lock(m_);
        ++arrived_;
        cv_.wait(lock, [this] { return released_; });
        return Reply{200,
                     R"({"access_token":")" + renewed + R"(","refresh_token":"refresh-2","token_type":"Bearer"})"};
      });
    }
    // Waits until a renewal has come, or the command has ended.
    bool waitForArrival(const Background& command) {
      return waitFor([this] { return arrived() > 0; }, {&command});
    }
    int arrived() {
      std::lock_guard lock(m_);
      return arrived_;
    }
    void release() {
      std::lock_guard lock(m_);
      released_ = true;
      cv_.notify_all();
    }

   private:
    std::mutex m_;
    std::condition_variable cv_;
    int arrived_ = 0;
    bool released_ = false;
  };

  CommandWorld world_;
  const std::string expired_ = test::webToken(R"({"email":"ann@example.com","exp":)" +
                                              std::to_string(test::nowSeconds() - 60) + "}");
  const std::string renewed_ = test::webToken(R"({"email":"ann@example.com","exp":)" +
                                              std::to_string(test::nowSeconds() + 7200) + "}");
};

// One run as root in a user's home (sudo -E) with an expired login renews
// and lists regions; everything it makes there (the lock file, the plug-in
// directories and file, the Ruroz Foundry directory and file, the trace
// file, the host file it rewrites) is the home owner's. The owner's own renewal and regions then
// work as if root had never been there.
TEST_F(Renewal, ARunAsRootLeavesWhatItMakesToTheHomesOwner) {
  if (auto why = test::cannotRunAs(OwnedHome::kOwner)) GTEST_SKIP() << *why;
  OwnedHome owned(world_);
  // No e-mail in the token: the user comes from the Ruroz Foundry file, which is made.
  const std::string anonymous = test::webToken(R"({"exp":)" + std::to_string(test::nowSeconds() + 7200) + "}");
  auto renewal = [&](const std::string& token, const std::string& refresh) {
    world_.server.on("POST", "/identity/token",
                     Reply{200, R"({"access_token":")" + token + R"(","refresh_token":")" + refresh +
                                    R"(","token_type":"Bearer"})"});
  };
  world_.server.on("GET", "/v1/regions", Reply{200, R"({"regions":[{"name":"us-south"}]})"});
  renewal(anonymous, "refresh-2");
  // A trace file in the home is made too.
  world_.env["NIMBREL_TRACE"] = world_.home.file("trace.log");
  for (const char* command : {"vpcs", "regions"}) {
    ProcessResult r = world_.run({command});
    EXPECT_EQ(r.exitCode, 0) << command << ": " << r.out << r.err;
  }
  for (const char* made : {".nimbrel/config.json.lock", ".nimbrel/plugins", ".nimbrel/plugins/stratoline",
                           ".nimbrel/plugins/stratoline/config.json", ".nimbrel/.cf", ".nimbrel/.cf/config.json",
                           "trace.log"}) {
    EXPECT_TRUE(world_.home.exists(made)) << made;
  }
  EXPECT_EQ(owned.foreignEntries(), std::vector<std::string>{});
  EXPECT_EQ(world_.home.mode(".nimbrel/plugins/stratoline"), 0700);
  EXPECT_EQ(world_.home.mode(".nimbrel/plugins/stratoline/config.json"), 0600);
  EXPECT_EQ(world_.home.mode(".nimbrel/config.json.lock"), 0600);
  EXPECT_EQ(file().find("IAMRefreshToken")->text(), "refresh-2");

  // Later the owner's login has expired again.
  world_.home.write(".nimbrel/config.json", hostFile("Bearer " + expired_, "refresh-2", "us-south"));
  world_.server.clearRequests();
  renewal(renewed_, "refresh-3");
  world_.user = OwnedHome::kOwner;
  ProcessResult vpcs = world_.run({"vpcs"});
  EXPECT_EQ(vpcs.exitCode, 0) << vpcs.out << vpcs.err;
  EXPECT_EQ(vpcs.err, "");
  auto renewals = requestsTo("/identity/token");
  ASSERT_EQ(renewals.size(), 1u);
  EXPECT_NE(renewals[0].body.find("refresh_token=refresh-2&"), std::string::npos) << renewals[0].body;
  ASSERT_EQ(requestsTo("/v1/vpcs").size(), 1u);
  EXPECT_EQ(requestsTo("/v1/vpcs")[0].header("X-Auth-Token"), renewed_);
  EXPECT_EQ(file().find("IAMRefreshToken")->text(), "refresh-3");
  ProcessResult regions = world_.run({"regions"});
  EXPECT_EQ(regions.exitCode, 0) << regions.out << regions.err;
  EXPECT_EQ(regions.out,
            "Listing regions under account acme as user ann@example.com...\nName       Endpoint   Status   \n"
            "us-south                 \n");
  EXPECT_EQ(owned.foreignEntries(), std::vector<std::string>{});
}

// The home's owner renames entries of his configuration directory while
// root (sudo -E) renews in it: he swaps two of them (RENAME_EXCHANGE) again
// and again, from 150 ms or at once, while the identity service takes 300 ms
// to answer. Swapped, they lead the host file's path into a directory that
// only root may write, to a file of root's. Whatever the program reads and
// saves there, that file keeps its bytes, owner and mode every time:
//  - through a directory: config.json is a link to x/victim, and x (to the
//    owner's own directory, which holds the host file) is swapped with y
//    (to root's directory);
//  - through the file itself: config.json, the host file, is swapped with
//    alt, a link to root's file.
// The renewal either reaches the owner's host file, or stores nothing.
TEST_F(Renewal, AnotherUsersRenamesNeverLeadARootSaveOutOfTheHome) {
  if (auto why = test::cannotRunAs(OwnedHome::kOwner)) GTEST_SKIP() << *why;
  OwnedHome owned(world_);
  test::TempDir rootOnly;  // root's, 0755: the owner may read, not write
  ASSERT_EQ(::chmod(rootOnly.path().c_str(), 0755), 0);
  const std::string rootBytes = "root's own file\n";
  const std::string rootFile = rootOnly.file("victim");
  world_.server.on("POST", "/identity/token", [this](const ReceivedRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return Reply{200, R"({"access_token":")" + renewed_ + R"(","refresh_token":"refresh-2","token_type":"Bearer"})"};
  });
  const std::string dir = world_.home.configDir();
  auto ownersEntry = [](const std::string& path) {
    if (::lchown(path.c_str(), OwnedHome::kOwner.uid, OwnedHome::kOwner.gid) != 0) ADD_FAILURE() << "chown " << path;
  };
  auto link = [&](const std::string& target, const std::string& name) {
    ::unlink((dir + "/" + name).c_str());
    ASSERT_EQ(::symlink(target.c_str(), (dir + "/" + name).c_str()), 0);
    ownersEntry(dir + "/" + name);
  };
  // The owner's host file, with the expired login, at path.
  auto hostFileAt = [&](const std::string& path) {
    std::filesystem::remove(path);
    std::ofstream(path) << hostFile("Bearer " + expired_, "refresh-1", "us-south");
    ::chmod(path.c_str(), 0666);
    ownersEntry(path);
  };
  struct Race {
    std::string name;
    std::function<void()> setUp;
    std::string swapped, with;  // entries of the configuration directory
    std::string hostFile;       // where the owner's host file is, unswapped
  };
  const std::vector<Race> races = {
      {"through a directory",
       [&] {
         std::filesystem::remove_all(dir + "/real");
         ASSERT_EQ(::mkdir((dir + "/real").c_str(), 0700), 0);
         ownersEntry(dir + "/real");
         hostFileAt(dir + "/real/victim");
         ::unlink(world_.home.hostConfig().c_str());
         link("x/victim", "config.json");
         link("real", "x");
         link(rootOnly.path(), "y");
       },
       "x", "y", dir + "/real/victim"},
      {"through the file itself",
       [&] {
         ::unlink(world_.home.hostConfig().c_str());
         hostFileAt(world_.home.hostConfig());
         link(rootFile, "alt");
       },
       "config.json", "alt", ""},
  };
  for (const auto& race : races) {
    for (int run = 0; run < 12; ++run) {
      SCOPED_TRACE(race.name + ", run " + std::to_string(run));
      rootOnly.write("victim", rootBytes, 0644);
      race.setUp();
      Background command(world_, {"vpcs"});
      // Half the runs swap from 150 ms, when the renewal waits for its
      // answer; the others at once, while the lock is taken and the path
      // resolved.
      if (run % 2 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(150));
      const std::string a = dir + "/" + race.swapped, b = dir + "/" + race.with;
      const auto swapUntil = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      const pid_t swapper = ::fork();
      ASSERT_GE(swapper, 0);
      if (swapper == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(OwnedHome::kOwner.gid) != 0 ||
            ::setuid(OwnedHome::kOwner.uid) != 0) {
          ::_exit(1);
        }
        while (std::chrono::steady_clock::now() < swapUntil) {
          if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) ::_exit(2);
        }
        ::_exit(0);
      }
      command.thread.join();
      ::kill(swapper, SIGKILL);
      int status = 0;
      ::waitpid(swapper, &status, 0);
      EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
          << "the owner could not swap: status " << status;
      EXPECT_EQ(command.result.signal, 0);
      struct stat st {};
      ASSERT_EQ(::lstat(rootFile.c_str(), &st), 0);
      EXPECT_TRUE(S_ISREG(st.st_mode));
      EXPECT_EQ(st.st_uid, 0u);
      EXPECT_EQ(st.st_gid, 0u);
      EXPECT_EQ(st.st_mode & 07777, 0644u);
      EXPECT_EQ(rootOnly.read("victim"), rootBytes) << command.result.out << command.result.err;
      std::vector<std::string> inRootsDirectory;
      for (const auto& entry : std::filesystem::directory_iterator(rootOnly.path())) {
        inRootsDirectory.push_back(entry.path().filename().string());
      }
      EXPECT_EQ(inRootsDirectory, std::vector<std::string>{"victim"}) << "nothing made in root's directory";
      if (command.result.exitCode == 0 && !race.hostFile.empty()) {
        EXPECT_NE(readAll(race.hostFile).find("refresh-2"), std::string::npos) << "renewed, and stored in the home";
      }
    }
  }
}

// A host file that its owner keeps elsewhere, behind a link of his own
// (config.json in a dotfiles directory), is renewed through the link, by
// root (sudo -E) as by the owner: the link stays, and the file it names
// keeps its owner and mode.
TEST_F(Renewal, AHostFileBehindTheOwnersLinkIsRenewedThroughIt) {
  if (auto why = test::cannotRunAs(OwnedHome::kOwner)) GTEST_SKIP() << *why;
  OwnedHome owned(world_);
  const std::string dotfiles = world_.home.file("dotfiles");
  const std::string kept = dotfiles + "/nx-config.json";
  ASSERT_EQ(::mkdir(dotfiles.c_str(), 0700), 0);
  ASSERT_EQ(::chown(dotfiles.c_str(), OwnedHome::kOwner.uid, OwnedHome::kOwner.gid), 0);
  ::unlink(world_.home.hostConfig().c_str());
  ASSERT_EQ(::symlink("../dotfiles/nx-config.json", world_.home.hostConfig().c_str()), 0);
  ASSERT_EQ(::lchown(world_.home.hostConfig().c_str(), OwnedHome::kOwner.uid, OwnedHome::kOwner.gid), 0);
  const std::vector<std::optional<test::ProcessOptions::User>> runners = {std::nullopt, OwnedHome::kOwner};
  int refresh = 1;
  for (const auto& user : runners) {
    SCOPED_TRACE(user ? "the owner" : "root");
    std::ofstream(kept, std::ios::trunc) << hostFile("Bearer " + expired_, "refresh-" + std::to_string(refresh),
                                                     "us-south");
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    ASSERT_EQ(::chown(kept.c_str(), OwnedHome::kOwner.uid, OwnedHome::kOwner.gid), 0);
    world_.server.on("POST", "/identity/token",
                     Reply{200, R"({"access_token":")" + renewed_ + R"(","refresh_token":"refresh-)" +
                                    std::to_string(refresh + 1) + R"(","token_type":"Bearer"})"});
    world_.user = user;
    ProcessResult r = world_.run({"vpcs"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    struct stat st {};
    ASSERT_EQ(::lstat(world_.home.hostConfig().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
    EXPECT_EQ(file().find("IAMRefreshToken")->text(), "refresh-" + std::to_string(refresh + 1));
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, OwnedHome::kOwner.uid);
    EXPECT_EQ(st.st_gid, OwnedHome::kOwner.gid);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    refresh += 1;
  }
  EXPECT_EQ(owned.foreignEntries(), std::vector<std::string>{});
}

// Two commands find the login expired at once. The identity service holds
// the first renewal until the second command waits for the lock and the host
// has changed the region in the file: the refresh token is spent once, both
// commands use the new token, and the region survives. A lock file left by
// an earlier run blocks nobody.
TEST_F(Renewal, ConcurrentCommandsRenewOnceAndKeepWhatOthersChanged) {
  world_.home.write(".nimbrel/config.json.lock", "");
  HeldRenewals held(world_, renewed_);
  {
    Background first(world_, {"vpcs"});
    Background second(world_, {"vpcs"});
    const std::vector<const Background*> both = {&first, &second};
    bool overlapped = waitFor(
        [&] {
          // Without the lock both would reach the identity service.
          int arrived = held.arrived();
          return arrived >= 2 || (arrived == 1 && lockFileUsers().size() >= 2);
        },
        both);
    EXPECT_TRUE(overlapped);
    // The host changes the region while the renewal is under way.
    world_.home.write(".nimbrel/config.json", hostFile("Bearer " + expired_, "refresh-1", "eu-de"));
    held.release();
    first.thread.join();
    second.thread.join();
    EXPECT_EQ(first.result.exitCode, 0) << first.result.out << first.result.err;
    EXPECT_EQ(second.result.exitCode, 0) << second.result.out << second.result.err;
  }
  auto renewals = requestsTo("/identity/token");
  ASSERT_EQ(renewals.size(), 1u);
  EXPECT_NE(renewals[0].body.find("refresh_token=refresh-1"), std::string::npos);
  auto calls = requestsTo("/v1/vpcs");
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) EXPECT_EQ(call.header("X-Auth-Token"), renewed_);
  json::Value stored = file();
  EXPECT_EQ(stored.find("IAMToken")->text(), "Bearer " + renewed_);
  EXPECT_EQ(stored.find("IAMRefreshToken")->text(), "refresh-2");
  EXPECT_EQ(stored.find("Region")->text(), "eu-de");
  EXPECT_EQ(world_.home.mode(".nimbrel/config.json"), 0600);
}

// A command that waits while another process renews uses the token that
// process stored, without a renewal of its own and without a save.
TEST_F(Renewal, ATokenAnotherProcessStoredMeanwhileIsUsed) {
  auto [held, err] = lockFile(lockPath(), LockWait{std::chrono::seconds(20)});
  ASSERT_EQ(err, nullptr) << errorText(err);
  {
    Background command(world_, {"vpcs"});
    EXPECT_TRUE(waitFor([&] { return !lockFileUsers().empty(); }, {&command}));
    world_.home.write(".nimbrel/config.json", hostFile("Bearer " + renewed_, "refresh-2", "eu-de"));
    held.reset();
    command.thread.join();
    EXPECT_EQ(command.result.exitCode, 0) << command.result.out << command.result.err;
  }
  EXPECT_TRUE(requestsTo("/identity/token").empty());
  auto calls = requestsTo("/v1/vpcs");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].header("X-Auth-Token"), renewed_);
  EXPECT_EQ(world_.home.read(".nimbrel/config.json"), hostFile("Bearer " + renewed_, "refresh-2", "eu-de"));
}

// Only a renewal takes the lock: a command with a valid token runs while
// another process holds it.
TEST_F(Renewal, CommandsThatDoNotRenewTakeNoLock) {
  world_.home.write(".nimbrel/config.json", hostFile("Bearer " + renewed_, "refresh-1", "us-south"));
  auto [held, err] = lockFile(lockPath(), LockWait{std::chrono::seconds(20)});
  ASSERT_EQ(err, nullptr) << errorText(err);
  ProcessResult r = world_.run({"vpcs"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(requestsTo("/v1/vpcs").size(), 1u);
}

// A command stopped (Ctrl-Z) while it renews keeps the lock. Another command
// that must renew says after a second that it waits, and gives up when a
// renewal's own time-out has passed: status 1, a failure that says why,
// nothing sent and the file as it was.
TEST_F(Renewal, AStoppedRenewalHoldsOthersUpForAtMostTheRenewalTimeOut) {
  HeldRenewals held(world_, renewed_);
  const std::string before = world_.home.read(".nimbrel/config.json");
  world_.timeoutSeconds = 90;
  Background stopped(world_, {"vpcs"});
  pid_t holder = 0;
  // However the test ends: the stopped command goes on and is answered.
  struct Release {
    std::function<void()> run;
    ~Release() { run(); }
  } release{[&] {
    if (holder > 0) ::kill(holder, SIGCONT);
    held.release();
  }};
  ASSERT_TRUE(waitFor([&] { return held.arrived() == 1 && lockHolder() != 0; }, {&stopped}));
  holder = lockHolder();
  ASSERT_EQ(::kill(holder, SIGSTOP), 0);

  const auto start = std::chrono::steady_clock::now();
  ProcessResult waiting = world_.run({"vpcs"});
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(waiting.exitCode, 1) << waiting.out << waiting.err;
  EXPECT_EQ(waiting.err, "Another command is renewing the login; waiting for it to finish...\n");
  EXPECT_EQ(waiting.out, test::failed("Gave up waiting for another command to renew the login: lock " + lockPath() +
                                      ": held by another process for more than 30s"));
  EXPECT_GE(waited, std::chrono::seconds(30));
  EXPECT_LT(waited, std::chrono::seconds(45));
  EXPECT_EQ(world_.home.read(".nimbrel/config.json"), before);
  EXPECT_EQ(requestsTo("/identity/token").size(), 1u);
  EXPECT_TRUE(requestsTo("/v1/vpcs").empty());

  // Continued, the stopped command ends by itself: renewed, or failed when
  // its token request's own time-out passed while it was stopped. Either
  // way it lets go, and the next command renews without waiting.
  release.run();
  stopped.thread.join();
  EXPECT_TRUE(stopped.result.exitCode == 0 || stopped.result.exitCode == 1)
      << stopped.result.out << stopped.result.err;
  ProcessResult next = world_.run({"vpcs"});
  EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
  EXPECT_EQ(next.err, "");
  EXPECT_EQ(file().find("IAMToken")->text(), "Bearer " + renewed_);
  EXPECT_EQ(file().find("IAMRefreshToken")->text(), "refresh-2");
}

// Renewal answers that would break the stored login are not stored: an
// access token of 17 MB (the file would grow past what the program reads)
// and a token type with a line break (it would go into the request's
// header). The command fails as after any failed renewal, the file keeps
// its bytes, and the next command renews with the same refresh token.
TEST_F(Renewal, AnswersThatWouldBreakTheStoredLoginAreNotStored) {
  const std::string good =
      R"({"access_token":")" + renewed_ + R"(","refresh_token":"refresh-2","token_type":"Bearer"})";
  struct Case {
    std::string name;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"access token of 17 MB",
       R"({"access_token":")" + renewed_ + std::string(17'000'000, 'A') +
           R"(","refresh_token":"refresh-2","token_type":"Bearer"})"},
      {"token type with CR LF",
       R"({"access_token":")" + renewed_ + R"(","refresh_token":"refresh-2","token_type":"Bearer\r\nX-Evil: 1"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world_.home.write(".nimbrel/config.json", hostFile("Bearer " + expired_, "refresh-1", "us-south"));
    const std::string before = world_.home.read(".nimbrel/config.json");
    world_.server.clearRequests();
    world_.server.on("POST", "/identity/token", Reply{200, c.answer});
    ProcessResult r = world_.run({"vpcs"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, test::failed(std::string(plugin::utils::kLoginExpired)));
    EXPECT_EQ(world_.home.read(".nimbrel/config.json"), before);
    EXPECT_TRUE(requestsTo("/v1/vpcs").empty());

    world_.server.clearRequests();
    world_.server.on("POST", "/identity/token", Reply{200, good});
    r = world_.run({"vpcs"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    auto renewals = requestsTo("/identity/token");
    ASSERT_EQ(renewals.size(), 1u);
    EXPECT_NE(renewals[0].body.find("refresh_token=refresh-1&"), std::string::npos) << renewals[0].body;
    auto calls = requestsTo("/v1/vpcs");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].header("X-Auth-Token"), renewed_);
    EXPECT_EQ(file().find("IAMToken")->text(), "Bearer " + renewed_);
    EXPECT_EQ(file().find("IAMRefreshToken")->text(), "refresh-2");
  }
}

// The host file written whole, as the host saves it: a temporary file
// renamed over it.
void replaceFile(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
  }
  ASSERT_EQ(::chmod(temporary.c_str(), 0600), 0);
  ASSERT_EQ(::rename(temporary.c_str(), path.c_str()), 0);
}

// The host logs out, or in as another user, while the identity service
// holds its answer to a command's renewal. The renewal stores nothing over
// the login the host wrote; the racing command goes on with the login stored
// now, as the next command does: without a login it ends as a command that
// found none, sending nothing; with bob's it shows bob's account and user
// and sends bob's token, never ann's renewed one.
TEST_F(Renewal, ALoginChangedDuringTheRenewalIsNotOverwritten) {
  const std::string bobToken = test::webToken(R"({"email":"bob@example.com","exp":)" +
                                              std::to_string(test::nowSeconds() + 7200) + "}");
  auto withBob = [this, &bobToken] {
    auto doc = json::parse(hostFile("Bearer " + bobToken, "bob-refresh", "us-south"));
    doc->set("Account", json::Value::object({{"GUID", json::Value::string("acc-2")},
                                             {"Name", json::Value::string("bob-acct")}}));
    doc->set("ResourceGroup", json::Value::object({{"GUID", json::Value::string("rg-2")},
                                                   {"Name", json::Value::string("bob-rg")}}));
    return json::write(*doc, "  ");
  };
  struct Case {
    std::string name;
    std::string hostWrites;
    int status;
    std::string out;          // the racing command's and the next one's
    std::string sentToken;    // empty: no API request
  };
  const std::vector<Case> cases = {
      {"logged out", hostFile("", "", "us-south"), 1, test::failed(std::string(plugin::utils::kLoginFirst)), ""},
      {"logged in as bob", withBob(), 0,
       "Listing VPCs under account bob-acct as user bob@example.com...\n"
       "ID   Name   Default   Created   Status   Tags   \n",
       bobToken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world_.home.write(".nimbrel/config.json", hostFile("Bearer " + expired_, "refresh-1", "us-south"));
    world_.server.clearRequests();
    HeldRenewals held(world_, renewed_);
    {
      Background racing(world_, {"vpcs"});
      ASSERT_TRUE(held.waitForArrival(racing));
      replaceFile(world_.home.hostConfig(), c.hostWrites);
      held.release();
      racing.thread.join();
      EXPECT_EQ(racing.result.exitCode, c.status) << racing.result.err;
      EXPECT_EQ(racing.result.out, c.out);
    }
    EXPECT_EQ(world_.home.read(".nimbrel/config.json"), c.hostWrites) << "the host's login was overwritten";
    ProcessResult next = world_.run({"vpcs"});
    EXPECT_EQ(next.exitCode, c.status) << next.err;
    EXPECT_EQ(next.out, c.out);
    EXPECT_EQ(world_.home.read(".nimbrel/config.json"), c.hostWrites);
    EXPECT_EQ(requestsTo("/identity/token").size(), 1u) << "only the racing command renews";
    auto calls = requestsTo("/v1/vpcs");
    if (c.sentToken.empty()) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) EXPECT_EQ(call.header("X-Auth-Token"), c.sentToken);
  }
}

// OAuth token types are case-insensitive: a renewal answered with the type
// "BEARER" is stored as given and the next command reads it, sending the
// renewed token without renewing again.
TEST_F(Renewal, AnUpperCaseTokenTypeKeepsTheLogin) {
  world_.server.on("POST", "/identity/token",
                   Reply{200, R"({"access_token":")" + renewed_ +
                                  R"(","refresh_token":"refresh-2","token_type":"BEARER"})"});
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    world_.server.clearRequests();
    ProcessResult r = world_.run({"vpcs"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "Listing VPCs under account acme as user ann@example.com...\n"
                     "ID   Name   Default   Created   Status   Tags   \n");
    EXPECT_EQ(requestsTo("/identity/token").size(), run == 0 ? 1u : 0u);
    auto calls = requestsTo("/v1/vpcs");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].header("X-Auth-Token"), renewed_);
    EXPECT_EQ(file().find("IAMToken")->text(), "BEARER " + renewed_);
    EXPECT_EQ(file().find("IAMRefreshToken")->text(), "refresh-2");
  }
}

// The host rewrites its file in place while the identity service answers:
// at the save the renewal finds half a file. Made whole within 300 ms, it
// is read again and the renewal stored; left broken, the command ends
// after about a second with the configuration error, the file as it was.
TEST_F(Renewal, AHostFileBeingRewrittenAtTheSaveIsReadAgain) {
  const std::string whole = hostFile("Bearer " + expired_, "refresh-1", "eu-de");
  const std::string half = whole.substr(0, whole.size() / 2);
  for (bool repaired : {true, false}) {
    SCOPED_TRACE(repaired ? "repaired" : "left broken");
    world_.home.write(".nimbrel/config.json", hostFile("Bearer " + expired_, "refresh-1", "us-south"));
    world_.server.clearRequests();
    HeldRenewals held(world_, renewed_);
    Background racing(world_, {"vpcs"});
    ASSERT_TRUE(held.waitForArrival(racing));
    world_.home.write(".nimbrel/config.json", half);
    const auto released = std::chrono::steady_clock::now();
    held.release();
    if (repaired) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      world_.home.write(".nimbrel/config.json", whole);
    }
    racing.thread.join();
    const auto took = std::chrono::steady_clock::now() - released;
    if (repaired) {
      EXPECT_EQ(racing.result.exitCode, 0) << racing.result.out << racing.result.err;
      EXPECT_EQ(file().find("IAMToken")->text(), "Bearer " + renewed_);
      EXPECT_EQ(file().find("IAMRefreshToken")->text(), "refresh-2");
      EXPECT_EQ(file().find("Region")->text(), "eu-de");
      ASSERT_EQ(requestsTo("/v1/vpcs").size(), 1u);
      EXPECT_EQ(requestsTo("/v1/vpcs")[0].header("X-Auth-Token"), renewed_);
    } else {
      EXPECT_EQ(racing.result.exitCode, 2) << racing.result.out;
      EXPECT_THAT(racing.result.err,
                  ::testing::StartsWith("configuration error: " + world_.home.hostConfig() + ": "));
      EXPECT_GE(took, std::chrono::milliseconds(1000));
      EXPECT_EQ(world_.home.read(".nimbrel/config.json"), half);
      EXPECT_TRUE(requestsTo("/v1/vpcs").empty());
    }
  }
}

}  // namespace
}  // namespace strato
