#pragma once
// What every process does before the host's request is handled: say where
// the message language comes from, the host's configured locale (else the
// system's), for the first text to be translated.

#include <string>

namespace strato::plugin {

// The host's configured locale, read through a configuration repository of
// its own that ignores every failure (a missing file is created with default
// contents; a broken one gives the empty text).
std::string hostLocale();

// Has T choose its language from hostLocale, else the system's setting, when
// it first translates a text: a request that translates nothing reads
// nothing for it.
void initLocale();

// The trace destination for a run: the host's trace variables
// (ZEROVARADADU_RARAZ, else NIMBREL_TRACE), else the given trace setting.
std::string traceSetting(const std::string& contextTrace);

}  // namespace strato::plugin
