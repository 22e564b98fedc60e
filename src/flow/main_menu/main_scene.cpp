#include "flow/main_menu/main_scene.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/pig_bank/init_set_pig_bank.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "flow/star_map/star_map_mgr.h"
#include "flow/streak/activity_mgr.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"

void MainScene::OnCreate() {
  Game::Activity::WinningStreak::ActivityMgr::I().CheckIssue();
  DispatcherMgr::On("Update_Account", Owned(&MainScene::Refresh));
}

void MainScene::OnStart() { Refresh(); }

void MainScene::Refresh() {
  mask->SetActive(true);
  AudioMgr::I().StopMusic();
  LanguageExtend::SetLEvent(
      lvTex, Owned([this] { LanguageExtend::SetLBy(lvTex, {Storage::MaxLevel() + 1}); }));
  LanguageExtend::ExecuteLEvent(lvTex);
  starNameTex->text = LanguageExtend::TextOrKey(Global::pStarMapMgr->GetCurStarName());
  starNameTex->node().parent()->SetActive(!starNameTex->text.empty());
  Gate();
  // The tutorials that a screen hands over join with the tutorial player.
  SceneMgr::GetData();
  PlayAni();
  DB::User->UpdateGameTotalTime();
}

void MainScene::Gate() {
  const int m = Storage::MaxLevel();
  bottomBg->SetActive(m >= cf_const::unLockBottomLv);
  const bool pig = m >= cf_const::unLockPigLv;
  if (pig) pigBtn->Require<InitSetPigBank>().RefreshBankData();
  pigBtn->SetActive(pig);
}

void MainScene::PlayAni() {
  mask->SetActive(false);
  const bool fromBoard = SceneMgr::sEnterIn == "GameScene";
  if (Storage::MaxLevel() >= cf_const::unLockPigLv && PigBankData::I().IsCanBuy() && fromBoard &&
      DB::User->PigFirst()) {
    DB::User->SetPigFirst(false);
    MButton& button = pigBtn->Require<MButton>();
    pigBtn->Require<InitSetPigBank>().ClickPig(button);
  }
}

void MainScene::ClickLv(MButton& btn) {
  btn.SetInteractable(false);
  Global::GoGameLevel("MainScene");
}

void MainScene::ClickSet(MButton&) { SceneMgr::AddNode<DialogBase>("Prefab/SettingDialog"); }

void MainScene::ClickHelp(MButton&) { SceneMgr::AddNode<DialogShow>("Prefab/HelpDialog"); }

REGISTER_COMPONENT(MainScene, Component, mask, lvTex, starNameTex, bottomBg, pigBtn, ClickLv,
                   ClickSet, ClickHelp);
