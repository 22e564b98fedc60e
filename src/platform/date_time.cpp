/*
 * Calendar arithmetic on a count of milliseconds since the start of year 1. Dates are converted
 * through std::chrono, the zone offset comes from the system, and text is read by a small scanner
 * that TryParse drives through ScanDate and ScanTime. Now, Today and the reading of bare times all
 * rest on UtcNow, which follows the system clock until Clock::Set or Clock::Advance replaces it
 * with a stored moment plus the seconds added since.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "platform/json.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDay = 86'400'000;
// Days from the first day of year 1 to 1 January 1970, linking this count to that of std::chrono.
constexpr int64_t kDaysBeforeEpoch = 719'162;
constexpr int64_t kLastMoment = 3'652'059 * kDay - 1;

std::optional<DateTime> g_utcWhenSet;
// Kept as a running sum and rounded only when read: 60 steps of 1/60 s make 1000 ms, whereas
// rounding each step to 17 ms would make 1020.
double g_secondsSinceSet = 0;

chrono::year_month_day Civil(int year, int month, int day) {
  return chrono::year(year) / month / day;
}

chrono::year_month_day Civil(DateTime time) {
  // Date() comes first because Days() truncates toward zero: noon on 31 December 1969 is half a
  // day before the epoch and would otherwise become 1 January 1970.
  return chrono::sys_days(chrono::days((time.Date() - DateTime::Epoch()).Days()));
}

// The offset depends on the moment, as daylight saving changes it. tm_gmtoff is in seconds,
// positive east of Greenwich.
TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::Epoch()).milliseconds / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_gmtoff * 1000};
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  // Consumes at most one character, and only when it is one of `anyOf`.
  bool Skip(std::string_view anyOf) {
    if (rest_.empty() || anyOf.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  /// Up to three numbers joined by one of the separators; none when one is missing or too long.
  std::vector<int> Numbers(std::string_view separators) {
    std::vector<int> numbers;
    do {
      const size_t digits = std::min(rest_.find_first_not_of("0123456789"), rest_.size());
      // Four digits at most also keep std::stoi within range. A trailing separator, as in "10:",
      // fails here because no digit follows it.
      if (digits == 0 || digits > 4) return {};
      numbers.push_back(std::stoi(std::string(rest_.substr(0, digits))));
      rest_.remove_prefix(digits);
    } while (numbers.size() < 3 && Skip(separators));
    return numbers;
  }

  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<DateTime> ScanDate(Scanner& in) {
  std::vector<int> parts = in.Numbers("-/");
  if (parts.size() != 3) return std::nullopt;
  // A last part over 31 must be the year, so {11, 2, 2020} becomes {2020, 11, 2}.
  if (parts[2] > 31) std::rotate(parts.begin(), parts.begin() + 2, parts.end());
  // The upper limits are tested before Civil because chrono's month and day hold only small
  // values; ok() then rejects zeros and days such as 30 February.
  if (parts[0] < 1 || parts[1] > 12 || parts[2] > 31 || !Civil(parts[0], parts[1], parts[2]).ok())
    return std::nullopt;
  return DateTime(parts[0], parts[1], parts[2]);
}

std::optional<DateTime> ScanTime(Scanner& in, DateTime date) {
  std::vector<int> parts = in.Numbers(":");
  if (parts.size() < 2) return std::nullopt;
  // Missing seconds become 0.
  parts.resize(3);
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  const DateTime time = date.AddSeconds(parts[0] * 3600 + parts[1] * 60 + parts[2]);
  // Fractions of a second are accepted but dropped.
  if (in.Skip("."))
    while (in.Skip("0123456789")) {
    }
  if (in.Skip("Z")) return time.ToLocalTime();
  const int sign = in.Skip("+") ? 1 : in.Skip("-") ? -1 : 0;
  // Without a zone the reading is taken as local already.
  if (sign == 0) return time;
  const std::vector<int> zone = in.Numbers(":");
  if (zone.size() != 2) return std::nullopt;
  // Subtracts the offset to reach UTC: 10:00+02:00 is 08:00 UTC, then converted to local time.
  return time.AddMinutes(-sign * (zone[0] * 60 + zone[1])).ToLocalTime();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // The clamp keeps the rounded milliseconds well inside 64 bits, yet exceeds the whole range of
  // DateTime.
  return {std::llround(std::clamp(seconds, -1e12, 1e12) * 1000)};
}

// The fields are not checked here; an hour of 24 simply runs into the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = chrono::sys_days(Civil(year, month, day)).time_since_epoch().count();
  milliseconds_ =
      (days + kDaysBeforeEpoch) * kDay + (hour * 3600LL + minute * 60LL + second) * 1000;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  if (g_utcWhenSet) return g_utcWhenSet->AddSeconds(g_secondsSinceSet);
  const auto now = chrono::system_clock::now().time_since_epoch();
  return Epoch() + TimeSpan{chrono::duration_cast<chrono::milliseconds>(now).count()};
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner in(text);
  // A colon at index 2 or earlier means a time without a date, as in "8:30". With no colon, find
  // returns npos, which is far above 2.
  const bool bareTime = text.find(':') <= 2;
  std::optional<DateTime> result = bareTime ? Today() : ScanDate(in);
  if (result && (bareTime || in.Skip(" T"))) result = ScanTime(in, *result);
  // Text left over after a valid beginning makes the whole parse fail.
  return in.done() ? result : std::nullopt;
}

std::string DateTime::ToString() const {
  // With the year last, a very early one could not be told from a day.
  if (Year() <= 31) return ToIso();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(),
                     Minute(), Second());
}

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

Json DateTime::ToJson() const { return ToIso(); }

DateTime DateTime::FromJson(const Json& json) {
  const std::optional<DateTime> time = TryParse(json.AsString());
  if (!time) throw JsonError("expected a date");
  return *time;
}

int DateTime::Year() const { return static_cast<int>(Civil(*this).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{Civil(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{Civil(*this).day()}); }
// Day 0, 1 January of year 1, counts as a Monday, hence the 1 added.
int DateTime::DayOfWeek() const { return static_cast<int>((milliseconds_ / kDay + 1) % 7); }
TimeSpan DateTime::TimeOfDay() const { return {milliseconds_ % kDay}; }
DateTime DateTime::ToLocalTime() const { return *this + ZoneOffsetAt(*this); }

DateTime DateTime::ToUniversalTime() const {
  // The offset is looked up by UTC, which is not known yet, so a first estimate finds the right
  // one. In New York on 8 March 2020, 05:00 local first gives 10:00 UTC with -5 hours; at that
  // moment the offset is -4, so the result is 09:00.
  return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // Subtraction passes through here too, so taking a day from the first moment returns the first
  // moment.
  sum.milliseconds_ = std::clamp<int64_t>(milliseconds_ + span.milliseconds, 0, kLastMoment);
  return sum;
}

void Clock::Set(DateTime localNow) {
  g_utcWhenSet = localNow.ToUniversalTime();
  g_secondsSinceSet = 0;
}

void Clock::Advance(double seconds) {
  // If never set, the clock is fixed at the present moment first; afterwards only Set and Advance
  // move it.
  if (!g_utcWhenSet) Set(DateTime::Now());
  g_secondsSinceSet += seconds;
}

}  // namespace platform
