#pragma once
// Failure reports with their exit statuses, the confirmation of instance
// power actions, JSON output and the display forms of table values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/models/engine.h"
#include "api/models/resource_reference.h"
#include "base/error.h"
#include "base/json.h"
#include "plugin/cli/cli.h"
#include "plugin/cli/exit_status.h"
#include "plugin/i18n/i18n.h"
#include "sdk/terminal/ui.h"

namespace strato::plugin::utils {

using cli::ExitStatusError;
using cli::makeExitError;
using i18n::T;
using sdk::terminal::UI;

// "FAILED" in the failure colour, the message as it stands (its control
// characters other than line breaks shown as escapes) and an empty line;
// returns an exit-status error with status 1.
Error FailWithError(std::string_view message, UI& ui);

// The API error table ("FAILED", then per error item the rows Message, Code,
// Refer to, Caused by, Of type and a blank row, then Trace ID) with status 2
// for a VortaError; FailWithError of the error's text (status 1) for any
// other error.
Error FailGotError(const Error& err, UI& ui);

// The two kinds of question a command asks before it goes on. Either is
// skipped when the command has the option "force, f" and it is given, and
// either defaults to no; they end differently:
//   Deletion:    no says "Aborted." and the command succeeds; a question that
//                cannot be asked ends with status 1 and the prompt's error
//                text on standard error.
//   PowerAction: no says "Aborted." in the failure colour, status 2; a
//                question that cannot be asked is reported through
//                FailGotError.
enum class Question { Deletion, PowerAction };

// Asks the question: nullopt to go on, else the command's result.
std::optional<Error> askToGoOn(const cli::Context& command, std::string_view question, Question kind, UI& ui);

// The question of a power action: askToGoOn, nothing (null) to go on.
Error PromptDelete(const cli::Context& command, std::string_view question, UI& ui);

// Writes JSON text (already serialised) to the UI's output without a line
// end. A failed write ends the command with status 1; the run's end says
// why on standard error, as for every failed write to standard output.
Error writeJSONText(std::string_view text, UI& ui);

// Writes a value as JSON indented by four blanks, without a line end, in
// pieces as the text is made (a long list is never whole in memory). As
// writeJSONText, a failed write ends the command with status 1.
template <class T>
Error WriteJSON(const T& value, UI& ui) {
  std::string text;
  json::Writer w(text, "    ");
  Error failed;
  w.streamTo([&](std::string_view piece) {
    Error e = writeJSONText(piece, ui);
    if (!failed) failed = std::move(e);
  });
  api::models::writeValue(value, w);
  w.flush();
  return failed;
}

// A free-form JSON document: like any map, its object members are written in
// the byte order of their keys, at every level.
inline Error WriteJSON(const json::Value& value, UI& ui) {
  return writeJSONText(json::write(value, "    ", /*sortKeys=*/true), ui);
}

// Relative time of an RFC 3339 UTC time stamp ("2024-01-02T03:04:05.123Z"):
// "now", "1 minute ago", "3 days from now", ... The text is returned as it
// is when it does not read.
std::string HumanizeDate(std::string_view timestamp);
// The same against a given current time (seconds and nanoseconds since the epoch).
std::string humanizeDateAt(std::string_view timestamp, std::int64_t nowSeconds, std::int64_t nowNanos);
// HumanizeDate of a date-time's written form (DateTime::format), and the same
// against a given current time.
std::string HumanizeDateTime(const api::models::DateTime& t);
std::string humanizeDateTimeAt(const api::models::DateTime& t, std::int64_t nowSeconds, std::int64_t nowNanos);

// "name(id)", or with short "name(first 8 of id-.)"; "-" for no reference.
std::string HumanizeID(const api::models::ResourceReference* reference, bool shortForm);
std::string HumanizeID(const std::optional<api::models::ResourceReference>& reference, bool shortForm);
std::string HumanizeIDHelper(std::string_view id, std::string_view name, bool shortForm);

// "-" for no tags, else the tags joined by ",".
std::string HumanizeTags(const std::vector<std::string>& tags);

// The text, or "-" when it is empty (or, for an optional text, absent).
std::string OrDash(const std::string& text);
std::string OrDash(const std::optional<std::string>& text);

// "-" when absent, else the decimal text.
std::string PItoA(const std::optional<std::int64_t>& value);
std::string Itoa(std::int64_t value);
std::string I32toa(std::int32_t value);
std::string Inttoa(int value);

// Splits at every ","; pieces are kept as they are, empty ones included.
// The empty text gives no pieces.
std::vector<std::string> CommaSeparated(std::string_view text);

}  // namespace strato::plugin::utils
