#pragma once

#include <memory>
#include <vector>

#include "data/sign_in/authentication.h"
#include "framework/prelude.h"

namespace DataCenter {
class AbsDataModel;
}

/// Behind the settings' recovery button: fetches the profile that an older version kept in the
/// cloud, lets the player compare it with the device's and keeps the one chosen, on both sides.
class RecoveryFirestoreData final : public Component {
 public:
  void ClickRecovery(MButton& button);

  bool IsNetworkReachability();
  void Login();
  void LoginFinish(bool isSucc, Authentication::PlatformType platform, const std::string& token);
  void LoadRemoteData();
  void SwitchToDataCenter();
  void ComparisonData();
  void RecoveryFail();

 private:
  friend Reflection;

  void _Start();
  void _Choose(bool cloud);

  /// Hosts the Apple sign-in, on platforms that have one.
  Ref<Node> objAppleSignIn;
  /// The downloaded profile, by store name.
  std::vector<std::pair<std::string, std::unique_ptr<DataCenter::AbsDataModel>>> _dict_cls;
};
