#pragma once

#include "framework/prelude.h"

/// A dialog: a dark mask, and content that drops in from above and leaves the same way.
class DialogBase : public Component {
 public:
  void ShowMask();
  void HideMask();
  /// `callback` runs when the content has settled.
  void Open(Action<> callback = {});
  /// `callback` runs after the dialog was destroyed, while its handles still work. A dialog closes
  /// once: later calls do nothing.
  void Close(Action<> callback = {});
  bool IsClosing() const { return bClosing; }

  Ref<Image> imgMask;
  /// The content; without it the dialog opens and closes at once.
  Ref<Node> tfRoot;
  float fMaskAlpha = 0.8f;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void CreateMaskLayer();
  void SetMaskLayer(Image& image);

  Vec2 vecOrigin;
  Tween twMaskShow, twMaskHide, twOpen, twClose;

 private:
  bool bClosing = false;
};
