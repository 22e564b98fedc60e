/*
 * Drives the remove-ads offer and the bubble that lists a product's contents. The offer reads its
 * store row afresh each time it needs it, sends the purchase to the store manager and reacts to
 * the success and failure events for its own gift type. The bubble clones one cell per reward from
 * hidden templates, then shifts the contents into its frame shortly afterwards.
 */
#include "economy/store/remove_ads.h"

#include "data/config/cfbt_records.h"
#include "data/wallet/prop_id.h"
#include "economy/reward/reward_item.h"
#include "economy/store/stores_mgr.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/tweens/tween_mgr.h"

void InitRemoveAdvSet::OnCreate() {
  DispatcherMgr::On("BuySuccessCallBack", Owned(&InitRemoveAdvSet::BuySuccess));
  DispatcherMgr::On("BuyFailCallBack", Owned(&InitRemoveAdvSet::BuyFail));
  // A dialog assigned beforehand wins; otherwise the nearest one is looked up among the parents.
  if (!pDialog) pDialog = node().GetInParents<DialogShow>();
  const cfbt_Stores* row = StoresMgr::GetExeAd();
  const bool priced = row && !row->price.empty();
  btnBuy->node().SetActive(priced);
  if (priced) textPrice->text = row->price;
}

void InitRemoveAdvSet::ShowObj() {
  const cfbt_Stores* row = StoresMgr::GetExeAd();
  node().SetActive(row && !row->price.empty());
}

void InitRemoveAdvSet::ClickBuy(MButton&) {
  if (const cfbt_Stores* row = StoresMgr::GetExeAd()) Global::pStores->BuyPay(*row, {}, true);
}

void InitRemoveAdvSet::ClickClose(MButton& btn) {
  btn.SetInteractable(false);
  // The callback runs before the dialog starts to close.
  func_close_callback();
  if (pDialog) pDialog->Close();
}

void InitRemoveAdvSet::BuySuccess(GiftType type) {
  // Success goes through the same handler as a tap on the close button, so the close callback runs
  // here too.
  if (type == GiftType::Ads && pDialog && pDialog->closeBtn) ClickClose(*pDialog->closeBtn);
}

void InitRemoveAdvSet::BuyFail(GiftType type) {
  // A failed purchase gives the close button back, so the player can leave the offer.
  if (type == GiftType::Ads && pDialog && pDialog->closeBtn)
    pDialog->closeBtn->SetInteractable(true);
}

ProductDisplayMono& ProductDisplayMono::Create(const std::vector<std::vector<int>>& rewards,
                                               AnyNode tfParent, Vec2 pos) {
  auto& bubble =
      Instantiate("Prefab/Dialogs/ProductDisplayDialog", tfParent).Require<ProductDisplayMono>();
  for (size_t i = 0; i < rewards.size(); ++i) {
    // A reward needs an id and a count; shorter rows are skipped.
    if (rewards[i].size() < 2) continue;
    // A separator precedes each cell but the first, so three full rewards give three cells and two
    // separators.
    if (i > 0) Clone(bubble.tfAddOne, bubble.tfContent).SetActive(true);
    RewardItem& cell = CloneOf(bubble.pItemOne, bubble.tfContent);
    // The template is hidden in `OnCreate`, so its copy has to be switched on.
    cell.node().SetActive(true);
    cell.Init(static_cast<PropID>(rewards[i][0]), rewards[i][1], false);
  }
  bubble.tfArrow->SetLocalPosition(pos);
  bubble.tfContent->SetLocalPosition({pos.x, bubble.tfContent->localPosition().y});
  // `Fit` measures the contents, so it waits 0.05 s after the cells were added.
  bubble.twFit = TweenMgr::DelayCall(0.05, bubble.Owned(&ProductDisplayMono::Fit));
  return bubble;
}

void ProductDisplayMono::OnCreate() {
  tfAddOne->SetActive(false);
  pItemOne->node().SetActive(false);
}

void ProductDisplayMono::Fit() {
  // Keeps the contents inside the bubble's frame: the left edge first, else the right.
  const Rect frame = tfRoot->rect();
  const Rect content = tfContent->rect();
  // With a frame from -300 to 300 and contents reaching 100 to either side, x = 250 would end at
  // 350 and is moved to 200. The arrow stays at the requested position.
  Vec2 at = tfContent->localPosition();
  if (at.x + content.min.x < frame.min.x)
    at.x = frame.min.x - content.min.x;
  else if (at.x + content.max.x > frame.max.x)
    at.x = frame.max.x - content.max.x;
  tfContent->SetLocalPosition(at);
}

void ProductDisplayMono::ClickClose(MButton&) { node().Destroy(); }

void ProductDisplayMono::ClickHide(MButton&) {
  // The hidden bubble keeps its two templates, and the other children are destroyed.
  for (Node* child : tfContent->Children())
    if (child != tfAddOne.get() && child != &pItemOne->node()) child->Destroy();
  node().SetActive(false);
}

REGISTER_COMPONENT(InitRemoveAdvSet, Component, textPrice, btnBuy, pDialog, ClickBuy, ClickClose);
REGISTER_COMPONENT(ProductDisplayMono, Component, tfRoot, tfContent, tfArrow, tfAddOne, pItemOne,
                   ClickClose, ClickHide);
