#include "framework/dialogs/dialog_base.h"

#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"

namespace {

constexpr double kMaskFadeTime = 0.3;

}  // namespace

void DialogBase::OnCreate() { CreateMaskLayer(); }

void DialogBase::CreateMaskLayer() {
  Image* image = node().Get<Image>();
  if (!image) {
    image = &node().Add<Image>();
    image->color = Color::Black();
    image->solid = image->blocksPointer = true;
  }
  SetMaskLayer(*image);
}

void DialogBase::SetMaskLayer(Image& image) {
  imgMask = image;
  image.color.a = fMaskAlpha;
  if (tfRoot) vecOrigin = tfRoot->localPosition();
}

void DialogBase::ShowMask() {
  if (!imgMask) return;
  imgMask->color.a = 0;
  twMaskShow = Tween::FadeGraphic(imgMask, fMaskAlpha, kMaskFadeTime);
}

void DialogBase::HideMask() {
  if (imgMask) twMaskHide = Tween::FadeGraphic(imgMask, 0, kMaskFadeTime);
}

void DialogBase::Open(Action<> callback) {
  ShowMask();
  if (!tfRoot) return callback();
  twOpen = TweenMgr::DialogIn(tfRoot, vecOrigin).OnComplete(std::move(callback));
}

void DialogBase::Close(Action<> callback) {
  if (std::exchange(bClosing, true)) return;
  // An entrance that ended during the exit would hand the buttons back to the player.
  twOpen.Complete();
  HideMask();
  Action<> finish = Owned([this, callback] {
    SceneMgr::RemoveDialog(node());
    node().Destroy();
    callback();
  });
  if (!tfRoot) return finish();
  twClose = TweenMgr::DialogOut(tfRoot, vecOrigin).OnComplete(finish);
}

void DialogBase::OnDestroy() {
  for (const Tween& tween : {twMaskShow, twMaskHide, twOpen, twClose}) tween.Kill();
  SceneMgr::RemoveDialog(node());
}

void DialogBase::BackTapsClose(const Ref<MButton>& closeBtn, size_t maxOpen) const {
  if (SceneMgr::showingDialogs.size() <= maxOpen && closeBtn && closeBtn->interactable() &&
      !bClosing && Input::Get().BackPressed())
    closeBtn->ClickSelf();
}

REGISTER_COMPONENT(DialogBase, Component, tfRoot, fMaskAlpha);
