/*
 * Fills the avatar editor's two lists, parts of one kind and frames, with cells from one shared
 * pool. A list is filled when it first comes into view, and again after a reset or, for parts, a
 * change of kind. A click travels from the cell's OnClickCall to OnCellClick, which first lets the
 * cells mark themselves anew and then hands the cell to the open editor. While a list is filled,
 * the marked cell comes from the editor's working look, not from the stored one.
 */
#include "economy/avatars/head_choice_scroll.h"

#include <algorithm>

#include "data/config/cfbt_records.h"
#include "economy/avatars/head_choice_dialog.h"
#include "economy/avatars/head_mrg.h"
#include "economy/avatars/sort_button.h"
#include "engine/draw/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/async/async_load_image.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"

namespace {

bool Has(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Load(const Ref<Image>& image, const std::string& key) {
  image->node().GetOrAdd<AsyncLoadImage>().Load(key);
}

}  // namespace

void HeadItem::OnStart() {
  iconBgObj->sprite = Global::pHeadMrg->GetGender() == 1 ? manBgSprite : womanBgSprite;
}

// Runs each time a cell leaves the pool, so it must overwrite what the former row left behind. The
// caller passes the row that fits the type and null for the other; type 1 reads only the part, any
// other type only the frame.
void HeadItem::Init(int type, const cfbt_HeadInfo* part, const cfbt_HeadFrame* row,
                    Action<HeadItem&> click) {
  choiceType = type;
  info = part;
  frame = row;
  OnClickCall = std::move(click);
  UIInit();
}

void HeadItem::UIInit() {
  // A pooled cell may still show the mark of its former row. The list sets the right mark after
  // Init, through SetSelected.
  selectObj->SetActive(false);
  const bool isPart = choiceType == 1;
  // Skin colours show best on the plain cell.
  iconBgObj->node().SetActive(isPart && info->type != 1);
  iconImage->node().SetActive(isPart);
  FrameImage->node().SetActive(!isPart);
  bgImage->node().SetActive(!isPart);
  if (isPart) {
    Load(iconImage, HeadMrg::GetHeadImgPath(info->gender, info->type, info->path));
  } else {
    Load(FrameImage, HeadMrg::GetHeadFramePath(frame->path));
    Load(bgImage, HeadMrg::GetHeadFramePath(frame->bgpath));
  }
}

// A look holds one part of each kind plus a frame, so a click may only move the mark within its
// own group. A click on a part of kind 2 leaves the marks on cells of kind 3 and on frames as they
// were.
void HeadItem::SetSelect(HeadItem& clicked) {
  if (clicked.choiceType != choiceType) return;
  if (choiceType == 1) {
    if (clicked.info->type != info->type) return;
    selectObj->SetActive(clicked.info->id == info->id);
  } else {
    selectObj->SetActive(clicked.frame->id == frame->id);
  }
}

void HeadItem::ClickItem(MButton&) { OnClickCall(*this); }

void HeadChoiceScroll::OnStart() {
  headItemPrefab->node().SetActive(false);
  // The rows must be read before a list is shown, because ShowHeadItems filters this vector.
  headInfosData = Global::pHeadMrg->GetHeadInfosDataByGender();
  for (const Ref<SortButton>& tab : tabs) tab->UpdateUIWithSelect(tab->showType == choiceType);
  ShowScrollWithChoiceType(choiceType, false);
}

// Without force a filled list is only shown or hidden, so its cells survive a change of tab. A
// hidden list returns early even when force is set, so whoever makes it stale must clear its flag.
void HeadChoiceScroll::SetHeadItemScroll(bool active, bool force) {
  headItemScroll->SetActive(active);
  if (!active || (HeadItemScrollInit && !force)) return;
  ShowHeadItems(headInfoType);
  HeadItemScrollInit = true;
}

void HeadChoiceScroll::SetHeadFrameScroll(bool active, bool force) {
  headFrameScroll->SetActive(active);
  if (!active || (HeadFrameScrollInit && !force)) return;
  ShowHeadFrame();
  HeadFrameScrollInit = true;
}

void HeadChoiceScroll::ShowScrollWithChoiceType(int type, bool force) {
  SetHeadItemScroll(type == 1, force);
  SetHeadFrameScroll(type != 1, force);
}

// Only the list in view is refilled at once. With choiceType 1 the parts are rebuilt now, while
// the frames lose their flag and are rebuilt when their tab is next opened.
void HeadChoiceScroll::ResetScroll() {
  headInfosData = Global::pHeadMrg->GetHeadInfosDataByGender();
  if (choiceType == 1) {
    SetHeadItemScroll(true, true);
    HeadFrameScrollInit = false;
  } else {
    SetHeadFrameScroll(true, true);
    HeadItemScrollInit = false;
  }
}

void HeadChoiceScroll::Recycle(std::vector<Ref<HeadItem>>& cells) {
  for (const Ref<HeadItem>& cell : cells) {
    if (!cell) continue;
    cell->node().SetActive(false);
    // Drops the row's click handler but not the cell's place on headInfoItemClick, which lasts as
    // long as the cell.
    cell->OnClickCall = nullptr;
    itemPool.push_back(cell);
  }
  // Left in the vector, the same cells would be pooled again at the next fill, and two rows could
  // then share one cell.
  cells.clear();
}

HeadItem& HeadChoiceScroll::TakeCell(Node& content) {
  while (!itemPool.empty()) {
    Ref<HeadItem> cell = itemPool.back();
    itemPool.pop_back();
    if (!cell) continue;
    // The pool serves both lists, so the cell may still hang under the other list's content.
    cell->node().SetParent(content, false);
    cell->node().SetActive(true);
    return *cell;
  }
  HeadItem& cell = CloneOf(headItemPrefab, content);
  cell.node().SetActive(true);
  // Every cell hears every click once, for as long as it lives, in whichever list it serves.
  headInfoItemClick.Add(OwnedBy(cell, [&cell](HeadItem& clicked) { cell.SetSelect(clicked); }));
  return cell;
}

// The old cells go back first, so this fill can use them again. A row with islock 1 appears only
// if its id is among the unlocked ones; a row with another islock value needs only the right kind.
void HeadChoiceScroll::ShowHeadItems(int kind) {
  Recycle(showItemObjs);
  const auto& unlocked = Global::pHeadMrg->GetUnLockHeadInfos();
  const int current =
      HeadChoiceDialog::instance ? HeadChoiceDialog::instance->GetHeadInfoIdByType(kind) : -1;
  for (const cfbt_HeadInfo* row : headInfosData) {
    if (row->type != kind || (row->islock == 1 && !Has(unlocked, row->id))) continue;
    HeadItem& cell = TakeCell(*headItemContent);
    cell.Init(1, row, nullptr, Owned(&HeadChoiceScroll::OnCellClick));
    cell.node().name = "Part" + std::to_string(row->id);
    cell.SetSelected(row->id == current);
    showItemObjs.push_back(cell);
  }
}

void HeadChoiceScroll::ShowHeadFrame() {
  Recycle(showFrameItemObjs);
  const auto& unlocked = Global::pHeadMrg->GetUnLockHeadFrames();
  const int current = HeadChoiceDialog::instance ? HeadChoiceDialog::instance->HeadFrame() : -1;
  // The row is bound by reference because the cell keeps its address; a copy would be gone after
  // the loop step.
  for (const cfbt_HeadFrame& row : HeadMrg::GetHeadFramesData()) {
    if (row.islock == 1 && !Has(unlocked, row.id)) continue;
    HeadItem& cell = TakeCell(*headFrameContent);
    cell.Init(2, nullptr, &row, Owned(&HeadChoiceScroll::OnCellClick));
    cell.node().name = "Frame" + std::to_string(row.id);
    cell.SetSelected(row.id == current);
    showFrameItemObjs.push_back(cell);
  }
}

void HeadChoiceScroll::OnCellClick(HeadItem& cell) {
  // Reaches pooled cells as well, which does no harm to the list: Init clears their mark before
  // they are shown again.
  headInfoItemClick(cell);
  if (HeadChoiceDialog::instance) HeadChoiceDialog::instance->OnHeadItemChoice(cell);
}

void HeadChoiceScroll::ClickTab(MButton& btn) {
  const SortButton& tab = btn.node().Require<SortButton>();
  if (tab.showType == choiceType) return;
  choiceType = tab.showType;
  for (const Ref<SortButton>& each : tabs) each->UpdateUIWithSelect(each->showType == choiceType);
  ShowScrollWithChoiceType(choiceType, false);
}

void HeadChoiceScroll::ClickKind(MButton& btn) {
  const HeadInfoSortButton& kind = btn.node().Require<HeadInfoSortButton>();
  if (kind.showType == headInfoType) return;
  headInfoType = kind.showType;
  for (const Ref<HeadInfoSortButton>& each : kinds)
    each->UpdateUIWithSelect(each->showType == headInfoType);
  // Filled directly, since the parts share one scroll whose flag is already set, and an unforced
  // SetHeadItemScroll would skip the refill.
  ShowHeadItems(headInfoType);
}

REGISTER_COMPONENT(HeadItem, Component, bgImage, iconImage, FrameImage, iconBgObj, manBgSprite,
                   womanBgSprite, selectObj, ClickItem);
REGISTER_COMPONENT(HeadChoiceScroll, Component, headItemScroll, headItemContent, headFrameScroll,
                   headFrameContent, headItemPrefab, tabs, kinds, ClickTab, ClickKind);
