/*
 * Lets the player pick one of several SortButtons and confirm it, either directly or after a
 * rewarded advert. Show has to come before OnStart, which reads the advert flag to decide which of
 * the two confirm buttons is visible. Both ways end in Choose.
 */
#include "economy/avatars/gender_dialog.h"

#include "economy/avatars/head_mrg.h"
#include "economy/avatars/sort_button.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "services/adverts/placements.h"

void GenderDialog::Show(Action<> call, bool adv) {
  okCall = std::move(call);
  bAdvBtn = adv;
}

void GenderDialog::OnStart() {
  for (const Ref<SortButton>& choice : choices)
    choice->UpdateUIWithSelect(choice->showType == choiceType);
  okButton->node().SetActive(!bAdvBtn);
  advButton->node().SetActive(bAdvBtn);
  DialogShow::OnStart();
}

void GenderDialog::ClickChoice(MButton& btn) {
  const SortButton& picked = btn.node().Require<SortButton>();
  if (picked.showType == choiceType) return;
  choiceType = picked.showType;
  for (const Ref<SortButton>& choice : choices)
    choice->UpdateUIWithSelect(choice->showType == choiceType);
}

void GenderDialog::ClickOk(MButton& btn) {
  btn.SetInteractable(false);
  Choose();
}

void GenderDialog::Choose() {
  // The gender is stored before `okCall` is handed on, because the look editor's callback reads it
  // back from HeadMrg for its preview.
  Global::pHeadMrg->SetGender(choiceType);
  Close(okCall);
}

void GenderDialog::ClickAdv(MButton& btn) {
  // Disabled so that a second tap cannot ask for another advert. After "succ" it stays so, as the
  // dialog closes; other answers enable it again, and "fail" also shows a tip.
  btn.SetInteractable(false);
  Global::ShowRewardedVideo(Owned([this](const std::string& answer) {
                              if (answer == "succ") return Choose();
                              advButton->SetInteractable(true);
                              if (answer == "fail") Global::CreateTipDialog("Language68");
                            }),
                            REWARD_PLACE::AdChoiceGender);
}

REGISTER_COMPONENT(GenderDialog, DialogShow, okButton, advButton, choices, ClickChoice, ClickOk,
                   ClickAdv);
