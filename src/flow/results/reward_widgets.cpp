/*
 * Draws the rewards of an ended level and plays them one after another. RewardCtr::Init sets the
 * starting values; JudgeEnterDialog then runs the chest, the pig bank and the ranking as a chain
 * of callbacks, which waits at a full chest or a newly filled bank for its dialog. The final
 * callback is told whether such a dialog opened. StarCountControl separately plays the stars and
 * fills in the comparison text. Stars, score and removed tiles come through Ask, which gives 0
 * when the board has no hook.
 */
#include "flow/results/reward_widgets.h"

#include <fmt/format.h>

#include "board/level_mgr/level_manager_base.h"
#include "data/config/cfbt_records.h"
#include "data/config/const_tables.h"
#include "data/storage.h"
#include "economy/rankings/init_win_ranking_set.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "flow/pig_bank/pig_bank_dialog.h"
#include "flow/results/result_board.h"
#include "framework/audio/audio_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"

namespace GameResult {

void ChestCtr::Init() {
  StarChestMgr& chest = *Global::pStarChest;
  Draw(chest.Star(), chest.Get().cNum);
}

// A capacity of 0 is divided as 1. The cast keeps the text at whole stars while the tween passes
// through fractions.
void ChestCtr::Draw(double stars, int capacity) {
  progressTex->text = fmt::format("{}/{}", static_cast<int>(stars), capacity);
  progressImg->fillAmount = static_cast<float>(stars / std::max(capacity, 1));
}

void ChestCtr::PlayAnim(Action<bool> callback) {
  StarChestMgr& chest = *Global::pStarChest;
  const int capacity = chest.Get().cNum;
  const int start = chest.Star();
  // 18 stars plus 3 with a capacity of 20 end at 20, and the callback gets true. The total is set
  // before the tween starts, so it does not depend on the animation finishing.
  const int end = std::min(start + Ask(board.stars, "stars"), capacity);
  chest.SetStar(end);
  Tween::Value(start, end, 1, Owned([this, capacity](double v) { Draw(v, capacity); }))
      .SetOwner(*this)
      .OnComplete(Owned([this, end, capacity, callback] {
        TweenMgr::ScaleMaxToMin(iconTra, 1.1f, 1, 0.2);
        callback(end >= capacity);
      }));
}

// Redraws the bar as empty and leaves the stored stars alone.
void ChestCtr::Reset() { Draw(0, Global::pStarChest->Get().cNum); }

void PigCtr::Init() {
  Draw(PigBankData::I().nowGold());
  isUnlock = Storage::MaxLevel() >= cf_const::unLockPigLv;
  parentObj->SetActive(isUnlock);
}

void PigCtr::Draw(double gold) {
  progressTex->text = fmt::format("{}/{}", static_cast<int>(gold), cf_const::maxPigReward);
  progressImg->fillAmount = static_cast<float>(gold / std::max(cf_const::maxPigReward, 1));
}

void PigCtr::PlayAnim(Action<bool> callback) {
  // A locked bank gains no gold, but it must still answer, or the ranking would never follow.
  if (!isUnlock) return callback(false);
  PigBankData& bank = PigBankData::I();
  const int old = bank.nowGold();
  const int value = bank.AddPigBankGold();
  // True only when this win crosses the limit: with a maximum of 500, going from 480 by 30 counts,
  // while a bank already at 500 does not ask for its dialog.
  const bool filled = old < cf_const::maxPigReward && old + value >= cf_const::maxPigReward;
  AudioMgr::I().PlaySound("coin");
  Tween::Value(old, bank.nowGold(), 0.5, Owned([this](double v) { Draw(v); }))
      .SetOwner(*this)
      .OnComplete(Owned([this, filled, callback] {
        TweenMgr::ScaleMaxToMin(iconTra, 1.1f, 1, 0.2);
        callback(filled);
      }));
}

void RewardCtr::Init() {
  isEnteredDialog = false;
  pigCtr->Init();
  chestCtr->Init();
  if (pRanking)
    pRanking->Init(Global::pLevel ? Global::pLevel->nCurLv : 0, Ask(board.score, "score"),
                   Ask(board.eliminated, "removed tiles"));
}

void RewardCtr::JudgeEnterDialog(Action<bool> callback) {
  chestCtr->PlayAnim(Owned([this, callback](bool full) {
    if (!full) return _pig(callback);
    isEnteredDialog = true;
    Global::pStarChest->OpenRewardDialog(nullptr, Owned([this, callback] {
                                           chestCtr->Reset();
                                           _pig(callback);
                                         }));
  }));
}

void RewardCtr::_pig(Action<bool> callback) {
  pigCtr->PlayAnim(Owned([this, callback](bool full) {
    if (!full) return _ranking(callback);
    isEnteredDialog = true;
    SceneMgr::AddNode<PigBankDialog>("Prefab/PigBankDialog").Show(Owned([this, callback] {
      pigCtr->Reset();
      _ranking(callback);
    }));
  }));
}

void RewardCtr::_ranking(Action<bool> callback) {
  // One panel to the left: the chest and the pig bank make way for the ranking beside them.
  const float panel = contentsTran->parent()->size().x;
  // The move is relative to the current position, so a second run would shift the contents by
  // another panel's width.
  Tween::LocalMoveX(contentsTran, contentsTran->localPosition().x - panel, 0.5)
      .SetEase(Ease::InQuad)
      .SetOwner(*this)
      .OnComplete(Owned([this, callback] {
        if (!pRanking) return callback(isEnteredDialog);
        pRanking->PlayAni(Owned([this, callback] { callback(isEnteredDialog); }));
      }));
}

void StarCountControl::InitStar() {
  // Capped at the number of animators, so the loop cannot index past scStars. Three stars start at
  // 0, 0.2 and 0.4 seconds, and the win sound follows at 0.6.
  const int stars = std::min<int>(Ask(board.stars, "stars"), scStars.size());
  Tween sequence = Tween::Sequence(*this);
  for (int i = 0; i < stars; ++i) {
    sequence.AppendCallback(Owned([this, i] {
      AudioMgr::I().PlaySound(fmt::format("bomb_{}", i + 1));
      scStars[i]->Play("show", Animator::Wrap::Hold);
      scStars[i]->Queue("loop", Animator::Wrap::Hold);
    }));
    sequence.AppendInterval(0.2);
  }
  sequence.AppendCallback([] { AudioMgr::I().PlaySound("win"); });
}

// The percentage is drawn at random from a band set by the stars, not measured: the band starts at
// 91 for three stars, at 75 for two and at 50 for one, and no stars give 0.
void StarCountControl::InitCompare() {
  if (!textCompare) return;
  const int stars = Ask(board.stars, "stars");
  const int percent = stars >= 3   ? MMath::Random(91, 100)
                      : stars == 2 ? MMath::Random(75, 91)
                      : stars == 1 ? MMath::Random(50, 75)
                                   : 0;
  LanguageExtend::SetLBy(textCompare, {percent});
}

}  // namespace GameResult

using GameResult::ChestCtr;
using GameResult::PigCtr;
using GameResult::RewardCtr;
using GameResult::StarCountControl;
REGISTER_COMPONENT(ChestCtr, Component, progressTex, progressImg, iconTra);
REGISTER_COMPONENT(PigCtr, Component, progressTex, progressImg, iconTra, parentObj);
REGISTER_COMPONENT(RewardCtr, Component, contentsTran, pigCtr, chestCtr, pRanking);
REGISTER_COMPONENT(StarCountControl, Component, textCompare, scStars);
