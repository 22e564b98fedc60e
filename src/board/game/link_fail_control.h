#pragma once

#include "board/rules/link_fail.h"
#include "framework/prelude.h"

namespace GameScene {

/// On the first road levels, shows why two equal tiles would not link: the shortest free route
/// with its turns numbered, an error mark on it, and a tooltip, for two seconds or until the
/// next tap.
class LinkFailControl final : public Component {
 public:
  bool IsCanDraw() const;
  /// True when an explanation is shown.
  bool DrawLinkFail(int first, int second);
  void DrawKindDifferent(int, int) {}
  void HideLinkLine();

 protected:
  void OnDestroy() override { HideLinkLine(); }

 private:
  friend Reflection;

  void DrawPaths(const std::vector<linkboard::Loc>& route);
  Node& Pop(const Ref<Node>& original, const Ref<Node>& parent);

  Ref<Node> tfCellLineH;
  Ref<Node> tfCellLineV;
  Ref<Node> tfCellCircle;
  Ref<Node> tfCellError;
  Ref<Node> circleParent;
  Ref<Node> lineParent;
  std::vector<Ref<Node>> ltLine;
  /// Closes the tooltip now showing.
  Action<> pDialog;
};

}  // namespace GameScene
