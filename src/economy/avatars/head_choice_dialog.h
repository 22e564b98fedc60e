#pragma once

#include <vector>

#include "framework/dialogs/dialog_base.h"

class HeadChoiceScroll;
class HeadItem;
class HeadShow;

/// The avatar editor. It edits a working copy of the look, which only Apply stores.
class HeadChoiceDialog final : public DialogBase {
 public:
  /// The editor now open, if any; its lists read the working look through it.
  static HeadChoiceDialog* instance;

  void OnHeadItemChoice(HeadItem& item);
  /// The working part of a kind; -1 for no kind.
  int GetHeadInfoIdByType(int kind) const;
  int HeadFrame() const { return headFrame; }
  void ResetHeadInfosAndFrame();
  void SaveHeadInfosAndFrame();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroy() override;

 private:
  friend Reflection;

  void ClickCloseBtn(MButton& btn);
  void ClickApply(MButton& btn);
  void ClickReset(MButton& btn);
  void GenderSwitchBtn(MButton& btn);
  void ShowPreview();

  Ref<MButton> closeBtn;
  Ref<MButton> applyButton;
  Ref<MButton> resetButton;
  Ref<MButton> genderButton;
  Ref<HeadShow> headShow;
  Ref<HeadChoiceScroll> headChoiceScroll;
  std::vector<int> headInfos;
  int headFrame = 1;
  bool isChange = false;
};
