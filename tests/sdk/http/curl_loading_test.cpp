// libcurl is loaded on the first request only: the program starts without
// it, and a library that cannot be loaded is an error of the request.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "sdk/http/transport.h"
#include "tests/support/process.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::http {
namespace {

using strato::test::ProcessOptions;
using strato::test::runProcess;
using strato::test::TempDir;
using strato::test::TempHome;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kChildVariable = "STRATO_CURL_LOADING_CHILD";

TEST(CurlLoadingTest, ProgramStartsWithoutLibcurl) {
  TempHome home;
  ProcessOptions options;
  options.env = home.env();
  options.env["LD_DEBUG"] = "libs";  // the dynamic loader reports every library it opens
  for (const char* arg : {"SendMetadata", "--help"}) {
    auto r = runProcess({test::stratolineBinary(), arg}, options);
    EXPECT_EQ(r.exitCode, 0) << arg << "\n" << r.err;
    EXPECT_THAT(r.err, HasSubstr("libc.so"));  // the report is there ...
    EXPECT_THAT(r.err, Not(HasSubstr("libcurl"))) << arg;  // ... and names no libcurl
  }
}

// A library that is not one stands first on the search path of a child run
// of this test program, which then makes a request.
TEST(CurlLoadingTest, UnloadableLibraryIsAnErrorOfTheRequest) {
  TempDir dir;
  dir.write("libcurl.so.4", "not a shared object");
  ProcessOptions options;
  options.env["LD_LIBRARY_PATH"] = dir.path();
  options.env[kChildVariable] = "1";
  auto r = runProcess({"/proc/self/exe", "--gtest_filter=CurlLoadingChild.*"}, options);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_THAT(r.out, HasSubstr("[  PASSED  ] 1 test"));
  EXPECT_THAT(r.out, HasSubstr("Get \"http://127.0.0.1:9/x\": cannot load libcurl.so.4: "));
}

TEST(CurlLoadingChild, RequestWithoutLibcurl) {
  if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs as the child of UnloadableLibraryIsAnErrorOfTheRequest";
  for (int attempt = 0; attempt < 2; ++attempt) {  // the failure is kept, not retried
    Result r = Client(NewCurlTransport()).Do(Request{.method = "GET", .url = "http://127.0.0.1:9/x"});
    ASSERT_NE(r.error, nullptr);
    EXPECT_FALSE(r.response.has_value());
    const auto* transportError = errorAs<TransportError>(r.error);
    ASSERT_NE(transportError, nullptr);
    EXPECT_EQ(transportError->kind(), TransportError::Kind::Other);
    EXPECT_THAT(transportError->cause(), HasSubstr("cannot load libcurl.so.4: "));
    std::cout << r.error->message() << "\n";
  }
  EXPECT_FALSE(networkStackInitialised());
}

}  // namespace
}  // namespace strato::sdk::http
