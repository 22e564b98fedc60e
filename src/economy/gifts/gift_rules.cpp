/*
 * Decides from plain values whether an offer may be shown, in what order a list is tried, and how
 * prices and countdowns read. The functions keep no state, so the time and the player's figures
 * come from the caller. Weekdays, conditions and prices that fail to parse are logged and become a
 * refusal or a zero price.
 */
#include "economy/gifts/gift_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "data/config/cfbt_records.h"
#include "data/models/gift_stalls.h"
#include "framework/loading/storage_mgr.h"
#include "framework/util/string_extend.h"
#include "platform/log.h"

namespace GiftRules {
namespace {

// Empty parts are kept: "1|" gives "1" and "", and an empty text gives one empty part, so the
// result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// A continueTime of -1 never ends; otherwise the period is over at the very moment of the record's
// timer.
bool Running(const cfbt_Gift& cfg, const GiftData& record, platform::DateTime now) {
  return cfg.continueTime == -1 || now < record.timer;
}

// The first number of a popConditions row is cast to this, so the values must match the
// configuration.
enum class Condition {
  Level = 1,
  LoginCountDay = 2,
  LoginCount = 3,
  BuyGiftId = 4,
  NoConsumeTime = 5
};

}  // namespace

bool InWindows(const cfbt_Gift& cfg, platform::DateTime now) {
  std::vector<int> week;
  try {
    week = StringExtend::ToInt(cfg.showWeek, '|');
  } catch (const std::exception&) {
    platform::Log::Error(fmt::format("The offer {} has unreadable weekdays", cfg.id));
  }
  // Unreadable weekdays leave the list empty, which counts as not today; the check for empty also
  // has to come before front().
  const bool today =
      !week.empty() &&
      (week.front() == -1 || std::find(week.begin(), week.end(), now.DayOfWeek()) != week.end());
  if (!today) return false;
  for (const std::string& window : Split(cfg.showTime, '|')) {
    const size_t dash = window.find('-');
    if (dash == std::string::npos) continue;
    const auto start = MDateTime::Parse(window.substr(0, dash), now);
    const auto end = MDateTime::Parse(window.substr(dash + 1), now);
    if (start <= now && now < end) return true;
  }
  return false;
}

// Rows are separated by '|' and all must hold; one with fewer than two fields is skipped.
// "1,20|5,3" passes for level 25, 4 days played and nothing spent, but fails at level 19, or after
// any spending.
bool PassConditions(const cfbt_Gift& cfg, int maxLevel, int playDays, float totalConsume) {
  if (cfg.popConditions.empty()) return true;
  for (const std::string& row : Split(cfg.popConditions, '|')) {
    const std::vector<std::string> fields = Split(row, ',');
    if (fields.size() < 2) continue;
    int kind = 0, value = 0;
    const auto readKind =
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), kind);
    const auto readValue =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), value);
    if (readKind.ec != std::errc() || readValue.ec != std::errc()) {
      platform::Log::Error(fmt::format("The offer {} has an unreadable condition {}", cfg.id, row));
      return false;
    }
    switch (static_cast<Condition>(kind)) {
      case Condition::Level:
        if (maxLevel < value) return false;
        break;
      case Condition::LoginCountDay:
      case Condition::LoginCount:
      case Condition::BuyGiftId: break;
      case Condition::NoConsumeTime:
        if (playDays < value || totalConsume != 0) return false;
        break;
      default: return false;
    }
  }
  return true;
}

// Does not look at nPop, so an offer keeps its button after its pop-ups are used up.
bool ButtonWorthy(const cfbt_Gift& cfg, const GiftData* record, platform::DateTime now) {
  return !record || (!record->isBuy && Running(cfg, *record, now));
}

bool PopWorthy(const cfbt_Gift& cfg, const GiftData* record, platform::DateTime now) {
  return !record || (record->nPop != 0 && Running(cfg, *record, now));
}

// Rotation(5, 2) gives 3, 4, 0, 1, 2, so the offer used last is tried last. A lastUsed at or past
// the end, as after the list got shorter, starts again at 0, and a count of 0 gives an empty
// order.
std::vector<int> Rotation(int count, int lastUsed) {
  const int first = lastUsed < 0 || lastUsed >= count - 1 ? 0 : lastUsed + 1;
  std::vector<int> order;
  order.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) order.push_back((first + i) % count);
  return order;
}

std::pair<std::string, std::string> MoneySplit(const std::string& str) {
  // The unsigned char matters: isdigit is undefined for negative values, which the bytes of a sign
  // such as "€" can be.
  const auto digit =
      std::find_if(str.begin(), str.end(), [](unsigned char c) { return std::isdigit(c); });
  if (digit == str.end()) return {"", str};
  return {std::string(str.begin(), digit), std::string(digit, str.end())};
}

std::string MoneyStrSale(const std::string& str, float sale) {
  const auto [currency, number] = MoneySplit(str);
  try {
    size_t used = 0;
    const float value = std::stof(number, &used);
    return currency + fmt::format("{:.2f}", value * sale);
  } catch (const std::exception& error) {
    platform::Log::Warning(std::string("MoneyStrSale Exception:") + error.what());
    return currency + "0";
  }
}

}  // namespace GiftRules

namespace GiftRules {

// Hours are not wrapped into days, while minutes are: 3725 seconds give 3725 / 3600 = 1, 62 % 60 =
// 2 and 5, so "01:02:05".
std::string CountdownText(int seconds) {
  return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace GiftRules
