#pragma once

#include "framework/prelude.h"

/// A countdown bar with an "mm:ss" text, which turns to its alarm look under 30 seconds. It is
/// made paused and runs only when told to; it reports the time-out once.
class TimeProgress final : public Component {
 public:
  /// A new countdown of `nTimeMAX` seconds, `fTimeResidue` of them left; 0 seconds makes none.
  void InitTime(int nTimeMAX, float fTimeResidue, Action<> callback);
  void InitTime(int nTimeMAX, Action<> callback) { InitTime(nTimeMAX, nTimeMAX, callback); }
  /// Shows `fTime` seconds left without changing the countdown.
  void UpdateTime(float fTime);
  void Play();
  void Pause();
  /// Runs the countdown again from where it began.
  void RecoveryTime();
  void Kill();

  /// Whole seconds left.
  int Time() const { return _nTime; }
  int TimeMax() const { return static_cast<int>(_tTime); }

 protected:
  void OnDestroy() override { Kill(); }

 private:
  friend Reflection;

  void SetTime(float fTime);

  Ref<Text> textTime;
  Ref<Image> bar;
  Ref<Node> tfClockAni;
  Ref<Node> tfColorNor;
  int _nTime = 0;
  Tween _pTweener;
  float _tTime = 0;
};
