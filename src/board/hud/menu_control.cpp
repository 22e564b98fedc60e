/*
 * Fills the top bar from Global::pLevel. OnCreate ties the level number to a handler that
 * UpdateLevel runs again, and Init decides which badges are active and writes their texts. The
 * badge updates can then be called singly as play changes a number.
 */
#include "board/hud/menu_control.h"

#include "board/level_mgr/level_manager_base.h"
#include "board/pause/pause_dialog.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"

namespace {

/// Writes a badge's text and makes it pop.
void Pop(const Ref<Text>& text, std::string value) {
  text->text = std::move(value);
  TweenMgr::ScaleMaxToMin(text->node(), 1.2f, 1, 0.3);
}

}  // namespace

void MenuControl::OnCreate() {
  LanguageExtend::SetLEvent(textLevel, Owned([this] {
                              // nCurLv counts from 0 and the label from 1; without a level manager
                              // it shows 1.
                              LanguageExtend::SetLBy(
                                  textLevel, {Global::pLevel ? Global::pLevel->nCurLv + 1 : 1});
                            }));
}

void MenuControl::UpdateLevel() { LanguageExtend::ExecuteLEvent(textLevel); }

void MenuControl::Init() {
  UpdateLevel();
  const LevelManagerBase* level = Global::pLevel;
  // Each badge is switched on or off before its text is updated, since the update returns early on
  // an inactive badge. That check also keeps the updates from reading a null Global::pLevel.
  tfMultil->SetActive(level && level->isMultilLv());
  UpdateMultilText();
  tfRecover->SetActive(level && level->isRecoverLv());
  UpdateRecoverText();
  tfCountdown->SetActive(level && level->isCountdownLv());
  UpdateCountdownText();
}

void MenuControl::UpdateMultilText() {
  if (!tfMultil->active()) return;
  const LevelManagerBase& level = *Global::pLevel;
  // Layer index 0 of three reads "1/3".
  Pop(textMultil, fmt::format("{}/{}", level.nCurLayer + 1, level.pRootLv->multilayer.size()));
}

void MenuControl::UpdateRecoverText() {
  if (!tfRecover->active()) return;
  Pop(textRecover, fmt::format("x{}", Global::pLevel->pCurLv->nRecoverCount));
}

void MenuControl::UpdateCountdownText() {
  if (!tfCountdown->active()) return;
  Pop(textCountdown, fmt::format("{}S", Global::pLevel->pRootLv->Time(DB::Difficulty->Factor())));
}

void MenuControl::ClickBtnPause(MButton&) {
  SceneMgr::AddNode<PauseDialog>("Prefab/PauseDialog").Show();
}

REGISTER_COMPONENT(MenuControl, Component, textLevel, textMultil, textRecover, textCountdown,
                   tfMultil, tfRecover, tfCountdown, ClickBtnPause);
