#pragma once
// Files of the repository that tests read: fixtures, and the stored outputs
// a test compares with what the code makes now (the goldens of
// tests/main/golden, the message catalogues). Only for test executables,
// which know the repository's root (STRATO_SOURCE_DIR).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace strato::test {

inline std::string sourcePath(std::string_view relative) {
  return std::string(STRATO_SOURCE_DIR) + "/" + std::string(relative);
}

// The bytes of a file of the repository, by its path from the root; empty
// when it cannot be read.
inline std::string sourceFile(std::string_view relative) {
  std::ifstream in(sourcePath(relative), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A stored output and how it is brought up to date: the environment
// variable that makes the test write it, and what to do when it is out of
// date.
struct StoredOutput {
  const char* updateVariable;
  std::string_view remedy;

  bool updating() const {
    const char* v = std::getenv(updateVariable);
    return v && std::string_view(v) == "1";
  }
};

// The goldens: the metadata answer and the application's help, as the
// program writes them; rewritten by the tests of tests/main that run the
// program for them when STRATO_UPDATE_GOLDEN=1.
inline constexpr std::string_view kMetadataGolden = "tests/main/golden/metadata.json";
inline constexpr std::string_view kHelpGolden = "tests/main/golden/help.txt";
inline constexpr StoredOutput kGolden{
    "STRATO_UPDATE_GOLDEN",
    "if the change is meant, run STRATO_UPDATE_GOLDEN=1 build/tests/test_main "
    "--gtest_filter='Metadata.*:CommandLine.*' and read the difference"};

// Expects the repository file to hold `actual`. While the stored output is
// being brought up to date, the file is first written with `actual`; returns
// whether it was.
inline bool expectSourceFile(std::string_view relative, std::string_view actual, const StoredOutput& stored) {
  const bool update = stored.updating();
  if (update) std::ofstream(sourcePath(relative), std::ios::binary | std::ios::trunc) << actual;
  EXPECT_EQ(sourceFile(relative), actual) << relative << " is out of date: " << stored.remedy;
  return update;
}

}  // namespace strato::test
