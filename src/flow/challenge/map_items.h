#pragma once

#include "data/config/cfbt_records.h"
#include "flow/challenge/map_rules.h"
#include "framework/prelude.h"

class SkeletonUIControl;

namespace Challenge {

/// A level node of the map: its number, whether it is open or cleared, and its stars.
class LvItem final : public Component {
 public:
  void Init(int state, int index, Vec2 pos);
  /// Shows the first `n_count` of the three stars under `tf_root`.
  static void SetStarCount(Node& tf_root, int n_count);
  /// The arrow has arrived.
  void Ready();

  Action<int> clickCallback;
  int state = 0;
  int index = 0;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;
  void Click(MButton& btn);

  Ref<Node> playingIcon;
  Ref<Node> clearanceIcon;
  Ref<Text> value1;
  Ref<Text> value2;
  Ref<Text> value3;
  Ref<Node> tfStarLayer;
};

/// The chest at the end of the path. Once every level is cleared it opens by itself.
class ChestItem final : public Component {
 public:
  /// `unLockOperation` runs once the chest's reward dialog has closed.
  void Init(const cfbt_ChallengeChest& cfg, int state, Vec2 pos, Action<> unLockOperation);

  int state = 0;
  cfbt_ChallengeChest cfg;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;
  void Click(MButton& btn);
  void _receive();
  void _play();
  void _receiveCallback();

  Ref<SkeletonUIControl> anim;
  Action<> unLockOperation;
  Tween twReceive;
};

}  // namespace Challenge
