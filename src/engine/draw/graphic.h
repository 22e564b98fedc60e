#pragma once

#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// A component that draws; a node has at most one.
class Graphic : public Component {
 public:
  Color color;
  /// Stops pointers over its rectangle, even while it is transparent.
  bool blocksPointer = false;
  /// Adds light in place of covering.
  bool additive = false;
  /// Changes the mesh after each Draw.
  Action<Mesh&> effect;

  /// Called for every frame that is built, with the node's rectangle.
  virtual void Draw(Mesh& mesh, const Rect& rect) = 0;
};

}  // namespace engine
