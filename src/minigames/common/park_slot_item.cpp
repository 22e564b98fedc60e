/*
 * Holds a tile's kind and status apart from its look: SetKind changes only the data, and SetImage
 * must follow to show it.
 */
#include "minigames/common/park_slot_item.h"

#include "board/levels/atlas_data.h"
#include "engine/draw/image.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/loading/load_mgr.h"
#include "framework/tweens/tween_mgr.h"

void ParkSlotItem::SetKind(int kind) {
  nKind = kind;
  kStatus = kind != 0 ? SlotStatus::Image : SlotStatus::Emty;
}

void ParkSlotItem::SetImage() {
  node().SetActive(!IsEmty());
  node().scale = {1, 1};
  if (IsEmty()) return;
  // Kind 1203 is image "3" of pack 12; the index carries no leading zero.
  image->sprite =
      LoadMgr::LoadAtlasSprite(ImgPackAtlasPath(nKind / 100), std::to_string(nKind % 100));
}

void ParkSlotItem::Eliminate(Action<> callback, double time) {
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound("sucConnection");
  // Stops the earlier tween so that two never drive the tile at once. The kind and status stay as
  // they were after the tile is hidden.
  tween.Kill();
  tween = TweenMgr::ScaleMaxToMin(node(), 1, 0, time).OnComplete(Owned([this, callback] {
    node().SetActive(false);
    callback();
  }));
}

REGISTER_COMPONENT(ParkSlotItem, Component, image);
