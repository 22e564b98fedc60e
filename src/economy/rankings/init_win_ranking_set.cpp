/*
 * Builds the ranking row shown after a win, placing the player's best score among generated
 * rivals. Init loads the level's record, raises it if beaten, makes one item for each entry, sorts
 * them and saves the best score with its rank. PlayAni then scrolls to the player and so needs
 * Init to have run. The challenge variant changes only where the record is kept.
 */
#include "economy/rankings/init_win_ranking_set.h"

#include <algorithm>

#include "data/db.h"
#include "data/models/account.h"
#include "economy/rankings/win_ranking_rules.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/widgets/scroll_view.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/loading/load_mgr.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"

namespace {

std::string Key(const char* form, int n_level) {
  // Levels are stored counted from 1: index 0 with "users.WinRank." gives "users.WinRank.1".
  return std::string(form) + std::to_string(n_level + 1);
}

/// The rivals' names. (Their looks come with the avatars.)
const std::vector<std::string>& Names() {
  // Loaded on first use and kept; if the load yields nothing, one built-in name stands in.
  static const std::vector<std::string> names =
      LoadMgr::LoadJson<std::vector<std::string>>("Json/cfgRivalNames")
          .value_or(std::vector<std::string>{"Zell"});
  return names;
}

}  // namespace

void WinRankingItemOne::InitUser(int score, platform::Random& random) {
  nScore = score;
  ttScore->text = std::to_string(score);
  // Names are drawn independently, so two rivals may share one.
  ttName->text = Names()[random.Range(0, static_cast<int>(Names().size()))];
  imgOwn->SetActive(false);
}

void WinRankingItemOne::InitOwn(int score) {
  nScore = score;
  bOwn = true;
  ttScore->text = std::to_string(score);
  const std::string name = DB::Account->Name();
  ttName->text = name.empty() ? LanguageExtend::Localized("RankYou") : name;
  imgOwn->SetActive(true);
}

void WinRankingItemOne::SetRank(int rank) {
  nRank = rank;
  // Ranks count from 1: places 1 to 3 use sprites 0 to 2, and from 4 on the number plate takes
  // over.
  imgRank4->SetActive(rank > 3);
  imgRank->node().SetActive(rank <= 3);
  if (rank > 3)
    imgRank4->At("Text").Require<Text>().text = std::to_string(rank);
  else
    imgRank->sprite = spRank.at(rank - 1);
}

// The item is a hidden template, which is why Init switches each clone on.
void InitWinRankingSet::OnCreate() { pItem->node().SetActive(false); }

void InitWinRankingSet::GetOwnRank(int n_level) {
  pOwnRank = StorageMgr::GetObject<StructWinRank>(Key("users.WinRank.", n_level), "{}");
}

void InitWinRankingSet::SetOwnRank(int n_level) {
  StorageMgr::SetObject(Key("users.WinRank.", n_level), pOwnRank);
}

void ChallengeWinRankingSet::GetOwnRank(int n_level) {
  // A separate key keeps a challenge record from overwriting the normal record of the same level
  // number.
  pOwnRank = StorageMgr::GetObject<StructWinRank>(Key("users.ChallengeWinRank.", n_level), "{}");
}

void ChallengeWinRankingSet::SetOwnRank(int n_level) {
  StorageMgr::SetObject(Key("users.ChallengeWinRank.", n_level), pOwnRank);
}

void InitWinRankingSet::Init(int n_level, int myscore, int n_eliminate) {
  GetOwnRank(n_level);
  // The board is built around the best score, not the latest: a stored 900 and a new 700 give 900.
  const int best = std::max(pOwnRank.score, myscore);
  pOwnRank.score = best;
  LanguageExtend::SetLBy(textScoreMax, {best});
  Node& content = *pScroll->content;
  // Clears the entries of an earlier call but spares the template, which the cloning below needs.
  for (Node* entry : content.Children())
    if (entry != &pItem->node()) entry->Destroy();
  std::vector<WinRankingItemOne*> entries;
  pOwnItem = CloneOf(pItem, content);
  pOwnItem->node().SetActive(true);
  pOwnItem->InitOwn(best);
  entries.push_back(&*pOwnItem);
  // Seeded from level and best score, so the same pair starts the same sequence again, while the
  // other generator varies between calls.
  platform::Random seeded = WinRankingRules::Seeded(n_level, best);
  platform::Random free(platform::Random::Shared().Next());
  const std::vector<int> rivals =
      WinRankingRules::RivalScores(n_level, best, n_eliminate, seeded, free);
  for (size_t k = 0; k < rivals.size(); ++k) {
    WinRankingItemOne& rival = CloneOf(pItem, content);
    rival.node().SetActive(true);
    // The first twelve names continue the seeded sequence after the scores, so an added draw from
    // it before this point would change them.
    rival.InitUser(rivals[k], k < 12 ? seeded : free);
    entries.push_back(&rival);
  }
  // Stable, with the player first: an equal score ranks after the player.
  std::stable_sort(entries.begin(), entries.end(),
                   [](auto* a, auto* b) { return a->nScore > b->nScore; });
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i]->SetRank(static_cast<int>(i) + 1);
    // Moving each item to the end in sorted order leaves the siblings in rank order.
    entries[i]->node().SetAsLastSibling();
  }
  bMoveAniOpen = false;
  // The rank is known only after the sort, so the record is saved here and not when the score was
  // raised.
  pOwnRank.rank = pOwnItem->nRank;
  SetOwnRank(n_level);
  pScroll->scrollable = false;
}

void InitWinRankingSet::PlayAni(Action<> callback) {
  const float view = pScroll->node().size().x;
  const float w = pItem->node().size().x;
  const int count = pScroll->content->childCount();
  // Centres the player's item, held within the ends of the row. With a view of 1000, items of 200,
  // 20 children and rank 8, x is 500 - 1500 = -1000; rank 1 would give 400 and is held at 0. A row
  // shorter than the view stays at 0.
  const float x =
      std::clamp(view / 2 - w * (pOwnRank.rank - 0.5f), std::min(view - w * count, 0.0f), 0.0f);
  pScroll->ScrollTo(-x);
  pScroll->scrollable = true;
  callback();
}

REGISTER_COMPONENT(WinRankingItemOne, Component, ttName, ttScore, imgRank, imgRank4, imgOwn,
                   spRank);
REGISTER_COMPONENT(InitWinRankingSet, Component, pScroll, pItem, textScoreMax);
REGISTER_COMPONENT(ChallengeWinRankingSet, InitWinRankingSet);
