#include "base/file_io.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace strato
