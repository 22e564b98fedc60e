/*
 * Runs two background dialogs: one offers a background for play, money or a video, the other
 * offers to put one on. Buying, watching and putting on first load the full picture and go on in
 * the load's callback, so payment and selection wait for it. BgDialog answers its caller with 0
 * for closed, 1 for obtained and 2 for play.
 */
#include "economy/backgrounds/bg_dialog.h"

#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "economy/backgrounds/bg_loading.h"
#include "economy/backgrounds/bg_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/async/async_load_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

namespace ThemeAndBg {

// One of the three buttons is shown, and an advert outranks the price. A price of 500 with advert
// set shows only the advert button, 500 without it the buy button, and 0 without it the play
// button.
void BgDialog::Show(int bgId, const Sprite& sprite, int bgPrice, bool advert) {
  id = bgId;
  price = bgPrice;
  isAd = advert;
  icon->sprite = sprite;
  adBtn->node().SetActive(isAd);
  buyBtn->node().SetActive(!isAd && price != 0);
  playBtn->node().SetActive(!isAd && price == 0);
  if (isAd) {
    LanguageExtend::SetLKey(descTex, "Language96");
  } else if (price != 0) {
    LanguageExtend::SetLKey(descTex, "Language132");
    priceTex->text = std::to_string(price);
    // Reflects the balance at opening only; ClickBuy checks it again.
    buyBtn->SetInteractable(Global::pProp->GetProp(PropID::Money) >= price);
  } else {
    LanguageExtend::SetLKey(descTex, "Language131", {1});
  }
  Open();
}

void BgDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void BgDialog::Finish(int result) {
  // The callback is copied into the closure, so answering does not depend on the dialog's own
  // members at that time.
  Close([call = cback, result] { call(result); });
}

void BgDialog::ClickCloseBtn(MButton& btn) {
  // Keeps a second tap from answering twice while the dialog closes.
  btn.SetInteractable(false);
  Finish(0);
}

void BgDialog::ClickPlay(MButton& btn) {
  btn.SetInteractable(false);
  Finish(2);
}

void BgDialog::ClickBuy(MButton&) {
  if (Global::pProp->GetProp(PropID::Money) < price) return;
  LoadPicture(id, Owned([this](const Sprite&) {
                // The balance may drop or the dialog may start closing while the picture loads.
                // With a price of 500, a player who had 600 at the tap but has 400 now pays
                // nothing and gets nothing.
                if (IsClosing() || Global::pProp->GetProp(PropID::Money) < price) return;
                buyBtn->SetInteractable(false);
                Global::pProp->Modify(PropID::Money, -price, true, "Background");
                Global::pBg->Save(id);
                Finish(1);
                SDKAnalytics::I().Track("Theme_Unlock").Add("UnlockScene", id).Send(false);
              }));
}

void BgDialog::ClickAd(MButton&) {
  LoadPicture(id, Owned([this](const Sprite&) {
                adBtn->SetInteractable(false);
                // Closing is blocked while the video runs, so the dialog is still there for the
                // answer.
                closeBtn->SetInteractable(false);
                Global::ShowRewardedVideo(Owned([this](const std::string& answer) {
                                            if (answer == "succ") {
                                              Global::pBg->Save(id);
                                              return Finish(1);
                                            }
                                            // Any answer but "succ" gives the buttons back. Only
                                            // "fail" also shows a tip; another answer passes
                                            // silently. After a success they stay disabled, since
                                            // the dialog is closing.
                                            adBtn->SetInteractable(true);
                                            closeBtn->SetInteractable(true);
                                            if (answer == "fail")
                                              Global::CreateTipDialog("Language68");
                                          }),
                                          REWARD_PLACE::AdGiveBg);
              }));
}

void BgTipDialog::OnCreate() {
  DialogBase::OnCreate();
  Spin(*loadingTran, "BgTipLoadingRotate");
}

void BgTipDialog::Show(int id, Action<> callback) {
  bgid = id;
  cback = std::move(callback);
  // The waiting state is set before the load starts; set later, it could cover a thumbnail that
  // arrives at once.
  icon->node().SetActive(false);
  lockObj->SetActive(true);
  Global::pBg->SetTip(true);
  LoadThumb(id, Owned([this](const Sprite& sprite) {
              lockObj->SetActive(false);
              loadingTran->SetActive(false);
              icon->sprite = sprite;
              icon->node().SetActive(true);
            }));
  Open();
}

void BgTipDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void BgTipDialog::ClickTrue(MButton&) {
  LoadPicture(bgid, Owned([this](const Sprite&) {
                trueBtn->SetInteractable(false);
                // Stored before the event goes out, so that a listener reading the selected id
                // finds the new one.
                Global::pBg->SetSelectedId(bgid);
                DispatcherMgr::Emit("ReplaceBg", bgid, false);
                Finish();
              }));
}

void BgTipDialog::ClickFalse(MButton& btn) {
  btn.SetInteractable(false);
  Finish();
}

// Both answers leave through here. The callback takes no argument, so the caller does not learn
// from it which one was given.
void BgTipDialog::Finish() {
  AsyncLoadMgr::I().ReleaseAll();
  Close(cback);
}

}  // namespace ThemeAndBg

REGISTER_COMPONENT(ThemeAndBg::BgDialog, DialogBase, closeBtn, buyBtn, playBtn, adBtn, priceTex,
                   descTex, icon, ClickCloseBtn, ClickPlay, ClickBuy, ClickAd);
REGISTER_COMPONENT(ThemeAndBg::BgTipDialog, DialogBase, trueBtn, falseBtn, closeBtn, lockObj,
                   loadingTran, icon, ClickTrue, ClickFalse);
