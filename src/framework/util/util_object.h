#pragma once

#include <any>
#include <string>

/// Values handed over loosely typed. Anything but nothing or the expected type throws
/// std::bad_any_cast.
namespace Util::Object {

inline bool AsBool(const std::any& data) { return data.has_value() && std::any_cast<bool>(data); }
inline std::string AsString(const std::any& data) {
  return data.has_value() ? std::any_cast<std::string>(data) : "";
}

}  // namespace Util::Object
