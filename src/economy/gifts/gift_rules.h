#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/date_time.h"

struct cfbt_Gift;
struct GiftData;

// The tests by which gift offers are chosen, as plain functions of the offer, its record, the
// player and the time.

namespace GiftRules {

/// Today's weekday is one of `showWeek` (a first entry of -1 is every day), and `now` lies in one
/// of the `showTime` windows, the start included and the end not.
bool InWindows(const cfbt_Gift& cfg, platform::DateTime now);
/// Every "kind,value" row of `popConditions` passes; a row that does not read fails the offer.
bool PassConditions(const cfbt_Gift& cfg, int maxLevel, int playDays, float totalConsume);
/// No record, or one not bought whose period has not ended.
bool ButtonWorthy(const cfbt_Gift& cfg, const GiftData* record, platform::DateTime now);
/// No record, or one with pop-ups left whose period has not ended.
bool PopWorthy(const cfbt_Gift& cfg, const GiftData* record, platform::DateTime now);
/// The positions of a trigger's list to search, starting after the one used last.
std::vector<int> Rotation(int count, int lastUsed);
/// "US$4.99" into "US$" and "4.99"; without a digit, "" and the whole text.
std::pair<std::string, std::string> MoneySplit(const std::string& str);
/// The price times `sale`, with the same currency text before it: the crossed-out price.
std::string MoneyStrSale(const std::string& str, float sale);

}  // namespace GiftRules

namespace GiftRules {
/// "26:00:05": hours, however many, then minutes and seconds.
std::string CountdownText(int seconds);
}  // namespace GiftRules
