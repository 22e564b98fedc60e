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
  /// Closes the dialog after the level's interstitial, then starts the next level.
  Action<> CloseToNextLevel();
  void _showBtn();
  void _goChallenge();
  void _goAmusementPark();
  /// Shows the banner with `content` once the buttons appear.
  void ChooseBanner(const Ref<Node>& content);
  /// The group of `tf` takes taps and shows, or neither.
  static void SetCanvasGroupShow(Node& tf, bool show);
  /// The advert button serves as the plain way on.
  void ShowNextWord();
  /// The advert button offers gold for a video; the plain way on shows beside it.
  void ShowAdvGold();

  void ClickBtnGoHome(MButton& btn);
  void ClickBtnRestart(MButton& btn);
  void ClickBtnParkGo(MButton& btn);
  // The banner's ways into the challenge map and the winning streak live here rather than on the
  // normal win alone, so that every win dialog built on the normal one's template can bind them.
  void ClickBtnChallengeGo(MButton& btn);
  void ClickBtnWinningStreakGo(MButton& btn);

  Ref<DialogShow> pDialog;
  Ref<StarCountControl> pStarCountCtrl;
  Ref<RewardCtr> rewardCtr;
  Ref<Animator> scTitle;
  Ref<Text> textLv;
  Ref<MButton> btnHome;
  Ref<MButton> btnNext;
  Ref<MButton> btnAdv;
  /// The frame of the one banner to another mode, and the contents it may show.
  Ref<Node> tfBanner;
  Ref<Node> tfParkGo;
  Ref<Node> tfChallengeGo;
  Ref<Node> tfMagicCubeGo;
  Ref<Node> tfWinningStreakGo;
  bool bOpenCondition = false;
  bool bAdvGold = false;

 private:
  friend Reflection;
  void OpenAniFinish();
  void ClickBtnAdv(MButton& btn);
  void ClickBtnNext(MButton& btn);
  void ClickBtnAdvGold(MButton& btn);
};

/// The win of a normal level.
class WinNorDialog final : public WinDialogBase {
 protected:
  void OnStart() override;
  void InitBtn() override;
  void ClickBtnNextLevel(MButton& btn) override;

 private:
  friend Reflection;

  /// The end of the chain: the buttons, then the battle pass's notice.
  void ShowBtn();
  /// At most one banner, for a win that offers no advert gold.
  void InitBanner(int m);
  void ClickBtnMagicCubeGo(MButton& btn);

  /// Whether this win moved the road on, rather than replaying a passed level.
  bool bRaised = false;
};

}  // namespace GameResult
