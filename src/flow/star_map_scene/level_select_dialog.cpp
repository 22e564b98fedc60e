/*
 * Lists a chapter's levels in recycled rows and starts the one tapped. LevelSelectDialog hands the
 * chapter to the scroll view, which fills a row through InitData whenever the list asks for it. A
 * tap travels back as the "SelectLevelGo" event carrying the level index, so rows need no link to
 * the dialog, which listens only while enabled.
 */
#include "flow/star_map_scene/level_select_dialog.h"

#include "board/level_mgr/level_mgr.h"
#include "data/storage.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/widgets/recycling_list.h"
#include "flow/star_map_scene/level_select_rules.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace StarMap {

// Handlers are added once per row object; InitData changes only the tag they read, so reusing a
// row does not stack them up.
void LevelSelectCellItem::OnCreate() {
  for (Node* cell : root->Children())
    cell->Require<MButton>().onClick.Add(
        Owned([this](MButton& button) { ClickBtnGoLevel(button); }));
}

int LevelSelectCellItem::CellCount() const { return root->childCount(); }

void LevelSelectCellItem::InitData(int n_index, const StarMapCfg& cfg) {
  const int per_row = CellCount();
  const int max_level = Storage::MaxLevel();
  for (int j = per_row - 1; j >= 0; --j) {
    Node& cell = root->Child(j);
    const std::optional<int> level = CellLevel(cfg, per_row, n_index, j);
    // A reused row still has its former look, so each state is set both on and off. Cells without
    // a level in this chapter are hidden.
    cell.SetActive(level.has_value());
    if (!level) continue;
    MButton& button = cell.Require<MButton>();
    button.nTag = *level;
    const bool open = IsLevelOpen(*level, max_level);
    button.SetInteractable(open);
    cell.At("Text").SetActive(open);
    cell.At("Lock").SetActive(!open);
    // The tag stays 0-based while the label counts from 1: index 20 reads "21".
    if (open) cell.At("Text").Require<Text>().text = std::to_string(*level + 1);
    SetStarCount(cell.At("StarLayer"), Global::pStarMapMgr->GetStar(*level));
  }
}

void LevelSelectCellItem::SetStarCount(Node& tf_root, int n_count) {
  // With n_count 2 the images of Star1 and Star2 show and that of Star3 is hidden.
  for (int i = 1; i <= 3; ++i)
    tf_root.At("Star" + std::to_string(i) + "/Image").SetActive(i <= n_count);
}

void LevelSelectCellItem::ClickBtnGoLevel(MButton& button) {
  DispatcherMgr::Emit("SelectLevelGo", button.nTag);
}

void LevelSelectScrollView::Show(const StarMapCfg& chapter) {
  // Kept in the member before the list is shown, because the row callback reads it each time a row
  // is filled.
  cfg = chapter;
  const int per_row = list->cell->Require<LevelSelectCellItem>().CellCount();
  list->Show(RowCount(cfg, per_row), Owned([this](Node& row, int index) {
               row.Require<LevelSelectCellItem>().InitData(index, cfg);
             }));
}

void LevelSelectDialog::Init(const StarMapCfg& _cfg) {
  pScroll->Show(_cfg);
  // Stars won out of three per level: 45 stars in a chapter of 20 levels give "45/60".
  textTile->text = Global::pStarMapMgr->GetStarToString(_cfg);
}

void LevelSelectDialog::OnEnable() {
  DispatcherMgr::On("SelectLevelGo", this, &LevelSelectDialog::SelectLevelGo);
}

// Undoes OnEnable with the same arguments, so a disabled dialog does not react to a tap.
void LevelSelectDialog::OnDisable() {
  DispatcherMgr::Off("SelectLevelGo", this, &LevelSelectDialog::SelectLevelGo);
}

void LevelSelectDialog::SelectLevelGo(int n_level_index) {
  pDialog->Close();
  // Cleared, and the index set, before the scene loads, so the board starts as a normal level with
  // the chosen one current.
  Global::isChallengeLv = false;
  if (Global::pNorLevel) Global::pNorLevel->nCurLv = n_level_index;
  SceneMgr::LoadScene("GameScene", "StarMap");
}

}  // namespace StarMap

REGISTER_COMPONENT(StarMap::LevelSelectCellItem, Component, root);
REGISTER_COMPONENT(StarMap::LevelSelectScrollView, Component, list);
REGISTER_COMPONENT(StarMap::LevelSelectDialog, Component, pDialog, pScroll, textTile);
