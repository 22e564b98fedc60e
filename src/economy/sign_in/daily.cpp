/*
 * Counts whole calendar days by dropping the time of day, so 23:59 yesterday is already 1 day ago.
 */
#include "economy/sign_in/daily.h"

#include "framework/loading/storage_mgr.h"

int DaysSince(const std::string& storedDate) {
  const DateTime today = DateTime::Today();
  return (today - MDateTime::Parse(storedDate, today).Date()).Days();
}

std::string TodayText() { return DateTime::Today().ToString(); }
