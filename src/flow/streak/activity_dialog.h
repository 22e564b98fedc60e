#pragma once

#include "engine/draw/sprite.h"
#include "flow/streak/activity_mgr.h"
#include "framework/prelude.h"

class DialogShow;
class SkeletonUIControl;

namespace Game::Activity::WinningStreak {

/// One chest on the streak bar: its condition, and closed, waiting or open.
class ActivityChest final : public Component {
 public:
  /// `callback` gets the chest when it is tapped.
  void Init(int index, const DataCfg& data, Action<ActivityChest&> callback);
  void Refresh();

  DataCfg Data;

 private:
  friend Reflection;

  Ref<SkeletonUIControl> pSkeleton;
  Ref<MButton> btnRoot;
  Ref<Text> ttCondition;
  Ref<Image> imgBg;
  /// The plate of a chest not reached yet, and of one reached.
  std::vector<Sprite> spBg;
  int _index = 0;
  Action<ActivityChest&> callback;
};

/// The event dialog: the streak on its bar with the chests, the best streak of the issue, the
/// time left, and a button that takes the waiting chests or goes to play.
class ActivityDialog final : public Component {
 public:
  /// The dialog over everything, or none when the issue has no chests.
  static ActivityDialog* Create();
  /// After a normal win: the dialog when the event has news for the player, its play button
  /// going on with `next`; true when it opened. An issue that is over is moved on once nothing
  /// waits in it.
  static bool CheckActivityReward(Action<> next);
  /// The dialog from a win, its play button going on with `next`; false when there is none.
  static bool OpenForNextLevel(Action<> next);
  void Init();
  void RefreshBtn();
  /// The play button's action; the button keeps its label whatever `msg` says.
  void SetBtnPlay(const std::string& msg, Action<> callback);

  Action<> funPlayCallback;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickBtnStartGame(MButton& btn);
  void ClickBtnReceive(MButton& btn);
  void ClickBtnHelp(MButton& btn);
  void ClickBtnProductDisplay(ActivityChest& chest);

  Ref<DialogShow> _pDialog;
  Ref<Node> objTime;
  Ref<Text> ttTime;
  Ref<Text> ttMax;
  Ref<Text> ttBtnPlay;
  Ref<Text> ttDescribe;
  Ref<Node> tfMax;
  Ref<MButton> btnReceive;
  Ref<MButton> btnPlay;
  Ref<Image> imgProgress;
  std::vector<Ref<ActivityChest>> pChest;
};

}  // namespace Game::Activity::WinningStreak
