/*
 * Keeps the sign-in state in the user profile: judging compares today with the last claim, and
 * claiming moves the track on.
 */
#include "economy/sign_in/sign_in_mgr.h"

#include <algorithm>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/user.h"
#include "economy/sign_in/daily.h"

bool SignInMgr::Judge() {
  if (!cf_const::isOpenSignIn) return false;
  DataCenter::User& user = *DB::User;
  const int days = _getDays();
  bool offered = true;
  if (days == 0) offered = !user.SiReceive();
  // One day since the last claim keeps the position; two or more send it back to 0.
  if (days > 1) user.SetSiDay(0);
  user.SetSiReceive(!offered);
  return offered;
}

std::vector<cfbt_SignIn>& SignInMgr::Get(int& day) {
  day = DB::User->SiDay();
  return DataCfg::cfbt_SignIns;
}

void SignInMgr::Receive() {
  DataCenter::User& user = *DB::User;
  // Positions run from 0 to 6, so a claim at 6 stays there.
  user.SetSiDay(std::min(user.SiDay() + 1, 6));
  user.SetSiReceive(true);
  user.SetSiTime(TodayText());
}

int SignInMgr::_getDays() const { return std::max(DaysSince(DB::User->SiTime()), 0); }
