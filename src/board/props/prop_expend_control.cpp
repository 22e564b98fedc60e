#include "board/props/prop_expend_control.h"

#include "data/config/const_tables.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"

// Unlike the plain label this keeps the count that the template shows until it is enabled.
void PropExpendControl::OnCreate() { pBtn = node().Get<MButton>(); }

void PropExpendControl::Init(bool b_lock) {
  nUseNum = 0;
  SetFree(false);
  node().SetActive(true);
  SetLock(b_lock);
}

void PropExpendControl::SetLock(bool b_sure) {
  if (!objLock) return;
  if (pBtn) pBtn->SetInteractable(!b_sure);
  objLock->SetActive(b_sure);
  if (!b_sure) {
    UpdateBtnBuy(Global::pProp->GetProp(kProp));
  } else {
    if (objFree) objFree->SetActive(false);
    if (objBtnBuy) objBtnBuy->SetActive(false);
  }
}

void PropExpendControl::SetFree(bool b_sure) {
  bFree = b_sure;
  if (b_sure) {
    ShowFreeMark(false);
    if (objBtnBuy) objBtnBuy->SetActive(false);
  } else {
    if (objFree) objFree->SetActive(false);
    UpdateBtnBuy(Global::pProp->GetProp(kProp));
  }
}

void PropExpendControl::UpdateBtnBuy(int count) {
  if (objFree) objFree->SetActive(false);
  if (objBtnBuy) objBtnBuy->SetActive(false);
  if (count == 0 && IsWatchAdv()) {
    ShowFreeMark(true);
  } else if (objBtnBuy) {
    objBtnBuy->SetActive(count == 0);
  }
}

// One mark, two prices: a use that a lesson gives costs nothing and says "Free", one that an
// advert pays for shows the video it costs.
void PropExpendControl::ShowFreeMark(bool by_advert) {
  if (!objFree) return;
  objFree->SetActive(true);
  if (Node* video = objFree->Find("Video")) video->SetActive(by_advert);
  if (Node* word = objFree->Find("Word")) word->SetActive(!by_advert);
}

bool PropExpendControl::IsWatchAdv() const {
  if (!cf_const::isOpenPropFreeBtn) return false;
  switch (kProp) {
    case PropID::Refresh: return Storage::WatchAdvRefresh() > 0;
    case PropID::Hint: return Storage::WatchAdvHint() > 0;
    case PropID::Atlas: return Storage::WatchAdvReplaceTheme() > 0;
    case PropID::MagicStick: return Storage::WatchAdvMagicStick() > 0;
    default: return false;
  }
}

REGISTER_COMPONENT(PropExpendControl, UpdateProp, objLock, objFree);
