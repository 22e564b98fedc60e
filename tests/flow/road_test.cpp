/*
 * Adds the game's data tables and the star map's chapter list to the booted profile.
 */
#include "flow/road_test.h"

#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"

void RoadTest::SetUp() {
  ProfileTest::SetUp();
  DataCfg::Init();
  Global::pStarMapMgr->cfgs =
      LoadMgr::LoadJson<std::vector<StarMapCfg>>("Json/cfbt_StarMap").value();
}
