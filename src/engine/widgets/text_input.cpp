/*
 * Keeps no editing flag of its own that others could set: the field is being edited while the
 * global input focus is this object. Each update takes in the typed events and then notices a lost
 * focus, and the layout pass places the caret and placeholder from the same state.
 */
#include "engine/widgets/text_input.h"

#include "engine/core/utf8.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"

namespace engine {

const std::string& TextInput::text() const { return label->text; }

void TextInput::SetText(const std::string& text) {
  // Working on code points lets the length limit cut between characters, never inside a multi-byte
  // one.
  std::u32string codes = DecodeUtf8(text);
  std::erase_if(codes, [](char32_t code) { return code < U' '; });
  if (maxLength > 0 && std::ssize(codes) > maxLength) codes.resize(maxLength);
  const std::string kept = EncodeUtf8(codes);
  // The label already holds the new text when listeners run, and an unchanged text raises no
  // event.
  if (std::exchange(label->text, kept) != kept) onChanged(kept);
}

void TextInput::BeginEdit() {
  Input::Get().focus = *this;
  wasEditing_ = true;
  blink_ = 0;
}

bool TextInput::IsEditing() const { return Input::Get().focus.object() == this; }

void TextInput::OnUpdate(float deltaTime) {
  blink_ = std::fmod(blink_ + deltaTime, 1.0f);
  if (IsEditing()) TakeTyping();
  // Focus is tested again because Enter may just have cleared it; wasEditing_ makes the end event
  // fire once per edit, whoever took the focus.
  if (!IsEditing() && std::exchange(wasEditing_, false)) onEndEdit(text());
}

void TextInput::TakeTyping() {
  using Type = platform::WindowEvent::Type;
  for (const platform::WindowEvent& event : Input::Get().typed()) {
    blink_ = 0;
    if (event.type == Type::Text) SetText(text() + event.text);
    if (event.type == Type::Enter) Input::Get().focus = nullptr;
    if (event.type == Type::Backspace && !text().empty()) {
      std::u32string codes = DecodeUtf8(text());
      codes.pop_back();
      SetText(EncodeUtf8(codes));
    }
  }
}

void TextInput::OnLayout() {
  if (placeholder) placeholder->SetActive(text().empty() && !IsEditing());
  if (!caret) return;
  caret->SetActive(IsEditing() && blink_ < 0.5f);
  const Rect box = label->node().rect();
  const float width = label->DrawnSize().x;
  // In a box from 0 to 100, text 40 wide ends at 40 when left-aligned; otherwise it counts as
  // centred and ends at 70.
  const float end =
      label->align == Text::Align::Left ? box.min.x + width : box.center().x + width / 2;
  caret->SetLocalPosition({end + 3, box.center().y});
}

void TextInput::OnDisable() {
  if (IsEditing()) Input::Get().focus = nullptr;
}

}  // namespace engine

REGISTER_COMPONENT(engine::TextInput, engine::Touchable, label, caret, placeholder, maxLength,
                   onChanged, onEndEdit);
