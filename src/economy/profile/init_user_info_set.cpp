/*
 * Shows the player's name on the main menu and opens the profile panel. The name is filled on
 * creation and again on each Update_UserData event, and the start also runs the one-time notice
 * about the moved profile.
 */
#include "economy/profile/init_user_info_set.h"

#include "data/db.h"
#include "data/models/account.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/cloud/sdk_firebase_auth.h"

namespace {

void OpenPanel() { SceneMgr::AddSceneNode<Component>("Prefab/UserDetailInfoDialog"); }

}  // namespace

void InitUserInfoSet::OnCreate() {
  Refresh();
  DispatcherMgr::On("Update_UserData", Owned(&InitUserInfoSet::Refresh));
}

void InitUserInfoSet::OnStart() { CheckFirebaseAuth(); }

void InitUserInfoSet::Refresh() { textName->text = DB::Account->Name(); }

void InitUserInfoSet::CheckFirebaseAuth() {
  // Only switch state 1 gets the notice, and not with local storage in use.
  if (DBMgr::I().pFirestore.bUseLocalStorage || Storage::SwitchToDataCenter() != 1) return;
  Global::CreateTipDialog("Language241", true, [](bool yes) {
    if (yes) OpenPanel();
  });
  // The sign-out and the new state do not wait for the answer, which only decides whether the
  // panel opens. State 3 keeps the notice from returning.
  SdkFirebaseAuth::SignOut(true);
  Storage::SetSwitchToDataCenter(3);
}

void InitUserInfoSet::ClickBtnOpenInfo(MButton&) { OpenPanel(); }

REGISTER_COMPONENT(InitUserInfoSet, Component, textName, ClickBtnOpenInfo);
