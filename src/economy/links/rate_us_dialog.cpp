/*
 * Asks for a star rating and sends high ratings on to the store page. ShowRate decides whether to
 * ask and creates the dialog; OnStart wires the stars to UpdateShowStar, which records the choice
 * that OnRateClick later reports. Both ways out pass the stored callback to Close.
 */
#include "economy/links/rate_us_dialog.h"

#include "board/level_mgr/level_manager_base.h"
#include "data/db.h"
#include "data/models/other.h"
#include "data/storage.h"
#include "economy/links/links.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/analytics/sdk_analytics.h"

namespace {

/// The dialog waits until the player is past this level index.
constexpr int kAfterLevel = 41;

}  // namespace

void StarButton::OnStart() {
  starImage = node().At("Image").Require<Image>();
  // The callback and index are read at the press, so the dialog may assign them before or after
  // this runs.
  node().Require<MButton>().onClick.Add(Owned([this] { callback(index); }));
}

void StarButton::ShowStar(const Sprite& sprite) {
  if (sprite) starImage->sprite = sprite;
}

void RateUsDialog::ShowRate(Action<> closeCall) {
  // An early return does not run closeCall, so a caller must not count on it. Level index 41 still
  // returns here; 42 is the first that can ask.
  if (DB::Other->RateUsOpen_() || Global::isChallengeLv || !Global::pLevel ||
      Global::pLevel->nCurLv <= kAfterLevel)
    return;
  // Marked before the dialog appears, so closing it without a rating also counts as having been
  // asked.
  DB::Other->SetRateUsOpen_(true);
  SceneMgr::AddNode<RateUsDialog>("Prefab/RateUsDialog").Show(std::move(closeCall));
}

void RateUsDialog::Show(Action<> closeCall) {
  closeCallBack = std::move(closeCall);
  Open();
}

void RateUsDialog::OnStart() {
  starButtons.clear();
  for (int i = 0; i < stars->childCount(); ++i) {
    StarButton& star = stars->Child(i).Require<StarButton>();
    // The index is the child's position, so the stars must stand in the scene from lowest to
    // highest.
    star.index = i;
    star.callback = Owned(&RateUsDialog::UpdateShowStar);
    starButtons.push_back(star);
  }
  rateButton->SetInteractable(false);
}

void RateUsDialog::UpdateShowStar(int index) {
  rateButton->SetInteractable(true);
  rateButton->node().SetActive(true);
  if (index < 0 || index >= static_cast<int>(starButtons.size())) return;
  starIndex = index;
  // A press on index 2 lights stars 0 to 2 and returns the others to normal, so a rating can also
  // be lowered.
  for (int i = 0; i < static_cast<int>(starButtons.size()); ++i)
    starButtons[i]->ShowStar(i <= index ? shineStar : normalStar);
}

void RateUsDialog::Track(int rateType) {
  SDKAnalytics::I().Track("Rate_Us").Add("RateType", rateType).Send(false);
}

void RateUsDialog::OnCloseClick(MButton& btn) {
  btn.SetInteractable(false);
  // Type 0 stands for closing without a rating; ratings are sent as 1 and up.
  Track(0);
  close();
}

void RateUsDialog::OnRateClick(MButton& btn) {
  btn.SetInteractable(false);
  Track(starIndex + 1);
  close();
  // The index counts from 0, so 3 is the fourth star.
  if (starIndex >= 3) DoGoStore(true);
}

void RateUsDialog::close() { Close(closeCallBack); }

void RateUsDialog::GoStore() { DoGoStore(false); }

void RateUsDialog::SendMail() { Global::SendMail(); }

void RateUsDialog::DoGoStore(bool) { Links::Open(Links::StorePage()); }

REGISTER_COMPONENT(StarButton, Component);
REGISTER_COMPONENT(RateUsDialog, DialogBase, normalStar, shineStar, stars, closeButton, rateButton,
                   OnCloseClick, OnRateClick, GoStore, SendMail);
