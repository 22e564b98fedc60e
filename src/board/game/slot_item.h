#pragma once

#include "board/rules/cell.h"
#include "engine/draw/sprite.h"
#include "framework/prelude.h"

class SkeletonUIControl;

namespace GameScene {

/// The node of one board cell. What the cell is lives in the board's rules; this shows it: the
/// plate, the tile's face, a block or event marker, the cover, the prop, the burning fuse.
class SlotItem final : public Component {
 public:
  /// Shows the cell as the rules have it.
  void Show(const linkboard::Cell& cell);

  /// Which pictures a cell of this type shows; only Block and Event cells show without a tile.
  void SetType(SlotType k_type);
  /// The face goes with the tile's kind; 0 for none. The cover picture goes off.
  void SetKind(int n_kind);
  /// Shows the face of the tile, with no fuse; nothing without a tile.
  void LoadImage();
  Sprite LoadSprite() const;
  void SetImage(int n_kind);
  /// The adventure boards' plates; 0 keeps the template's plate.
  void SetBottom(int n_bottom);
  void SetGray(bool b_sure);
  void SetSize(int width, int height);
  void SetGamePropType(GamePropType ktype);
  void ShowHint(bool b_sure);
  void UpdateSiblingIndex(int row);
  void RestartData();

  /// The cover picture of a covered tile, shown or hidden while it is selected or judged.
  void SetCover(bool b_cover);
  void OpenBlindfold();
  void CloseBlindfold();

  /// Lights the fuse: `n_residue_time` seconds of `n_max_time` left, -1 for all of them. When it
  /// has burnt, "OnBoomComplete" goes out with this cell.
  void SetBoom(int n_max_time, float n_residue_time);
  void EliminateBoom();
  void PauseBoomTime();
  void PlayBoomTime();
  /// Burns again from where the fuse was lit.
  void RecoverBoomTime();
  bool IsHaveBoom() const;
  int nResidueBoomTime() const;

  /// The tile goes with its removal effect; `b_sound` when no combo is running.
  void Eliminate(bool b_sound);
  /// Flips the face to the picture of its new kind.
  void ReplaceAtlas();

  // What the cell shows.
  int nId = 0;
  int nKind = 0;
  int nBottom = 0;
  linkboard::Loc loc;
  SlotStatus kStatus = SlotStatus::Emty;
  SlotType kType = SlotType::Emty;
  GamePropType kGameProp = GamePropType::None;
  int nBoomTime = 0;

 private:
  friend Reflection;

  Ref<Node> tfAniLayer;
  Ref<SkeletonUIControl> slCellEliminateEff;
  Ref<Image> image;
  Ref<Image> imageBg;
  Ref<Image> imgBoom;
  Ref<Image> imgBlock;
  Ref<Image> imgBlindfold;
  Ref<Node> tfGameProps;
  Ref<Animator> animatorHint;
  Ref<Node> light_image;
  Ref<Node> objTransparency;
  Tween boomTween;
};

}  // namespace GameScene
