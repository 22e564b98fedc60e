#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace platform {
class Json;
}

namespace engine {

/// Finds what a template's field names, from the node that the field is on. Both throw on a miss.
class Binder {
 public:
  virtual Node& FindNode(std::string_view path) const = 0;
  virtual WiredHandler FindHandler(std::string_view name) const = 0;

 protected:
  ~Binder() = default;
};

/// While cloning: the copy of an object that was inside the original, and any other unchanged.
using Remap = std::function<Object*(Object*)>;

/// The fields and handlers of one component.
struct Members {
  struct Field {
    std::string_view name;
    void* value;
    void (*read)(void* value, const platform::Json& json, const Binder& binder);
    void (*copy)(void* to, const void* from, const Remap& remap);
  };
  struct Handler {
    std::string_view name;
    decltype(WiredHandler::call) call;
  };

  static Members Of(Component& component);

  std::vector<Field> fields;
  std::vector<Handler> handlers;
};

/// What REGISTER_COMPONENT records about a class.
struct ComponentType {
  std::string name;
  const std::type_info* type;
  const std::type_info* base;
  /// None for an abstract class.
  std::unique_ptr<Component> (*create)();
  void (*listMembers)(Component& component, Members& members);
  /// False when the class is known to keep the empty hook, so that the stage need not call it.
  bool updates = true;
  bool laysOut = true;

  static bool Register(ComponentType type);
  /// None for a class that was not registered.
  static const ComponentType* Find(const std::type_info& type);
  /// Both throw for a class that was not registered.
  static const ComponentType& Named(const std::string& name);
  static const ComponentType& Of(const std::type_info& type);
};

}  // namespace engine
