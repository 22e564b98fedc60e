/*
 * Draws the current star chest's progress and, on a tap, hands the chest to the manager and draws
 * itself again.
 */
#include "economy/star_chest/star_chest.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/cfbt_records.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"

void StarChest::Init() {
  StarChestMgr& chests = *Global::pStarChest;
  cfg = &chests.Get();
  const int stars = chests.Star();
  if (valueTex) valueTex->text = fmt::format("{}/{}", stars, cfg->cNum);
  // The fill is capped at 1, so 25 stars for a chest of 20 still read as full; a `cNum` of 0 also
  // counts as full and avoids the division.
  if (bar)
    bar->fillAmount = cfg->cNum > 0 ? std::min(1.0f, static_cast<float>(stars) / cfg->cNum) : 1;
  const bool full = stars >= cfg->cNum;
  if (receiveBtn) receiveBtn->SetInteractable(full);
  if (tip) tip->SetActive(full);
  if (anim) {
    if (full && !anim->play.empty())
      anim->Play(anim->play, Animator::Wrap::Loop);
    else if (!full)
      anim->Stop();
  }
}

void StarChest::ReceiveReward(MButton& btn) {
  btn.SetInteractable(false);
  Global::pStarChest->OpenRewardDialog(cfg, Action<>());
  // The stars are already 0 and the next chest chosen here, so this locks the button again unless
  // that chest is full too.
  Init();
}

REGISTER_COMPONENT(StarChest, Component, receiveBtn, valueTex, bar, anim, tip, ReceiveReward);
