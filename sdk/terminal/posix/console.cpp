// Standard streams on POSIX systems: a terminal understands the colour
// sequences itself, so text goes out as it is.

#include <signal.h>
#include <unistd.h>

#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {

Error FileOutput::writeAll(std::string_view text) { return writeAndFlush(file_, text); }

bool isTerminal(int fd) { return fd >= 0 && ::isatty(fd) == 1; }

void failWritesToClosedPipes() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace strato::sdk::terminal
