#pragma once

#include <string>

// The calendar day rules that the daily rewards share.

/// Whole calendar days from the stored date to today; an empty or unreadable text is today, and
/// a date ahead of today (a clock set back) gives a negative number.
int DaysSince(const std::string& storedDate);
/// Today's date as the daily rewards store it.
std::string TodayText();
