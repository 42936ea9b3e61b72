/*
 * Implements UI over one input stream and one output stream. Message operations format their text,
 * then write it with a line feed and ignore the result, and the stream keeps the first failure.
 * Asking operations build their prompts through the member functions Prompt and ChoicesPrompt,
 * which wire them to the same two streams. They then map the prompt's answer to the result each
 * operation returns.
 */
#include "sdk/terminal/ui.h"

#include <cstdio>

#include "sdk/i18n/i18n.h"
#include "sdk/terminal/colors.h"

namespace strato::sdk::terminal {

// With no arguments, the format goes out unchanged, so a '%' in plain text is never taken as a
// conversion.
std::string formatMessage(std::string_view format, const FormatArgs& args) {
  if (args.empty()) return std::string(format);
  return ::strato::format(format, args);
}

namespace {

class terminalUI : public UI {
 public:
  terminalUI(std::shared_ptr<InputStream> in, std::shared_ptr<OutputStream> out)
      : In(std::move(in)), Out(std::move(out)) {}

  std::pair<std::string, Error> Ask(std::string_view format, const FormatArgs& args) override {
    return askText(formatMessage(format, args), false);
  }

  std::pair<std::string, Error> AskForPassword(std::string_view format, const FormatArgs& args) override {
    return askText(formatMessage(format, args), true);
  }

  ::strato::sdk::terminal::Prompt ChoicesPrompt(std::string message, std::vector<std::string> choices,
                                                PromptOptions options) override {
    auto p = NewChoicesPrompt(std::move(message), std::move(choices), std::move(options));
    p.Reader = In;
    p.Writer = Out;
    return p;
  }

  std::pair<bool, Error> Confirm(std::string_view format, const FormatArgs& args) override {
    return ConfirmWithDefault(false, format, args);
  }

  std::pair<bool, Error> ConfirmWithDefault(bool defaultValue, std::string_view format,
                                            const FormatArgs& args) override {
    bool answer = defaultValue;
    // Inside this class the name Prompt refers to the member function, so this prompt reads In and
    // writes Out. answer starts at the default, which an empty answer keeps, and NoLoop returns
    // any other refused answer at once.
    auto p = Prompt(formatMessage(format, args), {.HideDefault = true, .NoLoop = true});
    Error e = p.Resolve(&answer);
    return {answer, e};
  }

  void Failed(std::string_view format, const FormatArgs& args) override {
    line(FailureColor(i18n::T("FAILED")));
    line(formatMessage(format, args));
    line("");
  }

  void Ok() override { line(SuccessColor(i18n::T("OK"))); }

  ::strato::sdk::terminal::Prompt Prompt(std::string message, PromptOptions options) override {
    auto p = NewPrompt(std::move(message), std::move(options));
    p.Reader = In;
    p.Writer = Out;
    return p;
  }

  void Say(std::string_view format, const FormatArgs& args) override { line(formatMessage(format, args)); }

  std::pair<int, Error> SelectOne(const std::vector<std::string>& choices, std::string_view format,
                                  const FormatArgs& args) override {
    std::string chosen;
    auto p = ChoicesPrompt(formatMessage(format, args), choices, {.HideDefault = true});
    if (Error e = p.Resolve(&chosen)) return {-1, e};
    // The first equal choice wins. With choices {"a","b","a"} and the answer "a", the result is 0.
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (choices[i] == chosen) return {static_cast<int>(i), nullptr};
    }
    // No choice matched, as when the answer was empty.
    return {-1, nullptr};
  }

  std::unique_ptr<::strato::sdk::terminal::Table> Table(std::vector<std::string> headers) override {
    return NewTable(Out, std::move(headers));
  }

  void Warn(std::string_view format, const FormatArgs& args) override {
    line(WarningColor(formatMessage(format, args)));
  }

  OutputStream& Writer() override { return *Out; }

 private:
  std::pair<std::string, Error> askText(std::string message, bool hidden) {
    std::string answer;
    auto p = Prompt(std::move(message), {.HideInput = hidden, .HideDefault = true, .NoLoop = true});
    Error e = p.Resolve(&answer);
    return {answer, e};
  }

  // The result is dropped on purpose, because Out records the first failure for the caller.
  void line(const std::string& text) { (void)Out->write(text + "\n"); }

  std::shared_ptr<InputStream> In;
  std::shared_ptr<OutputStream> Out;
};

}  // namespace

std::shared_ptr<OutputStream> colorableStdout() { return standardOutput(); }

std::unique_ptr<UI> NewUI(std::shared_ptr<InputStream> in, std::shared_ptr<OutputStream> out) {
  return std::make_unique<terminalUI>(std::move(in), std::move(out));
}

// Descriptor 0 is not owned, and output shares the single standard stream, so its first failure is
// kept in one place.
std::unique_ptr<UI> NewStdUI() { return NewUI(std::make_shared<FdInput>(0), colorableStdout()); }

}  // namespace strato::sdk::terminal
