/*
 * Runs one tween from the seconds left down to 0. Its steps pass through SetTime, which keeps the
 * whole seconds and picks the look, and on to UpdateTime, which draws. InitTime leaves the tween
 * paused, so Play must follow; Kill drops it and restores the normal look.
 */
#include "board/hud/time_progress.h"

#include <cmath>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/util/helper.h"

namespace {

// The alarm look takes over below this many seconds.
constexpr int kAlarmSeconds = 30;

}  // namespace

void TimeProgress::InitTime(int nTimeMAX, float fTimeResidue, Action<> callback) {
  _tTime = static_cast<float>(nTimeMAX);
  // Ends the old countdown and its alarm look before SetTime chooses the look anew.
  Kill();
  if (nTimeMAX == 0) return;
  SetTime(fTimeResidue);
  _pTweener = Tween::Value(fTimeResidue, 0, fTimeResidue,
                           Owned([this](double value) { SetTime(static_cast<float>(value)); }))
                  .SetEase(Ease::Linear)
                  .OnComplete(std::move(callback))
                  .Pause();
}

void TimeProgress::SetTime(float fTime) {
  _nTime = static_cast<int>(std::floor(fTime));
  // 29.9 floors to 29 and raises the alarm, 30.0 does not. Once on, it stays until Kill.
  if (tfClockAni && !tfClockAni->active() && _nTime < kAlarmSeconds) {
    tfClockAni->SetActive(true);
    if (tfColorNor) tfColorNor->SetActive(false);
  }
  UpdateTime(fTime);
}

void TimeProgress::UpdateTime(float fTime) {
  if (textTime) {
    textTime->text = Util::Helper::FormatTimer(static_cast<int>(std::floor(fTime)), "mm:ss", false);
  }
  if (bar && _tTime > 0) bar->fillAmount = fTime / _tTime;
}

void TimeProgress::Play() {
  if (_pTweener.IsActive()) _pTweener.Play();
}

void TimeProgress::Pause() {
  if (_pTweener.IsActive()) _pTweener.Pause();
}

void TimeProgress::RecoveryTime() {
  if (!_pTweener.IsActive()) return;
  _pTweener.Restart();
  _pTweener.Play();
}

void TimeProgress::Kill() {
  if (tfClockAni) tfClockAni->SetActive(false);
  if (tfColorNor) tfColorNor->SetActive(true);
  _pTweener.Kill();
  _pTweener = {};
}

REGISTER_COMPONENT(TimeProgress, Component, textTime, bar, tfClockAni, tfColorNor);
