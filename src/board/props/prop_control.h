#pragma once

#include <map>

#include "data/wallet/prop_id.h"
#include "framework/prelude.h"

class MButton;
class PropExpendControl;

/// The prop bar of the board: shuffle, hint, theme swap and bomb remover. A tap uses a free
/// use, or one from the wallet, or offers to buy one or to watch an advert for it.
class PropControl final : public Component {
 public:
  void Init();
  void ClickBtnRefresh(MButton& btn);
  void ClickBtnHint(MButton& btn);
  void ClickBtnReplaceTheme(MButton& btn);
  void ClickBtnMagicStick(MButton& btn);
  /// For a button shown as not available.
  void ClickBtnUn(MButton&) {}
  /// The prop's effect on the board.
  void _Use(PropID key);

  Ref<PropExpendControl> pPropHint;
  Ref<PropExpendControl> pPropRefresh;
  Ref<PropExpendControl> pPorpAtlas;
  Ref<PropExpendControl> pPropMagicStick;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  /// `place` is the advert placement; `adverts_left` of `most` are left today.
  void _ClickBtnProp(PropID key, const std::string& place, int adverts_left, int most,
                     Action<> spend_advert);

  std::map<PropID, Ref<PropExpendControl>> dictProps;
};
