#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Json;

/// A length of time, in milliseconds. Its parts are truncated toward zero.
struct TimeSpan {
  int64_t milliseconds = 0;

  static TimeSpan FromSeconds(double seconds);
  double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
  int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
  int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar clock, without a zone. The default is the first moment of the year 1.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime Epoch() { return {1970, 1, 1}; }

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  /// Reads ToString's form, ISO 8601, "2020/11/2 0:00:00", a bare date and a bare time (of today).
  static std::optional<DateTime> TryParse(std::string_view text);
  /// "11/02/2020 08:30:00", whatever the locale.
  std::string ToString() const;
  /// "2020-11-02T08:30:00"
  std::string ToIso() const;
  Json ToJson() const;
  static DateTime FromJson(const Json& json);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// Sunday is 0.
  int DayOfWeek() const;
  TimeSpan TimeOfDay() const;
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  /// Saturates at the years 1 and 9999.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
  TimeSpan operator-(DateTime other) const { return {milliseconds_ - other.milliseconds_}; }
  // clang-tidy takes the 0 that a comparison category is compared with for a null pointer.
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  int64_t milliseconds_ = 0;
};

/// The one source of calendar time. It follows the system until it is set.
namespace Clock {
void Set(DateTime localNow);
void Advance(double seconds);
}  // namespace Clock

}  // namespace platform
