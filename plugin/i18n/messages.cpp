/*
 * Expands messages.def a second time, into one constant array of its ids in file order.
 */
#include "plugin/i18n/messages.h"

namespace strato::plugin::i18n::msg {

std::span<const std::string_view> allIds() {
  static constexpr std::string_view kIds[] = {
#define STRATO_MESSAGE(name, text) name,
#include "plugin/i18n/messages.def"
#undef STRATO_MESSAGE
  };
  return kIds;
}

}  // namespace strato::plugin::i18n::msg
