/*
 * Copies a component's two shading fields into statics, which outlive the component itself.
 */
#include "minigames/common/render_settings.h"

#include "engine/scene/register.h"

void RenderSettings::Apply() const {
  gLambertCut = _lambertCut;
  gShadowOcclusion = _shadowOcclusion;
}

REGISTER_COMPONENT(RenderSettings, Component, _lambertCut, _shadowOcclusion);
