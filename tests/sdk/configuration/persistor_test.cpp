#include "sdk/configuration/persistor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "base/file_io.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::configuration {
namespace {

// A record whose file form is its text; decoding fails on anything but "ok..." texts.
class TextRecord : public DataInterface {
 public:
  std::string text;
  std::pair<std::string, Error> Marshal() const override { return {text, nullptr}; }
  Error Unmarshal(std::string_view bytes) override {
    if (!bytes.starts_with("ok")) return makeError("not a record");
    text = std::string(bytes);
    return nullptr;
  }
};

TEST(DiskPersistorTest, LoadOfAMissingFileCreatesDirectoryAndFile) {
  test::TempDir home;
  DiskPersistor p(home.file("a/b/config.json"));
  EXPECT_FALSE(p.Exists());
  TextRecord r;
  r.text = "ok initial";
  ASSERT_EQ(p.Load(r), nullptr);
  EXPECT_TRUE(p.Exists());
  EXPECT_EQ(home.read("a/b/config.json"), "ok initial");
  EXPECT_EQ(home.mode("a"), 0700);
  EXPECT_EQ(home.mode("a/b"), 0700);
  EXPECT_EQ(home.mode("a/b/config.json"), 0600);
}

TEST(DiskPersistorTest, LoadReadsAnExistingFile) {
  test::TempDir home;
  home.write("config.json", "ok from disk", 0644);
  DiskPersistor p(home.file("config.json"));
  TextRecord r;
  r.text = "ok default";
  ASSERT_EQ(p.Load(r), nullptr);
  EXPECT_EQ(r.text, "ok from disk");
  EXPECT_EQ(home.mode("config.json"), 0644);
}

TEST(DiskPersistorTest, LoadNeverWritesOverAFileThatExists) {
  test::TempDir home;
  home.write("config.json", "{broken", 0644);
  DiskPersistor p(home.file("config.json"));
  TextRecord r;
  r.text = "ok default";
  Error err = p.Load(r);
  ASSERT_NE(err, nullptr);
  EXPECT_NE(err->message().find("not a record"), std::string::npos);
  EXPECT_EQ(home.read("config.json"), "{broken");
  EXPECT_EQ(home.mode("config.json"), 0644);

  // A path that cannot be read as a file is left alone too.
  ASSERT_EQ(::mkdir(home.file("dir.json").c_str(), 0700), 0);
  DiskPersistor d(home.file("dir.json"));
  EXPECT_NE(d.Load(r), nullptr);
  EXPECT_TRUE(d.Exists());
}

TEST(DiskPersistorTest, SaveRewritesWholeAndMakesNoDirectory) {
  test::TempDir home;
  home.write("config.json", "ok a much longer old content", 0640);
  DiskPersistor p(home.file("config.json"));
  TextRecord r;
  r.text = "ok new";
  ASSERT_EQ(p.Save(r), nullptr);
  EXPECT_EQ(home.read("config.json"), "ok new");
  EXPECT_EQ(home.mode("config.json"), 0640);

  DiskPersistor gone(home.file("removed/config.json"));
  Error err = gone.Save(r);
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(isNotExist(err)) << err->message();
  EXPECT_FALSE(home.exists("removed"));
}

// A save replaces the file the last load read, and no other: one that
// another process put in its place meanwhile is kept, and the save says so.
// Once that one is loaded, it is the one saved over.
TEST(DiskPersistorTest, ASaveReplacesOnlyTheFileTheLoadRead) {
  test::TempDir home;
  home.write("config.json", "ok first", 0640);
  DiskPersistor p(home.file("config.json"));
  TextRecord r;
  ASSERT_EQ(p.Load(r), nullptr);
  home.write("other", "ok another's", 0600);
  ASSERT_EQ(::rename(home.file("other").c_str(), home.file("config.json").c_str()), 0);
  r.text = "ok mine";
  Error err = p.Save(r);
  EXPECT_TRUE(isFileReplaced(err)) << errorText(err);
  EXPECT_EQ(errorText(err),
            "save " + home.file("config.json") + ": the file changed after it was read; nothing was saved to it");
  EXPECT_EQ(home.read("config.json"), "ok another's");

  ASSERT_EQ(p.Load(r), nullptr);
  r.text = "ok mine";
  ASSERT_EQ(p.Save(r), nullptr);
  ASSERT_EQ(p.Save(r), nullptr) << "a save replaces its own file";
  EXPECT_EQ(home.read("config.json"), "ok mine");
  EXPECT_EQ(home.mode("config.json"), 0600) << "the mode of the file it replaced";
}

// While the lock is held, the file's path is resolved once: loads and saves
// go to the file found then, however the links on its way are changed
// meanwhile. Without the lock, each load resolves it anew.
TEST(DiskPersistorTest, UnderTheLockThePathIsResolvedOnce) {
  test::TempDir home;
  home.write("a/config.json", "ok in a");
  home.write("b/config.json", "ok in b");
  ASSERT_EQ(::symlink("a", home.file("x").c_str()), 0);
  ASSERT_EQ(::symlink("x/config.json", home.file("config.json").c_str()), 0);
  DiskPersistor p(home.file("config.json"));
  auto repoint = [&](const char* to) {
    ASSERT_EQ(::symlink(to, home.file("x.new").c_str()), 0);
    ASSERT_EQ(::rename(home.file("x.new").c_str(), home.file("x").c_str()), 0);
  };
  TextRecord r;
  {
    auto [lock, err] = p.Lock(LockWait{std::chrono::seconds(1)});
    ASSERT_EQ(err, nullptr) << errorText(err);
    repoint("b");
    ASSERT_EQ(p.Load(r), nullptr);
    EXPECT_EQ(r.text, "ok in a");
    r.text = "ok saved";
    ASSERT_EQ(p.Save(r), nullptr);
    EXPECT_EQ(home.read("a/config.json"), "ok saved");
    EXPECT_EQ(home.read("b/config.json"), "ok in b");
  }
  ASSERT_EQ(p.Load(r), nullptr);
  EXPECT_EQ(r.text, "ok in b");
  struct stat st {};
  ASSERT_EQ(::lstat(home.file("config.json").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(DiskPersistorTest, MarshalFailureWritesNothing) {
  class Failing : public TextRecord {
   public:
    std::pair<std::string, Error> Marshal() const override { return {"", makeError("cannot encode")}; }
  };
  test::TempDir home;
  home.write("config.json", "ok keep");
  DiskPersistor p(home.file("config.json"));
  Failing f;
  Error err = p.Save(f);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->message(), "cannot encode");
  EXPECT_EQ(home.read("config.json"), "ok keep");
}

// No save writes a file that the load would refuse as too large: the save
// fails, naming the file and the size, and the old content stays.
TEST(DiskPersistorTest, ASaveTooLargeToLoadWritesNothing) {
  test::TempDir home;
  home.write("config.json", "ok keep", 0640);
  DiskPersistor p(home.file("config.json"));
  TextRecord r;
  r.text = "ok" + std::string(kMaxConfigFileSize - 2, 'x');
  ASSERT_EQ(p.Save(r), nullptr);  // the largest file that loads
  TextRecord back;
  ASSERT_EQ(p.Load(back), nullptr);
  EXPECT_EQ(back.text.size(), kMaxConfigFileSize);

  home.write("config.json", "ok keep", 0640);
  r.text += "x";
  Error err = p.Save(r);
  ASSERT_NE(errorAs<FileError>(err), nullptr);
  EXPECT_EQ(errorAs<FileError>(err)->code(), EFBIG);
  EXPECT_EQ(errorText(err), "write " + home.file("config.json") +
                                ": file too large: 16777217 bytes, more than the 16777216 a configuration file may hold");
  EXPECT_EQ(home.read("config.json"), "ok keep");
  EXPECT_EQ(home.mode("config.json"), 0640);

  // Nor does a load create such a file where none was.
  DiskPersistor missing(home.file("new/config.json"));
  Error created = missing.Load(r);
  ASSERT_NE(errorAs<FileError>(created), nullptr) << errorText(created);
  EXPECT_EQ(errorAs<FileError>(created)->code(), EFBIG);
  EXPECT_FALSE(home.exists("new/config.json"));
}

}  // namespace
}  // namespace strato::sdk::configuration
