/*
 * Builds a leaderboard from saved rival scores and the player's own, and draws it. InitBase runs
 * the common path of load, grow, sort and show, while the two subclasses supply the storage, the
 * player's score and the rule for when rivals grow. The sorted rows go into RankingMgr's one
 * shared list, which the scroll view reads later, when its delay is over.
 */
#include "economy/leaderboards/ranking_board.h"

#include "data/db.h"
#include "data/models/account.h"
#include "data/models/achievements.h"
#include "data/storage.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/widgets/recycling_list.h"
#include "framework/loading/storage_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "platform/random.h"

namespace Ranking {
namespace {

constexpr int kRows = 100;

}  // namespace

// The place is 0-based. Places 0 to 2 use their own background, and place 10 uses sprite 3, or the
// last one if there are fewer. A podium place without an icon sprite falls back to the number.
void RankingCellItem::InitData(int n_ranking, const std::string& name, int score) {
  _nRanking = n_ranking;
  const bool podium = n_ranking >= 0 && n_ranking < 3;
  if (!spBg.empty())
    imgBg->sprite = spBg[podium ? n_ranking : std::min<size_t>(3, spBg.size() - 1)];
  imgRank->node().SetActive(podium && n_ranking < static_cast<int>(spIco.size()));
  if (imgRank->node().active()) imgRank->sprite = spIco[n_ranking];
  textRank->node().SetActive(!imgRank->node().active());
  textRank->text = RankText(n_ranking);
  textName->text = name;
  textScore->text = std::to_string(score);
}

void RankingScrollView::RefreshItems() {
  // Dropping the earlier call means that several requests within the delay fill the list once.
  pending.Kill();
  pending = TweenMgr::DelayCall(0.1, Owned([this] {
                                  const auto& datas = RankingMgr::I().datas;
                                  list->Show(std::min(kRows, static_cast<int>(datas.size())),
                                             Owned([](Node& cell, int index) {
                                               const auto& rows = RankingMgr::I().datas;
                                               // The rows are read again for each cell, since
                                               // another InitBase may have rebuilt the shared list
                                               // with fewer of them.
                                               if (index >= static_cast<int>(rows.size())) return;
                                               cell.Require<RankingCellItem>().InitData(
                                                   index, rows[index].name, rows[index].score);
                                             }));
                                }));
}

// A fill still waiting is dropped, so it does not run on a hidden list.
void RankingScrollView::OnDisable() { pending.Kill(); }

int RankingBase::InitBase() {
  RankingMgr& mgr = RankingMgr::I();
  mgr.datas.clear();
  const Configuration& cfg = GetManager().cfg;
  std::vector<int> ltScore = FitScores(GetLocalData(), cfg);
  RankingData own{-1, DB::Account->Name(), GetScore()};
  // Growth comes before Sort, so the places shown already include it.
  UpdateScore(ltScore);
  const int ranking = Sort(cfg, ltScore, own, mgr.datas);
  pScroll->RefreshItems();
  pUserItem->InitData(ranking, own.name, own.score);
  return ranking;
}

void RankingBase::UpdateScore(std::vector<int>& ltScore) {
  if (IsUpdateData()) _UpdateScore(ltScore, true);
}

void RankingBase::_UpdateScore(std::vector<int>& ltScore, bool b_save) {
  Grow(ltScore, GetManager().cfg, platform::Random::Shared());
  if (b_save) SetLocalData(ltScore);
}

std::vector<int> RankingStarControl::GetLocalData() { return Storage::RankingStarLocalData(); }

void RankingStarControl::SetLocalData(const std::vector<int>& scores) {
  Storage::SetRankingStarLocalData(scores);
}

int RankingStarControl::GetScore() { return DB::AchUser->SumStar(); }

bool RankingStarControl::IsUpdateData() {
  // Reads the flag and clears it in one step, so each raising of it gives a single growth, however
  // often the board is opened.
  return std::exchange(RankingMgr::I().mgrStar.bUpdate, false);
}

// Saves tomorrow as the next update day, so a second showing today finds nothing to do. If the
// player comes back days later, WeekSteps turns the gap into a number of growth steps.
void RankingWeekControl::UpdateScore(std::vector<int>& ltScore) {
  if (!IsUpdateData()) return;
  const DateTime today = DateTime::Today();
  const int steps = WeekSteps(MDateTime::Parse(Storage::RankingWeekUpdateTime()), today);
  // Only the last step is written to storage; the earlier ones build on each other in memory.
  for (int i = 0; i < steps; ++i) _UpdateScore(ltScore, i == steps - 1);
  Storage::SetRankingWeekUpdateTime(today.AddDays(1).ToString());
}

std::vector<int> RankingWeekControl::GetLocalData() { return Storage::RankingWeekLocalData(); }

void RankingWeekControl::SetLocalData(const std::vector<int>& scores) {
  Storage::SetRankingWeekLocalData(scores);
}

int RankingWeekControl::GetScore() { return DB::AchUser->SumWeekStar(); }

bool RankingWeekControl::IsUpdateData() {
  return MDateTime::Parse(Storage::RankingWeekUpdateTime()).Date() <= DateTime::Today();
}

}  // namespace Ranking

REGISTER_COMPONENT(Ranking::RankingCellItem, Component, spBg, spIco, imgBg, imgRank, textRank,
                   textName, textScore);
REGISTER_COMPONENT(Ranking::RankingScrollView, Component, list);
REGISTER_COMPONENT(Ranking::RankingBase, Component, pScroll, pUserItem);
// Neither board lists fields of its own; both use the two registered for RankingBase.
REGISTER_COMPONENT(Ranking::RankingStarControl, Ranking::RankingBase);
REGISTER_COMPONENT(Ranking::RankingWeekControl, Ranking::RankingBase);
