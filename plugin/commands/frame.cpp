/*
 * Builds message text and the shared report, refusal, confirmation and output steps that
 * Command::run in frame.h calls. The field factories return closures that read an argument, an
 * option or the targeted resource group from a Call only when a message is rendered. Each value
 * passes through escapeControls, and the coloured ones are then wrapped in EntityNameColor.
 * Message::text puts AccountName and Username in first, then the message's own fields, and
 * translates through i18n::T.
 */
#include "plugin/commands/frame.h"

#include "base/text.h"
#include "plugin/i18n/messages.h"
#include "sdk/http/url.h"

namespace strato::plugin::commands {

using sdk::terminal::EntityNameColor;

namespace {

// A field's value as a message shows it: on its own line, whatever controls
// it holds (the host's account and user names came from answers too). The
// entity colour, where a field has it, goes around the escaped text.
std::string shown(std::string_view value) { return escapeControls(value); }
std::string colored(std::string_view value) { return EntityNameColor(shown(value)); }

}  // namespace

// The index is captured by value, so a descriptor built once in a static can render the argument
// of every later invocation.
std::function<std::string(const Call&)> arg(std::size_t i) {
  return [i](const Call& in) { return shown(in.arg(i)); };
}

std::function<std::string(const Call&)> coloredArg(std::size_t i) {
  return [i](const Call& in) { return colored(in.arg(i)); };
}

std::function<std::string(const Call&)> option(cli::OptionName name) {
  return [name](const Call& in) { return shown(in.c.String(name)); };
}

std::function<std::string(const Call&)> coloredOption(cli::OptionName name) {
  return [name](const Call& in) { return colored(in.c.String(name)); };
}

std::function<std::string(const Call&)> resourceGroup() {
  return [](const Call& in) { return colored(in.context.CurrentResourceGroup().Name); };
}

// Reserves room for the command's fields plus the two host fields that every message gets.
std::string Message::text(const Call& in) const {
  i18n::TemplateData data;
  data.reserve(fields.size() + 2);
  data.emplace_back("AccountName", colored(in.context.CurrentAccount().Name));
  data.emplace_back("Username", colored(in.context.UserEmail()));
  for (const auto& f : fields) data.emplace_back(std::string(f.name), f.value(in));
  return i18n::T(id, data);
}

namespace frame {

Error fail(const Call& in, std::string_view messageID) { return utils::FailWithError(i18n::T(messageID), in.ui); }

// Checks the positional arguments in order and stops at the first one that namesNoSegment flags.
// An empty one gets the empty-identifier message; any other flagged one gets the dot message with
// the argument as ID. For example, ("a", "..") passes "a" and fails on "..". nullptr means none
// was flagged.
Error refuseUnusableIdentifiers(const Call& in) {
  for (std::size_t i = 0; i < in.c.NArg(); ++i) {
    std::string id = in.arg(i);
    if (!sdk::http::namesNoSegment(id)) continue;
    if (id.empty()) return utils::FailWithError(i18n::T(i18n::msg::kEmptyIdentifier), in.ui);
    return utils::FailWithError(i18n::T(i18n::msg::kDotIdentifier, {{"ID", id}}), in.ui);
  }
  return nullptr;
}

// The question is rendered with the host fields like any other message and asked as a deletion
// question; the optional result passes back unchanged.
std::optional<Error> confirm(const Call& in, const Message& question) {
  return utils::askToGoOn(in.c, question.text(in), utils::Question::Deletion, in.ui);
}

void say(const Call& in, const Message& m) { in.ui.Say(m.text(in)); }

void ok(const Call& in) { in.ui.Ok(); }

}  // namespace frame

}  // namespace strato::plugin::commands
