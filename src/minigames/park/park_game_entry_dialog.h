#pragma once

#include "framework/prelude.h"
#include "minigames/park/park_type.h"

class DialogShow;

/// The way into a ticket game: a free play, or a ticket with gold or an advert.
class ParkGameEntryDialog final : public Component {
 public:
  void Show(AmusementParkType type, bool bFree);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickBtnFree(MButton& button);
  void ClickBtnGold(MButton& button);
  void ClickBtnAdv(MButton& button);
  void GoParkGame();

  Ref<MButton> btnGold;
  Ref<MButton> btnAdv;
  Ref<MButton> btnFree;
  Ref<Text> ttGoldBuy;
  Ref<Text> ttGameNum;
  Ref<Text> ttTile;
  Ref<Text> ttHint;
  Ref<Image> imgGame;
  Ref<DialogShow> pDialog;
  AmusementParkType kType = AmusementParkType::MatchTile;
  int nPrice = 0;
  bool bFree = false;
  bool bGone = false;
};
