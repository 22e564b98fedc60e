/*
 * Fills a list with the theme table, two themes to a row, and marks those the player does not own.
 * Show gives the list a row count and a callback that binds a cell to two neighbouring table
 * entries.
 */
#include "economy/themes/theme_scroll.h"

#include "data/config/cfbt_records.h"
#include "data/config/data_cfg.h"
#include "data/storage.h"
#include "economy/themes/theme_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/widgets/recycling_list.h"
#include "framework/global.h"

namespace ThemeAndBg {

void ThemeItem::Init(const cfbt_Theme& row) {
  cfg = &row;
  selected->SetActive(false);
  if (Sprite sprite = Sprite::Find("UI/NeedLoading/" + row.iconName)) icon->sprite = sprite;
  // One ground is enough: free, level reached, or unlocked by advert. An lvUnlock of -1 rules the
  // level out; without that test every level would pass it.
  isOwn = row.isFree == 1 || (row.lvUnlock != -1 && Storage::MaxLevel() >= row.lvUnlock) ||
          (row.adUnlock == 1 && Global::pThemeMgr->JudgeOwned(row.id));
  Lock->SetActive(!isOwn);
  desc->text = "Lv " + std::to_string(row.lvUnlock);
}

void ThemeScroll::Show() {
  if (std::exchange(isShow, true)) return;
  const auto& themes = DataCfg::cfbt_Themes;
  // Rounds up, so 7 themes make 4 rows and the last row holds one.
  const int rows = (static_cast<int>(themes.size()) + 1) / 2;
  list->Show(rows, Owned([](Node& cell, int row) {
               const auto& all = DataCfg::cfbt_Themes;
               ThemeItems& items = cell.Require<ThemeItems>();
               items.item1->Init(all[2 * row]);
               const bool second = 2 * row + 1 < static_cast<int>(all.size());
               // Set both ways, since a cell may have shown a full row before.
               items.item2->node().SetActive(second);
               if (second) items.item2->Init(all[2 * row + 1]);
             }));
}

}  // namespace ThemeAndBg

REGISTER_COMPONENT(ThemeAndBg::ThemeItem, Component, selected, Lock, desc, icon);
REGISTER_COMPONENT(ThemeAndBg::ThemeItems, Component, item1, item2);
REGISTER_COMPONENT(ThemeAndBg::ThemeScroll, Component, list, Show);
