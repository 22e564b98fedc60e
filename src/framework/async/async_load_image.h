#pragma once

#include "framework/async/asset_loader.h"
#include "framework/buttons/interactable_set.h"

/// How an image that is loading shows: only disabled, hidden with its node, or transparent and
/// fading in.
enum class AsyncLoadImageType { None, Hide, Fade };
ENUM_NAMES(AsyncLoadImageType, None, Hide, Fade)

/// An image whose sprite arrives on a later frame, with a loading indicator meanwhile. A failed
/// load leaves it disabled.
class AsyncLoadImage final : public Component {
 public:
  /// Its own asset.
  void Load();
  void Load(const std::string& file);

  bool bStartLoad = true;
  AsyncLoadImageType kAniType = AsyncLoadImageType::None;
  /// The key of its sprite.
  std::string asset;
  Ref<Node> objLoading;
  Action<> complateCall;

 protected:
  void OnStart() override;
  void OnDestroy() override { _handle.Release(); }

 private:
  Image& image();
  void Prepare();
  void Completed();

  Ref<Image> _image;
  AssetHandle _handle;
};

/// A look that loads one of two sprites by whether its button takes taps.
class InteractableSetAsyncImage final : public InteractableSetImageBase {
 public:
  void Interactable(bool b_interactable) override;

  std::string assetNormal;
  std::string assetDisabled;

 protected:
  void InitSet() override;
  void OnDestroy() override { _handle.Release(); }

 private:
  AssetHandle _handle;
};
