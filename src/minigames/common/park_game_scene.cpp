/*
 * Runs the life of a mini-game screen: start, pause under the quit dialog, resume or end. Derived
 * games supply the type, score and set-up, and react to statuses through OnGameStatus. Every
 * change of state checks bEnded first, and EndGame is what sets it. Ticket games differ
 * throughout: they take no status from the bus, ignore the back key, and leave for another scene.
 */
#include "minigames/common/park_game_scene.h"

#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/back_key.h"
#include "minigames/common/park_game_result_control.h"
#include "minigames/common/quit_game_dialog.h"
#include "minigames/park/amusement_park_mgr.h"

void ParkGameScene::OnCreate() {
  if (closeBtn) closeBtn->onClick.Add(Owned([this](MButton& btn) { ClickClose(btn); }));
}

void ParkGameScene::OnStart() {
  // Subscribing comes before StartGame, so a status sent during set-up is already heard.
  if (!IsTicketGame(Type()))
    DispatcherMgr::On("SetGameStatus", Owned([this](GameStatus status) { SetGameStatus(status); }));
  StartGame();
}

void ParkGameScene::OnUpdate(float) {
  // The ticket games leave only by their close button.
  if (!IsTicketGame(Type())) minigames::BackTapsClose(closeBtn);
}

void ParkGameScene::SetGameStatus(GameStatus status) {
  if (bEnded) return;
  kGameStatus = status;
  OnGameStatus(status);
}

void ParkGameScene::ClickClose(MButton& btn) {
  if (bEnded) return;
  btn.SetInteractable(false);
  // Only what plays now is paused, and only that resumes; the screen's tweens end with it.
  pausedTweens = Tween::PauseAll();
  // Saved before the pause overwrites it. Pause is stored directly, not through SetGameStatus, so
  // it runs no step of the game.
  const GameStatus remembered = kGameStatus;
  kGameStatus = GameStatus::Pause;
  QuitGameDialog* dialog = nullptr;
  // Confirming counts as a defeat in a ticket game, but as a normal finish in the others.
  if (IsTicketGame(Type())) {
    dialog = &SceneMgr::AddNode<QuitGameDialog>("Prefab/QuitGameDialog");
    dialog->Show();
    dialog->func_callback_sure = Owned([this] { GameFail(); });
  } else {
    dialog = &Global::pParkMgr->QuitGame(Type(), Owned([this] { GameFinish(); }));
  }
  dialog->FunCloseCallback = Owned([this, &btn, remembered] { Resume(btn, remembered); });
}

void ParkGameScene::Resume(MButton& btn, GameStatus remembered) {
  // Once the game has ended, closing the quit dialog must not revive the button, the tweens or the
  // old status.
  if (bEnded) return;
  btn.SetInteractable(true);
  for (const Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
  // The status comes back as it was; its step is not run a second time.
  kGameStatus = remembered;
}

void ParkGameScene::EndGame(bool victory) {
  if (std::exchange(bEnded, true)) return;
  if (closeBtn) closeBtn->SetInteractable(false);
  const int score = Score();
  RecordBest(score);
  // Set directly because SetGameStatus refuses every change once bEnded is true. It is Win after a
  // defeat too; `victory` carries the real outcome to the dialog.
  kGameStatus = GameStatus::Win;
  const AmusementParkType type = Type();
  // The continuation captures at most a scene name and never `this`, so it does not depend on this
  // screen. MatchTile returns to "GameFindSumScene", other ticket games to the scene named after
  // their type.
  Action<> leave =
      IsTicketGame(type)
          ? Action<>([alias = type == AmusementParkType::MatchTile
                                  ? std::string("GameFindSumScene")
                                  : ParkSceneName(type)] { Global::GoMainScene(alias); })
          : Action<>([] { Global::pParkMgr->GoAmusementParkScene(); });
  SceneMgr::AddNode<ParkGameResultControl>("Prefab/ParkGameRewardDialog")
      .Init(score, type, std::move(leave), victory);
}

REGISTER_COMPONENT(ParkGameScene, Component, closeBtn);
