#pragma once

#include <functional>
#include <vector>

#include "data/store/abs_data_model.h"

namespace DataCenter {

/// One persisted field of a model: its name, tags, how it is kept locally, and its value as JSON.
struct FieldInfo {
  /// How the preference store holds it; everything that is no number, flag or text is JSON text.
  enum class Kind { Int, Real, Flag, Text, Other };

  std::string name;
  DBValueType type;
  Kind kind = Kind::Other;
  bool secret = false;
  std::function<Json(const AbsDataModel&)> get;
  /// Throws JsonError on a value of the wrong kind.
  std::function<void(AbsDataModel&, const Json&)> set;
};

using FieldTable = std::vector<FieldInfo>;

namespace detail {

template <class M>
constexpr FieldInfo::Kind KindOf() {
  if constexpr (std::is_same_v<M, bool>)
    return FieldInfo::Kind::Flag;
  else if constexpr (std::is_same_v<M, int>)
    return FieldInfo::Kind::Int;
  else if constexpr (std::is_same_v<M, float>)
    return FieldInfo::Kind::Real;
  else if constexpr (std::is_same_v<M, std::string>)
    return FieldInfo::Kind::Text;
  else
    return FieldInfo::Kind::Other;
}

}  // namespace detail

/// The persisted fields of model class T, in declaration order, with the tags its declaring
/// class gives in `kTags` (every other field is Save and Remote).
template <class T>
FieldTable MakeFieldTable() {
  using I = typename T::Described;
  FieldTable table;
  ForEachOf(MembersOf<I>(), [&](auto member) {
    using M = std::remove_cvref_t<decltype(std::declval<I&>().*member.pointer)>;
    FieldInfo& info = table.emplace_back();
    info.name = member.name;
    info.kind = detail::KindOf<M>();
    if constexpr (requires { I::kTags; })
      for (const FieldTag& tag : I::kTags)
        if (info.name == tag.name) {
          info.type = tag.type;
          info.secret = tag.secret;
        }
    constexpr auto pointer = member.pointer;
    info.get = [](const AbsDataModel& model) {
      return ToJson(static_cast<const I&>(model).*pointer);
    };
    info.set = [](AbsDataModel& model, const Json& value) {
      static_cast<I&>(model).*pointer = FromJson<M>(value);
    };
  });
  return table;
}

}  // namespace DataCenter
