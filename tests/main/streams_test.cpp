// The standard streams and the trace target as a careless user or a
// hostile environment leaves them: closed standard streams, and a trace
// setting that names a FIFO nobody reads. The built executable against the
// loopback HTTPS API, with a real home.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/command_cases.h"

namespace strato::test {
namespace {

namespace fs = std::filesystem;

const std::string kClosed = "Unable to write output: write: Bad file descriptor\n";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An answer of the older regions client of about 100 KB: more than a pipe holds.
std::string manyRegions() {
  std::string body = R"({"regions":[)";
  for (int i = 0; i < 800; ++i) {
    if (i > 0) body += ",";
    body += R"({"name":"region-)" + std::to_string(i) +
            R"(","endpoint":"https://region-)" + std::to_string(i) +
            R"(.example.com/a/path/long/enough/to/fill/a/pipe","status":"available"})";
  }
  return body + "]}";
}

const std::string kLastRegionRow =
    "region-799   https://region-799.example.com/a/path/long/enough/to/fill/a/pipe   available   \n";

// With a trace file set, whatever was meant for a closed standard stream
// must not end up in the trace file, which the program opens after the
// stream was closed: the table and the JSON of a closed standard output
// fail the command as any unwritable output does, and the messages meant for
// a closed standard error go nowhere.
TEST(ClosedStreams, WhatIsMeantForThemNeverReachesTheTraceFile) {
  CommandWorld world;
  const std::string trace = world.home.file("trace.log");
  world.env["NIMBREL_TRACE"] = trace;
  world.server.on("GET", "/v1/regions", Reply{200, R"({"regions":[{"name":"r-east","endpoint":"e","status":"ok"}]})"});
  world.server.on("GET", "/v1/vpcs", Reply{200, R"({"vpcs":[{"id":"v-1","name":"web"}]})"});

  auto regions = world.run({"regions"}, "", StdoutTo::Closed);
  EXPECT_EQ(regions.exitCode, 1);
  EXPECT_EQ(regions.err, kClosed);
  std::string traced = readFile(trace);
  EXPECT_NE(traced.find("RESPONSE:"), std::string::npos) << "the trace itself is written";
  EXPECT_EQ(traced.find("Listing regions"), std::string::npos) << traced;
  EXPECT_EQ(traced.find("Name     Endpoint"), std::string::npos) << traced;

  fs::remove(trace);
  auto json = world.run({"vpcs", "--json"}, "", StdoutTo::Closed);
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_EQ(json.err, kClosed);
  EXPECT_EQ(readFile(trace).find("\"web\""), std::string::npos) << readFile(trace);

  // Standard error closed: its messages (here the parser's) stay out of the trace.
  world.stderrClosed = true;
  fs::remove(trace);
  auto unknown = world.run({"bogus"});
  EXPECT_EQ(unknown.exitCode, 3);
  EXPECT_EQ(readFile(trace).find("No help topic"), std::string::npos) << readFile(trace);
}

// The running program whose environment holds the marker (its runner holds
// the same environment, but is another executable), or 0.
pid_t findProgram(const std::string& marker) {
  const fs::path binary = fs::canonical(stratolineBinary());
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ignored;
    if (fs::read_symlink(entry.path() / "exe", ignored) != binary) continue;
    const std::string environment = readFile(entry.path() / "environ");
    if (environment.find(marker) != std::string::npos) return static_cast<pid_t>(std::stol(name));
  }
  return 0;
}

// The trace set to standard error while standard error is closed: the dumps
// of both clients go nowhere. Descriptor 2 of the running command stays the
// null device (before, libcurl's socket pair took it and received the dumps),
// and the command prints its table and ends as it would.
TEST(ClosedStreams, TraceToAClosedStandardErrorGoesNowhere) {
  CommandWorld world;
  world.stderrClosed = true;
  world.env["NIMBREL_TRACE"] = "true";
  const auto wait = std::chrono::milliseconds(1500);
  world.server.on("GET", "/v1/regions", Reply{.body = R"({"regions":[{"name":"r-east","endpoint":"e","status":"ok"}]})",
                                              .delay = wait});
  world.server.on("GET", "/v1/vpcs", Reply{.body = R"({"vpcs":[{"id":"v-1","name":"web"}]})", .delay = wait});
  for (const auto& [args, shows] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"regions"}, "r-east   e          ok   \n"}, {{"vpcs"}, "web"}}) {
    SCOPED_TRACE(args.front());
    const std::string marker = "STRATO_TEST_RUN=" + args.front() + std::to_string(::getpid());
    world.env["STRATO_TEST_RUN"] = marker.substr(marker.find('=') + 1);
    ProcessResult r;
    std::thread run([&] { r = world.run(args); });
    std::string seen;
    for (int i = 0; i < 100 && seen.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (pid_t pid = findProgram(marker)) {
        // The answer is held back: the program has opened its connection by
        // the time it waits for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        std::error_code error;
        seen = fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/2", error).string();
      }
    }
    run.join();
    EXPECT_EQ(seen, "/dev/null");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find(shows), std::string::npos) << r.out;
  }
}

// A trace target that cannot take the trace without waiting never holds the
// command: a FIFO that no process reads, or whose reader stopped reading
// once the pipe is full (the answer's dump is larger than a pipe holds), is
// named once on standard error and the trace is left out; the command prints
// all of its table and ends with its own status. A reader that keeps reading
// gets the whole trace. The same holds for the host's Trace setting.
TEST(TraceTarget, AFifoThatCannotTakeTheTraceNeverHoldsTheCommand) {
  enum class Reader { None, Idle, Reading };
  struct Case {
    std::string name;
    Reader reader;
    std::string why;  // the notice's reason, empty: no notice
    bool hostSetting = false;
  };
  const std::vector<Case> cases = {
      {"no process reads the FIFO", Reader::None, "no process reads it"},
      {"no process reads the FIFO of the host's Trace setting", Reader::None, "no process reads it", true},
      {"its reader reads nothing", Reader::Idle, "nothing was read from it for 1s"},
      {"its reader reads all of it", Reader::Reading, ""},
  };
  CommandWorld world;
  world.timeoutSeconds = 20;
  world.server.on("GET", "/v1/regions", Reply{200, manyRegions()});
  const std::string hostFile = readFile(world.home.file(".nimbrel/config.json"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fifo = world.home.file("trace.fifo");
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    if (c.hostSetting) {
      world.env.erase("NIMBREL_TRACE");
      world.home.write(".nimbrel/config.json", R"({"Trace":")" + fifo + "\"," + hostFile.substr(1));
    } else {
      world.env["NIMBREL_TRACE"] = fifo;
      world.home.write(".nimbrel/config.json", hostFile);
    }
    int readEnd = -1;
    if (c.reader != Reader::None) readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::atomic<bool> ended{false};
    std::string traced;
    std::thread reader;
    if (c.reader == Reader::Reading) {
      reader = std::thread([&] {
        char buffer[65536];
        for (bool last = false; !last;) {
          last = ended;
          pollfd p{readEnd, POLLIN, 0};
          ::poll(&p, 1, 20);
          for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;) traced.append(buffer, n);
        }
      });
    }
    auto r = world.run({"regions"});
    ended = true;
    if (reader.joinable()) reader.join();
    if (readEnd >= 0) ::close(readEnd);

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.ends_with(kLastRegionRow)) << r.out.substr(0, 200);
    if (c.why.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(r.err, "The trace is left out: '" + fifo + "' cannot take it without waiting (" + c.why + ")\n");
    }
    if (c.reader == Reader::Reading) {
      EXPECT_NE(traced.find("REQUEST:"), std::string::npos);
      EXPECT_NE(traced.find(R"("name":"region-799")"), std::string::npos) << "the whole response dump";
    }
  }
}

}  // namespace
}  // namespace strato::test
