/*
 * Works out which backgrounds are owned, selected, listed or announced. The selection, the tip
 * switch and the unlock flags live in the user record, while ownership is computed on each call
 * from the config row, level, subscription and flag, so it can lapse with the subscription. The
 * constructor also installs the hooks through which the board and the levels reach this module.
 */
#include "economy/backgrounds/bg_mgr.h"

#include <algorithm>

#include "board/game/board_neighbours.h"
#include "board/level_mgr/level_manager_base.h"
#include "data/config/cfbt_records.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/neighbours.h"
#include "data/storage.h"
#include "economy/backgrounds/theme_and_bg_dialog.h"
#include "economy/festival/festival_mgr.h"
#include "economy/subscription/subscription_mgr.h"
#include "economy/themes/theme_mgr.h"
#include "engine/draw/sprite.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace ThemeAndBg {
namespace {

const cfbt_Background* Find(int id) {
  for (const cfbt_Background& row : DataCfg::cfbt_Backgrounds)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

BgMgr::BgMgr() {
  // The hook captures this, so the manager must live as long as the board may call it.
  GameScene::neighbours.selectedBackground = [this] { return SelectedId(); };
  // From the board's pause dialog: no way on to another level from there.
  GameScene::neighbours.openThemeAndBg = [](Action<> closed) {
    SceneMgr::AddNode<ThemeAndBgDialog>("Prefab/ThemeAndBgDialog").Show(false, std::move(closed));
  };
  LevelManagerBase::festivalPacks = [] {
    // A pack that the build lacks is left out, so that the level keeps its own tiles.
    std::vector<int> packs;
    // A pack counts as present when its first image is found.
    for (int pack : Festival::FestivalMgr::Instance().ActivePacks())
      if (Sprite::Find("ImgPack/Img" + std::to_string(pack) + "/1")) packs.push_back(pack);
    return packs;
  };
}

void BgMgr::Init() {
  // -1 stands for a profile without a choice yet.
  if (DB::User->NewBgSid() == -1) setDefault();
}

void BgMgr::setDefault() {
  // The first row marked as default wins; id 1 is the fallback when there is none.
  int id = 1;
  for (const cfbt_Background& row : DataCfg::cfbt_Backgrounds)
    if (row.isDefault == 1) {
      id = row.id;
      break;
    }
  DB::User->SetNewBgSid(id);
}

int BgMgr::SelectedId() {
  // Reading can write: once ownership has lapsed, the default replaces the stored choice, which
  // does not come back if the subscription is renewed.
  if (!IsOwned(DB::User->NewBgSid())) setDefault();
  return DB::User->NewBgSid();
}

void BgMgr::SetSelectedId(int id) { DB::User->SetNewBgSid(id); }

bool BgMgr::IsOwned(int id) const {
  const cfbt_Background* row = Find(id);
  return row && IsOwned(*row);
}

bool BgMgr::IsOwned(const cfbt_Background& row) {
  // One way is enough. -1 has to be ruled out before the level is compared, or a row without a
  // level condition would pass for everyone. The flag counts only on rows that can be bought,
  // watched for (buyUnlock 0) or won.
  return row.isFree == 1 || (row.lvUnlock != -1 && Storage::MaxLevel() >= row.lvUnlock) ||
         (row.isSubscriptionUnlock == 1 && UnlockBg() > 0) ||
         ((row.buyUnlock != -1 || row.isBattleTokenUnlock == 1) && JudgeOwned(row.id));
}

int BgMgr::UnlockBg() { return Global::pSubscription->GetReward(SubscriptionRewardType::UnlockBg); }

bool BgMgr::JudgeOwned(int id) {
  const bool* flag = DB::User->BgUnlock().Find(std::to_string(id));
  return flag && *flag;
}

void BgMgr::Save(int id) { DB::User->SetBgUnlock(std::to_string(id), true); }

bool BgMgr::Tip() const { return DB::User->BgTip(); }

void BgMgr::SetTip(bool value) { DB::User->SetBgTip(value); }

int BgMgr::IsTip(int n_max) const {
  if (n_max == -1) n_max = Storage::MaxLevel();
  for (const cfbt_Background& row : DataCfg::cfbt_Backgrounds) {
    // The match is exact: a row with lvUnlock 20 is found for 20 and not for 21. The first such
    // row decides the result.
    if (row.lvUnlock != n_max) continue;
    if ((row.isSubscriptionUnlock == 1 && UnlockBg() == 1) || JudgeOwned(row.id)) return 0;
    return row.id;
  }
  return 0;
}

const cfbt_Background* BgMgr::IsSettlementTip() const {
  if (!isFirstEnter) return nullptr;
  for (int type : Festival::FestivalMgr::Instance().GetFestival()) {
    if (type == 0) continue;
    for (const cfbt_Background& row : DataCfg::cfbt_Backgrounds)
      if (row.festivalType == type && row.tipCondition != -1 && !JudgeOwned(row.id)) return &row;
  }
  return nullptr;
}

std::vector<const cfbt_Background*> BgMgr::GetByFestival() const {
  // Type 0 is the rows outside any season, which are listed all year.
  std::vector<int> started{0};
  for (Festival::FestivalType type : Festival::FestivalMgr::Instance().GetFestivalByDate())
    started.push_back(static_cast<int>(type));
  std::vector<const cfbt_Background*> rows;
  for (const cfbt_Background& row : DataCfg::cfbt_Backgrounds) {
    if (std::find(started.begin(), started.end(), row.festivalType) == started.end()) continue;
    if (row.festivalType == 0 && row.isBattleTokenUnlock == 1 && !JudgeOwned(row.id)) continue;
    rows.push_back(&row);
  }
  return rows;
}

bool BgMgr::Sort(const cfbt_Background* a, const cfbt_Background* b) {
  const bool ownA = IsOwned(*a);
  const bool ownB = IsOwned(*b);
  // Rows equal in ownership and order compare false both ways, as the sort requires.
  if (ownA != ownB) return ownA;
  return a->order < b->order;
}

std::string BgMgr::ThumbKey(int id) { return "Backgrounds/Bg_" + std::to_string(id); }

std::string BgMgr::PictureKey(int id) { return "Backgrounds/Background_" + std::to_string(id); }

}  // namespace ThemeAndBg
