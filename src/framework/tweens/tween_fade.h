#pragma once

#include "framework/prelude.h"

/// Fades its node's group in when it starts.
class TweenFade final : public Component {
 public:
  float fDelay = 0.3f;
  float fAlphaStart = 0;
  float fAlphaEnd = 1;

 protected:
  void OnStart() override;
};

/// Turns its node clockwise, once every 3 s, for as long as it lives.
class LoadingRotate final : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override { tweener.Kill(); }

 private:
  Tween tweener;
};
