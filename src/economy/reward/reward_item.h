#pragma once

#include "data/wallet/prop_id.h"
#include "framework/prelude.h"

/// One cell of a reward: the prop's picture and "x 3".
class RewardItem final : public Component {
 public:
  void Init(PropID pType, int va, bool isVipReward);

  Ref<Image> icon;
  Ref<Text> valueTex;
  /// The subscription's mark, on an extra.
  Ref<Node> vipIcon;
  /// A space between "x" and the number.
  bool blank = true;
  bool nativeSize = false;
};

/// The picture of a prop as the wallet and the rewards show it.
std::string PropSpriteName(PropID id);
