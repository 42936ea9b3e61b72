#pragma once
// Reading a line from a terminal with echo off.

#include <string>

#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {

// Reads one line from the terminal fd with echo off and returns its bytes
// without the line end (not trimmed); the end of input after some bytes ends
// the line too. A line of more than maxBytes bytes, or one with a NUL byte,
// is read no further and comes back unusable, and what is left of it on the
// terminal is thrown away. The terminal's state is saved first and restored
// on every return. While echo is off, an interrupt, quit, termination or
// hang-up signal is taken by a watcher thread, which restores the saved state
// and ends the process with exit status 2.
LineRead readHiddenLine(int fd, std::size_t maxBytes);

}  // namespace strato::sdk::terminal
