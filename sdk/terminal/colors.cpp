/*
 * Decides once per process whether terminal output is coloured, and wraps text in bold SGR
 * sequences or strips them again. The decision lives in the atomic colorState, which every colour
 * function reads through ColorsEnabled. InitColorSupport fills it from NIMBREL_COLOR and standard
 * output on first use, and the first stored value wins even when threads race. setColorsEnabled
 * overwrites it at any time.
 */
#include "sdk/terminal/colors.h"

#include <re2/re2.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {
namespace {

// -1 undecided, 0 disabled, 1 enabled.
std::atomic<int> colorState{-1};

}  // namespace

bool decideColors(const char* nimbrelColor, bool stdoutIsTerminal) {
  if (nimbrelColor != nullptr) {
    if (std::strcmp(nimbrelColor, "false") == 0) return false;
    if (std::strcmp(nimbrelColor, "true") == 0) return true;
  }
  return stdoutIsTerminal;
}

void InitColorSupport() {
  // Already decided, either by an earlier call or by setColorsEnabled.
  if (colorState.load(std::memory_order_acquire) >= 0) return;
  int decided = decideColors(std::getenv("NIMBREL_COLOR"), isTerminal(1)) ? 1 : 0;
  int expected = -1;
  // Stores only while the state is still -1, so a decision made concurrently in the meantime is
  // kept.
  colorState.compare_exchange_strong(expected, decided, std::memory_order_acq_rel);
}

bool ColorsEnabled() {
  InitColorSupport();
  return colorState.load(std::memory_order_acquire) == 1;
}

// Stored unconditionally, replacing any earlier decision.
void setColorsEnabled(bool enabled) { colorState.store(enabled ? 1 : 0, std::memory_order_release); }

std::string ColorizeBold(std::string_view text, Color color) {
  if (!ColorsEnabled()) return std::string(text);
  // Example: text "ok" with kGreen becomes ESC "[1;32m" "ok" ESC "[0m".
  std::string out = "\x1b[1;";
  out += std::to_string(color);
  out += 'm';
  out += text;
  out += "\x1b[0m";
  return out;
}

std::string HeaderColor(std::string_view text) { return ColorizeBold(text, kDefaultForeground); }
std::string FailureColor(std::string_view text) { return ColorizeBold(text, kRed); }
std::string SuccessColor(std::string_view text) { return ColorizeBold(text, kGreen); }
std::string EntityNameColor(std::string_view text) { return ColorizeBold(text, kCyan); }
std::string PromptColor(std::string_view text) { return ColorizeBold(text, kCyan); }
std::string TableContentHeaderColor(std::string_view text) { return ColorizeBold(text, kCyan); }
std::string WarningColor(std::string_view text) { return ColorizeBold(text, kMagenta); }

std::string Decolorize(std::string_view text) {
  std::string out(text);
  // Text without an escape character has nothing to strip; the pattern is
  // compiled only for text that may hold a sequence.
  if (text.find('\x1b') == std::string_view::npos) return out;
  // Compiled once, on the first call that finds an escape character.
  static const RE2 sequence(R"(\x1B\[([0-9]{1,2}(;[0-9]{1,2})?)?[m|K])", RE2::Latin1);
  RE2::GlobalReplace(&out, sequence, "");
  return out;
}

}  // namespace strato::sdk::terminal
