// The ways to the main menu and to the level road, which every screen takes.

#include "board/level_mgr/level_mgr.h"
#include "data/storage.h"
#include "economy/gifts/gift_data_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace Global {

void GoMainScene(const std::string& sAlias) {
  GiftDataMgr::ins().ResetShowPopStatus(true);
  SceneMgr::LoadScene("MainScene", sAlias);
}

void GoNorLevel(const std::string& s_alias) {
  isChallengeLv = false;
  if (pNorLevel) pNorLevel->nCurLv = Storage::MaxLevel();
  SceneMgr::LoadScene("GameScene", s_alias);
}

void GoGameLevel(const std::string& s_alias) { GoNorLevel(s_alias); }

}  // namespace Global
