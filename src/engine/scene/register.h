/*
 * Turns one REGISTER_COMPONENT line into a ComponentType whose functions know the class at compile
 * time. Initialising kRegistered runs Register, and the generated List passes each named member to
 * AddMember, which makes it a handler or a field. A field carries two functions: one reads it from
 * JSON through ReadField, the other copies it and redirects its references through RemapField.
 * Both go down into maps, lists and records, so a reference nested in them is treated like one
 * that stands alone.
 */
#pragma once

#include <boost/describe/detail/pp_for_each.hpp>

#include "engine/scene/component_type.h"
#include "platform/json_record.h"

/// Makes a component usable in templates and clones, and names the fields that a template may set
/// and the member functions that it may wire to events. It goes at the end of the class's source
/// file, outside any namespace; `GameScene::SlotItem` is "GameScene.SlotItem" in a template.
#define REGISTER_COMPONENT(Type, Base, ...)                                         \
  template <>                                                                       \
  void engine::Reflection::List<Type>([[maybe_unused]] Type & self,                 \
                                      [[maybe_unused]] engine::Members & members) { \
    BOOST_DESCRIBE_PP_FOR_EACH(ENGINE_LIST_MEMBER, Type __VA_OPT__(, ) __VA_ARGS__) \
  }                                                                                 \
  template <>                                                                       \
  const bool engine::Reflection::kRegistered<Type> =                                \
      engine::Reflection::Register<Type, Base>(#Type)

#define ENGINE_LIST_MEMBER(Type, member) \
  engine::detail::AddMember<&Type::member>(#member, self, members);

namespace engine {
namespace detail {

template <class T>
constexpr bool kIsEvent = false;
template <class... Args>
constexpr bool kIsEvent<Event<Args...>> = true;

template <class T>
void ReadField(Ref<T>& ref, const platform::Json& json, const Binder& binder) {
  // The JSON names a node even when the field refers to a component, which is then looked up on
  // that node. Require throws if the node lacks it.
  Node& node = binder.FindNode(json.AsString());
  if constexpr (std::is_same_v<T, Node>)
    ref = node;
  else
    ref = node.Require<T>();
}

/// Like FromJson, but strict about names, and with references, handlers and enums by name.
template <class T>
void ReadField(T& value, const platform::Json& json, const Binder& binder) {
  // One name or an array of names is accepted, and the handlers are added to those already wired.
  if constexpr (kIsEvent<T>) {
    for (const platform::Json& name :
         json.IsArray() ? json.AsArray() : platform::Json::Array(1, json))
      value.wired.push_back(binder.FindHandler(name.AsString()));
  } else if constexpr (platform::NamedEnum<T>) {
    const auto named = platform::ParseEnum<T>(json.AsString());
    if (!named) throw platform::JsonError("unknown value " + json.AsString());
    value = *named;
  } else if constexpr (platform::MapLike<T>) {
    for (const auto& [key, item] : json.AsObject())
      ReadField(value[platform::detail::ParseKey<typename T::key_type>(key)], item, binder);
  } else if constexpr (platform::ListLike<T>) {
    // A list from the template replaces the one that the class set up. Maps, above, are merged
    // instead: entries that the JSON does not name stay as they are.
    value.clear();
    for (const platform::Json& item : json.AsArray()) ReadField(value.emplace_back(), item, binder);
  } else if constexpr (platform::Record<T>) {
    // Fields that the JSON leaves out keep their values, while a name that matches no field
    // throws, so that a misspelling does not pass unnoticed.
    for (const auto& member : json.AsObject()) {
      bool known = false;
      platform::ForEachField(value, [&](const char* name, auto& field) {
        if (member.first != name) return;
        known = true;
        ReadField(field, member.second, binder);
      });
      if (!known) throw platform::JsonError("unknown field " + member.first);
    }
  } else {
    value = platform::FromJson<T>(json);
  }
}

// Works on a value that has already been copied and still refers to the original's objects. Types
// that match no branch hold no references known here and stay as copied. Only the values of a map
// are remapped, not its keys.
template <class T>
void RemapField(T& value, const Remap& remap) {
  if constexpr (std::is_base_of_v<AnyRef, T>) {
    static_cast<AnyRef&>(value) = remap(value.object());
  } else if constexpr (kIsEvent<T>) {
    value.Clear();
    for (WiredHandler& handler : value.wired) RemapField(handler.target, remap);
  } else if constexpr (platform::MapLike<T>) {
    for (auto& entry : value) RemapField(entry.second, remap);
  } else if constexpr (platform::ListLike<T>) {
    for (auto& item : value) RemapField(item, remap);
  } else if constexpr (platform::Record<T>) {
    platform::ForEachField(value, [&](const char*, auto& field) { RemapField(field, remap); });
  }
}

template <class T>
Members::Field FieldOf(std::string_view name, T& field) {
  // The lambdas capture nothing, so they fit plain function pointers. The type survives only
  // inside them: `value`, `to` and `from` must point to a T.
  return {name, &field,
          [](void* value, const platform::Json& json, const Binder& binder) {
            ReadField(*static_cast<T*>(value), json, binder);
          },
          [](void* to, const void* from, const Remap& remap) {
            // The assignment comes first and yields `to`, so the remapping touches the copy and
            // leaves the source alone.
            RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), remap);
          }};
}

template <auto Member, class T>
void AddMember(std::string_view name, T& self, Members& members) {
  if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
    members.handlers.push_back(
        {name, [](Object& target, const AnyArgs& args) {
           // The cast is unchecked, so `target` must be the kind of object that the handler was
           // listed for.
           Signature<decltype(Member)>::Apply(
               [&](auto&&... params) { (static_cast<T&>(target).*Member)(params...); }, args);
         }});
  } else {
    members.fields.push_back(FieldOf(name, self.*Member));
  }
}

}  // namespace detail

struct Reflection {
  // Has no general body; each REGISTER_COMPONENT supplies the one for its class.
  template <class T>
  static void List(T& self, Members& members);

  template <class T>
  static const bool kRegistered;

  template <class T, class Base>
  static bool Register(const char* name) {
    // Members::Of follows `base` upwards and passes the same object to each class's listMembers,
    // whose cast relies on this relation.
    static_assert(std::is_base_of_v<Base, T>);
    ComponentType type{
        name, &typeid(T), &typeid(Base), nullptr,
        [](Component& self, Members& members) { List(static_cast<T&>(self), members); }};
    // An abstract class could not be made by make_unique, so the branch must drop out at compile
    // time. Its null `create` makes ComponentType::Named refuse it.
    if constexpr (!std::is_abstract_v<T>)
      type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.updates = !kKeepsUpdate<T>;
    type.laysOut = !kKeepsLayout<T>;
    return ComponentType::Register(std::move(type));
  }

 private:
  // Whether `T`'s hook is known to be Component's own, empty one. An override that cannot be seen
  // from here counts as one, so that it is called.
  template <class T>
  static constexpr bool kKeepsUpdate = requires {
    requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)(float)>;
  };
  // The type of &T::OnLayout names the class that declares the hook. It is void (Component::*)()
  // when nothing below Component overrides it, and void (T::*)() when T does.
  template <class T>
  static constexpr bool kKeepsLayout = requires {
    requires std::is_same_v<decltype(&T::OnLayout), void (Component::*)()>;
  };
};

}  // namespace engine
