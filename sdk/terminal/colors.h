#pragma once
// Terminal colours. Every colour function wraps its text in a bold ANSI SGR
// sequence when colours are enabled and returns it unchanged otherwise.
// Whether colours are enabled is decided once per process, from
// NIMBREL_COLOR and whether standard output is a terminal.

#include <string>
#include <string_view>

namespace strato::sdk::terminal {

// An ANSI SGR foreground code.
using Color = unsigned;

inline constexpr Color kDefaultForeground = 39;
inline constexpr Color kRed = 31;
inline constexpr Color kGreen = 32;
inline constexpr Color kMagenta = 35;
inline constexpr Color kCyan = 36;

std::string ColorizeBold(std::string_view text, Color color);

std::string HeaderColor(std::string_view text);
std::string FailureColor(std::string_view text);
std::string SuccessColor(std::string_view text);
std::string EntityNameColor(std::string_view text);
std::string PromptColor(std::string_view text);
std::string TableContentHeaderColor(std::string_view text);
std::string WarningColor(std::string_view text);

// The text without colour sequences: ESC "[", at most two numbers of one or
// two digits separated by ";", and "m", "|" or "K".
std::string Decolorize(std::string_view text);

// Makes the colour decision for the process from the environment and
// standard output; later calls keep the first decision. The colour functions
// make it on first use when nothing made it before.
void InitColorSupport();
bool ColorsEnabled();

// The decision rule: NIMBREL_COLOR exactly "false" disables, exactly "true"
// enables; anything else (unset included) follows whether standard output is
// a terminal.
bool decideColors(const char* nimbrelColor, bool stdoutIsTerminal);

// Fixes the decision explicitly (embedders and tests).
void setColorsEnabled(bool enabled);

}  // namespace strato::sdk::terminal
