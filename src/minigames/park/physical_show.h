/*
 * Declares the gauge, which keeps its own copy of the maximum and the two listener ids that
 * OnDestroy removes.
 */
#pragma once

#include "framework/prelude.h"

/// The energy gauge of the park screen.
class PhysicalShow final : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend Reflection;

  void ShowEnergy(int energy);

  Ref<Image> progressImage;
  Ref<Text> progressText;
  Ref<Text> needTimeText;
  int maxPhysical = 5;
  int changeId = 0;
  int timeId = 0;
};
