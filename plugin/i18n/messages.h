#pragma once
// Named message ids of the plug-in (see messages.def). Code passes these
// constants to T rather than literal texts, so that every text it can ask
// for is known to be in the message catalogue.

#include <span>
#include <string_view>

namespace strato::plugin::i18n::msg {

#define STRATO_MESSAGE(name, text) inline constexpr std::string_view name = text;
#include "plugin/i18n/messages.def"
#undef STRATO_MESSAGE

// Every id of messages.def, in file order.
std::span<const std::string_view> allIds();

}  // namespace strato::plugin::i18n::msg
