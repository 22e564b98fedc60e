/*
 * Settles the day's records at launch. Run first fixes the first-day mark and the number of days
 * played, then renews the daily allowances if the stored gate has passed, and last reports the
 * login. The order matters, because NewDay reports the play day that Run has just stored.
 */
#include "flow/loading/daily_bookkeeping.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/all.h"
#include "economy/leaderboards/ranking_mgr.h"
#include "framework/global.h"
#include "platform/date_time.h"
#include "services/analytics/sdk_analytics.h"
#include "services/analytics/sdk_apps_flyer.h"
#include "services/notifications/notification_message_manager.h"

using platform::DateTime;

namespace DailyBookkeeping {
namespace {

/// The first moment after the day of installation, read as universal time.
DateTime FirstDayMark() {
  DataCenter::Other& other = *DB::Other;
  if (other.FirstDay().empty()) {
    // Today is local midnight, so the mark is the local midnight that ends the installation day.
    // Two hours ahead of universal time, an installation on the 10th gives the 10th at 22:00.
    const DateTime mark = DateTime::Today().ToUniversalTime().AddDays(1);
    other.SetFirstDay(mark.ToString());
    return mark;
  }
  return DateTime::TryParse(other.FirstDay()).value_or(DateTime::UtcNow());
}

void NewDay() {
  DataCenter::Other& other = *DB::Other;
  // The gate moves to the next local midnight, so later launches on the same day skip this
  // function.
  other.SetLoginDaily(DateTime::Today().AddDays(1).ToString());
  SDKAppsFlyer::I().Track("LoginDaily_Firstday").Add("day", std::to_string(other.PlayDay())).Send();
  SDKAnalytics::I().Track("").Add("PlayDays", 1).UserAdd();
  other.SetWadTheme(cf_const::WatchAdvReplaceThemeMax);
  other.SetWadHint(cf_const::WatchAdvHintMax);
  other.SetWadRefresh(cf_const::WatchAdvRefreshMax);
  other.SetWadMagicStick(cf_const::WatchAdvReplaceThemeMax);
  Global::bLoginInterstitial = true;
  RankingMgr::I().mgrStar.bUpdate = true;
  DB::User->SetPigFirst(true);
  DB::AmuPark->SetTickets("MatchTile", cf_const::parkGameCount);
  DB::AmuPark->SetTickets("MagicCube", cf_const::parkGameCount);
}

}  // namespace

void Run() {
  DataCenter::Other& other = *DB::Other;
  const DateTime mark = FirstDayMark();
  Global::bFirstDay = mark >= DateTime::UtcNow();
  // The mark is a universal reading taken as it stands, as the played days have always been
  // counted.
  other.SetPlayDay((DateTime::Now() - mark).Days() + 1);

  // An empty or unreadable gate counts as the present moment, which lets NewDay run and write a
  // proper one.
  const DateTime gate = DateTime::TryParse(other.LoginDaily()).value_or(DateTime::Now());
  if (gate <= DateTime::Now()) NewDay();

  // Read before the flag is set below, so the login event can still tell a first launch.
  const bool first = !other.FirstBegin_();
  SDKAnalytics& login = SDKAnalytics::I().Track("Start_Login");
  login.Add("LogType", NotificationMessageManager::sEnterType).Add("FirstBegin", first).IsNew();
  if (NotificationMessageManager::sEnterType == "push" &&
      NotificationMessageManager::nNotificationId)
    login.Add("PushID", *NotificationMessageManager::nNotificationId);
  login.Send(true);
  if (first) {
    other.SetFirstBegin_(true);
    SDKAppsFlyer::I().AF_FirstLogin();
  }
}

}  // namespace DailyBookkeeping
