#pragma once
// Interactive prompts: one value, or one of a numbered list of choices, read
// from an input stream, checked, and stored in the caller's variable.
//
//   bool ok = false;
//   Prompt p = NewPrompt("Continue?", {.HideDefault = true, .NoLoop = true});
//   Error e = p.Resolve(&ok);

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "base/error.h"
#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {

// The caller's check of a non-empty answer; an error refuses it.
using ValidateFunc = std::function<Error(const std::string& answer)>;

struct PromptOptions {
  bool Required = false;     // an empty answer is refused
  bool HideInput = false;    // read without echo when the input is a terminal
  bool HideDefault = false;  // show neither the current value nor the yes/no hint
  bool NoLoop = false;       // the first refusal ends the prompt with its error
  ::strato::sdk::terminal::ValidateFunc ValidateFunc;
};

// The most bytes an answer line may hold, its line end not counted. A
// longer line, or one with a NUL byte, is read no further: a yes/no prompt
// takes it as no, any other prompt ends with a read error.
inline constexpr std::size_t kMaxAnswerBytes = 4096;

// The refusals, made once and compared by identity.
Error ErrInputEmpty();           // "input is empty"
Error ErrInputNotNumber();       // "input is not a number"
Error ErrInputNotFloatNumber();  // "input is not a floating point number"
Error ErrInputNotBool();         // "input must be 'y', 'n', 'yes' or 'no'"
Error ErrInputOutOfRange();      // "input is out of range"

// Where a single-value prompt stores its answer. std::any stands for a
// dynamically typed holder whose content is of one of the other kinds.
using Destination =
    std::variant<bool*, signed char*, short*, int*, long*, long long*, unsigned char*, unsigned short*, unsigned*,
                 unsigned long*, unsigned long long*, float*, double*, std::string*, std::any*>;

template <class T, class V>
struct isAlternativeOf;
template <class T, class... Ts>
struct isAlternativeOf<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

// A readable name of a type, for error texts.
std::string typeNameOf(const std::type_info& type);

class Prompt {
 public:
  Prompt(std::string message, std::vector<std::string> choices, PromptOptions options);

  // Asks until an answer is accepted (or, with NoLoop, until the first
  // refusal) and stores it in *dest. None when an answer was accepted or an
  // empty answer kept the current value.
  template <class T>
  Error Resolve(T&& dest);

  std::shared_ptr<InputStream> Reader;
  std::shared_ptr<OutputStream> Writer;

 private:
  Error resolveValue(Destination dest);
  Error resolveChoices(std::string* dest);
  Error destinationError(const std::string& text) const;
  // Writes the question with the marker and reads one answer.
  LineRead readAnswer(const std::string& question);
  // The error of an answer that could not be read, or not whole.
  static Error readFailure(const LineRead& line);
  void retry(const std::string& message);

  std::string message_;
  std::vector<std::string> choices_;
  PromptOptions options_;
};

// A prompt on standard input and standard output.
Prompt NewPrompt(std::string message, PromptOptions options = {});
Prompt NewChoicesPrompt(std::string message, std::vector<std::string> choices, PromptOptions options = {});

template <class T>
Error Prompt::Resolve(T&& dest) {
  using D = std::remove_cvref_t<T>;
  if (!choices_.empty()) {
    if constexpr (std::is_same_v<D, std::string*>) {
      if (dest == nullptr) return destinationError("invalid destination: nil");
      return resolveChoices(dest);
    } else {
      return makeError(message_ + " (unsupported destination type: " + typeNameOf(typeid(D)) + ")");
    }
  } else if constexpr (std::is_null_pointer_v<D>) {
    return destinationError("invalid destination: nil");
  } else if constexpr (!std::is_pointer_v<D>) {
    return destinationError("invalid destination: non-pointer " + typeNameOf(typeid(D)));
  } else if constexpr (isAlternativeOf<D, Destination>::value) {
    if (dest == nullptr) return destinationError("invalid destination: nil");
    return resolveValue(Destination(dest));
  } else {
    return destinationError("invalid destination: unknown type " + typeNameOf(typeid(D)));
  }
}

}  // namespace strato::sdk::terminal
