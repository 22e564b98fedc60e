/*
 * Carries one recovery from the button to the chosen profile. After the player agrees, _Start
 * signs in again if need be and LoadRemoteData reads the old documents; SwitchToDataCenter turns
 * them into separate models in _dict_cls, ComparisonData shows them beside the device's, and
 * _Choose applies the answer. The steps are chained by callbacks, and the device's stores are not
 * overwritten before _Choose. The waiting overlay that _Start opens stays up in between, so every
 * way out has to close it.
 */
#include "data/legacy/recovery_firestore_data.h"

#include "data/db.h"
#include "data/models/all.h"
#include "data/neighbours.h"
#include "data/server/data_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/helper.h"
#include "services/cloud/sdk_firebase_auth.h"
#include "services/login/own_server_login.h"

using Authentication::PlatformType;
using DataCenter::DataManager;
using DataCenter::neighbours;
namespace DBNames = DataFirestore::DBNames;

namespace {

/// The nine documents that the comparison may take, with their stores, in taking order.
const std::pair<const char*, const std::string*> kTaken[] = {
    {"User", &DBNames::Users},
    {"Task", &DBNames::Tasks},
    {"Challenge", &DBNames::Challenges},
    {"StarMap", &DBNames::StarMaps},
    {"AmusementPark", &DBNames::AmusementParks},
    {"Backpack", &DBNames::Backpacks},
    {"AchievementUser", &DBNames::AchievementUsers},
    {"AchievementChallenge", &DBNames::AchievementChallenges},
    {"AchievementPark", &DBNames::AchievementParks},
};

// Matches the lower-case names exactly; any other text, the empty one included, gives no platform,
// and Login then fails.
std::optional<PlatformType> PlatformOf(const std::string& name) {
  if (name == "facebook") return PlatformType::Facebook;
  if (name == "google") return PlatformType::Google;
  if (name == "apple") return PlatformType::Apple;
  return std::nullopt;
}

}  // namespace

void RecoveryFirestoreData::ClickRecovery(MButton&) {
  Global::CreateTipDialog("Language267", true, Owned([this](bool yes) {
                            if (yes) _Start();
                          }));
}

bool RecoveryFirestoreData::IsNetworkReachability() {
  if (Util::Helper::IsNetworkReachability()) return true;
  // The message comes from the overlay's callback, so the caller has only to stop.
  SceneMgr::OpenWaiting(3, 0, [] { Global::CreateTipDialog("Language266"); });
  return false;
}

void RecoveryFirestoreData::_Start() {
  // Checked before the lasting overlay opens, because the offline case shows an overlay of its
  // own.
  if (!IsNetworkReachability()) return;
  SceneMgr::OpenWaiting(-1, 0);
  DataFirestore::FirestoreMgr& reader = DBMgr::I().pFirestore;
  reader.SetLoginState();
  // Read after SetLoginState. When it is set, Login has to succeed first, and LoginFinish then
  // continues with LoadRemoteData.
  if (reader.bUseLocalStorage)
    Login();
  else
    LoadRemoteData();
}

void RecoveryFirestoreData::Login() {
  // The old session and user id are dropped before the platform is checked, so they are gone even
  // if the attempt ends there.
  SdkFirebaseAuth::SignOut(true);
  DBMgr::I().pFirestore.SetUserID(std::nullopt);
  const std::optional<PlatformType> platform = PlatformOf(Storage::LoginPlatform());
  if (!platform) return RecoveryFail();
  // Null for the other platforms, and for Apple when no node is assigned.
  const void* appleSignIn =
      *platform == PlatformType::Apple && objAppleSignIn ? &*objAppleSignIn : nullptr;
  Authentication::OwnServerLogin::Instance().Login(
      *platform,
      Authentication::OwnServerLogin::FinishedCallback(Owned(&RecoveryFirestoreData::LoginFinish)),
      appleSignIn);
}

void RecoveryFirestoreData::LoginFinish(bool isSucc, PlatformType platform,
                                        const std::string& token) {
  if (!isSucc) return RecoveryFail();
  std::string name = EnumName(platform);
  // EnumName gives the enumerator's spelling, while the sign-in names are lower-case: "Facebook"
  // becomes "facebook", the form that PlatformOf reads.
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  SdkFirebaseAuth::login(name, token, Owned([this](bool signedIn) {
                           if (!signedIn) return RecoveryFail();
                           // The reader has to take up the new session before anything is read
                           // with it.
                           DBMgr::I().pFirestore.SetLoginState();
                           LoadRemoteData();
                         }));
}

void RecoveryFirestoreData::LoadRemoteData() {
  DataFirestore::FirestoreMgr& reader = DBMgr::I().pFirestore;
  // Starts from defaults, so that values from an earlier attempt cannot mix with this one.
  reader.InitDataAll();
  reader.ReadDocOne(DBNames::Accounts,
                    Owned([this](const std::optional<std::string>&, const std::string& status) {
                      // The account document comes first as a test: unless its status is "succ",
                      // the other documents are not requested.
                      if (status != "succ") return RecoveryFail();
                      DBMgr::I().pFirestore.ReadOnlineData(Owned([this](bool read) {
                        // A document that could not be read would stand as its defaults: take
                        // nothing then.
                        if (!read) return RecoveryFail();
                        SwitchToDataCenter();
                        ComparisonData();
                      }));
                    }),
                    false);
}

void RecoveryFirestoreData::SwitchToDataCenter() {
  DataFirestore::FirestoreMgr& reader = DBMgr::I().pFirestore;
  // Without this a second attempt would append another nine models, and lookups by name would
  // still find the old ones.
  _dict_cls.clear();
  for (const auto& [storeName, collection] : kTaken) {
    // Find's result is used unchecked, so each name in kTaken must belong to a registered store.
    const DataCenter::IAssembleDB& store = *DataManager::I().Find(storeName);
    // A new model, not the store's live one: the download can still be refused without a trace on
    // the device.
    auto& [name, model] = _dict_cls.emplace_back(storeName, store.Create());
    DataFirestore::FirestoreMgr::ToDataCenterOne(reader.Document(*collection), store, *model);
  }
  // Index 1 is Task only because of its place in kTaken; reordering that table would make this
  // cast wrong.
  auto& task = static_cast<DataCenter::Task&>(*_dict_cls[1].second);
  if (task.Types.Count() > 3) task.Types.Get().resize(3);
}

void RecoveryFirestoreData::ComparisonData() {
  const auto model = [&](const char* name) -> DataCenter::AbsDataModel& {
    for (auto& [storeName, downloaded] : _dict_cls)
      if (storeName == name) return *downloaded;
    // Reached only if a name asked for below is not in kTaken.
    throw std::logic_error(std::string("nothing downloaded for ") + name);
  };
  if (!neighbours.compare) {
    RecordError("There is no dialog to compare profiles with");
    return SceneMgr::CloseWaiting();
  }
  // Three models from the cloud are set against the same three from the device, but the answer
  // decides over all nine. The downloaded ones stay owned by _dict_cls, which _Choose still needs.
  neighbours.compare({static_cast<DataCenter::User&>(model("User")),
                      static_cast<DataCenter::StarMap&>(model("StarMap")),
                      static_cast<DataCenter::Backpack&>(model("Backpack")), *DB::User,
                      *DB::StarMap, *DB::Backpack},
                     Owned(&RecoveryFirestoreData::_Choose), [] { SceneMgr::CloseWaiting(); });
}

void RecoveryFirestoreData::_Choose(bool cloud) {
  DataManager& manager = DataManager::I();
  if (cloud) {
    // Each store takes the data first and then writes it, since the write saves what the store
    // holds. Stores outside kTaken, such as Other, keep the device's data.
    for (const auto& [storeName, downloaded] : _dict_cls) {
      DataCenter::IAssembleDB& store = *manager.Find(storeName);
      store.SetData(*downloaded);
      store.WriteLocalData();
    }
    DB::Account->RefreshAccount();
    DBMgr::I().UpdateDataAll();
  } else {
    DB::Account->RefreshAccount();
    DispatcherMgr::Emit("Update_UserData");
  }
  // The server takes whichever copy is kept, or it would hold a mixture of the two.
  manager.UploadDataAllToRemote();
  SceneMgr::CloseWaiting();
  Global::CreateTipDialog("Language265");
}

void RecoveryFirestoreData::RecoveryFail() {
  SceneMgr::CloseWaiting();
  Global::CreateTipDialog("Language266");
}

REGISTER_COMPONENT(RecoveryFirestoreData, Component, objAppleSignIn, ClickRecovery);
