/*
 * Shows a reward as a picture and a count, either in a whole dialog cell or in an image and text
 * of the caller's. Both ways share the prop's general picture, but only the second can show a
 * frame, avatar part or background by its own sprite.
 */
#include "economy/reward/reward_item.h"

#include <fmt/format.h>

#include "economy/avatars/head_mrg.h"
#include "economy/backgrounds/bg_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/global.h"

std::string PropSpriteName(PropID id) {
  return fmt::format("UI/NeedLoading/prop_{}", static_cast<int>(id));
}

void RewardItem::Init(PropID pType, int va, bool isVipReward) {
  if (vipIcon) vipIcon->SetActive(isVipReward);
  // For these three the value is an item's id, not an amount, so the cell shows 1: a frame with id
  // 7 reads as one frame, not seven.
  const bool item = pType == PropID::HeadFrame || pType == PropID::HeadInfo || pType == PropID::Bg;
  icon->sprite = Sprite::Load(PropSpriteName(pType));
  if (nativeSize) icon->SetNativeSize();
  valueTex->text = (blank ? "x " : "x") + std::to_string(item ? 1 : va);
}

void Global::SetItemSpriteText(PropID propId, int value, const Ref<Image>& image,
                               const Ref<Text>& text) {
  text->text.clear();
  // A frame, an avatar part or a background shows itself; one that no row has keeps the picture.
  std::string own;
  if (propId == PropID::HeadFrame) own = HeadMrg::GetHeadFrameSpriteWithId(value);
  if (propId == PropID::HeadInfo) own = HeadMrg::GetHeadInfoSpriteWithId(value);
  if (propId == PropID::Bg) own = ThemeAndBg::BgMgr::ThumbKey(value);
  if (!own.empty()) {
    if (Sprite sprite = Sprite::Find(own)) image->sprite = sprite;
    return;
  }
  // Reached by ordinary props and by an item whose key came back empty, which gets the general
  // picture and still no count.
  image->sprite = Sprite::Load(PropSpriteName(propId));
  if (propId != PropID::HeadFrame && propId != PropID::HeadInfo && propId != PropID::Bg)
    text->text = fmt::format("x{}", value);
}

REGISTER_COMPONENT(RewardItem, Component, icon, valueTex, vipIcon, blank, nativeSize);
