#pragma once

#include "economy/leaderboards/ranking_mgr.h"
#include "framework/prelude.h"

class DialogShow;
namespace Ranking {
class RankingStarControl;
class RankingWeekControl;
}  // namespace Ranking

/// The leaderboard dialog: a page for all stars and one for this week's.
class RankingRootControl final : public Component {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  int _changePage(RankingType type);
  void ClickBtnPage(MButton& btn);
  void SwtichBtnPage(MButton& btn);
  Node& Marker(const MButton& btn);

  Ref<DialogShow> pDialog;
  Ref<Node> starSelected;
  Ref<Node> weekSelected;
  Ref<Ranking::RankingStarControl> pRStarCtrl;
  Ref<Ranking::RankingWeekControl> pRWeekCtrl;
  Ref<MButton> btnCur;
};

/// Starts a new weekly board when a week has begun; it stands on the main menu, so that it runs
/// before the board is first shown.
class InitRankingSet final : public Component {
 protected:
  void OnCreate() override;
};
