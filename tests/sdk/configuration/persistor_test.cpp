#include "sdk/configuration/persistor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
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
