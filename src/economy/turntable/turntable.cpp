/*
 * Turns a node in two phases towards a sector chosen beforehand. StartRotate fixes the end angle;
 * OnUpdate then speeds up until minTime has passed, and after that closes a share of the remaining
 * angle each frame until it is within 1 degree.
 */
#include "economy/turntable/turntable.h"

#include <cmath>

#include "engine/scene/register.h"

void Turntable::StartRotate(int id, platform::Random& random) {
  areaId = id;
  const float sector = 360.0f / static_cast<float>(areaNum);
  float x = static_cast<float>(random.Range(-10, 10)) + sector * static_cast<float>(areaId - 1);
  x = std::fmod(x, 360.0f);
  // The extra turns put the target well below the current angle, so the wheel keeps turning
  // clockwise. Id 3 of 8 without an offset gives x = 90 and an end of -90 - 2880 = -2970.
  _endAngle = -x - static_cast<float>(areaNum) * 360;
  _tmpAngle = 0;
  _time = 0;
  _curState = State::Start;
}

void Turntable::OnUpdate(float dt) {
  if (_curState == State::None) return;
  _time += dt;
  const float sector = 360.0f / static_cast<float>(areaNum);
  if (_curState == State::Start) {
    const float step = std::clamp(_time / AcceleateTime, 0.0f, 1.0f) * velocity * dt;
    _acceleateValue = step;
    _tmpAngle += step;
    areaCallback(static_cast<int>((_tmpAngle + sector / 2) / sector) % areaNum);
    node_->rotation -= step;
    if (_time > minTime) {
      // Where the wheel is now, as an angle in (-360, 0].
      float current = std::fmod(node_->rotation, 360.0f);
      if (current > 0) current -= 360;
      _tmpAngle = current;
      _curState = State::End;
    }
    return;
  }
  _tmpAngle += (_endAngle - _tmpAngle) * std::min(dt, 1.0f);
  node_->rotation = _tmpAngle;
  // Half a sector is added so that the index changes at sector borders, not middles. At -90 with 8
  // sectors, -112.5 / 45 = -2.5 truncates to -2, which gives index 2.
  const int passing = -static_cast<int>((_tmpAngle - sector / 2) / sector);
  areaCallback(((passing % areaNum) + areaNum) % areaNum);
  if (std::abs(_tmpAngle - _endAngle) <= 1) {
    _curState = State::None;
    finishCallback(areaId - 1);
  }
}

REGISTER_COMPONENT(Turntable, Component, node_, AcceleateTime, velocity, minTime, areaNum);
