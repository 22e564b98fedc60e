/*
 * Edits a draft of the player's look: the parts and the frame are copied from HeadMrg on start,
 * changed by picks and shown in the preview. Only SaveHeadInfosAndFrame writes the draft back, so
 * closing without it drops the picks. The gender is not part of the draft, since GenderDialog
 * stores it at once.
 */
#include "economy/avatars/head_choice_dialog.h"

#include "data/config/cfbt_records.h"
#include "data/storage.h"
#include "economy/avatars/gender_dialog.h"
#include "economy/avatars/head_choice_scroll.h"
#include "economy/avatars/head_mrg.h"
#include "economy/avatars/head_show.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/analytics/sdk_analytics.h"

HeadChoiceDialog* HeadChoiceDialog::instance = nullptr;

namespace {

const char* GenderName(int gender) {
  return gender == 1 ? "male" : gender == 2 ? "female" : "none";
}

}  // namespace

void HeadChoiceDialog::OnCreate() {
  DialogBase::OnCreate();
  instance = this;
}

void HeadChoiceDialog::OnDestroy() {
  // If a newer dialog has already taken over `instance`, destroying the older one must not clear
  // it.
  if (instance == this) instance = nullptr;
  DialogBase::OnDestroy();
}

void HeadChoiceDialog::OnStart() {
  const HeadMrg& mgr = *Global::pHeadMrg;
  headInfos = mgr.GetHeadInfos();
  headFrame = mgr.GetHeadFrame();
  SDKAnalytics::I()
      .Track("Avatar_Open")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("Gender", GenderName(mgr.GetGender()))
      .Send(false);
  Open();
}

void HeadChoiceDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

// Takes a pick into the draft: `choiceType` 1 carries a look part in `info`, anything else a frame
// in `frame`. Picking what is already worn redraws nothing, yet still counts as a change for the
// close button.
void HeadChoiceDialog::OnHeadItemChoice(HeadItem& item) {
  isChange = true;
  if (item.choiceType == 1) {
    // Part types count from 1 and the list from 0, so type 3 lands at index 2. A list of one entry
    // grows to three first, with 0 in the gap.
    const size_t index = static_cast<size_t>(item.info->type - 1);
    if (index >= headInfos.size()) headInfos.resize(index + 1, 0);
    if (headInfos[index] == item.info->id) return;
    headInfos[index] = item.info->id;
    headShow->SetHeadImage(headInfos);
    return;
  }
  if (headFrame == item.frame->id) return;
  headFrame = item.frame->id;
  // The background image is chosen by the frame id too, so both are redrawn together.
  headShow->SetHeadFrame(headFrame);
  headShow->SetHeadBgImage(headFrame);
}

int HeadChoiceDialog::GetHeadInfoIdByType(int kind) const {
  // With five entries, kinds 1 to 5 give an id, while 0 and 6 give -1, which is also what the save
  // event then reports for a part the list lacks.
  if (kind <= 0 || kind > static_cast<int>(headInfos.size())) return -1;
  return headInfos[kind - 1];
}

// Serves both the reset button and the callback of GenderDialog. It refills only the draft, so the
// defaults still have to be saved.
void HeadChoiceDialog::ResetHeadInfosAndFrame() {
  headInfos = Global::pHeadMrg->GetDefaultHeadInfos();
  headFrame = Global::pHeadMrg->GetDefaultFrame();
  headChoiceScroll->ResetScroll();
  ShowPreview();
}

void HeadChoiceDialog::ShowPreview() {
  // Read from HeadMrg each time, so that the preview follows a gender just chosen in GenderDialog.
  headShow->UIGenderInit(Global::pHeadMrg->GetGender());
  headShow->SetHeadImage(headInfos);
  headShow->SetHeadFrame(headFrame);
  headShow->SetHeadBgImage(headFrame);
}

void HeadChoiceDialog::SaveHeadInfosAndFrame() {
  HeadMrg& mgr = *Global::pHeadMrg;
  mgr.SetHeadInfos(headInfos);
  mgr.SetHeadFrame(headFrame);
  const auto part = [&](int kind) { return std::to_string(GetHeadInfoIdByType(kind)); };
  SDKAnalytics::I()
      .Track("Avatar_Save")
      .Add("Color", part(1))
      .Add("Face", part(2))
      .Add("Hair", part(3))
      .Add("Clothes", part(4))
      .Add("Jewelry", part(5))
      .Add("Frame", std::to_string(headFrame))
      .Send(false);
  Close();
}

void HeadChoiceDialog::ClickCloseBtn(MButton& btn) {
  if (!isChange) {
    btn.SetInteractable(false);
    return Close();
  }
  // Yes saves, which also closes the dialog; no closes it and leaves the stored parts and frame
  // alone.
  Global::CreateTipDialog("Language188", true, Owned([this](bool yes) {
                            if (yes) return SaveHeadInfosAndFrame();
                            Close();
                          }));
}

void HeadChoiceDialog::ClickApply(MButton& btn) {
  btn.SetInteractable(false);
  SaveHeadInfosAndFrame();
}

void HeadChoiceDialog::ClickReset(MButton&) { ResetHeadInfosAndFrame(); }

void HeadChoiceDialog::GenderSwitchBtn(MButton&) {
  // `true` puts the change behind an advert; the draft is reset through the callback, not when the
  // dialog opens.
  SceneMgr::AddNode<GenderDialog>("Prefab/GenderDialog")
      .Show(Owned(&HeadChoiceDialog::ResetHeadInfosAndFrame), true);
}

REGISTER_COMPONENT(HeadChoiceDialog, DialogBase, closeBtn, applyButton, resetButton, genderButton,
                   headShow, headChoiceScroll, ClickCloseBtn, ClickApply, ClickReset,
                   GenderSwitchBtn);
