#include "board/tutorials/save_transform.h"

#include <utility>

#include "engine/scene/node.h"

SaveTransform::SaveTransform(Node& element, Node& newParent)
    : _root(element), _sibling(element.SiblingIndex()), _parent(*element.parent()) {
  element.SetParent(newParent, true);
}

void SaveTransform::Pop() const {
  // A step may outlive what it lifted (a screen change); then there is nothing to put back.
  if (std::exchange(_popped, true) || !_root || !_parent) return;
  _root->SetParent(*_parent, true);
  _root->SetSiblingIndex(_sibling);
}
