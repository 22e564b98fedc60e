#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/legacy/firestore_mgr.h"
#include "data/sign_in/authentication.h"
#include "framework/prelude.h"

namespace DataCenter {
class AbsDataModel;
}

/// How the profile is loaded at each start, the sign-in to the data server and the sign-out,
/// and the refresh of every manager after the profile was replaced.
class DBMgr final {
 public:
  static DBMgr& I();

  /// The start-up load; `bInitEnd` turns true when it is over, on every path.
  void Init();
  void InitData();

  /// The answer of the account server: `code` 1 when one came at all.
  void LoginFinish(Authentication::PlatformType paltform, int code,
                   const std::optional<Authentication::ServerInfo>& info, const std::string& token);
  /// Signs in to the data server with `pAuth` and fetches the server's profile.
  void SignIn(const std::string& platform);
  /// With `clear` the profile on the device is reset too.
  void SignOut(bool clear);
  /// Every manager reads the profile again.
  void UpdateDataAll();
  /// Signs out and tells the player when the account record belongs to another device.
  void CheckDeviceid(const std::string& sjson);

  /// What "LoginFinishReadData" carries: the server's profile after a sign-in. Keeps the server
  /// copy, keeps the device's, or lets the player choose.
  void LoginFinishReadData(const Json& data);

  /// The data of the last accepted login answer; none while signed out.
  std::optional<Authentication::Data> pAuth;
  /// The reader of the older cloud documents.
  DataFirestore::FirestoreMgr pFirestore;
  bool bCanUseFirebase = false;
  bool bInitEnd = false;

 private:
  DBMgr() = default;
  void _InitFinish();
  /// The older profile could not be read: this start plays on the device's copy and the next
  /// one asks again.
  void _InitLocalOnly();
  void _Upload();
  void _TakeServerCopy();
  void _SignInFailed();

  /// The server's copy of each store, in registration order, while the player chooses.
  std::vector<std::unique_ptr<DataCenter::AbsDataModel>> _dictServer;
  /// A fetched profile waits to be handled.
  bool _bAwaitingProfile = false;
};
