#pragma once

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/reflect.h"

/// The members of an enum with ENUM_NAMES. The first argument only chooses the type.
namespace EnumExtend {

/// By exact name, or by the number as decimal text. Throws std::invalid_argument otherwise.
template <platform::NamedEnum T>
T _type(T, std::string_view str) {
  if (const std::optional<T> named = platform::ParseEnum<T>(str)) return *named;
  int number = 0;
  const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), number);
  if (str.empty() || error != std::errc() || end != str.data() + str.size())
    throw std::invalid_argument("no member named " + std::string(str));
  return static_cast<T>(number);
}

template <platform::NamedEnum T>
std::vector<T> _types(T) {
  std::vector<T> all;
  platform::ForEachEnumerator<T>([&](const char*, T member) { all.push_back(member); });
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

template <platform::NamedEnum T>
std::vector<int> _values(T e) {
  std::vector<int> numbers;
  for (const T member : _types(e)) numbers.push_back(static_cast<int>(member));
  return numbers;
}

template <platform::NamedEnum T>
int _length(T e) {
  return static_cast<int>(_types(e).size());
}

}  // namespace EnumExtend
