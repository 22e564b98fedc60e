/*
 * Sets a new player's defaults, repairs level numbers after a load and adds up the time played.
 * The playing time is measured from a global time stamp that each update moves forward.
 */
#include "data/models/user.h"

#include "framework/global.h"

namespace DataCenter {

IUser::IUser() {
  DB_BIND_LIST(teSid, TeSid);
  DB_BIND_LIST(headInfos, HeadInfos);
  DB_BIND_LIST(unLockHeadInfos, UnLockHeadInfos);
  DB_BIND_LIST(unLockHeadFrames, UnLockHeadFrames);
  IUser::InitData();
}

void IUser::InitData() {
  const DateTime today = DateTime::Today();
  totalTime = 0;
  languageid = "";
  bMusic = bSound = bShock = true;
  bExeAd = false;
  maxlv = newlv = adventureMaxLv = siDay = 0;
  siTime = today.ToString();
  siReceive = false;
  scStar = 0;
  scid = -1;
  scReceive = true;
  bgSid = newBgSid = -1;
  bgTip = false;
  bgUnlock = {};
  teSid = {};
  teTip = false;
  teUnlock = {};
  tuNum = 0;
  // Two days back, so the stamp starts out older than today, unlike siTime.
  tuTime = today.AddDays(-2).ToString();
  pigGold = pigPremiums = 0;
  pigFirst = false;
  gender = -1;
  headInfos = {};
  headFrame = 1;
  unLockHeadInfos = unLockHeadFrames = {};
  physical = 5;
  physicalTime = "";
  unlockHeadDialog = false;
  totalConsume = 0;
}

void User::ReadLocalData() {
  // Works on the members directly, not through the setters: -3 becomes 0, and 7 stays 7.
  maxlv = std::max(0, maxlv);
  newlv = std::max(0, newlv);
  adventureMaxLv = std::max(0, adventureMaxLv);
}

void User::UpdateGameTotalTime() {
  // One clock reading serves as the end of this span and the start of the next, so no time falls
  // between them.
  const DateTime now = DateTime::Now();
  const TimeSpan elapsed = now - Global::pGameTotalTime;
  Global::pGameTotalTime = now;
  // The cast drops the fraction: a span of 61.8 seconds adds 61.
  SetTotalTime(totalTime + static_cast<int>(elapsed.TotalSeconds()));
}

}  // namespace DataCenter
