#pragma once

#include "engine/input/touchable.h"
#include "framework/prelude.h"

/// The tutorial's full-screen mask: it takes every tap that misses what a step lifted above it,
/// and passes it on only while it is interactable. Unlike a button it does not announce the tap
/// as a touched button, which the steps themselves wait for.
class TutorialsMask final : public Touchable {
 public:
  bool interactable = false;
  Event<> onClick;

 protected:
  void OnPointerClick(const Pointer&) override {
    if (interactable) onClick();
  }
};
