/*
 * Redraws tabs as chosen or not. The tabs keep no record of the choice: HeadChoiceScroll holds it
 * and calls each tab when it changes.
 */
#include "economy/avatars/sort_button.h"

#include "economy/avatars/head_mrg.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/global.h"

void SortButton::UpdateUIWithSelect(bool selected) {
  if (bgImageObj) bgImageObj->SetActive(selected);
  if (titleText) titleText->color = selected ? selectColor : normalColor;
  if (selectChangeImage) selectChangeImage->sprite = selected ? selectSprite : normalSprite;
}

void HeadInfoSortButton::OnStart() {
  // Only gender 1 on a tab with changeByGender takes the man's pair; no gender takes the normal
  // one.
  const bool man = changeByGender && Global::pHeadMrg->GetGender() == 1;
  normal_ = man ? normalManIconSprite : normalIconSprite;
  select_ = man ? selectManIconSprite : selectIconprite;
  // Kind 1 starts as chosen, which must agree with the initial headInfoType in HeadChoiceScroll.
  UpdateUIWithSelect(showType == 1);
}

void HeadInfoSortButton::UpdateUIWithSelect(bool selected) {
  if (bgImage) bgImage->sprite = selected ? selectBgSprite : normalBgSprite;
  // With neither icon set, as before OnStart has picked the pair, the picture in place is kept
  // instead of being blanked.
  if (iconImage && (normal_ || select_)) iconImage->sprite = selected ? select_ : normal_;
}

REGISTER_COMPONENT(SortButton, Component, showType, bgImageObj, titleText, selectColor, normalColor,
                   selectChangeImage, selectSprite, normalSprite);
REGISTER_COMPONENT(HeadInfoSortButton, Component, showType, bgImage, selectBgSprite, normalBgSprite,
                   iconImage, normalIconSprite, selectIconprite, changeByGender,
                   normalManIconSprite, selectManIconSprite);
