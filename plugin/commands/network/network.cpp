/*
 * Option checks shared by the network command families, and the lookup of the targeted resource
 * group's GUID.
 */
#include "plugin/commands/network/network.h"

#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

Error exactlyOneOf(const Call& in, std::string_view first, bool firstGiven, std::string_view second,
                   bool secondGiven) {
  // Exactly one given passes. Both given and neither given fall through, and the message is chosen
  // by which case it is.
  if (firstGiven != secondGiven) return nullptr;
  std::string_view id = firstGiven ? i18n::msg::kOnlyOneOfTheseFlagsCanBeUsed : i18n::msg::kOneOfTheseFlagsIsRequired;
  std::string text = i18n::T(id);
  text.append(" :").append(first).append(", ").append(second);
  return utils::FailWithError(text, in.ui);
}

std::function<Error(const Call&)> required(cli::OptionName option, std::string_view messageID) {
  return [option, messageID](const Call& in) -> Error {
    // An option given as empty text fails the same way as one left out.
    if (in.c.String(option).empty()) return frame::fail(in, messageID);
    return nullptr;
  };
}

std::string targetedResourceGroupID(const Call& in) { return in.context.CurrentResourceGroup().GUID; }

}  // namespace strato::plugin::commands::network
