#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/draw/sprite.h"
#include "framework/util/enum_extend.h"
#include "platform/date_time.h"
#include "platform/json.h"

/// A colour of one byte a channel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color32&) const = default;
};

/// Makes objects of the classes registered under a base by their full names ("Adventure.Move"),
/// so that text from outside can only ever choose among those.
template <class Base>
class ClassRegistry final {
 public:
  template <class T>
  static bool Register(const std::string& name) {
    static_assert(std::is_base_of_v<Base, T>);
    Factories()[name] = [] { return std::make_unique<T>(); };
    return true;
  }
  /// Throws std::invalid_argument for a name that was not registered, before building anything.
  static std::unique_ptr<Base> Create(const std::string& name) {
    const auto found = Factories().find(name);
    if (found == Factories().end()) throw std::invalid_argument("no class named " + name);
    return found->second();
  }

 private:
  static std::map<std::string, std::function<std::unique_ptr<Base>()>>& Factories() {
    static std::map<std::string, std::function<std::unique_ptr<Base>()>> factories;
    return factories;
  }
};

namespace Util::Helper {

/// "#rrggbb" or "rrggbbaa"; opaque black for the empty text. Throws std::invalid_argument for
/// fewer than six digits or a character that is no hex digit.
Color32 ColorFromHex(std::string_view hexString);
/// Seconds into "hh", "mm" and "ss" of the pattern, each of two digits at least. With
/// `b_shifty`, "hh:" is left out below an hour.
std::string FormatTimer(int n_time, std::string param, bool b_shifty);
/// Milliseconds from the first moment of 1970 in the local zone, taken as a UTC reading.
int64_t DateTimeToTimeStamp(platform::DateTime time);
platform::DateTime TimeStampToDateTime(int64_t date);
/// None when there is no file. Throws JsonError for text that does not read.
std::optional<platform::Json> LoadJson(const std::string& sfile);
void WriteJson(const std::string& sfile, const platform::Json& json);
engine::Sprite LoadImage(const std::string& sfile);
bool IsNetworkReachability();

template <platform::NamedEnum T>
T StringToEnum(std::string_view value) {
  return EnumExtend::_type(T(), value);
}

/// See ClassRegistry.
template <class T>
std::unique_ptr<T> CreateCls(const std::string& stype) {
  return ClassRegistry<T>::Create(stype);
}
template <class T>
std::unique_ptr<T> CreateCls() {
  return std::make_unique<T>();
}
/// With the constructor that takes these arguments, or else the one that takes none.
template <class T, class... Args>
std::unique_ptr<T> CreateObject(Args&&... args) {
  if constexpr (std::is_constructible_v<T, Args...>)
    return std::make_unique<T>(std::forward<Args>(args)...);
  else
    return std::make_unique<T>();
}

}  // namespace Util::Helper
