#include "framework/buttons/interactable_set.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"

void SubscribeLooks(Component& owner, Event<bool>& eventInteractable) {
  for (InteractableSetBase* look : owner.node().GetInChildren<InteractableSetBase>())
    if (look->enabled())
      eventInteractable.Add(OwnedBy(*look, [look](bool b) { look->Interactable(b); }));
}

Image* InteractableSetImageBase::GetGraphic() const { return _image.get(); }

void InteractableSetImage::InitSet() {
  _image = node().Get<Image>();
  if (_image) _sprite_old = _image->sprite;
}

void InteractableSetImage::Interactable(bool b_interactable) {
  if (!_image) return;
  _image->sprite = b_interactable ? _sprite_old : sprite;
  onLoadCompleted(*this);
}

void InteractableSetText::InitSet() {
  _text = node().Get<Text>();
  if (!_text) return;
  _colors_old = {_text->shadowColor, _text->outlineColor};
  _text_color_old = _text->color;
}

void InteractableSetText::Interactable(bool b_interactable) {
  if (!_text) return;
  _text->shadowColor = b_interactable ? _colors_old[0] : color;
  _text->outlineColor = b_interactable ? _colors_old[1] : color;
  if (bText) _text->color = b_interactable ? _text_color_old : color;
}

REGISTER_COMPONENT(InteractableSetBase, Component);
REGISTER_COMPONENT(InteractableSetImageBase, InteractableSetBase, onLoadCompleted);
REGISTER_COMPONENT(InteractableSetImage, InteractableSetImageBase, sprite);
REGISTER_COMPONENT(InteractableSetText, InteractableSetBase, bText, color);
REGISTER_COMPONENT(InteractableSwitch, Component, eventInteractable, Switch);
