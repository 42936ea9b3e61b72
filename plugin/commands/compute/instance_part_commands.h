#pragma once
// The instance commands that are not the machine commands, and the readings
// of the values the interface commands take.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::compute {

// The commands of the `Instances` family that are the instances' own (the
// others are the machine commands). Each builds its descriptor on first use.
Error instanceCreateInterface(const Call& in);       // instance_interfaces.cpp
Error instanceCreateVolAttachment(const Call& in);  // instance_volume_attachments.cpp

// The port speed of a new interface (an instance's primary one included): a
// decimal integer with an optional sign that must convert whole into 64 bits.
std::optional<std::int64_t> newPortSpeed(std::string_view text);
// The port speed of an interface update: 0 (not given) for an empty text,
// else the integer in the base its prefix names ("0x" hexadecimal, a leading
// "0" octal, decimal otherwise); nullopt when a given text does not convert.
std::optional<std::int64_t> changedPortSpeed(std::string_view text);
// The pieces of every given value of a comma-separated list option, split at
// each comma in order; an empty value gives none, empty pieces stay.
std::vector<std::string> commaPieces(const std::vector<std::string>& values);

}  // namespace strato::plugin::commands::compute
