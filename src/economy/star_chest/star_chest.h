#pragma once

#include "framework/prelude.h"

struct cfbt_StarChest;

/// A chest widget for the stars won on normal levels: the count toward the current chest, and a
/// button that opens the chest once it is full.
class StarChest final : public Component {
 public:
  /// Shows the current chest and how far its stars have come.
  void Init();
  /// Opens the full chest through the reward dialog, then shows the next one.
  void ReceiveReward(MButton& btn);

  Ref<MButton> receiveBtn;
  Ref<Text> valueTex;
  Ref<Image> bar;
  /// Plays while the chest is full.
  Ref<Animator> anim;
  /// Shown while the chest is full.
  Ref<Node> tip;
  const cfbt_StarChest* cfg = nullptr;

 protected:
  void OnStart() override { Init(); }
};
