/*
 * Fills and runs the cells of the background list. BgScroll fetches and sorts the rows once, hands
 * each recycled cell its row through Init, and gives it callbacks to report a pick, block the back
 * key or ask for a jump. A cell spins until its thumbnail arrives, and then shows its lock marks.
 * A tap loads the full picture and applies it when the row is owned, or else opens BgDialog if the
 * row can be bought.
 */
#include "economy/backgrounds/bg_item.h"

#include <algorithm>

#include "data/config/cfbt_records.h"
#include "data/storage.h"
#include "economy/backgrounds/bg_dialog.h"
#include "economy/backgrounds/bg_loading.h"
#include "economy/backgrounds/bg_mgr.h"
#include "economy/backgrounds/theme_and_bg_dialog.h"
#include "economy/festival/festival_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/widgets/recycling_list.h"
#include "framework/async/async_load_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace ThemeAndBg {

void BgItem::OnCreate() { Spin(*loadingObj, "BgItemLoadingRotate"); }

void BgItem::Init(const cfbt_Background& row) {
  // Cells are recycled: a thumbnail still on its way for the previous row is cancelled, or it
  // could land on the new one.
  if (cfg && cfg != &row) AsyncLoadMgr::I().cancel(BgMgr::ThumbKey(cfg->id));
  cfg = &row;
  Select(false);
  icon->node().SetActive(false);
  lockObj->SetActive(true);
  loadingObj->SetActive(true);
  for (const Ref<Node>& mark : {adObj, coinObj, lvAndConObj, vipObj}) mark->SetActive(false);
  isOwn = BgMgr::IsOwned(row);
  // Free rows and rows whose level is reached get no subscription mark, even if the subscription
  // would open them too. With lvUnlock 20 and the benefit active, the mark shows at level 19 and
  // is gone at 20.
  const bool reached =
      row.isFree == 1 || (row.lvUnlock != -1 && Storage::MaxLevel() >= row.lvUnlock);
  vipObj->SetActive(!reached && row.isSubscriptionUnlock == 1 && BgMgr::UnlockBg() > 0);
  LoadThumb(row.id, Owned(&BgItem::show));
  UpdateNewTag();
}

void BgItem::show(const Sprite& sprite) {
  if (!sprite) return;
  // Selection is settled again here because Init ran Select before it decided on vipObj; this call
  // gives a visible mark its height.
  if (cfg->id == Global::pBg->SelectedId())
    selectCallback(*this);
  else
    Select(false);
  icon->sprite = sprite;
  icon->node().SetActive(true);
  loadingObj->SetActive(false);
  lockObj->SetActive(!isOwn);
  if (isOwn) return;
  lvTex->text = "Lv." + std::to_string(cfg->lvUnlock);
  coin1Tex->text = coin2Tex->text = std::to_string(cfg->buyUnlock);
  // The marks exclude each other, and -1 means "not this way". Price 0 without a level shows the
  // advert, price 300 without a level shows coins, and price 300 with level 20 shows both
  // conditions.
  adObj->SetActive(cfg->buyUnlock == 0 && cfg->lvUnlock == -1);
  coinObj->SetActive(cfg->buyUnlock > 0 && cfg->lvUnlock == -1);
  lvAndConObj->SetActive(cfg->buyUnlock > 0 && cfg->lvUnlock != -1);
}

void BgItem::Select(bool selected) {
  selectedObj->SetActive(selected);
  if (vipObj->active()) vipObj->anchoredPosition.y = selected ? -112 : -158;
}

void BgItem::UpdateNewTag() {
  const auto today = Festival::FestivalMgr::Instance().GetFestival();
  // This asks for the unlock flag, not isOwn, so a seasonal row opened by level or subscription
  // alone keeps its tag.
  tagNewObj->SetActive(cfg->festivalType != 0 &&
                       std::find(today.begin(), today.end(), cfg->festivalType) != today.end() &&
                       !BgMgr::JudgeOwned(cfg->id));
}

void BgItem::ClickItem(MButton&) {
  if (!cfg) return;
  if (isOwn) return select();
  if (cfg->buyUnlock == -1) return;
  stopEscape(true);
  BgDialog& dialog = SceneMgr::AddNode<BgDialog>("Prefab/BgDialog");
  // After result 2 the back key stays blocked, since the whole chooser is closing; results 0 and 1
  // release it.
  dialog.cback = Owned([this](int result) {
    if (result == 2) return jump();
    stopEscape(false);
    if (result != 1) return;
    isOwn = true;
    lockObj->SetActive(false);
    // vipObj is not in this list because it shows only on rows the subscription already makes
    // owned, and those never reach the dialog.
    for (const Ref<Node>& mark : {adObj, coinObj, lvAndConObj}) mark->SetActive(false);
    select();
    UpdateNewTag();
  });
  const bool advert = cfg->buyUnlock == 0;
  dialog.Show(cfg->id, icon->sprite, advert ? 0 : cfg->buyUnlock, advert);
}

void BgItem::select() {
  // The choice is stored only when the load reports back, and before the event goes out, so
  // listeners already read the new id.
  LoadPicture(cfg->id, Owned([this](const Sprite&) {
                Global::pBg->SetSelectedId(cfg->id);
                DispatcherMgr::Emit("ReplaceBg", cfg->id, false);
                selectCallback(*this);
              }));
}

void BgScroll::OnStart() {
  cfgs = Global::pBg->GetByFestival();
  std::stable_sort(cfgs.begin(), cfgs.end(), &BgMgr::Sort);
  selectedId = Global::pBg->SelectedId();
  list->Show(static_cast<int>(cfgs.size()), Owned([this](Node& cell, int index) {
               BgItem& item = cell.Require<BgItem>();
               item.selectCallback = Owned([this](BgItem& picked) {
                 selectedId = picked.cfg->id;
                 // Only cells that exist now are marked. One that scrolls in later marks itself in
                 // show, by the stored id.
                 for (BgItem* other : list->node().GetInChildren<BgItem>())
                   if (other->cfg) other->Select(other->cfg->id == selectedId);
               });
               item.stopEscape = Owned([this](bool stop) { dialog->isCanEsc = !stop; });
               item.jump = Owned([this] { dialog->Jump(); });
               // Init comes last because its thumbnail load ends in show, which may call
               // selectCallback.
               item.Init(*cfgs[index]);
             }));
  const auto at = std::find_if(cfgs.begin(), cfgs.end(),
                               [&](const cfbt_Background* row) { return row->id == selectedId; });
  // A selected row that is not among the listed seasons leaves the list at its top.
  list->ScrollTo(at == cfgs.end() ? 0 : static_cast<int>(at - cfgs.begin()));
}

}  // namespace ThemeAndBg

REGISTER_COMPONENT(ThemeAndBg::BgItem, Component, lockObj, selectedObj, coinObj, lvAndConObj, adObj,
                   tagNewObj, loadingObj, vipObj, lvTex, coin1Tex, coin2Tex, icon, ClickItem);
REGISTER_COMPONENT(ThemeAndBg::BgScroll, Component, dialog, list);
