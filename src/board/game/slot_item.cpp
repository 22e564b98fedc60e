/*
 * Turns a rule cell into pictures. Show is the main way in: it applies the type, plate, face,
 * cover and visibility in that order. The fuse is separate state held in boomTween and imgBoom;
 * SetBoom starts it, EliminateBoom ends it, and the fill is the clock that nResidueBoomTime reads
 * back. Cell nodes are reused, so RestartData clears what the last tile left.
 */
#include "board/game/slot_item.h"

#include <cmath>

#include "board/game/slot_names.h"
#include "board/levels/atlas_data.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/anim/animation_control.h"
#include "framework/audio/audio_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/loading/load_mgr.h"
#include "framework/tweens/tween_mgr.h"

namespace GameScene {

// The order counts. SetKind hides the cover, so SetCover follows it; SetType and LoadImage both
// change the node's active flag, so the last line settles it. When type and face are unchanged
// nothing here touches the fuse, and it burns on.
void SlotItem::Show(const linkboard::Cell& cell) {
  nId = cell.nId;
  if (cell.kType != kType) SetType(cell.kType);
  SetGamePropType(cell.kGameProp);
  if (cell.nBottom != nBottom) SetBottom(cell.nBottom);
  if (!cell.HasTile()) {
    SetKind(0);
  } else if (!image->sprite || cell.nKind != nKind || kStatus != SlotStatus::Image) {
    // A new tile: its face, and no fuse of the tile that was here before.
    SetKind(cell.nKind);
    LoadImage();
  }
  SetCover(cell.bCover);
  node().SetActive(cell.HasTile() || kType == SlotType::Block || kType == SlotType::Event);
}

void SlotItem::SetType(SlotType k_type) {
  kType = k_type;
  const bool block = k_type == SlotType::Block;
  if (objTransparency) objTransparency->SetActive(k_type == SlotType::Event);
  imgBlock->node().SetActive(block);
  imageBg->node().SetActive(!block);
  // A cell taken from the pool may still carry the face of the tile it last held.
  image->node().SetActive(!block);
  imgBoom->node().SetActive(false);
  node().SetActive(block);
  // A block is drawn below the cells around it.
  if (block) node().SetAsFirstSibling();
  if (k_type == SlotType::Event) {
    if (animatorHint) animatorHint->node().SetActive(false);
    node().SetActive(true);
  }
}

void SlotItem::SetKind(int n_kind) {
  nKind = n_kind;
  kStatus = n_kind != 0 ? SlotStatus::Image : SlotStatus::Emty;
  imgBlindfold->node().SetActive(false);
}

void SlotItem::LoadImage() {
  if (nKind == 0) return;
  node().SetActive(true);
  EliminateBoom();
  imgBoom->fillAmount = 0;
  image->sprite = LoadSprite();
}

Sprite SlotItem::LoadSprite() const {
  // The last two digits of the kind name the picture, without a leading zero, and the rest names
  // the image pack: 11207 gives pack 112 and sprite "7".
  return LoadMgr::LoadAtlasSprite(ImgPackAtlasPath(nKind / 100), std::to_string(nKind % 100));
}

void SlotItem::SetImage(int n_kind) {
  SetKind(n_kind);
  LoadImage();
}

void SlotItem::SetBottom(int n_bottom) {
  nBottom = n_bottom;
  if (n_bottom != 0)
    imageBg->sprite = LoadMgr::LoadSprite(fmt::format("Adventure/Bottom/{}", n_bottom));
}

void SlotItem::SetGray(bool b_sure) {
  const Color tint = b_sure ? Color::Gray() : Color::White();
  image->color = tint;
  imageBg->color = tint;
}

void SlotItem::SetSize(int width, int height) {
  node().SetSize(Vec2(static_cast<float>(width), static_cast<float>(height)));
}

void SlotItem::SetGamePropType(GamePropType ktype) {
  kGameProp = ktype;
  if (!tfGameProps) return;
  if (Node* shown = tfGameProps->Find(EnumName(ktype))) shown->SetActive(true);
}

void SlotItem::ShowHint(bool b_sure) {
  if (!animatorHint || kStatus != SlotStatus::Image || !node().active()) return;
  animatorHint->Play(b_sure ? "tips" : "stop");
}

// `row` is the number of cells in a row, so nodes draw in reading order: with 8 to a row, loc (3,
// 2) goes to index 19.
void SlotItem::UpdateSiblingIndex(int row) { node().SetSiblingIndex(loc.x + row * loc.y); }

void SlotItem::RestartData() {
  Tween::KillTarget(node());
  SetKind(0);
  SetBottom(0);
  SetGamePropType(GamePropType::None);
  EliminateBoom();
  // SetGamePropType only switches a marker on, so they are all switched off here.
  if (tfGameProps) {
    for (Node* child : tfGameProps->Children()) child->SetActive(false);
  }
  if (light_image) light_image->SetActive(false);
}

void SlotItem::SetCover(bool b_cover) { imgBlindfold->node().SetActive(b_cover); }

void SlotItem::OpenBlindfold() {
  if (kType == SlotType::Blindfold) imgBlindfold->node().SetActive(true);
}

void SlotItem::CloseBlindfold() {
  if (kType == SlotType::Blindfold) imgBlindfold->node().SetActive(false);
}

void SlotItem::SetBoom(int n_max_time, float n_residue_time) {
  nBoomTime = n_max_time;
  EliminateBoom();
  imgBoom->node().SetActive(true);
  const float residue = n_residue_time < 0 ? static_cast<float>(n_max_time) : n_residue_time;
  // The fill is the share already burnt: 10 s left of 30 starts at 0.67 and reaches 1 in 10 s. A
  // maximum of 0 starts full instead of dividing by zero.
  const float fill = n_max_time > 0 ? (n_max_time - residue) / n_max_time : 1;
  imgBoom->fillAmount = fill;
  boomTween =
      Tween::Value(fill, 1, residue,
                   Owned([this](double value) { imgBoom->fillAmount = static_cast<float>(value); }))
          .SetEase(Ease::Linear)
          .OnComplete(Owned([this] {
            // Goes out before the event, so that a listener finds IsHaveBoom false and a fuse it
            // lights on this cell is not put out again.
            EliminateBoom();
            DispatcherMgr::Emit("OnBoomComplete", *this);
          }));
}

void SlotItem::EliminateBoom() {
  imgBoom->node().SetActive(false);
  boomTween.Kill();
  boomTween = {};
}

void SlotItem::PauseBoomTime() {
  if (boomTween.IsActive()) boomTween.Pause();
}

void SlotItem::PlayBoomTime() {
  if (boomTween.IsActive()) boomTween.Play();
}

void SlotItem::RecoverBoomTime() {
  if (!boomTween.IsActive()) return;
  // Goes back to the fill SetBoom began with: a fuse lit with 10 of 30 s left gets 10 s again, not
  // 30.
  boomTween.Restart();
  boomTween.Play();
}

bool SlotItem::IsHaveBoom() const { return imgBoom && imgBoom->node().active(); }

int SlotItem::nResidueBoomTime() const {
  // The fill is a float: without the allowance a fuse relit with 10 s left would read 9.
  constexpr float kAllowance = 1e-3f;
  return static_cast<int>(std::floor((1 - imgBoom->fillAmount) * nBoomTime + kAllowance));
}

void SlotItem::Eliminate(bool b_sound) {
  if (b_sound) AudioMgr::I().PlaySound("sucConnection");
  if (animatorHint) animatorHint->Play("stop");
  EliminateBoom();
  node().SetActive(false);
  if (slCellEliminateEff && tfAniLayer) {
    // Cloned beside the cell so that the local position fits, then moved to tfAniLayer with its
    // world position kept; there it can play although the cell is hidden.
    Node& effect = Clone(slCellEliminateEff->node(), *node().parent());
    effect.SetLocalPosition(node().localPosition());
    effect.SetParent(*tfAniLayer, true);
    effect.SetActive(true);
    effect.Require<SkeletonUIControl>().Play("animation");
  }
}

void SlotItem::ReplaceAtlas() {
  Node& face = image->node();
  // The picture is swapped while the face has no width, so the change is not seen. LoadSprite runs
  // 0.1 s in, and nKind must hold the new kind by then.
  Tween::Sequence(face)
      .Append(Tween::Scale(face, Vec2(0, 1), 0.1))
      .AppendCallback(Owned([this] { image->sprite = LoadSprite(); }))
      .Append(Tween::Scale(face, Vec2(1, 1), 0.1));
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::SlotItem, Component, tfAniLayer, slCellEliminateEff, image, imageBg,
                   imgBoom, imgBlock, imgBlindfold, tfGameProps, animatorHint, light_image,
                   objTransparency);
