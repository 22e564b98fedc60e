/*
 * Limits advert revives per day with a count and a date kept in DB::Other. Left is up to date only
 * after JudgeAd, the one method that resets the count.
 */
#include "flow/results/revive_mgr.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/other.h"
#include "platform/date_time.h"

using platform::DateTime;

bool ReviveMgr::JudgeAd() {
  if (cf_const::failAdResurgenceNum == -1) return true;
  if (_satisfyDay()) {
    DB::Other->SetReviveAdNum(0);
    DB::Other->SetReviveRefTime(DateTime::Today().ToString());
  }
  return DB::Other->ReviveAdNum() < cf_const::failAdResurgenceNum;
}

void ReviveMgr::Use() { DB::Other->SetReviveAdNum(DB::Other->ReviveAdNum() + 1); }

int ReviveMgr::Left() const { return cf_const::failAdResurgenceNum - DB::Other->ReviveAdNum(); }

// No stored date means a new day. An unreadable date counts as today, and neither that nor a
// future date gives a reset.
bool ReviveMgr::_satisfyDay() {
  const std::string& stored = DB::Other->ReviveRefTime();
  if (stored.empty()) return true;
  const DateTime day = DateTime::TryParse(stored).value_or(DateTime::Now()).Date();
  return (DateTime::Today() - day).Days() > 0;
}
