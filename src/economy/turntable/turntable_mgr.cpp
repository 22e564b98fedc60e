/*
 * Counts the day's wheel spins in the profile, with a working copy in wNum. GetNum loads or
 * refills that copy and has to run before Use, which counts down from it and stores the result.
 */
#include "economy/turntable/turntable_mgr.h"

#include <algorithm>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/user.h"
#include "economy/sign_in/daily.h"

namespace {

int Allowance() { return cf_const::turntableFreeNum + cf_const::turntableAdNum; }

}  // namespace

int TurntableMgr::GetNum() {
  DataCenter::User& user = *DB::User;
  const int total = Allowance();
  if (user.TuTime().empty() || DaysSince(user.TuTime()) >= 1) {
    wNum = total;
    user.SetTuNum(total);
    user.SetTuTime(TodayText());
    return wNum;
  }
  wNum = user.TuNum();
  // A stored number above the present allowance is cut down to it.
  if (wNum > total) user.SetTuNum(wNum = total);
  return wNum;
}

// Free spins come off the top of the count: with 3 advert spins allowed, a count of 4 is free and
// 3 is not.
bool TurntableMgr::JudgeFree(int num) { return num > cf_const::turntableAdNum; }

void TurntableMgr::Use() {
  wNum = std::clamp(wNum - 1, 0, Allowance());
  DB::User->SetTuNum(wNum);
}

std::vector<cfbt_Turntable>& TurntableMgr::Get() { return DataCfg::cfbt_Turntables; }
