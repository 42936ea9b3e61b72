// The host's configuration files as other processes share them: paths that
// are not regular files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>


#include "base/file_io.h"
#include "tests/support/command_cases.h"

namespace strato {
namespace {

using test::CommandWorld;
using test::ProcessResult;

// A FIFO, a directory or a device where a configuration file belongs is
// refused at once (a FIFO used to hang every command), naming the path.
TEST(HostFiles, PathsThatAreNoRegularFilesAreRefusedAtOnce) {
  enum class Kind { Fifo, Directory, DeviceLink };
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandWorld world;
    if (c.relative == ".cf/config.json") {
      world.home.write(".nimbrel/config.json",
                       R"({"IAMToken":"Bearer )" + tokenWithoutEmail + R"(","Account":{"Name":"acme"}})");
    }
    const std::string path = world.home.configDir() + "/" + c.relative;
    ::unlink(path.c_str());
    ASSERT_EQ(makeDirectories(parentDirectory(path)), nullptr);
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
    }
    ProcessResult r = world.run(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.errPrefix + path + ": not a regular file\n");
    EXPECT_TRUE(world.server.requests().empty());
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_EQ(c.kind == Kind::Fifo ? S_ISFIFO(st.st_mode) : c.kind == Kind::Directory ? S_ISDIR(st.st_mode)
                                                                                      : S_ISLNK(st.st_mode),
              true)
        << "left as it was";
  }
}

}  // namespace
}  // namespace strato
