#pragma once

#include "framework/prelude.h"

/// The two shading values that every 3D model of the game is drawn with. A screen that shows
/// models carries one of these; the values it applies hold for the whole game until another
/// applies its own.
class RenderSettings final : public Component {
 public:
  /// Makes this component's values the game's.
  void Apply() const;

  /// How dark a face turned fully away from the light becomes, from 0 to 1.
  static float LambertCut() { return gLambertCut; }
  /// How much a shadow darkens what it falls on; the cubes cast none, so nothing reads it yet.
  static float ShadowOcclusion() { return gShadowOcclusion; }

 protected:
  void OnStart() override { Apply(); }

 private:
  friend Reflection;

  float _lambertCut = 0.3f;
  float _shadowOcclusion = 0;

  static inline float gLambertCut = 0.3f;
  static inline float gShadowOcclusion = 0;
};
