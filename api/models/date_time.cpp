/*
 * Converts between the stored form and RFC 3339 text. The stored form is seconds since the Unix
 * epoch in UTC, plus nanoseconds and the offset the text was read with. parse checks fixed
 * positions, turns local time into UTC by subtracting the offset, and normalises through fromUnix.
 * writeTo adds the offset back and splits the result into days and seconds of the day with floor
 * division, so times before 1970 come out right. appendTo and format wrap writeTo.
 */
#include "api/models/date_time.h"

#include <chrono>

namespace strato::api::models {

namespace {

using namespace std::chrono;

// Reads exactly n decimal digits starting at at; gives false if the text is too short or any byte
// is not a digit, and leaves out unchanged then.
bool digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  if (at + n > s.size()) return false;
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // Division that rounds toward minus infinity: -1 / 86400 gives -1 rather than 0, so one second
  // before the epoch falls on the previous day.
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Writes v in decimal, at least width digits (zeros in front), at `at`;
// returns the end of the digits.
char* putDigits(char* at, long long v, int width) {
  // Digits are gathered least significant first and copied out reversed; v must not be negative. 7
  // with width 2 gives "07".
  char buf[24];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  for (int i = n; i < width; ++i) *at++ = '0';
  while (n > 0) *at++ = buf[--n];
  return at;
}

}  // namespace

DateTime DateTime::fromUnix(std::int64_t seconds, std::int32_t nanos, std::int32_t offsetSeconds) {
  DateTime t;
  // Whole seconds in nanos move into seconds, and a negative remainder borrows a second. nanos -1
  // gives 999999999 and one second less; 1500000000 gives one more second and 500000000.
  t.seconds_ = seconds + nanos / 1000000000;
  t.nanos_ = nanos % 1000000000;
  if (t.nanos_ < 0) {
    t.nanos_ += 1000000000;
    --t.seconds_;
  }
  t.offset_ = offsetSeconds;
  return t;
}

std::optional<DateTime> DateTime::parse(std::string_view s) {
  // The empty text gives the Unix epoch, not the zero date-time, so isZero is false for it.
  if (s.empty()) return fromUnix(0);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The fixed part is the 19 bytes YYYY-MM-DDTHH:MM:SS; a year of other than four digits is
  // refused.
  if (!digits(s, 0, 4, year) || s.size() < 19 || s[4] != '-' || !digits(s, 5, 2, month) || s[7] != '-' ||
      !digits(s, 8, 2, day) || s[10] != 'T' || !digits(s, 11, 2, hour) || s[13] != ':' ||
      !digits(s, 14, 2, minute) || s[16] != ':' || !digits(s, 17, 2, second)) {
    return std::nullopt;
  }
  year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(day))};
  // ok() rejects impossible dates such as 2023-02-30; a second of 60 is refused as well.
  if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  std::size_t at = 19;
  std::int32_t nanos = 0;
  if (at < s.size() && s[at] == '.') {
    std::size_t begin = ++at;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
    std::size_t n = at - begin;
    if (n < 1 || n > 9) return std::nullopt;
    // The fraction is padded to nine digits: ".5" gives 500000000 nanoseconds.
    for (std::size_t i = 0; i < 9; ++i) nanos = nanos * 10 + (i < n ? s[begin + i] - '0' : 0);
  }
  std::int32_t offset = 0;
  if (at + 1 == s.size() && s[at] == 'Z') {
    offset = 0;
  } else if (at + 6 == s.size() && (s[at] == '+' || s[at] == '-') && s[at + 3] == ':') {
    int oh = 0, om = 0;
    if (!digits(s, at + 1, 2, oh) || !digits(s, at + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
    // "+05:30" gives 19800 seconds and "-05:30" gives -19800; the text must end right after the
    // offset.
    offset = (oh * 3600 + om * 60) * (s[at] == '-' ? -1 : 1);
  } else {
    return std::nullopt;
  }
  std::int64_t days = sys_days(ymd).time_since_epoch().count();
  std::int64_t local = days * 86400 + hour * 3600 + minute * 60 + second;
  // Local time less the offset is UTC: 10:00+02:00 is stored as 08:00 UTC with offset 7200.
  return fromUnix(local - offset, nanos, offset);
}

std::size_t DateTime::writeTo(char* out) const {
  char* at = out;
  std::int64_t local = seconds_ + offset_;
  // floorDiv keeps rest between 0 and 86399 for times before the epoch.
  std::int64_t days = floorDiv(local, 86400);
  std::int64_t rest = local - days * 86400;
  year_month_day ymd{sys_days(std::chrono::days(days))};
  int y = static_cast<int>(ymd.year());
  // A negative year is written as a minus and its magnitude, since putDigits takes only
  // non-negative values.
  if (y < 0) {
    *at++ = '-';
    y = -y;
  }
  at = putDigits(at, y, 4);
  *at++ = '-';
  at = putDigits(at, static_cast<unsigned>(ymd.month()), 2);
  *at++ = '-';
  at = putDigits(at, static_cast<unsigned>(ymd.day()), 2);
  *at++ = 'T';
  at = putDigits(at, rest / 3600, 2);
  *at++ = ':';
  at = putDigits(at, rest / 60 % 60, 2);
  *at++ = ':';
  at = putDigits(at, rest % 60, 2);
  *at++ = '.';
  // Milliseconds are cut from the nanoseconds, not rounded: 999999999 gives 999.
  at = putDigits(at, nanos_ / 1000000, 3);
  if (offset_ == 0) {
    *at++ = 'Z';
    return static_cast<std::size_t>(at - out);
  }
  // Seconds within the offset's last minute are dropped from the written offset.
  int minutes = (offset_ < 0 ? -offset_ : offset_) / 60;
  *at++ = offset_ < 0 ? '-' : '+';
  at = putDigits(at, minutes / 60, 2);
  *at++ = ':';
  at = putDigits(at, minutes % 60, 2);
  return static_cast<std::size_t>(at - out);
}

void DateTime::appendTo(std::string& out) const {
  char text[kMaxWritten];
  out.append(text, writeTo(text));
}

std::string DateTime::format() const {
  std::string out;
  // 29 bytes hold a four-digit year with a +hh:mm offset, the common longest case.
  out.reserve(29);
  appendTo(out);
  return out;
}

}  // namespace strato::api::models
