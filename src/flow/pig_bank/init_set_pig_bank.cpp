/*
 * Draws the bank's gold as a filled bar and as text, and shows the badge once the bank can be
 * bought. A tap opens the offer and hands it the same refresh to run on closing, so the button
 * follows a changed bank.
 */
#include "flow/pig_bank/init_set_pig_bank.h"

#include <fmt/format.h>

#include "data/config/const_tables.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "flow/pig_bank/pig_bank_dialog.h"
#include "framework/buttons/m_button.h"
#include "framework/scenes/scene_mgr.h"

void InitSetPigBank::RefreshBankData() {
  const PigBankData& bank = PigBankData::I();
  // At least 1, so a configured cap of zero cannot make the fill divide by zero.
  const int high = std::max(cf_const::maxPigReward, 1);
  imgSilder->fillAmount = static_cast<float>(bank.nowGold()) / high;
  textui->text = fmt::format("{}/{}", bank.nowGold(), cf_const::maxPigReward);
  pigTip->SetActive(bank.IsCanBuy());
}

void InitSetPigBank::ClickPig(MButton&) {
  SceneMgr::AddNode<PigBankDialog>("Prefab/PigBankDialog")
      .Show(Owned(&InitSetPigBank::RefreshBankData));
}

REGISTER_COMPONENT(InitSetPigBank, Component, pigTip, imgSilder, textui, ClickPig);
