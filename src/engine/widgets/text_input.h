#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/touchable.h"

namespace engine {

class Text;

/// A one-line field. A tap begins the edit; Enter or a tap elsewhere ends it.
class TextInput final : public Touchable {
 public:
  Ref<Text> label;
  /// Blinks at the end of the text; a child of the label's node.
  Ref<Node> caret;
  /// Shown while the field is empty.
  Ref<Node> placeholder;
  /// In characters; 0 for no limit.
  int maxLength = 0;
  Event<std::string> onChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const;
  void SetText(const std::string& text);
  void BeginEdit();
  bool IsEditing() const;

  bool IsTappable() const override { return true; }
  void OnPointerClick(const Pointer&) override { BeginEdit(); }

 protected:
  void OnUpdate(float deltaTime) override;
  void OnLayout() override;
  void OnDisable() override;

 private:
  void TakeTyping();

  float blink_ = 0;
  bool wasEditing_ = false;
};

}  // namespace engine
