#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Inside a struct: names the fields that JSON, templates and dumps see. At most 52.
#define RECORD(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())
/// After an enum, in its namespace: makes its member names available.
#define ENUM_NAMES(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
/// The same for an enum declared inside a class.
#define NESTED_ENUM_NAMES(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace platform {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;
template <class T>
concept MapLike = requires {
  typename T::mapped_type;
};
template <class T>
concept ListLike = !std::is_same_v<T, std::string> && requires(T list) {
  list.emplace_back();
};

template <class T, unsigned Extra = 0>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                           boost::describe::mod_inherited | Extra>;

template <template <class...> class List, class... Described, class F>
void ForEachOf(List<Described...>, [[maybe_unused]] F&& visit) {
  (visit(Described()), ...);
}

/// Calls `visit(name, field)` for each described field, those of the bases first.
template <class T, class F>
void ForEachField(T& record, F&& visit) {
  ForEachOf(MembersOf<std::remove_const_t<T>>(),
            [&](auto member) { visit(member.name, record.*member.pointer); });
}

/// Calls `visit(name, value)` for each member of the enum.
template <NamedEnum E, class F>
void ForEachEnumerator(F&& visit) {
  ForEachOf(boost::describe::describe_enumerators<E>(),
            [&](auto member) { visit(member.name, member.value); });
}

/// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const char* found = nullptr;
  ForEachEnumerator<E>([&](const char* name, E member) {
    if (!found && member == value) found = name;
  });
  return found ? found : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  std::optional<E> found;
  ForEachEnumerator<E>([&](const char* name, E member) {
    if (text == name) found = member;
  });
  return found;
}

}  // namespace platform
