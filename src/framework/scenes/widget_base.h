#pragma once

#include "framework/prelude.h"

/// Scales or sizes its node by the screen's factors once, when it is created.
class WidgetBase final : public Component {
 public:
  /// Which of SceneMgr::scale's factors.
  enum class EnumScaleMode { None, ScaleX, ScaleY, ScaleMin, ScaleMax };
  NESTED_ENUM_NAMES(EnumScaleMode, None, ScaleX, ScaleY, ScaleMin, ScaleMax)

  EnumScaleMode kScaleMode = EnumScaleMode::None;
  /// Multiplies the width and height.
  EnumScaleMode kSizeMode = EnumScaleMode::None;
  /// Multiplies the width.
  EnumScaleMode kSizeXMode = EnumScaleMode::None;

 protected:
  void OnCreate() override;
};

/// Keeps the top edge of its node inside the screen's safe area.
class SafeAreaFit final : public Component {
 public:
  bool bUpOffset = true;

 protected:
  void OnCreate() override;
};
