/*
 * Turns a tap on a prop button into its effect on the board. Each prop's click handler hands the
 * advert placement, the adverts left and the way to spend one to _ClickBtnProp, which decides how
 * the use is paid for: a free use first, then the wallet, and with an empty wallet the buying
 * dialog. Once paid for, the use goes to _Use, which works through the slot and judge controls and
 * counts it on the button.
 */
#include "board/props/prop_control.h"

#include "board/game/board_neighbours.h"
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/slot_control_base.h"
#include "board/props/prop_expend_control.h"
#include "data/config/const_tables.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "services/analytics/sdk_analytics.h"

void PropControl::OnCreate() {
  // _ClickBtnProp looks its button up with `at`, which throws on a missing key, so a prop with a
  // click handler of its own needs an entry here.
  dictProps = {{PropID::Hint, pPropHint},
               {PropID::Refresh, pPropRefresh},
               {PropID::Atlas, pPorpAtlas},
               {PropID::MagicStick, pPropMagicStick}};
}

void PropControl::Init() {
  pPropHint->Init(false);
  pPropRefresh->Init(false);
  pPorpAtlas->Init(false);
  // Locked until a bomb burns; the board unlocks it.
  pPropMagicStick->Init(true);
}

void PropControl::ClickBtnRefresh(MButton&) {
  // The count passed on is the one at the tap, while the lambda reads it again when it runs, so
  // the decrement starts from the current value.
  _ClickBtnProp(PropID::Refresh, "AdRandom", Storage::WatchAdvRefresh(),
                cf_const::WatchAdvRefreshMax,
                [] { Storage::SetWatchAdvRefresh(Storage::WatchAdvRefresh() - 1); });
}

void PropControl::ClickBtnHint(MButton&) {
  _ClickBtnProp(PropID::Hint, "AdHint", Storage::WatchAdvHint(), cf_const::WatchAdvHintMax,
                [] { Storage::SetWatchAdvHint(Storage::WatchAdvHint() - 1); });
}

void PropControl::ClickBtnReplaceTheme(MButton&) {
  _ClickBtnProp(PropID::Atlas, "AdImage", Storage::WatchAdvReplaceTheme(),
                cf_const::WatchAdvReplaceThemeMax,
                [] { Storage::SetWatchAdvReplaceTheme(Storage::WatchAdvReplaceTheme() - 1); });
}

// The bomb remover has no daily maximum of its own; it shares the theme swap's.
void PropControl::ClickBtnMagicStick(MButton&) {
  _ClickBtnProp(PropID::MagicStick, "AdMagic", Storage::WatchAdvMagicStick(),
                cf_const::WatchAdvReplaceThemeMax,
                [] { Storage::SetWatchAdvMagicStick(Storage::WatchAdvMagicStick() - 1); });
}

void PropControl::_ClickBtnProp(PropID key, const std::string& place, int adverts_left, int most,
                                Action<> spend_advert) {
  if (!Global::pMain || Global::pMain->kGameStatus != GameStatus::Playing) return;
  PropExpendControl& button = *dictProps.at(key);
  if (button.bFree) {
    // The free use is cleared before the effect runs, and the wallet is left as it is.
    button.SetFree(false);
    _Use(key);
    return;
  }
  if (Global::pProp->GetProp(key) == 0) {
    GameScene::neighbours.openBuyProp(key, place, adverts_left, most,
                                      Owned([this, key, spend_advert] {
                                        // The wallet is not charged on this path. The advert count
                                        // drops before the event goes out, so a listener that
                                        // reads it sees the new value.
                                        spend_advert();
                                        DispatcherMgr::Emit("Update" + EnumName(key), 0, 0);
                                        _Use(key);
                                        SDKAnalytics::I().TrackItemUser(key, 1);
                                      }));
    return;
  }
  Global::pProp->Modify(key, -1, true, "");
  _Use(key);
  // Read again after the charge: a player who held one has just used the last and may be offered
  // more at once.
  if (Global::pProp->GetProp(key) == 0 && button.OffersPurchase())
    GameScene::neighbours.openDirectPurchase(key);
}

void PropControl::_Use(PropID key) {
  const auto found = dictProps.find(key);
  if (found == dictProps.end()) return;
  GameScene::SlotControlBase& board = *Global::pMain->pSlotCtrl;
  GameScene::JudgeControl& judge = *Global::pMain->pJudgeCtrl;
  switch (key) {
    case PropID::Refresh:
      board.ClearSlotSelect();
      judge.HideLinkLine();
      judge.RefreshSlot();
      break;
    case PropID::Hint:
      board.ClearSlotSelect();
      board.SetLinkHint();
      break;
    case PropID::Atlas:
      board.ClearSlotSelect();
      board.ReplaceTheme();
      break;
    case PropID::MagicStick:
      pPropMagicStick->SetLock(true);
      board.ClearSlotSelect();
      judge.HideLinkLine();
      board.UsePropMagicStick();
      break;
    default: return;
  }
  // Reached only after a prop handled above; any other key returns uncounted.
  ++found->second->nUseNum;
}

REGISTER_COMPONENT(PropControl, Component, pPropHint, pPropRefresh, pPorpAtlas, pPropMagicStick,
                   ClickBtnRefresh, ClickBtnHint, ClickBtnReplaceTheme, ClickBtnMagicStick,
                   ClickBtnUn);
