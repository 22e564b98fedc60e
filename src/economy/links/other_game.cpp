/*
 * Shows the buttons that lead out of the game only while their addresses are set, and opens those
 * addresses when pressed. The menu button leads to a dialog first, and the dialog's own button
 * opens the link.
 */
#include "economy/links/other_game.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/user.h"
#include "economy/links/links.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/scenes/scene_mgr.h"

void InitSetOtherGame::Refresh() {
  // Both conditions are read at each call, so the button follows a change of level or setting only
  // when Refresh runs again.
  node().SetActive(!Links::OtherGame().empty() && DB::User->Maxlv() >= cf_const::unLockPigLv);
}

void InitSetOtherGame::ClickShowDialog(MButton&) {
  Log::Info("InitSetOtherGame ClickShowDialog");
  SceneMgr::AddNode<DialogShow>("Prefab/OtherGameDialog").node().SetActive(true);
}

void OtherGameOpenButton::OnStart() {
  node().SetActive(!Links::OtherGame().empty());
  // The address is read again at the press, not kept from the start.
  node().Require<MButton>().onClick.Add(Owned([] { Links::Open(Links::OtherGame()); }));
}

void InitUrlProvision::OnStart() {
  // Each link is judged alone, so one missing address hides just its own button.
  btnTerms->SetActive(!Links::TermsOfUse().empty());
  btnPrivacy->SetActive(!Links::Privacy().empty());
}

void InitUrlProvision::ClickUrlTermsOfUse(MButton&) { Links::Open(Links::TermsOfUse()); }

void InitUrlProvision::ClickUrlPrivacyPolicy(MButton&) { Links::Open(Links::Privacy()); }

REGISTER_COMPONENT(InitSetOtherGame, Component, Refresh, ClickShowDialog);
REGISTER_COMPONENT(OtherGameOpenButton, Component);
REGISTER_COMPONENT(InitUrlProvision, Component, btnTerms, btnPrivacy, ClickUrlTermsOfUse,
                   ClickUrlPrivacyPolicy);
