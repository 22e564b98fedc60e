#pragma once

#include <memory>
#include <vector>

#include "flow/adventure/adventure_script.h"
#include "framework/prelude.h"

namespace GameScene {
class SlotItem;
}

namespace Adventure {

/// What the board reported to a trigger: the text of a removal, or a tap on an event cell.
struct TriggerEvent {
  std::string text;
  int count = 0;
  /// The tapped cell's index in grid order, from 0.
  int cell = -1;
};

/// The event script of the adventure level on screen. It reads the script when it is created,
/// listens to the board's three reports and, for each trigger whose conditions hold, runs its
/// results one after another on the decorations below `tfRoot`.
class TriggerControl final : public Component {
 public:
  /// Where the results find their targets.
  Ref<Node> tfRoot;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;
  struct Trigger;

  void _clear_conditional_triggers();
  void OnInitSet();
  void OnEliminate(const std::string& text);
  void OnTouchSlot(int count, GameScene::SlotItem& slot);
  /// Tests and runs the triggers of `kind`, the newest first as the bus would call them.
  void Fire(EnumTriggerType kind, const TriggerEvent& event);

  std::vector<std::unique_ptr<Trigger>> ayConditionalTriggers;
};

}  // namespace Adventure
