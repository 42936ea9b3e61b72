/*
 * Turns failures into printed reports paired with exit-status errors, asks confirmation questions,
 * streams JSON text to the UI's writer, and renders table values. FailGotError falls back to
 * FailWithError for errors that are not VortaErrors, and askToGoOn hands a prompt error to one
 * path or the other by question kind. Relative times take one path: a timestamp or DateTime
 * becomes an Instant, is compared with a current time, and the whole-second difference picks the
 * first kMagnitudes row whose bound exceeds it. The At variants take the current time as
 * arguments; the others read the system clock.
 */
#include "plugin/utils/output.h"

#include <array>
#include <chrono>

#include "base/text.h"
#include "errors/vorta_error.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/settings.h"
#include "sdk/terminal/colors.h"
#include "sdk/trace/printer.h"

namespace strato::plugin::utils {

using sdk::terminal::FailureColor;

Error FailWithError(std::string_view message, UI& ui) {
  // A failure's text may quote an answer (a refused request's body, a status
  // record): its controls are shown, its line breaks kept.
  std::string shown = escapeControls(message, LineBreaks::Kept);
  Logf("Failing with error: %s", {" " + shown});
  ui.Say(FailureColor("FAILED"));
  ui.Say(shown);
  ui.Say("");
  return makeExitError("", 1);
}

Error FailGotError(const Error& err, UI& ui) {
  const auto* vorta = errorAs<errors::VortaError>(err);
  if (!vorta) return FailWithError(errorText(err), ui);
  Logf("Hit Vorta Error");
  ui.Say(FailureColor("FAILED"));
  auto table = ui.Table({T(""), T("")});
  if (vorta->Payload) {
    for (const auto& item : vorta->Payload->Errors) {
      // A null item is shown as a default item, so its five rows still print, empty.
      api::models::VortaerrorErrorsItems none;
      const auto& e = item ? *item : none;
      std::string targetName = e.Target ? e.Target->Name : std::string();
      std::string targetType = e.Target ? e.Target->Type : std::string();
      table->Add({"Message", e.Message});
      table->Add({"Code", e.Code});
      table->Add({"Refer to", e.MoreInfo});
      table->Add({"Caused by", targetName});
      table->Add({"Of type", targetType});
      table->Add({"", ""});
    }
  }
  // The Trace ID row prints even without a payload, with an empty value then.
  table->Add({"Trace ID", vorta->Payload ? vorta->Payload->Trace : std::string()});
  table->Print();
  return makeExitError("", 2);
}

std::optional<Error> askToGoOn(const cli::Context& command, std::string_view question, Question kind, UI& ui) {
  // A command without the option always asks.
  if (command.declares("force") && command.Bool("force")) return std::nullopt;
  bool deletion = kind == Question::Deletion;
  auto [yes, err] = ui.Confirm(question);
  if (err) return deletion ? makeExitError(errorText(err), 1) : FailGotError(err, ui);
  if (yes) return std::nullopt;
  if (deletion) {
    ui.Say(T(i18n::msg::kAborted));
    // An empty error rather than nullopt: the caller stops here, yet the command succeeds.
    return Error();
  }
  ui.Say(FailureColor(T(i18n::msg::kAborted)));
  return makeExitError("", 2);
}

Error PromptDelete(const cli::Context& command, std::string_view question, UI& ui) {
  // value_or(nullptr) maps going on to a null error, so callers test one error value; the question
  // gets the PowerAction endings.
  return askToGoOn(command, question, Question::PowerAction, ui).value_or(nullptr);
}

Error writeJSONText(std::string_view text, UI& ui) {
  // The failure stays on the output stream; the end of the run reports it.
  if (ui.Writer().write(text)) return makeExitError("", 1);
  return nullptr;
}

// --- Relative time ---------------------------------------------------------

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Counts years from March so the leap day ends a year; for 1970-01-01, y becomes 1969, era 4,
  // yoe 369, doy 306, doe 135080, and 4*146097+135080 is 719468, which the final subtraction
  // brings to 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Reads exactly n decimal digits at pos into out; false when the text is too short or any
// character is not a digit, out then left partial.
bool digits(std::string_view s, std::size_t pos, std::size_t n, int& out) {
  if (pos + n > s.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

struct Instant {
  std::int64_t seconds;
  std::int64_t nanos;
};

std::optional<Instant> readTimestamp(std::string_view s) {
  int year, month, day, hour, minute, second;
  // The year is read first, so a text shorter than 20 fails through digits or the size test before
  // any fixed index is touched; 20 is the shortest accepted form, "2024-01-02T03:04:05Z".
  if (!digits(s, 0, 4, year) || s.size() < 20 || s[4] != '-' || !digits(s, 5, 2, month) || s[7] != '-' ||
      !digits(s, 8, 2, day) || s[10] != 'T' || !digits(s, 11, 2, hour) || s[13] != ':' ||
      !digits(s, 14, 2, minute) || s[16] != ':' || !digits(s, 17, 2, second)) {
    return std::nullopt;
  }
  std::size_t pos = 19;
  std::int64_t nanos = 0;
  if (pos < s.size() && s[pos] == '.') {
    std::size_t start = ++pos;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
    std::size_t n = pos - start;
    if (n < 1 || n > 9) return std::nullopt;
    // Pads the fraction to nine digits: ".5" gives 500000000 and ".123" gives 123000000.
    for (std::size_t i = 0; i < 9; ++i) nanos = nanos * 10 + (i < n ? s[start + i] - '0' : 0);
  }
  // Only "Z" may follow, and it must end the text; numeric offsets are refused.
  if (pos + 1 != s.size() || s[pos] != 'Z') return std::nullopt;
  // February allows 29 here; the leap test below refuses 29 outside leap years, and year 0 counts
  // as leap.
  static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || (month == 2 && day == 29 && !leap) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return Instant{days * 86400 + hour * 3600 + minute * 60 + second, nanos};
}

struct Magnitude {
  std::int64_t below;  // seconds; 0 for no bound
  const char* wording;
  std::int64_t unit;   // seconds; 0 when the wording has no number
};

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400, kWeek = 7 * kDay;

constexpr Magnitude kMagnitudes[] = {
    {1, "now", 0},
    {2, "1 second %s", 0},
    {kMinute, "%d seconds %s", 1},
    {2 * kMinute, "1 minute %s", 0},
    {kHour, "%d minutes %s", kMinute},
    {2 * kHour, "1 hour %s", 0},
    {kDay, "%d hours %s", kHour},
    {2 * kDay, "1 day %s", 0},
    {7 * kDay, "%d days %s", kDay},
    {14 * kDay, "1 week %s", 0},
    {30 * kDay, "%d weeks %s", kWeek},
    {60 * kDay, "1 month %s", 0},
    {360 * kDay, "%d months %s", 30 * kDay},
    {540 * kDay, "1 year %s", 0},
    {720 * kDay, "2 years %s", 0},
    {13320 * kDay, "%d years %s", 360 * kDay},
    {0, "a long while %s", 0},
};

// The row's wording: "%d" the difference in the row's unit, "%s" the label.
std::string wordingOf(const Magnitude& m, std::int64_t diff, std::string_view label) {
  std::string out;
  for (const char* w = m.wording; *w; ++w) {
    if (w[0] == '%' && w[1] == 'd') {
      // Integer division truncates: 150 with unit 60 gives 2; rows whose unit is 0 hold no "%d".
      out += std::to_string(diff / m.unit);
      ++w;
    } else if (w[0] == '%' && w[1] == 's') {
      out += label;
      ++w;
    } else {
      out += *w;
    }
  }
  return out;
}

std::string humanizeInstantAt(const Instant& t, std::int64_t nowSeconds, std::int64_t nowNanos) {
  bool later = t.seconds > nowSeconds || (t.seconds == nowSeconds && t.nanos > nowNanos);
  // Whole seconds of the absolute difference (the fraction never changes a row).
  std::int64_t diff;
  if (later) {
    // Borrows a second when the nanoseconds run the other way: 10.0 against a now of 9.5 gives
    // 10-9-1=0, "now".
    diff = t.seconds - nowSeconds - (t.nanos < nowNanos ? 1 : 0);
  } else {
    diff = nowSeconds - t.seconds - (nowNanos < t.nanos ? 1 : 0);
  }
  std::string_view label = later ? "from now" : "ago";
  // Takes the first row whose bound exceeds diff: 90 seconds passes the bounds 1, 2 and 60 and
  // stops at 120, "1 minute ago"; 150 stops at 3600 and gives "2 minutes ago".
  for (const auto& m : kMagnitudes) {
    if (m.below != 0 && diff >= m.below) continue;
    return wordingOf(m, diff, label);
  }
  return {};  // the last row has no bound
}

struct Now {
  std::int64_t seconds;
  std::int64_t nanos;
};

Now now() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  // Splits the nanosecond count since the epoch into whole seconds and the remainder.
  return {ns / 1000000000, ns % 1000000000};
}

// The written forms of 0000-01-01T00:00:00.000Z and 9999-12-31T23:59:59.999Z.
constexpr std::int64_t kFirstFourDigitYear = -62167219200;
constexpr std::int64_t kLastFourDigitYear = 253402300799;

}  // namespace

std::string humanizeDateAt(std::string_view timestamp, std::int64_t nowSeconds, std::int64_t nowNanos) {
  auto t = readTimestamp(timestamp);
  if (!t) {
    Logf("returning as usual %s",
         {format("parsing time %q as \"2006-01-02T15:04:05.999999999Z\": cannot parse", {timestamp})});
    return std::string(timestamp);
  }
  return humanizeInstantAt(*t, nowSeconds, nowNanos);
}

std::string HumanizeDate(std::string_view timestamp) {
  Now n = now();
  return humanizeDateAt(timestamp, n.seconds, n.nanos);
}

std::string humanizeDateTimeAt(const api::models::DateTime& t, std::int64_t nowSeconds, std::int64_t nowNanos) {
  // At offset zero with a year of four digits, the written form reads back
  // as the instant to the millisecond; any other is read from that form.
  if (t.offsetSeconds() == 0 && t.unixSeconds() >= kFirstFourDigitYear && t.unixSeconds() <= kLastFourDigitYear) {
    // Keeps whole milliseconds only, 123456789 ns becoming 123000000, so the result matches
    // reading the written form.
    return humanizeInstantAt(Instant{t.unixSeconds(), t.nanos() / 1000000 * 1000000}, nowSeconds, nowNanos);
  }
  // Other offsets or years go through the written form; a form that does not read comes back as it
  // is from humanizeDateAt.
  return humanizeDateAt(t.format(), nowSeconds, nowNanos);
}

std::string HumanizeDateTime(const api::models::DateTime& t) {
  Now n = now();
  return humanizeDateTimeAt(t, n.seconds, n.nanos);
}

// --- Display forms -----------------------------------------------------------

std::string HumanizeIDHelper(std::string_view id, std::string_view name, bool shortForm) {
  // "%s(%.8s-.)" or "%s(%s)" of the name and the identifier.
  std::string_view shown = shortForm ? runePrefix(id, 8) : id;
  // For name "web" and id "0123456789ab", the short form gives "web(01234567-.)"; the 4 reserved
  // bytes cover "(" and "-.)".
  std::string out;
  out.reserve(name.size() + shown.size() + 4);
  out += name;
  out += '(';
  out += shown;
  out += shortForm ? "-.)" : ")";
  return out;
}

std::string HumanizeID(const api::models::ResourceReference* reference, bool shortForm) {
  return reference ? HumanizeIDHelper(reference->ID, reference->Name, shortForm) : std::string("-");
}

std::string HumanizeID(const std::optional<api::models::ResourceReference>& reference, bool shortForm) {
  return HumanizeID(reference ? &*reference : nullptr, shortForm);
}

std::string HumanizeTags(const std::vector<std::string>& tags) {
  if (tags.empty()) return "-";
  std::string out;
  // A comma before every tag but the first: {"a","b"} gives "a,b".
  for (std::size_t i = 0; i < tags.size(); ++i) out += (i ? "," : "") + tags[i];
  return out;
}

std::string PItoA(const std::optional<std::int64_t>& value) { return value ? std::to_string(*value) : "-"; }
std::string Itoa(std::int64_t value) { return std::to_string(value); }

std::string OrDash(const std::string& text) { return text.empty() ? std::string("-") : text; }
std::string OrDash(const std::optional<std::string>& text) { return text ? *text : std::string("-"); }
std::string I32toa(std::int32_t value) { return std::to_string(value); }
std::string Inttoa(int value) { return std::to_string(value); }

std::vector<std::string> CommaSeparated(std::string_view text) {
  // The empty text is answered here, with no pieces at all.
  if (text.empty()) return {};
  auto pieces = splitAll(text, ',');
  return {pieces.begin(), pieces.end()};
}

}  // namespace strato::plugin::utils
