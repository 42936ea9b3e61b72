#include "tests/support/process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>

extern char** environ;

namespace strato::test {

namespace {

std::vector<std::string> buildEnvironment(const ProcessOptions& options) {
  std::map<std::string, std::string> env;
  if (!options.clearEnv) {
    for (char** e = environ; *e; ++e) {
      std::string entry(*e);
      auto eq = entry.find('=');
      if (eq == std::string::npos) continue;
      env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
  }
  for (const auto& [k, v] : options.env) {
    if (v) {
      env[k] = *v;
    } else {
      env.erase(k);
    }
  }
  std::vector<std::string> out;
  out.reserve(env.size());
  for (const auto& [k, v] : env) out.push_back(k + "=" + v);
  return out;
}

// Copies of the executables a child runs, where any user can reach them:
// the build tree may lie where only this user may enter (a clone in /root,
// or in a mktemp -d directory), and a child run as another user could not
// start from there. Made on first use, removed when this process ends.
class ReachableCopies {
 public:
  ~ReachableCopies() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  // The copy of the executable at path; empty, with why set, when it
  // cannot be made.
  std::string of(const std::string& path, std::string& why) {
    std::lock_guard lock(m_);
    if (auto found = copies_.find(path); found != copies_.end()) return found->second;
    if (dir_.empty() && !makeDirectory(why)) return std::string();
    namespace fs = std::filesystem;
    const std::string copy = dir_ + "/" + std::to_string(copies_.size()) + "-" + fs::path(path).filename().string();
    std::error_code error;
    fs::copy_file(path, copy, error);
    if (error || ::chmod(copy.c_str(), 0755) != 0) {
      why = "cannot copy " + path + " where another user can run it: " + (error ? error.message() : "chmod failed");
      return std::string();
    }
    return copies_[path] = copy;
  }

 private:
  bool makeDirectory(std::string& why) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) {
      why = "no temporary directory: " + error.message();
      return false;
    }
    // Every directory on the way must let others pass.
    for (fs::path p = base; !p.empty(); p = p.parent_path()) {
      struct stat st {};
      if (::stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
        why = "other users cannot reach the temporary directory " + base.string() + " (" + p.string() +
              " is closed to them): set TMPDIR to one they can reach";
        return false;
      }
      if (p == p.parent_path()) break;
    }
    std::string tmpl = (base / "strato-exe-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr || ::chmod(tmpl.c_str(), 0755) != 0) {
      why = "cannot make a directory for the executables in " + base.string() + ": " + std::strerror(errno);
      return false;
    }
    dir_ = tmpl;
    return true;
  }

  std::mutex m_;
  std::string dir_;
  std::map<std::string, std::string> copies_;
};

ReachableCopies& reachableCopies() {
  static ReachableCopies copies;
  return copies;
}

// The executables that runProcess starts for argv: the runner, if any, then the program.
std::vector<std::string> executablesOf(const std::vector<std::string>& argv) {
  std::vector<std::string> out;
#ifdef STRATO_CHILD_RUNNER
  out.emplace_back(STRATO_CHILD_RUNNER);
#endif
  out.push_back(argv[0]);
  return out;
}

}  // namespace

std::optional<std::string> cannotRunAs(const ProcessOptions::User&) {
  if (::geteuid() != 0) return "running a program as another user needs root";
  std::string why;
  for (const auto& exe : executablesOf({stratolineBinary()})) {
    if (reachableCopies().of(exe, why).empty()) return why;
  }
  return std::nullopt;
}

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
  if (argv.empty()) throw std::invalid_argument("runProcess: empty argv");
  int inPipe[2], outPipe[2], errPipe[2], peakPipe[2];
  if (pipe2(inPipe, O_CLOEXEC) || pipe2(outPipe, O_CLOEXEC) || pipe2(errPipe, O_CLOEXEC) ||
      pipe2(peakPipe, O_CLOEXEC)) {
    throw std::runtime_error("pipe failed");
  }
  std::vector<std::string> envStrings = buildEnvironment(options);
  std::vector<char*> envp;
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  // The program starts through the runner, which reports its peak memory on
  // the peak pipe (tests/support/runner).
  std::vector<std::string> args;
#ifdef STRATO_CHILD_RUNNER
  args = {STRATO_CHILD_RUNNER, std::to_string(peakPipe[1])};
#endif
  args.insert(args.end(), argv.begin(), argv.end());
  const std::size_t programAt = args.size() - argv.size();
  // This process's own executable, not the runner's.
  if (argv[0] == "/proc/self/exe") {
    std::error_code error;
    if (auto self = std::filesystem::read_symlink(argv[0], error); !error) args[programAt] = self;
  }
  if (options.user) {
    // Every executable started (the runner, then the program) from where
    // that user can reach it.
    std::string why;
    for (std::size_t i : {std::size_t{0}, programAt}) {
      std::string copy = reachableCopies().of(args[i], why);
      if (copy.empty()) throw std::runtime_error(why);
      args[i] = std::move(copy);
    }
  }
  std::vector<char*> argp;
  for (auto& s : args) argp.push_back(s.data());
  argp.push_back(nullptr);

  // Closed before the child starts, so that its first write already meets a
  // pipe without a reader.
  if (options.stdoutTo == StdoutTo::ClosedPipe) close(outPipe[0]);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (!options.inputFile.empty()) {
      int in = open(options.inputFile.c_str(), O_RDONLY | O_CLOEXEC);
      if (in < 0) _exit(127);
      dup2(in, 0);
    } else {
      dup2(inPipe[0], 0);
    }
    if (options.stdoutTo == StdoutTo::Full) {
      int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
      if (full < 0) _exit(127);
      dup2(full, 1);
    } else if (options.stdoutTo == StdoutTo::Closed) {
      close(1);
    } else {
      dup2(outPipe[1], 1);
    }
    if (options.stderrClosed) {
      close(2);
    } else {
      dup2(errPipe[1], 2);
    }
    if (options.stdinClosed) close(0);
    // The child starts with the default disposition of SIGPIPE, as from a
    // shell, whatever this process does with it.
    signal(SIGPIPE, SIG_DFL);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(127);
    // Another user may not be able to enter this process's directory.
    if (options.workingDirectory.empty() && options.user && chdir("/") != 0) _exit(127);
    if (options.addressSpaceLimit) {
      const auto bytes = static_cast<rlim_t>(*options.addressSpaceLimit);
      const rlimit limit{bytes, bytes};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    }
    if (options.user &&
        (setgroups(0, nullptr) != 0 || setgid(options.user->gid) != 0 || setuid(options.user->uid) != 0)) {
      _exit(127);
    }
    fcntl(peakPipe[1], F_SETFD, 0);  // for the runner
    execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  close(peakPipe[1]);
  signal(SIGPIPE, SIG_IGN);

  ProcessResult result;
  std::size_t written = 0;
  int inFd = inPipe[1];
  if (options.input.empty() || !options.inputFile.empty()) {
    close(inFd);
    inFd = -1;
  } else {
    fcntl(inFd, F_SETFL, O_NONBLOCK);
  }
  int outFd = -1;
  if (options.stdoutTo == StdoutTo::Collected) {
    outFd = outPipe[0];
  } else if (options.stdoutTo != StdoutTo::ClosedPipe) {
    close(outPipe[0]);
  }
  int errFd = errPipe[0];
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  bool killed = false;
  while (outFd >= 0 || errFd >= 0) {
    pollfd fds[3];
    int n = 0;
    if (outFd >= 0) fds[n++] = {outFd, POLLIN, 0};
    if (errFd >= 0) fds[n++] = {errFd, POLLIN, 0};
    if (inFd >= 0) fds[n++] = {inFd, POLLOUT, 0};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    int rc = poll(fds, static_cast<nfds_t>(n), static_cast<int>(left.count()));
    if (rc < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      if (fds[i].fd == inFd) {
        ssize_t w = write(inFd, options.input.data() + written, options.input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        if (w < 0 || written == options.input.size()) {
          close(inFd);
          inFd = -1;
        }
        continue;
      }
      char buf[8192];
      ssize_t r = read(fds[i].fd, buf, sizeof buf);
      if (r > 0) {
        (fds[i].fd == outFd ? result.out : result.err).append(buf, static_cast<std::size_t>(r));
      } else {
        close(fds[i].fd);
        if (fds[i].fd == outFd) outFd = -1;
        else errFd = -1;
      }
    }
  }
  if (inFd >= 0) close(inFd);
  if (outFd >= 0) close(outFd);
  if (errFd >= 0) close(errFd);
  int status = 0;
  struct rusage usage {};
  // A child whose streams are all closed is waited for until the same deadline.
  for (;;) {
    pid_t done = wait4(pid, &status, killed ? 0 : WNOHANG, &usage);
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (done == 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        kill(pid, SIGKILL);
        killed = true;
      } else {
        usleep(2000);
      }
    }
  }
  // The runner's report, else (it did not end by itself) its own peak.
  std::string peak;
  char digits[32];
  for (ssize_t n; (n = read(peakPipe[0], digits, sizeof digits)) > 0;) peak.append(digits, static_cast<std::size_t>(n));
  close(peakPipe[0]);
  result.peakKiB = peak.empty() ? usage.ru_maxrss : std::atol(peak.c_str());
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  if (killed) result.err += "\n[killed after time-out]";
  return result;
}

std::optional<Program> windowsProgram(const char* variable) {
  const char* exe = std::getenv(variable);
  if (exe == nullptr || *exe == '\0') return std::nullopt;
  const char* wine = std::getenv("STRATO_WINE");
  return Program{{wine != nullptr && *wine != '\0' ? wine : "/usr/bin/wine", exe}, true};
}

std::string Program::path(const std::string& linuxPath) const {
  if (!windows || linuxPath.empty() || linuxPath[0] != '/') return linuxPath;
  std::string out = "Z:" + linuxPath;
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
  return out;
}

std::map<std::string, std::optional<std::string>> Program::env(
    std::map<std::string, std::optional<std::string>> vars) const {
  // HOME stays: Wine itself reads it on the Linux side.
  for (const char* name : {"VOREZIZEDEVA_HOME", "NIMBREL_HOME", "USERPROFILE", "SSL_CERT_FILE", "SSL_CERT_DIR",
                           "ZEROVARADADU_RARAZ", "NIMBREL_TRACE"}) {
    auto it = vars.find(name);
    if (it != vars.end() && it->second) it->second = path(*it->second);
  }
  // Wine reads names and values of the Linux side in the character set of
  // LC_CTYPE: UTF-8, whatever the test's own locale variables say. Wine's own
  // messages would end up on the program's standard error.
  if (windows) {
    vars["LC_CTYPE"] = "C.UTF-8";
    vars.try_emplace("LC_ALL", std::nullopt);
    vars["WINEDEBUG"] = "-all";
  }
  return vars;
}

}  // namespace strato::test
