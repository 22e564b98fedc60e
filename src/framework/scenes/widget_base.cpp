#include "framework/scenes/widget_base.h"

#include "engine/scene/register.h"
#include "framework/scenes/scene_mgr.h"

namespace {

using Mode = WidgetBase::EnumScaleMode;

std::optional<float> Factor(Mode mode) {
  switch (mode) {
    case Mode::ScaleX: return SceneMgr::scale.x;
    case Mode::ScaleY: return SceneMgr::scale.y;
    case Mode::ScaleMin: return SceneMgr::scale.min;
    case Mode::ScaleMax: return SceneMgr::scale.max;
    default: return std::nullopt;
  }
}

/// How far the screen's top lies above the safe area's: a desktop window has no notch.
float SafeInset() { return 0; }

}  // namespace

void WidgetBase::OnCreate() {
  if (const auto factor = Factor(kScaleMode)) node().scale = {*factor, *factor};
  if (const auto factor = Factor(kSizeMode)) node().SetSize(node().size() * *factor);
  if (const auto factor = Factor(kSizeXMode))
    node().SetSize({node().size().x * *factor, node().size().y});
}

void SafeAreaFit::OnCreate() {
  const float inset = SafeInset();
  if (inset == 0 || !bUpOffset) return;
  // Only the top edge moves down.
  node().sizeDelta.y -= inset;
  node().anchoredPosition.y -= inset * (1 - node().pivot.y);
}

REGISTER_COMPONENT(WidgetBase, Component, kScaleMode, kSizeMode, kSizeXMode);
REGISTER_COMPONENT(SafeAreaFit, Component, bUpOffset);
