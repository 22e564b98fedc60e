/*
 * Offers one entry into a ticket game and collects its price. `Show` must run first: it stores the
 * type, the gold price and whether the play is free, which the click handlers rely on. Each
 * handler settles its own payment and then meets the others in `GoParkGame`, which takes the
 * ticket, closes the dialog and hands over to the park manager.
 */
#include "minigames/park/park_game_entry_dialog.h"

#include <cctype>

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "minigames/common/park_adverts.h"
#include "minigames/park/amusement_park_mgr.h"

void ParkGameEntryDialog::OnCreate() { pDialog = node().Get<DialogShow>(); }

void ParkGameEntryDialog::Show(AmusementParkType type, bool free) {
  kType = type;
  bFree = free;
  const std::string name = EnumName(type);
  const int tickets = DB::AmuPark->GetTickets(name);
  ttGameNum->text = std::to_string(tickets);
  nPrice =
      type == AmusementParkType::MatchTile ? cf_const::parkMatchTileGold : cf_const::parkGameGold;
  LanguageExtend::SetLBy(ttGoldBuy, {nPrice});
  LanguageExtend::SetLKey(ttTile, "ParkGame" + name);
  LanguageExtend::SetLKey(ttHint, "ParkGameHint" + name);
  // The same picture as the game's tile in the park.
  std::string file = name;
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // When no sprite has that name, the picture already on the image stays.
  if (Sprite picture = Sprite::Find("Minigames/game_" + file)) imgGame->sprite = picture;
  btnFree->SetInteractable(free);
  btnAdv->SetInteractable(tickets > 0);
  btnGold->SetInteractable(tickets > 0);
  if (free) {
    btnFree->node().SetActive(true);
    if (Node* display = ttGameNum->node().parent()) display->SetActive(false);
    return;
  }
  // The advert replaces gold only for a player who has a ticket but too little money: price 100,
  // money 40, 2 tickets shows the advert. With 0 tickets the gold button is shown instead, greyed
  // out by the line above.
  const bool advert = tickets > 0 && Global::pProp->money() < nPrice;
  btnAdv->node().SetActive(advert);
  btnGold->node().SetActive(!advert);
}

void ParkGameEntryDialog::ClickBtnFree(MButton& button) {
  button.SetInteractable(false);
  GoParkGame();
}

void ParkGameEntryDialog::ClickBtnGold(MButton& button) {
  // `bGone` is checked here as well because the gold is taken before GoParkGame makes its own
  // check; a late press would otherwise pay for nothing.
  if (Global::pProp->money() < nPrice || bGone) return;
  button.SetInteractable(false);
  Global::pProp->Modify(PropID::Money, -nPrice, true, "");
  GoParkGame();
}

void ParkGameEntryDialog::ClickBtnAdv(MButton& button) {
  button.SetInteractable(false);
  ParkAdverts::Rewarded("AdMiniGame", Owned([this, &button](const std::string& answer) {
                          // Any answer but "succ" gives the button back for another try; only
                          // "fail" also shows a tip.
                          if (answer != "succ") {
                            button.SetInteractable(true);
                            if (answer == "fail") Global::CreateTipDialog("Language68");
                            return;
                          }
                          GoParkGame();
                        }));
}

void ParkGameEntryDialog::GoParkGame() {
  // One way in per dialog, however the buttons are pressed while it leaves.
  if (std::exchange(bGone, true)) return;
  pDialog->Close();
  // Taken before the manager is called, so that the start event reports the reduced count.
  if (!bFree) DB::AmuPark->ModifyTickets(EnumName(kType), -1);
  Global::pParkMgr->GoParkGame(kType);
}

REGISTER_COMPONENT(ParkGameEntryDialog, Component, btnGold, btnAdv, btnFree, ttGoldBuy, ttGameNum,
                   ttTile, ttHint, imgGame, ClickBtnFree, ClickBtnGold, ClickBtnAdv);
