#pragma once
// The metadata answer as the compiler writes it. While a catalogue gives
// every text as it stands (each locale's does, as long as they all carry the
// English texts), the answer is fixed: the bytes that encoding
// pluginMetadata() with the SDK's version gives. Made before the program
// starts, it spares a metadata request assembling the catalogue and
// encoding it.

#include <string_view>

#include "sdk/plugin/metadata.h"

namespace strato::plugin::metadata {

// The SDK version that the answer carries.
inline constexpr sdk::plugin::VersionType kAnswerSDKVersion{sdk::configuration::CurrentSDKVersion};

// The answer for a catalogue that gives every text as it stands.
std::string_view declaredAnswer();

}  // namespace strato::plugin::metadata
