#pragma once
// Reading a line from a terminal with echo off.

#include <string>

#include "base/error.h"

namespace strato::sdk::terminal {

// Reads one line from the terminal fd with echo off and returns its bytes
// without the line end (not trimmed). The terminal's state is saved first and
// restored on every return. While echo is off, an interrupt, quit,
// termination or hang-up signal is taken by a watcher thread, which restores
// the saved state and ends the process with exit status 2.
Error readHiddenLine(int fd, std::string& line);

}  // namespace strato::sdk::terminal
