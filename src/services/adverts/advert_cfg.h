#pragma once

#include <string>
#include <vector>

#include "platform/reflect.h"

namespace AdvertisingCustom {

/// One of the game's own videos, promoting another app.
struct AdvertData {
  /// 1 is the video packaged with the game; any other is downloaded.
  int id = 0;
  /// Below the folder it is kept in, on the server as on the device.
  std::string file;
  int weight = 0;
  std::string appName;
  /// The app's icon, below "AdvertisingCustom/Icon/".
  std::string backPlane;
  /// What the install button opens.
  std::string install;
  /// Where the video is on the device; set when the catalogue loads.
  std::string url;
  RECORD(AdvertData, id, file, weight, appName, backPlane, install)
};

/// "Json/cfgAdvertising".
struct AdvertCfg {
  bool active = false;
  std::vector<AdvertData> infos;
  RECORD(AdvertCfg, active, infos)
};

/// The first entry whose running sum of weights reaches `draw`; the first when none does.
size_t PickByWeight(const std::vector<AdvertData>& infos, int draw);

}  // namespace AdvertisingCustom
