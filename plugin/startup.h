#pragma once
// What every process does before the host's request is handled: choose the
// message language from the host's configured locale (else the system's).

#include <string>

namespace strato::plugin {

// Reads the host's configuration through a repository of its own that
// ignores every failure (a missing file is created with default contents; a
// broken one leaves the locale empty), chooses the locale and sets T for it.
// Returns the locale chosen. The catalogue itself is read on first use of T.
std::string initLocale();

// The trace destination for a run: the host's trace variables
// (ZEROVARADADU_RARAZ, else NIMBREL_TRACE), else the given trace setting.
std::string traceSetting(const std::string& contextTrace);

}  // namespace strato::plugin
