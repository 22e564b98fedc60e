#pragma once

#include <cstddef>
#include <limits>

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
  /// The back key taps `closeBtn` while that takes taps, the dialog is not closing and no more than
  /// `maxOpen` dialogs are open. A dialog with a close button calls it from its update hook.
  void BackTapsClose(const Ref<MButton>& closeBtn,
                     size_t maxOpen = std::numeric_limits<size_t>::max()) const;
  void CreateMaskLayer();
  void SetMaskLayer(Image& image);

  Vec2 vecOrigin;
  Tween twMaskShow, twMaskHide, twOpen, twClose;

 private:
  bool bClosing = false;
};
