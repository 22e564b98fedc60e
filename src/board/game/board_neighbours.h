#pragma once

#include <functional>

#include "data/wallet/prop_id.h"
#include "framework/global.h"
#include "framework/prelude.h"

namespace GameScene {

/// Why a level was lost.
enum class LostType { TimeOut = 0, BoomBlasts = 1, Event = 2 };

/// What the board scene needs of the features to its right: the result dialogs, the background,
/// the tasks and the tooltip. They fill these in when they set up; until then a call does
/// nothing, or, for the success banner, goes straight on.
struct BoardNeighbours {
  template <class... Args>
  using Hook = std::function<void(Args...)>;

  /// The revive offer, "Prefab/ResurgenceDialog".
  Hook<LostType> openRevive = [](LostType) {};
  /// The win dialog of the normal road, "Prefab/WinNorDialog".
  Hook<> openWin = [] {};
  /// The success banner: shown for at least `seconds`, then `then`.
  Hook<float, Action<>> showSuccess = [](float, Action<> then) { then(); };
  /// The task counter of removed tiles.
  Hook<int> countRemovedTiles = [](int) {};
  /// The buy dialog of a prop the wallet has none of, "Prefab/BuyPropDialog", with its advert
  /// button for the placement (`watchAdv` of `watchAdvMax` adverts left today): `advert` runs
  /// when an advert has paid for one use.
  Hook<PropID, const std::string&, int, int, Action<>> openBuyProp = [](PropID, const std::string&,
                                                                        int, int, Action<>) {};
  /// The direct offer of a prop just used up, "Prefab/BuyDirectPurchasingDialog".
  Hook<PropID> openDirectPurchase = [](PropID) {};
  /// A tooltip at the bottom of the screen, by language key; `close` takes it away early.
  std::function<Action<>(const std::string&)> showTooltip = [](const std::string&) {
    return Action<>();
  };
  /// The level interstitial after the pause dialog; it always answers, with the result.
  Hook<Action<std::string>> showLvInterstitial = [](Action<std::string> done) { done("fail"); };
  /// The confirmation that protects a running winning streak ("Restart" or "BackHome"); where no
  /// streak is at stake it says yes at once.
  Hook<Action<>, Action<>, const std::string&> exitHint = [](Action<> yes, Action<>,
                                                             const std::string&) { yes(); };
  /// The theme and background chooser; `closed` when it has gone.
  Hook<Action<>> openThemeAndBg = [](Action<> closed) { closed(); };
  /// The advert banner, shown or hidden.
  Hook<bool> showBanner = [](bool) {};
  /// Drops the task progress counted during the level.
  Hook<> clearLevelTasks = [] {};
  /// The main menu.
  Hook<> goHome = [] { Global::GoMainScene("GameScene"); };
  /// Raises a level's best stars on the star map.
  Hook<int, int> setStar = [](int, int) {};
  /// A hell-mode challenge level is being played.
  std::function<bool()> isHellMode = [] { return false; };
  /// The background chosen by the player, and the one to show when none is.
  std::function<int()> selectedBackground = [] { return 1; };
};

inline BoardNeighbours neighbours;

}  // namespace GameScene
