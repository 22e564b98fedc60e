#pragma once

#include "platform/reflect.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  /// Holds the start value until the very end.
  Step,
};
ENUM_NAMES(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InExpo, OutExpo,
           InBack, OutBack, OutBounce, OutElastic, Step)

/// Exactly 0 at t = 0 and exactly 1 at t = 1.
double Evaluate(Ease ease, double t);

}  // namespace engine
