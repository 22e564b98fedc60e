#pragma once

#include <array>
#include <optional>

#include "board/rules/board.h"
#include "board/rules/link_step.h"
#include "board/rules/pair_search.h"
#include "framework/prelude.h"

class AnimationControl;
class ParticleSystemControl;
struct LevelData;

namespace GameScene {

class JudgeControl;
class LinkFailControl;
class SlotItem;

/// The board of one layer on screen. Its state is a `linkboard::Board`; the cell nodes show it,
/// and every change comes from the rules and is animated here.
class SlotControlBase : public Component {
 public:
  /// At the start of every layer: builds the grid, deals, and then takes taps.
  virtual void Init();
  /// Deals the tiles; returns how long the deal takes to show.
  virtual float AbsInitSlot() = 0;
  virtual void _NextLayer();
  virtual bool CheckWin();
  virtual void ClickBtnSlot(SlotItem& slot);
  virtual void AutoLinkHintOpen() {}

  void _Init(Action<> callback);
  void SetShapeWithHeight(int n_height_max);
  int CellSize() const { return nCell; }
  /// The random deal; the fixed layout, with its plates and covers when given.
  float SetSlot();
  float SetSlotCustomized(int atlasid, const std::vector<int>& kinds,
                          const std::vector<int>& bottoms = {},
                          const std::vector<int>& blindfolds = {});
  /// The first linkable pair, which is the hint; false for a dead board.
  bool CheckSlotHint();
  bool IsNotEmtyKinds() const { return board.HasTiles(); }

  void AddSlotSelect(int index);
  void ClearSlotSelect();
  void JudgetLink(int a, int b);
  void _EliminateLinkSlot(int a, int b);

  // Bombs, covers, hammers, hint, bomb remover and theme swap.
  void SetBoomCount(int count);
  void NextBoom();
  void SetBoomOne(int index, float n_residue_time);
  void ClearCurBoomSlot();
  bool IsHaveBoom() const { return board.BoomIndex() >= 0 || board.BoomCount() > 0; }
  void PauseBoomTime();
  void PlayBoomTime();
  void RecoverBoomTime();
  void SetLinkHint();
  void UsePropMagicStick();
  void ReplaceTheme();

  /// The refill of the step after a link; `callback` when it has popped in.
  void RecoverKinds(Action<> callback);
  /// Cells to their new places: tiles glide (or curve, for a shuffle), empty cells jump.
  void AnimateMoves(const std::vector<linkboard::Move>& moves, bool curved);
  void StopCellTweens();
  void HideLinkFail();
  /// Where the board's effects play, over the cells; a new deal clears it.
  Node& AnimationLayer() const { return *tfAniLayer; }
  linkboard::StepRules StepRules() const;
  SlotItem& Cell(int index) const;

  linkboard::Board board;
  std::optional<linkboard::HintPair> ltSlotHint;
  std::vector<int> ltSlotSelect;

 protected:
  void OnCreate() override;
  void _SetSlotLoc();
  float _SetSlotLocAni();
  /// After the deal: bombs, covers and hammer tiles of the layer.
  void DealSpecials();

  Ref<JudgeControl> pJudgeCtrl;
  LevelData* pLevel = nullptr;
  /// The layer of decorations that a mode lays over the board.
  Ref<Node> tfAnimation;

 private:
  friend Reflection;

  SlotItem& PopSlotItem(SlotType type);
  void PushSlotItem(SlotItem& slot);
  void StrikeInTurn(std::vector<linkboard::Strike> strikes, size_t next);
  void Strike(const linkboard::Strike& strike, const Action<>& landed);
  void PlaySlotAnimation(int index);
  Vec2 CellPos(int index) const;

  Ref<SlotItem> pSlotItem;
  Ref<Node> tfSelect;
  Ref<Node> tfAniLayer;
  Ref<Node> tfCentent;
  /// The backing behind the cells, sized to the grid; optional.
  Ref<Node> tfWell;
  Ref<Animator> animatorShake;
  Ref<AnimationControl> pAniCtrlHammer;
  Ref<ParticleSystemControl> pParticleMagicStick;
  Ref<LinkFailControl> pLinkFailCtrl;

  std::vector<Ref<SlotItem>> skPoolSlots;
  /// The layer's cell nodes by cell id.
  std::vector<Ref<SlotItem>> ltSlots;
  std::array<Ref<Node>, 2> showSelects;
  int nCell = 0;
};

}  // namespace GameScene
