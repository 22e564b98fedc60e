#pragma once

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

/// A look that follows whether a button, or an InteractableSwitch above it, takes taps. Those
/// subscribe the looks that are active below them when they are created.
class InteractableSetBase : public Component {
 public:
  virtual void Interactable(bool b_interactable) = 0;

 protected:
  virtual void InitSet() = 0;
  void OnCreate() override { InitSet(); }
};

/// Drives every active look below it when it is created.
void SubscribeLooks(Component& owner, Event<bool>& eventInteractable);

/// A look that puts a sprite in place, and says so.
class InteractableSetImageBase : public InteractableSetBase {
 public:
  Image* GetGraphic() const;

  Event<InteractableSetImageBase&> onLoadCompleted;

 protected:
  Ref<Image> _image;
};

/// Shows `sprite` while not interactable, and the image's own sprite otherwise.
class InteractableSetImage final : public InteractableSetImageBase {
 public:
  void Interactable(bool b_interactable) override;

  Sprite sprite;

 protected:
  void InitSet() override;

 private:
  Sprite _sprite_old;
};

/// Greys the text's shadow and outline, and with `bText` the text itself, while not interactable.
class InteractableSetText final : public InteractableSetBase {
 public:
  void Interactable(bool b_interactable) override;

  bool bText = false;
  Color color = Color::Gray();

 protected:
  void InitSet() override;

 private:
  Ref<Text> _text;
  /// The shadow's, then the outline's.
  std::vector<Color> _colors_old;
  Color _text_color_old;
};

/// Drives the looks below it without a button.
class InteractableSwitch final : public Component {
 public:
  void Switch(bool b_sure) { eventInteractable(b_sure); }

  Event<bool> eventInteractable;

 protected:
  void OnCreate() override { SubscribeLooks(*this, eventInteractable); }
};
