#pragma once
// A writer of a FIFO on a thread of the test, as `cat key.pub > fifo &` is
// to a command that reads the FIFO: it opens the FIFO for writing once a
// reader holds it open (trying for at most ten seconds, so that a test whose
// reader never comes still ends), writes its bytes, keeps the FIFO open for
// a while if asked, and closes it. With `endless`, it writes its bytes over
// and over until the reader goes away.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace strato::test {

class FifoWriter {
 public:
  FifoWriter(std::string path, std::string bytes, std::chrono::milliseconds hold = {}, bool endless = false)
      : thread_([path = std::move(path), bytes = std::move(bytes), hold, endless] {
          // A write to a pipe whose reader has gone fails with EPIPE instead of ending the test.
          ::signal(SIGPIPE, SIG_IGN);
          const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
          int fd = -1;
          while ((fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
                 std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
          if (fd < 0) return;
          ::fcntl(fd, F_SETFL, 0);  // blocking writes from here on
          do {
            std::size_t done = 0;
            while (done < bytes.size()) {
              const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
              if (n < 0 && errno == EINTR) continue;
              if (n < 0) {
                ::close(fd);
                return;
              }
              done += static_cast<std::size_t>(n);
            }
          } while (endless);
          std::this_thread::sleep_for(hold);
          ::close(fd);
        }) {}
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;
  ~FifoWriter() { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace strato::test
