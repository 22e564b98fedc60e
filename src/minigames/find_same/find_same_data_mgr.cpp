/*
 * Holds the state one find-pairs game shares. Start resets it, and NextLayer then copies each new
 * layer into cfg, so the cell size written there later leaves the table untouched.
 */
#include "minigames/find_same/find_same_data_mgr.h"

#include "data/config/const_tables.h"
#include "framework/loading/load_mgr.h"
#include "framework/util/m_math.h"
#include "minigames/common/rules/packs.h"

namespace GameFindSame {

DataMgr& DataMgr::I() {
  static DataMgr instance;
  return instance;
}

void DataMgr::Start() {
  atlas = minigames::DrawAtlas(3, cf_const::kindNum, MMath::Source());
  // When no table loads, an empty one stands in, from which NextLayer begins no layer.
  pLevel = LoadMgr::LoadPackagedJson<LevelData>("Json/CfgFind/cfg_data").value_or(LevelData{});
  layers = {};
  cfg = {};
}

bool DataMgr::NextLayer() {
  if (!layers.NextLayer(pLevel, MMath::Source())) return false;
  cfg = layers.Current(pLevel);
  return true;
}

void DataMgr::Destroy() {
  pMain = nullptr;
  pSlotCtrl = nullptr;
  atlas.DeleteAtlas();
}

}  // namespace GameFindSame
