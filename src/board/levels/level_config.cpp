#include "board/levels/level_config.h"

#include "data/config/user_group_mgr.h"
#include "framework/loading/load_mgr.h"

namespace {

// The level tables follow the player's configuration group.
template <class T>
T ReadTable(const std::string& path) {
  return UserGroupMgr::I().LoadJson<T>(path).value_or(T());
}

}  // namespace

void LevelConfig::Load() {
  ayLevels = ReadTable<std::vector<LevelData>>("Json/cfgLevels");
  ayChallengeLevels = ReadTable<std::vector<LevelData>>("Json/cfgChallengeLevels");
  ayAtlas = ReadTable<std::vector<AtlasData>>("Json/cfgAtlas");
  dicImgPack = ReadTable<std::map<std::string, ImgPack>>("Json/cfgImgPacks");
  NumberLayers(ayLevels);
  NumberLayers(ayChallengeLevels);
}

void LevelConfig::NumberLayers(std::vector<LevelData>& levels) {
  for (size_t i = 0; i < levels.size(); ++i)
    levels[i].multilayer.insert(levels[i].multilayer.begin(), static_cast<int>(i) + 1);
}

void LevelData::LoadShape(bool b_load) {
  if (!b_load && shape) return;
  // Outlines are read as packaged or downloaded, never redirected by the player's group. A
  // downloaded outline whose cells do not fill its rows and columns gives way to the packaged one.
  shape = LoadMgr::LoadJson<ShapeData>(ShapePath(shapeid), [](const ShapeData& read) {
    if (read.row <= 0 || read.col <= 0 ||
        read.datas.size() != static_cast<size_t>(read.row) * static_cast<size_t>(read.col))
      throw JsonError("its cells do not fill its rows and columns");
  });
  if (!shape) RecordError("missing outline " + ShapePath(shapeid));
  InitUsableSlotCount();
}
