#include "plugin/commands/frame.h"

#include "plugin/i18n/messages.h"

namespace strato::plugin::commands {

using sdk::terminal::EntityNameColor;

std::function<std::string(const Call&)> arg(std::size_t i) {
  return [i](const Call& in) { return in.arg(i); };
}

std::function<std::string(const Call&)> coloredArg(std::size_t i) {
  return [i](const Call& in) { return EntityNameColor(in.arg(i)); };
}

std::function<std::string(const Call&)> option(cli::OptionName name) {
  return [name](const Call& in) { return in.c.String(name); };
}

std::function<std::string(const Call&)> coloredOption(cli::OptionName name) {
  return [name](const Call& in) { return EntityNameColor(in.c.String(name)); };
}

std::function<std::string(const Call&)> resourceGroup() {
  return [](const Call& in) { return EntityNameColor(in.context.CurrentResourceGroup().Name); };
}

std::string Message::text(const Call& in) const {
  i18n::TemplateData data;
  data.reserve(fields.size() + 2);
  data.emplace_back("AccountName", EntityNameColor(in.context.CurrentAccount().Name));
  data.emplace_back("Username", EntityNameColor(in.context.UserEmail()));
  for (const auto& f : fields) data.emplace_back(std::string(f.name), f.value(in));
  return i18n::T(id, data);
}

namespace frame {

Error fail(const Call& in, std::string_view messageID) { return utils::FailWithError(i18n::T(messageID), in.ui); }

Error refuseDotArguments(const Call& in) {
  for (std::size_t i = 0; i < in.c.NArg(); ++i) {
    std::string id = in.arg(i);
    if (id == "." || id == "..") return utils::FailWithError(i18n::T(i18n::msg::kDotIdentifier, {{"ID", id}}), in.ui);
  }
  return nullptr;
}

std::optional<Error> confirm(const Call& in, const Message& question) {
  return utils::askToGoOn(in.c, question.text(in), utils::Question::Deletion, in.ui);
}

void say(const Call& in, const Message& m) { in.ui.Say(m.text(in)); }

void ok(const Call& in) { in.ui.Ok(); }

}  // namespace frame

}  // namespace strato::plugin::commands
