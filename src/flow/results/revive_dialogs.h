#pragma once

#include "flow/results/lost_type.h"
#include "framework/dialogs/dialog_base.h"

class FreeGold;

namespace GameResult {

class RewardCtr;

/// The revive buttons of the offer and of the lost dialog. A tap counts only while the dialog is
/// settled and open, and only once, so that nothing is paid twice or for nothing.
class InitResurgenceSet final : public Component {
 public:
  void Refresh();
  LostType kType = LostType::TimeOut;
  /// Whether a tap may act now; the offer clears it while its countdown is not running.
  bool bActive = true;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickBtnAdvRebirth(MButton& btn);
  void ClickBtnGoldRebirth(MButton& btn);
  void _Rebirth(const std::string& type);

  Ref<Node> tfBtnAdv;
  Ref<Node> tfBtnGold;
  bool isFail = false;
  Ref<DialogBase> pDialog;
};

/// The offer after a loss: six seconds to revive, else the fail banner and the lost dialog.
class ResurgenceDialog final : public DialogBase {
 public:
  void Show(LostType kind);

 private:
  friend Reflection;

  void StartCountdown();
  void OpenLostDialog();

  Ref<Image> imgTitle;
  Ref<Text> textMsg;
  Ref<Text> textHint;
  Ref<InitResurgenceSet> pResurgence;
  LostType kType = LostType::TimeOut;
  int nShown = -1;
};

/// The end of a lost level: try again or go home, or revive after all.
class LostDialog final : public DialogBase {
 public:
  void Show(LostType kind);

 private:
  friend Reflection;

  void ClickBtnAgain(MButton& btn);
  void ClickBtnGoHome(MButton& btn);
  /// After the level's interstitial, if any.
  void _again();
  void _home();
  void _breakStreak() const;

  Ref<RewardCtr> rewardCtr;
  Ref<Text> textLv;
  Ref<Node> tfHintTime;
  Ref<Node> tfHintBoom;
  Ref<InitResurgenceSet> pResurgence;
  /// Gold for an advert, while the day has adverts left.
  Ref<FreeGold> free;
  /// The streak while its event runs, else the chest and the pig bank.
  Ref<Node> objWinningStreak;
  Ref<Node> objChestAndPig;
  LostType _kType = LostType::TimeOut;
};

}  // namespace GameResult
