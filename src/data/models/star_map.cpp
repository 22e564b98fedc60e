/*
 * Keeps the star ratings in memory, queues changes for the server and mirrors on the device only
 * those below 3.
 */
#include "data/models/star_map.h"

#include "data/neighbours.h"
#include "framework/loading/storage_mgr.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace DataCenter {
namespace {

const std::string kPrefix = "StarMap.lvStar.";

}  // namespace

void StarMap::SetLvStar(const std::string& key, int value) {
  lvStar[key] = value;
  SaveForced("lvStar." + key, value);
  // A full rating needs no key, and an old lower one left behind would be read back at the next
  // load.
  if (value == 3) StorageMgr::DelKey(kPrefix + key);
}

int StarMap::GetSumStar(int maxlv) const {
  int sum = 0;
  for (int level = 1; level <= maxlv; ++level) {
    const int* stars = lvStar.Find(std::to_string(level));
    // With 2 stars for level 1, 1 for level 3 and no entry for level 2, a maxlv of 3 gives 2 + 3 +
    // 1 = 6.
    sum += stars ? *stars : 3;
  }
  return sum;
}

void StarMap::ReadLocalData() {
  const int count = neighbours.starMapLevelCount();
  for (int level = 1; level <= count; ++level) {
    const std::string key = kPrefix + std::to_string(level);
    // A level without a key keeps whatever entry the map already has.
    if (StorageMgr::IsHave(key)) lvStar[std::to_string(level)] = StorageMgr::GetInt(key);
  }
}

void StarMap::WriteLocalData() {
  for (const std::string& key : Device::Get().preferences().Keys(kPrefix)) {
    const int* stars = lvStar.Find(key.substr(kPrefix.size()));
    if (!stars || *stars == 3) StorageMgr::DelKey(key);
  }
  for (const auto& [level, stars] : lvStar)
    if (stars != 3) StorageMgr::SetInt(kPrefix + level, stars);
}

void StarMap::DelLocalData() {
  for (const auto& [level, stars] : lvStar) StorageMgr::DelKey(kPrefix + level);
}

}  // namespace DataCenter
