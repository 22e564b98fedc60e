#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace platform {
class Json;
}

// Templates are described in docs/templates.md. A path is a resource path without ".json".

namespace engine {

bool HasTemplate(const std::string& path);

/// Builds a detached tree, named after the file, on which no hook has run yet. A fault in the
/// template is recorded with the file and the node's path, and the rest is built. Throws when the
/// file is missing or unreadable.
std::unique_ptr<Node> BuildTemplate(const std::string& path);
/// The same from a description that is already in memory.
std::unique_ptr<Node> BuildTemplate(const std::string& name, const platform::Json& description);

/// Builds a template as the last child of `parent`, and runs its creation hooks.
Node& Instantiate(const std::string& path, AnyNode parent);

/// Copies a tree with its registered fields. References into the tree lead into the copy.
Node& Clone(AnyNode original, AnyNode parent);

/// Copies the component's whole node and returns the copy's component.
template <class T>
T& CloneOf(const Ref<T>& original, AnyNode parent) {
  return Clone(original, parent).template Require<T>();
}

}  // namespace engine
