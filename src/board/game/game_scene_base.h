#pragma once

#include "board/game/board_neighbours.h"
#include "board/rules/slot_type.h"
#include "framework/prelude.h"

class AnimatorControl;
class ComboCrl;
class MenuControl;
class PropControl;
class ScoreStarProgress;
class TimeProgress;
class TutorialsControl;

namespace GameScene {

class JudgeControl;
class SlotControlBase;
class SlotItem;

/// The screen of every tile-linking mode: the level loop around the board, its status, the
/// pauses, the losses by time-out or blast, revives, layers and the win.
class GameSceneBase : public Component {
 public:
  virtual void _InitMenu();
  virtual void _InitTime(bool b_play);
  virtual void _InitStatus();
  virtual void _InitOne();
  /// A new paused countdown: `n_time` seconds, or the level's full time for 0.
  virtual void InitTime(int n_time);
  virtual void GoResurgenceDialog(LostType ktype);
  virtual void RebirthLevel(LostType kType);
  virtual void _winSettlement(int time);
  virtual void _replaceBg(int id, bool isInit);

  /// The level start with the bars sliding in; `callback` once the board is set up, or once a
  /// restart or leaving the screen has cut the opening short.
  void _start(Action<> callback);
  void _InitStatusBase(const std::string& level_in);
  void SetButtonShow(bool show);
  void InitLevel();
  /// Restarts the level in place.
  void ResetLevel();
  void NextLayer(bool bPlayTimer);
  void ModifyTime(int n_add);
  /// The first tap of a level or a revive sets the clock going.
  void PlayTimer();
  /// Pauses or resumes the timer, the combo and the fuse; never once the level is decided.
  void PauseGame(bool b_pause);
  /// A resume of the board's own, which leaves alone what a dialog has paused.
  void ResumeGame();
  void RestartCountdown();
  void SetGameStatus(GameStatus key);
  /// A status that the board's own pending steps ask for. While the level is lost or a bomb is
  /// blowing up, a check waits for the revive instead.
  void BoardStatus(GameStatus key);
  void OnTimeOutComplete();
  void OnBoomComplete(SlotItem& slot);
  void NextLevel(int time);
  void SetBannerStatus(bool b_sure);

  Ref<Image> bgImage;
  Ref<TimeProgress> pTimer;
  Ref<ComboCrl> pCombo;
  Ref<ScoreStarProgress> pScore;
  Ref<TutorialsControl> pTutorialsCtrl;
  Ref<SlotControlBase> pSlotCtrl;
  Ref<JudgeControl> pJudgeCtrl;
  Ref<MenuControl> pMenuCtrl;
  Ref<PropControl> pPropCtrl;
  Ref<Node> tfGold;
  Ref<Node> tfBanner;
  Ref<AnimatorControl> pAniBoomCtrl;
  GameStatus kGameStatus = GameStatus::None;

 protected:
  void OnCreate() override;
  void OnDisable() override { neighbours.showBanner(false); }
  void OnDestroy() override { EndOpening(); }

 private:
  friend Reflection;

  void OnPauseEvent(bool b_pause);
  void EndOpening();

  bool bPlayTimer = false;
  /// What the last "PauseGame" asked for.
  bool bDialogPause = false;
  bool bHeldCheck = false;
  /// The set-up that waits for the bars, and what the mode asked to run after it.
  Tween twOpening;
  Action<> onOpened;
};

}  // namespace GameScene
