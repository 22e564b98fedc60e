/*
 * Moves the tab bar's marker, icon and label to the chosen tab. A tap goes through ClickTab, which
 * may refuse it, and ShowParkPage sets the park tab from outside; both store curType and let _anim
 * do the drawing.
 */
#include "flow/main_menu/main_bottom.h"

#include "data/config/const_tables.h"
#include "data/storage.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"

namespace {

const char* const kNames[] = {"Language107", "Language19", "Language93"};

bool ParkLocked() { return Storage::MaxLevel() < cf_const::unLockParkLv; }

}  // namespace

void MainBottom::OnCreate() {
  for (size_t i = 0; i < btns.size(); ++i) {
    // The tag is the button's place in the list and is cast to PageType later, so btns must run
    // Park, Main, Bg, the order kNames follows too.
    btns[i]->nTag = static_cast<int>(i);
    btns[i]->onClick.Add(Owned(&MainBottom::ClickTab));
  }
  LanguageExtend::SetLEvent(nameTex, Owned([this] {
                              LanguageExtend::SetLKey(nameTex, kNames[static_cast<int>(curType)]);
                            }));
}

void MainBottom::OnStart() {
  RefreshParkState();
  _anim(static_cast<int>(curType), true);
}

void MainBottom::RefreshParkState() { parkLock->SetActive(ParkLocked()); }

void MainBottom::ShowParkPage(bool isDirect) {
  curType = PageType::Park;
  _anim(0, isDirect);
}

void MainBottom::ClickTab(MButton& btn) {
  // A refused tap leaves curType and the marker as they were.
  if (btn.nTag == 0 && ParkLocked()) {
    Global::CreateTipDialog(LanguageExtend::Localized("Language221", {cf_const::unLockParkLv}));
    return;
  }
  curType = static_cast<PageType>(btn.nTag);
  _anim(btn.nTag, false);
}

void MainBottom::_anim(int tab, bool isDirect) {
  // Stops a slide still under way, which would otherwise pull the marker off its new place.
  tween.Kill();
  Node& button = btns.at(tab)->node();
  const float x = button.localPosition().x;
  if (isDirect)
    selectTran->SetLocalPosition({x, selectTran->localPosition().y});
  else
    tween = Tween::LocalMoveX(selectTran, x, 0.1).SetEase(Ease::Linear).SetOwner(*this);
  // The old tab gets its background back before the new one loses its own. With this order,
  // tapping the marked tab again still leaves it hidden.
  if (lastIconObj) lastIconObj->SetActive(true);
  lastIconObj = button.Find("Bg");
  lastIconObj->SetActive(false);
  iconImg->sprite = lastIconObj->At("Icon").Require<Image>().sprite;
  LanguageExtend::SetLKey(nameTex, kNames[tab]);
}

REGISTER_COMPONENT(MainBottom, Component, btns, selectTran, nameTex, iconImg, parkLock);
