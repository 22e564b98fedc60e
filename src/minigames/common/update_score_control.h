#pragma once

#include "engine/core/geometry.h"
#include "framework/prelude.h"

/// The score of a tap game. A point won flies as a small icon from where it was won to the
/// counter, which shows the new total when the icon lands.
class UpdateScoreControl final : public Component {
 public:
  void SetScore(int value);
  /// Adds without showing it yet; the old score.
  int ModifyScore(int value);
  /// Adds, and flies an icon from the world point `posStart`.
  void ModifyScore(int value, Vec2 posStart);
  void ModifyScore(int value, const Node& tfStart) { ModifyScore(value, tfStart.worldPosition()); }
  void UpdateText(int value);
  void UpdateText() { UpdateText(nScore); }
  int Score() const { return nScore; }

 private:
  friend Reflection;

  Ref<Text> textui;
  Ref<Node> tfIco;
  Ref<Node> tfEndPos;
  Ref<Node> tfParent;
  int nScore = 0;
};
