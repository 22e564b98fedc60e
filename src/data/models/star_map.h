#pragma once

#include "data/models/backpack.h"

namespace DataCenter {

/// The best stars of each normal level, by its number from 1. The map is sparse: a level without
/// an entry counts as 3 stars here, and only levels below 3 stars keep a key on the device,
/// "StarMap.lvStar." + number.
class IStarMap : public AbsDataModel {
 public:
  static constexpr FieldTag kTags[] = {{"lvStar", {DBStoreType::None, DBPutType::Remote}}};

  IStarMap() { IStarMap::InitData(); }
  void InitData() override { lvStar = {}; }

  CountMap& LvStar() { return lvStar; }
  /// Assigns only: the entries are saved one by one.
  void SetLvStar(CountMap value) { lvStar = std::move(value); }

 protected:
  CountMap lvStar;

  DB_FIELDS(IStarMap, lvStar)
};

class StarMap final : public IStarMap {
 public:
  static constexpr const char* kName = "StarMap";
  using IStarMap::SetLvStar;

  /// Queues the value whatever it is; keeps a local key only below 3 stars.
  void SetLvStar(const std::string& key, int value);
  /// The stars of levels 1 to `maxlv`, 3 for a level without an entry.
  int GetSumStar(int maxlv) const;

  /// Reads the levels up to the star map's count.
  void ReadLocalData() override;
  /// Also deletes the keys of levels that the map lacks, so that none of another profile's
  /// ratings comes back at the next start.
  void WriteLocalData() override;
  void DelLocalData() override;
};

}  // namespace DataCenter
