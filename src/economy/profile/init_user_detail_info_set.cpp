/*
 * Fills the profile panel from the account, wallet and progress, and carries its buttons to the
 * dialogs behind them. Update_UserData redraws everything at once, on creation and whenever the
 * event of that name is sent, so a change made elsewhere shows once its sender emits it. The two
 * free functions at the top open the avatar editor and the leaderboard, each putting a question
 * first when the player still lacks a gender or a name.
 */
#include "economy/profile/init_user_detail_info_set.h"

#include "board/tutorials/tutorials_control.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/account.h"
#include "data/models/achievements.h"
#include "data/models/user.h"
#include "data/server/data_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "economy/avatars/gender_dialog.h"
#include "economy/avatars/head_mrg.h"
#include "economy/profile/set_name_dialog.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "services/analytics/sdk_analytics.h"

namespace {

constexpr float kSignedInHeight = 921, kSignedOutHeight = 821;

// Guards the button, the lesson and the press alike, so all three agree on when the editor is open
// to the player.
bool EditorUnlocked() {
  return DB::User->UnlockHeadDialog() && Storage::MaxLevel() >= cf_const::unLockHeadChoice;
}

void OpenEditorNow() {
  SceneMgr::AddNode<Component>("Prefab/HeadChoiceDialog");
  // Sent after the editor's node exists; the value is 1 for the editor and 0 when the gender
  // dialog comes first.
  DispatcherMgr::Emit("TutorialsExecSelects", 1);
}

void OpenRankingNow() { SceneMgr::AddNode<Component>("Prefab/RankingListDialog"); }

}  // namespace

void OpenAvatarEditor() {
  const int gender = Global::pHeadMrg->GetGender();
  // Only 1 and 2 count as a chosen gender; any other value goes through the gender dialog, which
  // receives the editor's opening as its callback.
  if (gender == 1 || gender == 2) return OpenEditorNow();
  SceneMgr::AddNode<GenderDialog>("Prefab/GenderDialog").Show(OpenEditorNow, false);
  DispatcherMgr::Emit("TutorialsExecSelects", 0);
}

void OpenRanking() {
  if (!DB::Account->IsEditorName()) return OpenRankingNow();
  SetNameDialog& dialog = SceneMgr::AddNode<SetNameDialog>("Prefab/SetNameDialog");
  dialog.Show();
  dialog.FunCloseCallback = [] {
    // Asked again on closing: the board opens only if the player has since got a name, so
    // dismissing the dialog leaves the board closed.
    if (!DB::Account->IsEditorName()) OpenRankingNow();
  };
}

void InitUserDetailInfoSet::OnCreate() {
  DispatcherMgr::On("Update_UserData", Owned(&InitUserDetailInfoSet::Update_UserData));
  Update_UserData();
  SDKAnalytics::I().Track("LogIn_Click").Add("Level_ID", Storage::MaxLevel() + 1).Send(false);
  // Set once here and not in Update_UserData, so an unlock reached while the panel is open does
  // not bring the button up.
  btnHeadChoice->SetActive(EditorUnlocked());
}

// The menu's lesson ends at the picture that opens this panel; the way on to the editor is here.
void InitUserDetailInfoSet::OnStart() {
  if (pTutorials && EditorUnlocked()) pTutorials->SetKey("AvatarTeacher", true).Play();
}

void InitUserDetailInfoSet::Update_UserData() {
  // The stored level counts from 0, so a value of 41 is shown as 42.
  LanguageExtend::SetLBy(textMaxLv, {DB::User->Maxlv() + 1});
  textStar->text = std::to_string(DB::AchUser->SumStar());
  const PropMng& wallet = *Global::pProp;
  textGold->text = std::to_string(wallet.money());
  textProp1->text = std::to_string(wallet.refresh());
  textProp2->text = std::to_string(wallet.hint());
  textProp3->text = std::to_string(wallet.atlas());
  textProp4->text = std::to_string(wallet.magicstick());
  textName->text = DB::Account->Name();
  textUid->text = "ID:" + DB::Account->Userid();
  const bool signedIn = DataCenter::DataManager::I().bLogined;
  btnSignIn->SetActive(!signedIn);
  // The id's whole row is hidden through its parent, so the label beside the id goes with it.
  textUid->node().parent()->SetActive(signedIn);
  btnSignOut->SetActive(signedIn);
  btnRecovery->SetActive(signedIn);
  btnSetName->SetActive(DB::Account->IsEditorName());
  // The width is kept, and only the height follows the sign-in state, 921 signed in and 821 signed
  // out.
  bg->SetSize({bg->size().x, signedIn ? kSignedInHeight : kSignedOutHeight});
  if (!signedIn) return;
  Image& login = btnSignOut->At("ImgLogin").Require<Image>();
  const int platform = Global::GetPlatformID();
  // A provider number without a picture, negative or past the end of the list, hides the logo
  // instead of indexing outside it.
  login.node().SetActive(platform >= 0 && platform < static_cast<int>(spPlatform.size()));
  if (login.node().active()) login.sprite = spPlatform[platform];
}

void InitUserDetailInfoSet::ClickSignIn(MButton&) {
  SceneMgr::AddNode<Component>("Prefab/LoginDialog");
}

void InitUserDetailInfoSet::ClickSignOut(MButton&) {
  // The answer comes later, so the lambda holds its own reference to the dialog and tests it
  // before closing.
  Global::CreateTipDialog("Language118", true, [dialog = pDialog](bool yes) {
    if (!yes) return;
    DBMgr::I().SignOut(true);
    if (dialog) dialog->Close();
  });
}

void InitUserDetailInfoSet::ClickCopyId(MButton&) {
  if (textUid->text.empty()) return;
  // Copies the bare id, without the "ID:" that the label puts before it.
  Device::Get().desktop().Copy(DB::Account->Userid());
  Global::CreateTipDialog("Language135");
}

void InitUserDetailInfoSet::ClickSetName(MButton&) {
  if (DB::Account->IsEditorName()) SceneMgr::AddNode<SetNameDialog>("Prefab/SetNameDialog").Show();
}

void InitUserDetailInfoSet::OnChoiceHeadButtonClick(MButton&) {
  if (EditorUnlocked()) OpenAvatarEditor();
}

void InitUserDetailInfoSet::OnRankingButtonClick(MButton&) { OpenRanking(); }

REGISTER_COMPONENT(InitUserDetailInfoSet, Component, pDialog, textName, textUid, textMaxLv,
                   textStar, textGold, textProp1, textProp2, textProp3, textProp4, bg, btnSignIn,
                   btnSignOut, btnHeadChoice, btnRanking, btnRecovery, btnSetName, pTutorials,
                   spPlatform, ClickSignIn, ClickSignOut, ClickCopyId, ClickSetName,
                   OnChoiceHeadButtonClick, OnRankingButtonClick);
