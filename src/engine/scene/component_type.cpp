/*
 * Keeps the table of component classes, indexed by template name and by C++ type. Register fills
 * both indexes; Named serves the building of templates, while Find and Of start from the type of
 * an object. Members::Of climbs the registered bases through Of to gather what a component
 * exposes.
 */
#include "engine/scene/component_type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
  std::map<std::string, ComponentType> byName;
  std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Built on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

bool ComponentType::Register(ComponentType type) {
  if (type.name.starts_with("engine::")) type.name.erase(0, 8);
  for (size_t at = 0; (at = type.name.find("::")) != std::string::npos;)
    type.name.replace(at, 2, ".");
  const auto [entry, isNew] = TheRegistry().byName.emplace(type.name, type);
  if (!isNew) throw std::logic_error("two components are named " + type.name);
  // A map never moves its elements, so this pointer survives later registrations.
  TheRegistry().byType[*type.type] = &entry->second;
  return true;
}

const ComponentType& ComponentType::Named(const std::string& name) {
  const auto found = TheRegistry().byName.find(name);
  if (found == TheRegistry().byName.end() || !found->second.create)
    throw std::logic_error("unknown component");
  return found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  return found == TheRegistry().byType.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
  const ComponentType* found = Find(type);
  if (!found) throw std::logic_error(TypeName(type) + " lacks REGISTER_COMPONENT");
  return *found;
}

Members Members::Of(Component& component) {
  Members members;
  // Derived classes come first, and each class below Component must be registered, or Of throws.
  for (const std::type_info* type = &typeid(component); *type != typeid(Component);) {
    const ComponentType& described = ComponentType::Of(*type);
    described.listMembers(component, members);
    type = described.base;
  }
  return members;
}

}  // namespace engine
