#pragma once

#include <array>
#include <functional>
#include <optional>

#include "data/sign_in/authentication.h"
#include "framework/prelude.h"
#include "platform/json.h"

namespace DataCenter {

class Backpack;
class StarMap;
class User;

/// What the profile layer needs of the features to its right, which it may not call itself. They
/// fill these in when they set up; until then a call does nothing and a question gets the answer
/// written here.
struct Neighbours {
  template <class... Args>
  using Hook = std::function<void(Args...)>;
  using CloudUser = std::optional<std::array<std::string, 2>>;
  /// A document's JSON text, none when there is none; and the status, "succ" when the read worked.
  using DocAnswer = std::function<void(std::optional<std::string>, std::string)>;

  // Product analytics, which answers nothing. An event goes to product analytics only.
  Hook<const std::string&, const Json&> track = [](const std::string&, const Json&) {};
  Hook<const Json&> userSet = [](const Json&) {};
  /// A prop bought, or used, with its number and count.
  Hook<int, int, const std::string&> itemBought = [](int, int, const std::string&) {};
  Hook<int, int> itemUsed = [](int, int) {};

  // Cloud authentication and the older cloud documents.
  Hook<> cloudSignOut = [] {};
  Hook<const std::string&, const std::string&> cloudLogin = [](const std::string&,
                                                               const std::string&) {};
  /// The same with an answer: signed in or not.
  Hook<const std::string&, const std::string&, Action<bool>> cloudLoginAnswered =
      [](const std::string&, const std::string&, Action<bool> answer) { answer(false); };
  /// The signed-in cloud user's id and display name; none while no one is signed in.
  std::function<CloudUser()> cloudUser = [] { return CloudUser(); };
  /// User id, display name, e-mail, photo address, provider id and provider user id.
  std::function<std::array<std::string, 6>()> cloudAccount = [] {
    return std::array<std::string, 6>();
  };
  /// Reads the document `uid` of a collection; answers on a later frame.
  Hook<const std::string&, const std::string&, DocAnswer> readDoc =
      [](const std::string&, const std::string&, DocAnswer answer) {
        answer(std::nullopt, "fail");
      };
  Hook<const std::string&, const std::string&, const std::string&> writeDoc =
      [](const std::string&, const std::string&, const std::string&) {};
  Hook<const std::string&, const std::string&, const Json::Object&> updateDoc =
      [](const std::string&, const std::string&, const Json::Object&) {};
  /// The platform's own sign-in alone: (success, the platform, its token).
  Hook<Authentication::PlatformType, Action<bool, Authentication::PlatformType, std::string>>
      platformLogin = [](Authentication::PlatformType platform,
                         Action<bool, Authentication::PlatformType, std::string> done) {
        done(false, platform, "");
      };

  /// Each manager that reads the profile reads it again, in the order they depend on one
  /// another: tasks, challenge, themes, backgrounds, star map, then Global's advert counter.
  Hook<> reloadManagers = [] {};
  /// The avatar follows the profile; runs after "Update_UserData" and "Update_Account".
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
