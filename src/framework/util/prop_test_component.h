#pragma once

#include <map>

#include "data/wallet/prop_id.h"
#include "framework/prelude.h"

/// Prop counts kept in the preferences under "Prop_" + the prop's name, the keys that the older
/// backpack read, announced with the wallet's events. A bench for templates; the game uses the
/// wallet.
class Test final : public Component {
 public:
  void Init();
  /// With `isRe`, the shown count follows.
  void Modify(PropID id, int num, bool isRe);
  /// Never shows more than there is.
  void ModifyShow(PropID id, int num);

 private:
  std::map<PropID, int> rVas, fVas;
};
