#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

class SortButton;
class HeadInfoSortButton;
struct cfbt_HeadFrame;
struct cfbt_HeadInfo;

/// One cell of the avatar editor: a part, or a frame on its disc.
class HeadItem final : public Component {
 public:
  void Init(int type, const cfbt_HeadInfo* info, const cfbt_HeadFrame* frame,
            Action<HeadItem&> click);
  void UIInit();
  /// Marks the cell that shows the same row as the clicked one.
  void SetSelect(HeadItem& clicked);
  void SetSelected(bool selected) { selectObj->SetActive(selected); }

  /// 1 for a part, otherwise a frame.
  int choiceType = 1;
  const cfbt_HeadInfo* info = nullptr;
  const cfbt_HeadFrame* frame = nullptr;
  Action<HeadItem&> OnClickCall;

 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void ClickItem(MButton& btn);

  Ref<Image> bgImage;
  Ref<Image> iconImage;
  Ref<Image> FrameImage;
  Ref<Image> iconBgObj;
  Sprite manBgSprite;
  Sprite womanBgSprite;
  Ref<Node> selectObj;
};

/// The editor's lists: parts of one kind, or frames. Cells come from a pool and go back to it.
class HeadChoiceScroll final : public Component {
 public:
  /// The gender may have changed: the rows are read again and the list in view refilled.
  void ResetScroll();

  Event<HeadItem&> headInfoItemClick;

 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void SetHeadItemScroll(bool active, bool force);
  void SetHeadFrameScroll(bool active, bool force);
  void ShowScrollWithChoiceType(int type, bool force);
  void ShowHeadItems(int kind);
  void ShowHeadFrame();
  HeadItem& TakeCell(Node& content);
  void Recycle(std::vector<Ref<HeadItem>>& cells);
  void OnCellClick(HeadItem& cell);
  void ClickTab(MButton& btn);
  void ClickKind(MButton& btn);

  Ref<Node> headItemScroll;
  Ref<Node> headItemContent;
  Ref<Node> headFrameScroll;
  Ref<Node> headFrameContent;
  Ref<HeadItem> headItemPrefab;
  std::vector<Ref<SortButton>> tabs;
  std::vector<Ref<HeadInfoSortButton>> kinds;
  int choiceType = 1;
  int headInfoType = 1;
  std::vector<const cfbt_HeadInfo*> headInfosData;
  bool HeadItemScrollInit = false;
  bool HeadFrameScrollInit = false;
  std::vector<Ref<HeadItem>> showItemObjs;
  std::vector<Ref<HeadItem>> showFrameItemObjs;
  std::vector<Ref<HeadItem>> itemPool;
};
