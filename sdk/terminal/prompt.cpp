/*
 * Asks a question, reads one answer line and converts it into the caller's variable, or into one
 * of numbered choices. readAnswer prints the question and reads the line, with echo off on a
 * terminal when HideInput is set, and trims a visible answer. resolveValue first resolves an any
 * holder to a concrete pointer, then parses through convertInto, which leaves the variable
 * unchanged on failure; resolveChoices maps a number to a choice. Each refusal prints a retry
 * message and asks again unless NoLoop is set. The input errors are built once and returned on
 * every call, so resolveValue can recognise them by comparison.
 */
#include "sdk/terminal/prompt.h"

#include <cxxabi.h>
#include <utf8proc.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "base/format.h"
#include "sdk/i18n/i18n.h"
#include "sdk/terminal/colors.h"
#include "sdk/terminal/hidden_input.h"

namespace strato::sdk::terminal {
namespace {

bool isUnicodeSpace(utf8proc_int32_t cp) {
  // Tab through carriage return (9 to 13), space, NEL and no-break space are checked directly;
  // other code points below 0x100 are never space, and higher ones count as space when their
  // category is a space, line or paragraph separator.
  if (cp == ' ' || (cp >= '\t' && cp <= '\r') || cp == 0x85 || cp == 0xA0) return true;
  if (cp < 0x100) return false;
  auto category = utf8proc_category(cp);
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// Trims white space (Unicode white space included) at both ends.
std::string trimSpace(const std::string& text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end) {
    utf8proc_int32_t cp = -1;
    utf8proc_ssize_t n = utf8proc_iterate(bytes + begin, static_cast<utf8proc_ssize_t>(end - begin), &cp);
    // An invalid byte (n <= 0) stops trimming just like a non-space character.
    if (n <= 0 || !isUnicodeSpace(cp)) break;
    begin += static_cast<std::size_t>(n);
  }
  while (end > begin) {
    // Step back to the start of the last character.
    std::size_t start = end - 1;
    while (start > begin && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    utf8proc_int32_t cp = -1;
    utf8proc_ssize_t n = utf8proc_iterate(bytes + start, static_cast<utf8proc_ssize_t>(end - start), &cp);
    // The decoded character must end exactly at end; a stray continuation byte therefore stops
    // trimming instead of being skipped.
    if (n <= 0 || static_cast<std::size_t>(n) != end - start || !isUnicodeSpace(cp)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::optional<std::int64_t> parseSigned(std::string_view text) {
  bool negative = false;
  // The sign is taken off here because the magnitude is parsed as unsigned.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::uint64_t magnitude = 0;
  // A digit must follow the sign, so "+-5", "--5" and "- 5" are refused.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr std::uint64_t maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (negative) {
    // A magnitude of 2^63 fits only when negative: "-9223372036854775808" gives the minimum, while
    // "9223372036854775808" is refused at the positive check below.
    if (magnitude > maxPositive + 1) return std::nullopt;
    return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > maxPositive) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
  // A leading sign or space is refused; only digits may start the text.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> parseFloat(std::string_view text) {
  // One leading '+' is taken off because from_chars accepts none; a second '+' or a space after it
  // is refused. An out-of-range text such as "1e400" fails in from_chars.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || text.front() == ' ') return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The natural text of a 32-bit float: its shortest decimal form.
std::string floatText(float f) {
  char buffer[64];
  // to_chars gives the shortest text that reads back as the same float, so 0.1f yields "0.1", and
  // strtod turns that into the double 0.1 rather than the widened 0.10000000149011612. If to_chars
  // fails, the widened value is formatted instead.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  if (ec != std::errc()) return formatFloat(static_cast<double>(f));
  return formatFloat(std::strtod(std::string(buffer, end).c_str(), nullptr));
}

template <class T>
std::string valueText(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "true" : "false";
  } else if constexpr (std::is_same_v<T, float>) {
    return floatText(v);
  } else if constexpr (std::is_same_v<T, double>) {
    return formatFloat(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else {
    return std::to_string(v);
  }
}

// Converts an accepted answer into the variable; the variable changes only on success.
template <class T>
Error convertInto(const std::string& answer, T* dest) {
  if constexpr (std::is_same_v<T, bool>) {
    // Case is ignored for ASCII letters only, so "YES" and "No" are accepted.
    std::string lower = lowerAscii(answer);
    if (lower == "y" || lower == "yes") {
      *dest = true;
    } else if (lower == "n" || lower == "no") {
      *dest = false;
    } else {
      return ErrInputNotBool();
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    *dest = answer;
  } else if constexpr (std::is_floating_point_v<T>) {
    auto v = parseFloat(answer);
    if (!v) return ErrInputNotFloatNumber();
    if constexpr (std::is_same_v<T, float>) {
      // "1e39" fits a double but exceeds the float maximum, so it is refused; infinities and NaN
      // are not finite and pass this check.
      if (std::isfinite(*v) && std::fabs(*v) > std::numeric_limits<float>::max()) return ErrInputNotFloatNumber();
    }
    *dest = static_cast<T>(*v);
  } else if constexpr (std::is_signed_v<T>) {
    auto v = parseSigned(answer);
    // Range-checked against T: for an 8-bit signed T, "200" parses to 200, exceeds 127 and is
    // refused, leaving the variable unchanged.
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return ErrInputNotNumber();
    *dest = static_cast<T>(*v);
  } else {
    auto v = parseUnsigned(answer);
    if (!v || *v > std::numeric_limits<T>::max()) return ErrInputNotNumber();
    *dest = static_cast<T>(*v);
  }
  return nullptr;
}

// The variable inside a holder, when its content is of a supported kind.
template <std::size_t I = 0>
std::optional<Destination> holderContent(std::any* holder) {
  // Tries each Destination alternative in order; any_cast matches only the exact stored type, and
  // the std::any* alternative is skipped.
  if constexpr (I == std::variant_size_v<Destination>) {
    return std::nullopt;
  } else {
    using P = std::variant_alternative_t<I, Destination>;
    using T = std::remove_pointer_t<P>;
    if constexpr (!std::is_same_v<T, std::any>) {
      if (T* p = std::any_cast<T>(holder)) return Destination(p);
    }
    return holderContent<I + 1>(holder);
  }
}

}  // namespace

Error ErrInputEmpty() {
  // Each error is built once and returned as the same value on every call, which resolveValue
  // relies on when it chooses a retry message.
  static const Error e = makeError("input is empty");
  return e;
}
Error ErrInputNotNumber() {
  static const Error e = makeError("input is not a number");
  return e;
}
Error ErrInputNotFloatNumber() {
  static const Error e = makeError("input is not a floating point number");
  return e;
}
Error ErrInputNotBool() {
  static const Error e = makeError("input must be 'y', 'n', 'yes' or 'no'");
  return e;
}
Error ErrInputOutOfRange() {
  static const Error e = makeError("input is out of range");
  return e;
}

std::string typeNameOf(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated by the runtime and freed below; when demangling fails, the raw
  // type name is used.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

Prompt::Prompt(std::string message, std::vector<std::string> choices, PromptOptions options)
    : message_(std::move(message)), choices_(std::move(choices)), options_(std::move(options)) {}

Prompt NewPrompt(std::string message, PromptOptions options) {
  Prompt p(std::move(message), {}, std::move(options));
  // Reads from descriptor 0 and writes to standard output; the fields can be replaced before the
  // prompt is run.
  p.Reader = std::make_shared<FdInput>(0);
  p.Writer = standardOutput();
  return p;
}

Prompt NewChoicesPrompt(std::string message, std::vector<std::string> choices, PromptOptions options) {
  Prompt p(std::move(message), std::move(choices), std::move(options));
  p.Reader = std::make_shared<FdInput>(0);
  p.Writer = standardOutput();
  return p;
}

Error Prompt::destinationError(const std::string& text) const { return makeError(message_ + " (" + text + ")"); }

void Prompt::retry(const std::string& message) { (void)Writer->write(FailureColor(message) + "\n"); }

LineRead Prompt::readAnswer(const std::string& question) {
  (void)Writer->write(question + PromptColor(">") + " ");
  int fd = Reader->fd();
  bool terminal = isTerminal(fd);
  LineRead line;
  // Input is hidden only when the reader is a terminal; with HideInput on any other reader, the
  // line is read plainly and trimmed.
  if (options_.HideInput && terminal) {
    line = readHiddenLine(fd, kMaxAnswerBytes);
  } else {
    line = readLine(*Reader, kMaxAnswerBytes);
    // On a terminal, the rest of a too-long line is discarded so that it is not read as the next
    // answer.
    if (line.unusable && terminal) discardTerminalInput(fd);
    line.text = trimSpace(line.text);
  }
  // A hidden answer gets only a newline, because the typed Enter was not echoed; input that is not
  // from a terminal is echoed so that the transcript shows it.
  if (options_.HideInput) {
    (void)Writer->write("\n");
  } else if (!line.error && !terminal) {
    (void)Writer->write(line.text + "\n");
  }
  return line;
}

Error Prompt::readFailure(const LineRead& line) {
  if (line.error) return makeError(i18n::T("Could not read from input: ") + errorText(line.error));
  return makeError(i18n::T("Could not read from input: ") + "the answer is longer than " +
                   std::to_string(kMaxAnswerBytes) + " bytes or holds a NUL byte");
}

Error Prompt::resolveValue(Destination dest) {
  Destination target = dest;
  if (auto* holder = std::get_if<std::any*>(&dest)) {
    auto content = holderContent(*holder);
    // An unsupported or empty holder is refused before anything is asked.
    if (!content) {
      std::string type = (*holder)->has_value() ? typeNameOf((*holder)->type()) : "(empty holder)";
      return destinationError("invalid destination: pointer to an interface of an unknown type " + type);
    }
    target = *content;
  }

  std::string question = message_;
  if (!options_.HideDefault) {
    // The current value of a bool shows as the capital letter: true gives " [Y/n]". Required hides
    // it as " [y/n]".
    if (auto* b = std::get_if<bool*>(&target)) {
      question += options_.Required ? " [y/n]" : (**b ? " [Y/n]" : " [y/N]");
    } else if (!options_.Required) {
      std::string current = std::visit(
          [](auto* p) -> std::string {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::any>) {
              return std::string();
            } else {
              return valueText(*p);
            }
          },
          target);
      question = format("%s (%v)", {message_, current});
    }
  }

  for (;;) {
    LineRead line = readAnswer(question);
    if (line.unusable) {
      // What was not read of the line leaves nothing to ask again after.
      // Such an answer is no yes.
      if (auto* b = std::get_if<bool*>(&target)) {
        **b = false;
        return nullptr;
      }
      return readFailure(line);
    }
    if (line.error) return readFailure(line);
    const std::string& answer = line.text;

    Error refusal;
    // An empty answer to a question that is not required returns success and keeps the variable's
    // current value as the default.
    if (!answer.empty()) {
      // ValidateFunc sees the trimmed text before conversion; if it refuses, no conversion is
      // tried.
      if (options_.ValidateFunc) refusal = options_.ValidateFunc(answer);
      if (!refusal) {
        refusal = std::visit(
            [&answer](auto* p) -> Error {
              using T = std::remove_pointer_t<decltype(p)>;
              if constexpr (std::is_same_v<T, std::any>) {
                return ErrInputNotNumber();  // not reached: holders were resolved above
              } else {
                return convertInto(answer, p);
              }
            },
            target);
      }
    } else if (options_.Required) {
      refusal = ErrInputEmpty();
    }
    if (!refusal) return nullptr;
    if (options_.NoLoop) return refusal;

    if (refusal == ErrInputEmpty()) {
      retry(i18n::T("Please enter value."));
    } else if (refusal == ErrInputNotNumber()) {
      retry(i18n::T("Please enter a valid number."));
    } else if (refusal == ErrInputNotFloatNumber()) {
      retry(i18n::T("Please enter a valid floating number."));
    } else if (refusal == ErrInputNotBool()) {
      retry(i18n::T("Please enter 'y', 'n', 'yes' or 'no'."));
    } else {
      // Any other refusal, such as one from ValidateFunc, is shown as its own text.
      retry(errorText(refusal));
    }
  }
}

Error Prompt::resolveChoices(std::string* dest) {
  std::string question = message_;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    // Choices are listed and numbered from 1.
    question += format("\n%d. %s", {static_cast<unsigned long long>(i + 1), choices_[i]});
  }
  question += i18n::T("\nEnter a number");
  if (!options_.HideDefault && !options_.Required) {
    std::size_t position = 0;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
      // With duplicate choices, the last one equal to the current value gives the default
      // position; " ()" means none matched.
      if (choices_[i] == *dest) position = i + 1;
    }
    question += position ? format(" (%d)", {static_cast<unsigned long long>(position)}) : std::string(" ()");
  }

  for (;;) {
    LineRead line = readAnswer(question);
    // Here an unusable answer is always a failure, unlike the bool case in resolveValue.
    if (line.error || line.unusable) return readFailure(line);
    const std::string& answer = line.text;

    Error refusal;
    if (!answer.empty()) {
      auto number = parseSigned(answer);
      if (!number) {
        refusal = ErrInputNotNumber();
      } else if (*number < 1 || static_cast<std::uint64_t>(*number) > choices_.size()) {
        refusal = ErrInputOutOfRange();
      } else {
        *dest = choices_[static_cast<std::size_t>(*number - 1)];
        return nullptr;
      }
    } else if (options_.Required) {
      refusal = ErrInputEmpty();
    } else {
      // An empty answer to a question that is not required keeps *dest.
      return nullptr;
    }
    if (options_.NoLoop) return refusal;
    // The same range message is printed for every refusal, with Count replaced by the number of
    // choices.
    retry(i18n::T("Please enter a number between 1 to {{.Count}}.", {{"Count", std::to_string(choices_.size())}}));
  }
}

}  // namespace strato::sdk::terminal
