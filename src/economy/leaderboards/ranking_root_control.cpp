/*
 * Opens the leaderboard on the page of its current tab and switches pages as tabs are pressed. The
 * tab's tag picks both the page control to initialise and the marker to light, and any tag other
 * than Week means the star page.
 */
#include "economy/leaderboards/ranking_root_control.h"

#include "data/storage.h"
#include "economy/leaderboards/ranking_board.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "services/analytics/sdk_analytics.h"

void RankingRootControl::OnStart() {
  const int r = _changePage(static_cast<RankingType>(btnCur->nTag));
  Marker(*btnCur).SetActive(true);
  // The place goes out counted from 1 and capped: r = 0 is sent as 1, r = 99 as 100, and anything
  // beyond as 101.
  SDKAnalytics::I()
      .Track("Ranking_Click")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("Ranking", r + 1 > 100 ? 101 : r + 1)
      .IsNew()
      .Send(false);
}

int RankingRootControl::_changePage(RankingType type) {
  return type == RankingType::Week ? pRWeekCtrl->InitBase() : pRStarCtrl->InitBase();
}

void RankingRootControl::ClickBtnPage(MButton& btn) {
  SwtichBtnPage(btn);
  _changePage(static_cast<RankingType>(btn.nTag));
}

void RankingRootControl::SwtichBtnPage(MButton& btn) {
  // The old marker must go off before btnCur changes, because btnCur is what finds it.
  Marker(*btnCur).SetActive(false);
  btnCur = btn;
  Marker(btn).SetActive(true);
}

Node& RankingRootControl::Marker(const MButton& btn) {
  return btn.nTag == static_cast<int>(RankingType::Week) ? *weekSelected : *starSelected;
}

void InitRankingSet::OnCreate() { RankingMgr::I().CheckNewWeek(DateTime::Today()); }

REGISTER_COMPONENT(RankingRootControl, Component, pDialog, starSelected, weekSelected, pRStarCtrl,
                   pRWeekCtrl, btnCur, ClickBtnPage);
REGISTER_COMPONENT(InitRankingSet, Component);
