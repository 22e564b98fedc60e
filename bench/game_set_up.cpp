/*
 * Takes a set `pProp` as the sign that the shared data is made, and builds the boot template with
 * the scene it loads replaced by the empty one.
 */
#include "game_set_up.h"

#include "board/levels/level_config.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "engine/scene/template.h"
#include "engine/scene/template_source.h"
#include "framework/global.h"

void BootOnEmptyScreen(engine::Node& root) {
  if (!Global::pProp) {
    Global::SetUp();
    DB::Init();
    DataCfg::Init();
    LevelConfig::Load();
  }
  Json boot = PackagedJson("Boot");
  boot.EditObject()["InitManager"].Set("sLoadScene", "EmptyScene");
  root.Adopt(BuildTemplate("Boot", boot));
}
