#pragma once

#include "framework/prelude.h"

class DialogShow;

namespace GameResult {

class RewardCtr;
class StarCountControl;

/// A won level's dialog: it records the result, plays the stars and the reward strip, runs the
/// chain of one-time announcements and then offers the way on. It has no close button.
class WinDialogBase : public Component {
 public:
  /// Called by the board right after creating it.
  void Show();

 protected:
  void OnCreate() override;
  /// Decides the buttons; the result is recorded by then.
  virtual void InitBtn() = 0;
  virtual void ClickBtnNextLevel(MButton& btn) = 0;

  void _start();
  /// Free of the dialog, which has gone by the time it runs.
  static void _NextLevel();
  void _GoStarMap();
  void _GoHome();
  /// Closes the dialog and then runs `callback`.
  void _Close(Action<> callback);
  void _showBtn();
  /// The advert button serves as the plain way on.
  void ShowNextWord();

  void ClickBtnGoHome(MButton& btn);
  void ClickBtnRestart(MButton& btn);

  Ref<DialogShow> pDialog;
  Ref<StarCountControl> pStarCountCtrl;
  Ref<RewardCtr> rewardCtr;
  Ref<Animator> scTitle;
  Ref<Text> textLv;
  Ref<MButton> btnHome;
  Ref<MButton> btnNext;
  Ref<MButton> btnAdv;
  bool bOpenCondition = false;

 private:
  friend Reflection;
  void OpenAniFinish();
  void ClickBtnAdv(MButton& btn) { ClickBtnNextLevel(btn); }
};

/// The win of a normal level.
class WinNorDialog final : public WinDialogBase {
 protected:
  void OnStart() override;
  void InitBtn() override;
  void ClickBtnNextLevel(MButton& btn) override;

 private:
  /// Whether this win moved the road on, rather than replaying a passed level.
  bool bRaised = false;
};

}  // namespace GameResult
