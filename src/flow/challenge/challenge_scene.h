#pragma once

#include "framework/prelude.h"

namespace Challenge {

class ChestItem;
class LvItem;

/// Opens the map of the period, normal or hell; `tag` says where from ("Icon", "Banner") and
/// becomes the first challenge board's entry tag.
void OpenMap(const std::string& tag);

/// The challenge map, and the hell map on the same component: the levels of the period as a path
/// of nodes, an arrow over the open one and the chest at the end. While the arrow travels, or the
/// chest waits, the map takes no taps.
class ChallengeScene final : public Component {
 public:
  void Init();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void _close(MButton& btn);
  void _hell(MButton* btn);
  void _isShowHellBtn(bool isShow);
  void _lock(bool isLock);
  void _arrow(LvItem* sLv, LvItem* eLv, Action<> cback);
  void _clickLevel(int lv);
  /// Dots along the path from node to node, gold where the player has been.
  void DrawPath(const std::vector<Vec2>& poses, int cleared);

  Ref<MButton> closeBtn;
  Ref<MButton> hellBtn;
  Ref<Animator> hellAnim;
  Ref<Node> arrow;
  Ref<Image> bg;
  std::vector<Ref<LvItem>> lvs;
  Ref<ChestItem> chest;
  /// A dot of the path, cloned along it; optional.
  Ref<Node> pathDot;
  bool isCanEsc = false;
  Tween seq;
};

}  // namespace Challenge
