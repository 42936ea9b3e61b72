// Runs a program as its child and reports the child's peak resident memory,
// for the test support, which starts every program through it.
//
//   child_runner <fd> <program> <arguments...>
//
// writes the child's peak resident memory in KiB, as decimal digits, to the
// open file descriptor fd, then ends as the child ended: with its exit
// status, or by its signal. The environment and the standard streams are the
// child's.
//
// A program forked from the test process itself would count, in its peak,
// the pages it shared with the test process until it started (fork maps them
// into the child, and the kernel keeps that count across the start of the
// program): hundreds of megabytes where a test holds large answers. This
// runner is small, so its child's peak is the program's own.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

int main(int argc, char** argv) {
  if (argc < 3) return 127;
  const int report = std::atoi(argv[1]);
  fcntl(report, F_SETFD, FD_CLOEXEC);
  const pid_t runner = getpid();
  const pid_t pid = fork();
  if (pid < 0) return 127;
  if (pid == 0) {
    // Ended with the runner (the test support kills the runner at its time-out).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != runner) _exit(127);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  dprintf(report, "%ld", usage.ru_maxrss);
  close(report);
  if (WIFSIGNALED(status)) {
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
