/*
 * Bends a progress t from 0 to 1 along the chosen curve. The ends are settled before the switch,
 * because curves such as the exponential ones only come close to 0 or 1 there.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Dips below 0 before it rises: about -0.088 at t = 0.5. OutBack mirrors this and overshoots 1.
double Back(double t) { return t * t * (2.70158 * t - 1.70158); }

// Four parabolas that meet at 1, where the ball touches the ground; `top` is the low point of each
// arc.
double Bounce(double t) {
  const auto arc = [t](double middle, double top) {
    return 7.5625 * std::pow(t - middle / 2.75, 2) + top;
  };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

}  // namespace

double Evaluate(Ease ease, double t) {
  using std::numbers::pi;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Out curves are In curves run from the other end: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  const double rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
    case Ease::InExpo: return std::exp2(-10 * rest);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(rest);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75) * 2 * pi / 3);
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace engine
