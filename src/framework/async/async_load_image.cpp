/*
 * Shows sprites that arrive later: each request drops the handle of the one before, hides the
 * image, and fills it in from the completion callback. Both components keep one handle, so only
 * the newest request can deliver.
 */
#include "framework/async/async_load_image.h"

#include "engine/draw/image.h"
#include "engine/scene/register.h"

Image& AsyncLoadImage::image() {
  if (!_image) _image = node().Require<Image>();
  return *_image;
}

void AsyncLoadImage::OnStart() {
  if (bStartLoad) Load();
  if (objLoading) objLoading->SetActive(false);
}

void AsyncLoadImage::Load() { Load(asset); }

void AsyncLoadImage::Load(const std::string& file) {
  if (file.empty()) return;
  Prepare();
  image().SetEnabled(false);
  // Without this, a slower earlier load could still complete and call back for the wrong file.
  _handle.Release();
  _handle = LoadSpriteAsync(file);
  _handle.OnCompleted(Owned(&AsyncLoadImage::Completed));
}

void AsyncLoadImage::Prepare() {
  if (objLoading) objLoading->SetActive(true);
  node().SetActive(true);
  if (kAniType == AsyncLoadImageType::Fade) image().color.a = 0;
  if (kAniType == AsyncLoadImageType::Hide) node().SetActive(false);
}

void AsyncLoadImage::Completed() {
  // On failure `complateCall` is not run either.
  if (!_handle.Succeeded()) return;
  // Runs before the new sprite is set, so a handler still finds the image disabled.
  complateCall();
  if (objLoading) objLoading->SetActive(false);
  image().SetEnabled(true);
  image().sprite = _handle.Result();
  // Starts from the alpha of 0 that Prepare set.
  if (kAniType == AsyncLoadImageType::Fade) Tween::FadeGraphic(node(), 1, 0.1);
  if (kAniType == AsyncLoadImageType::Hide) node().SetActive(true);
}

void InteractableSetAsyncImage::InitSet() { _image = node().Get<Image>(); }

void InteractableSetAsyncImage::Interactable(bool b_interactable) {
  // When the state flips quickly, the sprite of the last state wins.
  _handle.Release();
  if (!_image) return;
  _image->SetEnabled(false);
  _handle = LoadSpriteAsync(b_interactable ? assetNormal : assetDisabled);
  _handle.OnCompleted(Owned([this] {
    if (!_handle.Succeeded()) return;
    _image->SetEnabled(true);
    _image->sprite = _handle.Result();
    onLoadCompleted(*this);
  }));
}

REGISTER_COMPONENT(AsyncLoadImage, Component, bStartLoad, kAniType, asset, objLoading);
REGISTER_COMPONENT(InteractableSetAsyncImage, InteractableSetImageBase, assetNormal, assetDisabled);
