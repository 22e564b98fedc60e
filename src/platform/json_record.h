#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/json.h"
#include "platform/reflect.h"

// Typed values to JSON and back: records by field name, enums as numbers, lists, maps, optionals.
// Any other type takes part by having `Json ToJson() const` and `static T FromJson(const Json&)`.

namespace platform {
namespace detail {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
constexpr bool kIsShared = false;
template <class T>
constexpr bool kIsShared<std::shared_ptr<T>> = true;

template <class K>
K ParseKey(const std::string& key) {
  if constexpr (std::is_same_v<K, std::string>)
    return key;
  else
    return static_cast<K>(Json::Parse(key).AsInt());
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { value.ToJson(); }) {
    return value.ToJson();
  } else if constexpr (std::is_same_v<T, float>) {
    return detail::Widen(value);
  } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
    return static_cast<int64_t>(value);
  } else if constexpr (detail::kIsOptional<T> || detail::kIsShared<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (MapLike<T>) {
    Json::Object members;
    for (const auto& [key, item] : value) {
      const Json name = ToJson(key);
      members.Append(name.IsString() ? name.AsString() : name.Dump(), ToJson(item));
    }
    return members;
  } else if constexpr (ListLike<T>) {
    Json::Array items;
    for (const typename T::value_type& item : value) items.push_back(ToJson(item));
    return items;
  } else if constexpr (Record<T>) {
    Json::Object members;
    ForEachField(value,
                 [&](const char* name, const auto& field) { members.Append(name, ToJson(field)); });
    return members;
  } else {
    return Json(value);
  }
}

/// Throws JsonError on a value of the wrong kind. A null reads as the type's default; a record
/// keeps its own default for a missing or null member and ignores members it does not have.
template <class T>
T FromJson(const Json& json) {
  T value{};
  if (json.IsNull()) return value;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (requires { T::FromJson(json); }) {
    value = T::FromJson(json);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.IsNumber() ? json.AsDouble() != 0 : json.AsBool();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else if constexpr (detail::kIsOptional<T>) {
    value = FromJson<typename T::value_type>(json);
  } else if constexpr (detail::kIsShared<T>) {
    value = std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json));
  } else if constexpr (MapLike<T>) {
    for (const auto& [key, item] : json.AsObject())
      value[detail::ParseKey<typename T::key_type>(key)] = FromJson<typename T::mapped_type>(item);
  } else if constexpr (ListLike<T>) {
    for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item));
  } else {
    const Json::Object& members = json.AsObject();
    ForEachField(value, [&]<class Field>(const char* name, Field& field) {
      const Json* member = members.Find(std::string_view(name));
      if (member && !member->IsNull()) field = FromJson<Field>(*member);
    });
  }
  return value;
}

}  // namespace platform
