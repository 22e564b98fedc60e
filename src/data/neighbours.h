#pragma once

#include <functional>

#include "framework/prelude.h"

namespace DataCenter {

class Backpack;
class StarMap;
class User;

/// What the profile layer needs of the features to its right that it reaches neither through
/// Global nor through the bus: hooks that their owners fill in when they set up. Until then a call
/// does nothing and a question gets the answer written here.
struct Neighbours {
  template <class... Args>
  using Hook = std::function<void(Args...)>;
  /// The avatar manager follows the profile; after "Update_UserData" and "Update_Account".
  Hook<> updateHead = [] {};
  /// The number of levels on the star map, whose table loads before the profile.
  std::function<int()> starMapLevelCount = [] { return 0; };

  /// The store dialog, with the place it was opened from.
  Hook<const std::string&> openStore = [](const std::string&) {};

  /// The dialog that lets the player choose between a copy from elsewhere and the device's own.
  /// `choose` gets true for the other copy; `dismissed` runs when the player closes the dialog
  /// without a choice.
  struct Sides {
    const User& theirUser;
    const StarMap& theirStarMap;
    const Backpack& theirBackpack;
    const User& ownUser;
    const StarMap& ownStarMap;
    const Backpack& ownBackpack;
  };
  Hook<const Sides&, Action<bool>, Action<>> compare;
};

inline Neighbours neighbours;

}  // namespace DataCenter
