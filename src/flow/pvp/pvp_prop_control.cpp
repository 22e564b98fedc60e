/*
 * Shows the button's lock and stops its taps when the prop's count is zero, and undoes both above
 * zero.
 */
#include "flow/pvp/pvp_prop_control.h"

#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"

void PVPPropControl::UpdateBtnBuy(int count) {
  if (objFree) objFree->SetActive(false);
  if (objBtnBuy) objBtnBuy->SetActive(false);
  if (!objLock) return;
  objLock->SetActive(count == 0);
  if (pBtn) pBtn->SetInteractable(!objLock->active());
}

REGISTER_COMPONENT(PVPPropControl, PropExpendControl);
