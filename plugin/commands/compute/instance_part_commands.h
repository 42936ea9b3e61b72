#pragma once
// The commands on the parts of an instance, methods of the `Instances`
// family: its network interfaces, the floating IPs of an interface and its
// volume attachments. Each builds its descriptor on first use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::compute {

// instance_interfaces.cpp
Error instanceListInterfaces(const Call& in);
Error instanceGetInterface(const Call& in);
Error instanceCreateInterface(const Call& in);
Error instanceInterfaceSet(const Call& in);
Error instanceDeleteInterface(const Call& in);
Error instanceListInterfaceFloatingIPs(const Call& in);
Error instanceGetInterfaceFloatingIP(const Call& in);
Error instanceAddInterfaceFloatingIP(const Call& in);
Error instanceRemoveInterfaceFloatingIP(const Call& in);

// instance_volume_attachments.cpp
Error instanceListVolAttachments(const Call& in);
Error instanceGetVolAttachment(const Call& in);
Error instanceCreateVolAttachment(const Call& in);
Error instanceVolAttachmentSet(const Call& in);
Error instanceDeleteVolAttachment(const Call& in);

// The port speed of a new interface: a decimal integer with an optional
// sign that must convert whole into 64 bits.
std::optional<std::int64_t> newPortSpeed(std::string_view text);
// The port speed of an interface update: 0 (not given) for an empty text,
// else the integer in the base its prefix names ("0x" hexadecimal, a leading
// "0" octal, decimal otherwise); nullopt when a given text does not convert.
std::optional<std::int64_t> changedPortSpeed(std::string_view text);
// The pieces of every given value of a comma-separated list option, split at
// each comma in order; an empty value gives none, empty pieces stay.
std::vector<std::string> commaPieces(const std::vector<std::string>& values);

}  // namespace strato::plugin::commands::compute
