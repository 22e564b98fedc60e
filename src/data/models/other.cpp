/*
 * Gives the allowances and counters their starting values, taking the advert limits from the
 * loaded configuration tables.
 */
#include "data/models/other.h"

#include "data/config/const_tables.h"

namespace DataCenter {

void IOther::InitData() {
  // A date already past, so both refresh stamps start out older than today, while loginDaily
  // starts at the present moment.
  const DateTime twoDaysAgo = DateTime::Today().AddDays(-2);
  login3c = 0;
  adGoldOpen = 12;
  wadMagicStick = cf_const::WatchAdvReplaceThemeMax;
  wadTheme = cf_const::WatchAdvReplaceThemeMax;
  wadHint = cf_const::WatchAdvHintMax;
  wadRefresh = cf_const::WatchAdvRefreshMax;
  firstDay = "";
  loginDaily = DateTime::Now().ToString();
  FGAdvNum = 0;
  FGRefTime = twoDaysAgo.ToString();
  FGChest = RateUsOpen = FirstBegin = false;
  nAdNum = buyNum = 0;
  buyInterval = "";
  adsRevenue = adsRevenueMax = lifetimeRevenue = 0;
  reviveRefTime = twoDaysAgo.ToString();
  reviveAdNum = 0;
  attrack = false;
  playDay = 0;
}

}  // namespace DataCenter
