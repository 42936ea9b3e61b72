#pragma once
// The date-time of the data model: a point in time with nanosecond precision
// together with the UTC offset it was read with. Written as RFC 3339 text with
// exactly three digits of milliseconds (further digits cut, not rounded) and
// "Z" for a zero offset. A date-time never counts as empty: one that was never
// set is the zero date-time 0001-01-01T00:00:00.000Z.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace strato::api::models {

class DateTime {
 public:
  // The zero date-time, 0001-01-01 00:00:00 at offset zero.
  DateTime() = default;

  // From seconds since the Unix epoch (UTC), nanoseconds within that second
  // (0 to 999999999) and the UTC offset in seconds.
  static DateTime fromUnix(std::int64_t seconds, std::int32_t nanos = 0, std::int32_t offsetSeconds = 0);

  // Reads the text form: date, "T", time, an optional fraction of one to nine
  // digits and "Z" or an offset "+hh:mm"/"-hh:mm". The empty text reads as the
  // Unix epoch. Anything else gives nullopt.
  static std::optional<DateTime> parse(std::string_view text);

  // The written form, e.g. 2024-05-01T10:20:30.123+02:00.
  std::string format() const;
  // Appends the written form to out.
  void appendTo(std::string& out) const;
  // The most bytes of the written form: a sign and a year of up to five
  // digits, the rest of the date and the time (19), an offset whose hours
  // take up to six digits (10).
  static constexpr std::size_t kMaxWritten = 40;
  // Writes the written form at out, which has room for kMaxWritten bytes;
  // returns its length.
  std::size_t writeTo(char* out) const;

  std::int64_t unixSeconds() const { return seconds_; }
  std::int32_t nanos() const { return nanos_; }
  std::int32_t offsetSeconds() const { return offset_; }
  bool isZero() const { return seconds_ == kZeroSeconds && nanos_ == 0; }

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  // 0001-01-01T00:00:00Z in seconds since the Unix epoch.
  static constexpr std::int64_t kZeroSeconds = -62135596800;

  std::int64_t seconds_ = kZeroSeconds;
  std::int32_t nanos_ = 0;
  std::int32_t offset_ = 0;
};

}  // namespace strato::api::models
