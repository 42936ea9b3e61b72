#pragma once
// Error values. Every operation that can fail returns an Error next to its
// result; an empty Error means success. Errors are immutable and shared, and
// callers tell kinds apart with errorAs<T>().

#include <memory>
#include <string>
#include <utility>

namespace strato {

class ErrorBase {
 public:
  virtual ~ErrorBase() = default;
  // The error's text, as printed to the user.
  virtual std::string message() const = 0;
};

using Error = std::shared_ptr<const ErrorBase>;

// A plain error that is nothing but its text.
class TextError : public ErrorBase {
 public:
  explicit TextError(std::string text) : text_(std::move(text)) {}
  std::string message() const override { return text_; }

 private:
  std::string text_;
};

inline Error makeError(std::string text) { return std::make_shared<TextError>(std::move(text)); }

template <class T, class... Args>
Error makeErrorOf(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// The error as T when it is one, else nullptr.
template <class T>
const T* errorAs(const Error& e) {
  return dynamic_cast<const T*>(e.get());
}

// Text of an error; the empty text for success (never "<nil>").
inline std::string errorText(const Error& e) { return e ? e->message() : std::string(); }

}  // namespace strato
