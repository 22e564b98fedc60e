#pragma once

#include "framework/prelude.h"

class TutorialsControl;

/// The hub of the game: the next level, the current chapter, and the features the player has
/// unlocked. Entering it runs at most one pop-up of its own.
class MainScene final : public Component {
 public:
  /// Whether the menu is the screen and a tap on its level button would reach it: no change of
  /// screen, dialog, overlay or mask stands in the way.
  static bool TakesTaps();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  /// The whole entry; runs again when a signed-in profile replaces this one.
  void Refresh();
  void Gate();
  /// The entry pop-ups: the sign-in and a seasonal background, then at most one more.
  void PlayAni();
  void _bgTip(int bgId);
  /// The ticket games' buttons, shown from their unlock levels while tickets remain.
  void GateParkGames(int m);

  /// The store's, the daily rewards' and the battle pass's buttons.
  void GateEconomy();
  void RestartPassCountdown();
  /// The challenge button's icon and badge, and the period's countdown.
  void RefreshChallenge();
  void RestartChallengeCountdown();
  void ClickLv(MButton& btn);
  void ClickChallenge(MButton& btn);
  void ClickStarMap(MButton& btn);
  void ClickAmusementPark(MButton& btn);
  void ClickAlgorithm(MButton& btn);
  void ClickMagicCube(MButton& btn);
  void ClickPVP(MButton& btn);
  void OpenPVPDialog();
  void ClickStores(MButton& btn);
  void ClickExeAd(MButton& btn);
  void ClickFreeGold(MButton& btn);
  void ClickLuck(MButton& btn);
  void ClickBattleToken(MButton& btn);
  void ClickSet(MButton& btn);
  void ClickHelp(MButton& btn);
  void ClickThemeAndBg(MButton& btn);

  Ref<Node> mask;
  Ref<Text> lvTex;
  Ref<Text> starNameTex;
  Ref<Node> bottomBg;
  Ref<Node> pigBtn;
  Ref<Node> luckTip;
  Ref<Node> goldTip;
  Ref<Text> btTimeTex;
  /// The subscriber's mark on the avatar.
  Ref<Node> vipObj;
  /// Plays the tutorial that the screen before hands over, once per player.
  Ref<TutorialsControl> pTutorialsCtrl;
  Tween twPass;
  Ref<Node> challengeTip;
  Ref<Node> challengeIcon;
  Ref<Node> hellChallengeIcon;
  Ref<Text> chTimeTex;
  Tween chTw;
};
