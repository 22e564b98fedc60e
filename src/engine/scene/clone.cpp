/*
 * Copies a node with everything below it and hangs the copy under a new parent. CopyTree first
 * builds the nodes and components and maps each original to its copy; only then does Clone copy
 * the components' fields, as a field may point to any object in the tree. The fields are filled
 * before Adopt, since OnCreate expects them set.
 */
#include <unordered_map>

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using Copies = std::unordered_map<Object*, Object*>;

std::unique_ptr<Node> CopyTree(Node& original, Copies& copies) {
  auto copy = std::make_unique<Node>(original.name);
  copies[&original] = copy.get();
  copy->tag = original.tag;
  copy->anchorMin = original.anchorMin;
  copy->anchorMax = original.anchorMax;
  copy->pivot = original.pivot;
  copy->anchoredPosition = original.anchoredPosition;
  copy->sizeDelta = original.sizeDelta;
  copy->scale = original.scale;
  copy->rotation = original.rotation;
  copy->clips = original.clips;
  copy->SetActive(original.active());
  for (const auto& component : original.components()) {
    const Component& model = *component;
    Component& twin = copy->Attach(ComponentType::Of(typeid(model)).create());
    twin.SetEnabled(component->enabled());
    copies[component.get()] = &twin;
  }
  for (Node* child : original.Children()) copy->Adopt(CopyTree(*child, copies));
  return copy;
}

}  // namespace

Node& Clone(AnyNode original, AnyNode parent) {
  Copies copies;
  std::unique_ptr<Node> copy = CopyTree(*original, copies);
  const Remap remap = [&](Object* object) {
    const auto found = copies.find(object);
    // A pointer out of the tree, or a null one, isn't in the map and stays as it is.
    return found == copies.end() ? object : found->second;
  };
  for (Component* component : original->GetInChildren<Component>(true)) {
    const Members from = Members::Of(*component);
    const Members to = Members::Of(static_cast<Component&>(*copies.at(component)));
    // Both components have the same type, so their fields match by index.
    for (size_t i = 0; i < from.fields.size(); ++i)
      to.fields[i].copy(to.fields[i].value, from.fields[i].value, remap);
  }
  return parent->Adopt(std::move(copy));
}

}  // namespace engine
