#pragma once

#include "framework/prelude.h"

/// Lifts one element above a tutorial's mask and puts it back where it was: under its old parent,
/// at its old place among its siblings, keeping where it shows on screen both ways. It puts back
/// once: a later call leaves the element wherever it has gone since.
class SaveTransform final {
 public:
  SaveTransform(Node& element, Node& newParent);
  void Pop() const;

 private:
  mutable bool _popped = false;
  Ref<Node> _root;
  int _sibling = 0;
  Ref<Node> _parent;
};
