/*
 * Wraps the loads of background images, with keys taken from BgMgr, and the endless turn of a
 * loading indicator.
 */
#include "economy/backgrounds/bg_loading.h"

#include "economy/backgrounds/bg_mgr.h"
#include "framework/async/async_load_mgr.h"
#include "framework/scenes/scene_mgr.h"

namespace ThemeAndBg {

void LoadThumb(int id, Action<const Sprite&> onRes) {
  AsyncLoadMgr::I().LoadSprite(BgMgr::ThumbKey(id), std::move(onRes), {}, true);
}

void LoadPicture(int id, Action<const Sprite&> onRes) {
  AsyncLoadMgr::I().LoadSprite(
      BgMgr::PictureKey(id), std::move(onRes),
      [](float progress) { SceneMgr::SetBgWaitingProgress(progress); }, false, true, true);
}

void Spin(Node& node, const std::string& id) {
  // Each loop is one full turn at even speed, so the restart does not show.
  Tween::Rotate(node, node.rotation - 360, 3)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever)
      .SetId(id)
      .SetOwner(node);
}

}  // namespace ThemeAndBg
