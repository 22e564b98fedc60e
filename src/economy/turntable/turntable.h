#pragma once

#include "framework/prelude.h"
#include "platform/random.h"

/// The spinning wheel: it speeds up for `minTime` seconds and then eases to a stop on the sector
/// it was given, reporting each sector that passes under the pointer. Sectors are laid out
/// counter-clockwise from the top, and the wheel turns clockwise.
class Turntable final : public Component {
 public:
  enum class State { None = 0, Start = 1, End = 2 };

  /// Stops on sector `areaId` - 1, within -10 to +9 degrees of its middle.
  void StartRotate(int areaId, platform::Random& random = platform::Random::Shared());
  State state() const { return _curState; }
  /// The angle at which the spin will end: clockwise, so at most 0.
  float EndAngle() const { return _endAngle; }

  Ref<Node> node_;
  float AcceleateTime = 1;
  float velocity = 3000;
  float minTime = 3;
  int areaNum = 8;
  Action<int> areaCallback;
  Action<int> finishCallback;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  float _tmpAngle = 0, _time = 0, _endAngle = 0, _acceleateValue = 0;
  int areaId = 0;
  State _curState = State::None;
};
