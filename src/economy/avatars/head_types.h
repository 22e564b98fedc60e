#pragma once

#include <string>
#include <vector>

#include "platform/reflect.h"

/// The kinds of avatar part, in the order a look lists them. The names are folder names.
enum class HeadInfoType { SkinColor = 1, Face = 2, HairStyle = 3, Clothing = 4, Ornament = 5 };
ENUM_NAMES(HeadInfoType, SkinColor, Face, HairStyle, Clothing, Ornament)

/// The names are folder names of the part pictures.
enum class HeadInfoGender { Man = 1, Women = 2 };
ENUM_NAMES(HeadInfoGender, Man, Women)

/// The look of a player or of a simulated rival.
struct Avatar {
  int gender = 0;
  int frame = 0;
  /// Part ids in kind order.
  std::vector<int> headInfo;
  std::string name;
  RECORD(Avatar, gender, frame, headInfo, name)
};
