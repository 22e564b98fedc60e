#pragma once

#include <map>

#include "board/rules/link_rule.h"
#include "board/rules/slide.h"
#include "framework/prelude.h"

struct LevelData;

namespace GameScene {

class SlotControlBase;

/// The link judge: links pairs by the board's rule, draws the path and its score stars, runs the
/// step after each link (refill, slide, check) and shuffles a dead board.
class JudgeControl final : public Component {
 public:
  enum class lineType { Horizontal = 0, Vertical = 1, Circle = 2 };

  /// At every layer: the board and the layer, and the counters from the layer or the save.
  void Init(SlotControlBase& board, LevelData& level_data);

  /// The centre of a grid position, ring included, in the cells' space.
  Vec2 GetSlotPos(linkboard::Loc at) const;
  /// Links two tiles by index: the line, and with `bShowStar` a star per path cell.
  bool CheckLink(int a, int b);
  void DrawLinkLine(const linkboard::LinkPath& path);
  /// One straight piece of line between two points of the cells' space.
  void DrawLine(Vec2 p1, Vec2 p2);
  void HideLinkLine();
  bool IsHaveLineHint() const { return !ltLine.empty(); }
  void DrawLinkStar(const linkboard::LinkPath& path);
  /// One score point that flies to the score bar.
  void CreateStar(Vec2 pos);
  void ClearStar();
  /// The seconds left fly into the score; returns how long the stars take to set off.
  double TimeFlyStar(Vec2 world_pos, int count, Action<> callback = {});

  /// The step after a removed pair; run by the latch "AnchorMove".
  void AnchorMove();
  void ModifyEliminateCount();
  /// The dead-board shuffle, also the Refresh prop.
  void RefreshSlot();

  bool bShowStar = true;
  linkboard::LinkCounters counters;
  std::vector<linkboard::Side> ltFuncSlotItem;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend Reflection;

  void RunFuncAnchorMove(bool bmove);
  void SwitchStatusCheck();
  void FinishRefresh();
  Node& PopLine(lineType type);
  void DrawPos(Vec2 p);
  void PushStar(const Ref<Node>& star);

  Ref<Node> tfCellStar;
  Ref<Node> tfHCellLine;
  Ref<Node> tfVCellLine;
  Ref<Node> tfCCellLine;
  Ref<Node> tfStarPos;
  Ref<Node> circleParent;
  Ref<Node> lineParent;
  Ref<Node> starParent;

  std::map<lineType, std::vector<Ref<Node>>> skPoolLine;
  std::vector<Ref<Node>> skPoolStar;
  /// The pieces now shown, with their kinds.
  std::vector<std::pair<lineType, Ref<Node>>> ltLine;
  std::vector<Ref<Node>> ltStars;
  Ref<SlotControlBase> pBoard;
  LevelData* pLevel = nullptr;
};

}  // namespace GameScene
