#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/reflect.h"

namespace Festival {

/// The names are folder names of the skins.
enum class FestivalType { None = 0, Halloween = 1, Thanksgiving = 2, Christmas = 3 };
ENUM_NAMES(FestivalType, None, Halloween, Thanksgiving, Christmas)

/// The built-in calendar of festivals and their tile image packs. The windows carry their years:
/// they do not come round again.
class FestivalMgr final {
 public:
  struct FestivalInfo {
    std::string startDate;
    std::string endDate;
    FestivalType type = FestivalType::None;
  };

  static FestivalMgr& Instance();

  /// The festivals whose window holds today, in calendar order, then None. The first gives the
  /// skin.
  std::vector<int> GetFestival() const;
  std::vector<int> GetFestival(platform::DateTime today) const;
  /// Every festival that has begun by today, ended or not.
  std::vector<FestivalType> GetFestivalByDate() const;
  std::vector<FestivalType> GetFestivalByDate(platform::DateTime today) const;
  /// The tile packs of the festivals running today, in festival order.
  std::vector<int> ActivePacks() const;

  std::vector<FestivalInfo> infos{
      {"2020/11/26 0:00:00", "2020/12/29 0:00:00", FestivalType::Christmas},
      {"2020/11/26 0:00:00", "2020/11/29 0:00:00", FestivalType::Thanksgiving},
      {"2021/10/29 0:00:00", "2021/11/2 0:00:00", FestivalType::Halloween},
  };
  std::map<FestivalType, std::vector<int>> cfgs{
      {FestivalType::Halloween, {1000, 1001}},
      {FestivalType::Thanksgiving, {}},
      {FestivalType::Christmas, {}},
  };
};

}  // namespace Festival
