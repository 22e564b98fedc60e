#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

// Outside the stand-ins' namespace, so that templates can name it.
/// A card that says which stand-in it is, on the device's layer above the whole game. It ends on
/// a tap on Done, or by itself after a few seconds, or on Cancel; game time stands still meanwhile.
class StandInCard final : public engine::Component {
 public:
  static constexpr double kSeconds = 3;

  /// `finished(true)` when done, `finished(false)` when cancelled; called once, on closing.
  static StandInCard& Open(const std::string& templatePath, std::function<void(bool)> finished);

  void ClickDone() { Finish(true); }
  void ClickCancel() { Finish(false); }

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend struct engine::Reflection;

  void Finish(bool done);

  engine::Ref<engine::Text> countdown;
  double remaining_ = kSeconds;
  std::function<void(bool)> finished_;
};
