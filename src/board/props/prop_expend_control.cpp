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
  if (objFree) objFree->SetActive(b_sure);
  if (b_sure) {
    if (objBtnBuy) objBtnBuy->SetActive(false);
  } else {
    UpdateBtnBuy(Global::pProp->GetProp(kProp));
  }
}

void PropExpendControl::UpdateBtnBuy(int count) {
  if (objFree) objFree->SetActive(false);
  if (objBtnBuy) objBtnBuy->SetActive(false);
  if (count == 0 && IsWatchAdv()) {
    if (objFree) objFree->SetActive(true);
  } else if (objBtnBuy) {
    objBtnBuy->SetActive(count == 0);
  }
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
