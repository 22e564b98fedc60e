#include "data/sign_in/db_mgr.h"

#include "data/config/data_cfg.h"
#include "data/config/user_group_mgr.h"
#include "data/db.h"
#include "data/models/all.h"
#include "data/neighbours.h"
#include "data/server/data_manager.h"
#include "data/storage.h"
#include "data/store/local_value.h"
#include "data/wallet/prop_mng.h"
#include "economy/backgrounds/bg_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "economy/themes/theme_mgr.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/audio/audio_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/facts.h"
#include "services/analytics/sdk_analytics.h"
#include "services/cloud/sdk_firebase_auth.h"

using DataCenter::DataManager;
using DataCenter::neighbours;

namespace {

std::string LowerName(Authentication::PlatformType platform) {
  std::string name = EnumName(platform);
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return name;
}

}  // namespace

DBMgr& DBMgr::I() {
  static DBMgr instance;
  return instance;
}

void DBMgr::Init() {
  bInitEnd = false;
  // A token stored at all, even an empty one, shows that this device has been through here.
  if (Storage::SwitchToDataCenter() != 0 || DataCenter::Local::Has("Account.token", true))
    return InitData();
  // The tables that the older profile's defaults and keys rest on come first.
  DataCfg::InitLegacy();
  pFirestore.InitData([this](DataFirestore::FirestoreMgr::Found found) {
    using Found = DataFirestore::FirestoreMgr::Found;
    if (found == Found::Nothing) return InitData();
    if (found == Found::Failed) return _InitLocalOnly();
    pFirestore.SwitchToDataCenter();
    bInitEnd = true;
    Storage::SetSwitchToDataCenter(1);
  });
}

void DBMgr::_InitLocalOnly() {
  DataManager::I().LoadLocalData();
  bInitEnd = true;
}

void DBMgr::InitData() {
  DataManager& manager = DataManager::I();
  manager.LoadLocalData();
  if (!DB::Account->Token().empty()) manager.Logined(DB::Account->Token(), DB::Account->Userid());
  if (DB::User->Maxlv() != 0 || !manager.bLogined) return _InitFinish();
  manager.HttpGet([this](const std::optional<Json>& data) {
    // The merged copy is written at once, or the next start would fall back to the defaults.
    if (data && !data->AsObject().empty() && DataManager::I().LoadRemoteData(*data))
      DataManager::I().WriteLocalDataAll();
    _InitFinish();
  });
}

void DBMgr::_InitFinish() {
  const int maxlv = DB::User->Maxlv();
  if (maxlv > 0) {
    const int stars = DB::StarMap->GetSumStar(maxlv);
    if (stars != DB::AchUser->SumStar()) DB::AchUser->SetSumStar(stars);
    if (DB::AchUser->WinNum() != Storage::MaxLevel()) DB::AchUser->SetWinNum(Storage::MaxLevel());
  }
  bInitEnd = true;
  if (Storage::SwitchToDataCenter() > 2) return DataManager::I().DequeueEnabled();
  // A profile that has just come to the data server starts signed out.
  Storage::SetSwitchToDataCenter(3);
  SignOut(false);
}

void DBMgr::LoginFinish(Authentication::PlatformType paltform, int code,
                        const std::optional<Authentication::ServerInfo>& info,
                        const std::string& token) {
  pAuth.reset();
  if (code != 1) return;
  if (info) pAuth = info->data;
  const std::string platform = LowerName(paltform);
  SignIn(platform);
  SdkFirebaseAuth::login(platform, token, {});
}

void DBMgr::SignIn(const std::string& platform) {
  Storage::SetLoginPlatform(platform);
  // An answer without the user's record is as unusable as one without a token.
  if (!pAuth || pAuth->token.value_or("").empty() || !pAuth->user) return;
  DataManager::I().Logined(*pAuth->token, pAuth->user->UserId.value_or(""));
  SceneMgr::OpenWaiting(-1, 0);
  DataManager::I().HttpGet([this, platform](const std::optional<Json>& data) {
    if (!data) return _SignInFailed();
    _bAwaitingProfile = true;
    DispatcherMgr::Emit("LoginFinishReadData", *data);
    if (_bAwaitingProfile) LoginFinishReadData(*data);  // no screen listens: the overlay must close
    SDKAnalytics::I()
        .Track("LogIn_Finish")
        .Add("LogInType", platform)
        .Add("Level_ID", Storage::MaxLevel() + 1)
        .IsNew()
        .Send(false);
  });
}

void DBMgr::_SignInFailed() {
  SignOut(false);
  SceneMgr::CloseWaiting();
  Global::CreateTipDialog("Language133");
}

void DBMgr::LoginFinishReadData(const Json& data) {
  if (!std::exchange(_bAwaitingProfile, false)) return;  // each fetched profile is handled once
  if (!data.IsObject() || data.AsObject().empty()) {
    SceneMgr::CloseWaiting();
    return _Upload();
  }
  // Every store must read before any is taken, or the device would keep a mixture.
  auto models = DataManager::I().ParseRemote(data);
  if (!models) return _SignInFailed();
  _dictServer = std::move(*models);
  if (DB::User->Maxlv() == 0) {
    // Closed first, so that no manager's trouble in the refresh can keep the player behind it.
    SceneMgr::CloseWaiting();
    return _TakeServerCopy();
  }
  const auto& stores = DataManager::I().dictCls();
  const auto server = [&](const char* name) -> DataCenter::AbsDataModel& {
    for (size_t i = 0; i < stores.size(); ++i)
      if (stores[i]->GetName() == name) return *_dictServer[i];
    throw std::logic_error(std::string("no store ") + name);
  };
  if (!neighbours.compare) {
    RecordError("There is no dialog to compare profiles with");
    SignOut(false);
    return SceneMgr::CloseWaiting();
  }
  const DataCenter::Neighbours::Sides sides{static_cast<DataCenter::User&>(server("User")),
                                            static_cast<DataCenter::StarMap&>(server("StarMap")),
                                            static_cast<DataCenter::Backpack&>(server("Backpack")),
                                            *DB::User,
                                            *DB::StarMap,
                                            *DB::Backpack};
  neighbours.compare(
      sides,
      [this](bool takeServer) {
        if (takeServer)
          _TakeServerCopy();
        else
          _Upload();
      },
      [this] { SignOut(false); });
  SceneMgr::CloseWaiting();
}

void DBMgr::_Upload() {
  DB::Account->RefreshAccount();
  DispatcherMgr::Emit("Update_UserData");
  DataManager::I().UploadDataAllToRemote();
}

void DBMgr::_TakeServerCopy() {
  const auto& stores = DataManager::I().dictCls();
  for (size_t i = 0; i < stores.size() && i < _dictServer.size(); ++i) {
    stores[i]->SetData(*_dictServer[i]);
    stores[i]->WriteLocalData();
  }
  _dictServer.clear();
  DB::Account->RefreshAccount();
  UpdateDataAll();
}

void DBMgr::SignOut(bool clear) {
  DB::Account->SetToken("");
  pAuth.reset();
  DataManager::I().Logout();
  SdkFirebaseAuth::SignOut(true);
  pFirestore.SetUserID(std::nullopt);
  if (!clear) return;
  DataManager& manager = DataManager::I();
  manager.DelLocalDataAll();
  manager.InitLocalDataAll();
  // The reset must not lapse what outlives it, such as a bought ad removal.
  manager.ReadPermanentDataAll();
  UpdateDataAll();
}

void DBMgr::UpdateDataAll() {
  // Every manager that keeps something of the profile reads it again, in the order they rely on
  // one another.
  if (AudioMgr::Exists()) AudioMgr::I().Init(DB::User->BMusic(), DB::User->BSound());
  if (Global::pTask) Global::pTask->Init();
  if (Global::pChallenge) Global::pChallenge->Init();
  if (Global::pThemeMgr) Global::pThemeMgr->Init();
  if (Global::pBg) Global::pBg->Init();
  if (Global::pProp) Global::pProp->Init();
  if (Global::pStarMapMgr) Global::pStarMapMgr->Init();
  Global::SetRemoveAdPeddleNum();
  UserGroupMgr::I().UpdateGroup(std::nullopt);
  DispatcherMgr::Emit("Update_UserData");
  DispatcherMgr::Emit("Update_Account");
  neighbours.updateHead();
}

void DBMgr::CheckDeviceid(const std::string& sjson) {
  std::string deviceid;
  try {
    const auto account = DataManager::I().Find("Account")->Parse(Json::Parse(sjson));
    deviceid = static_cast<DataCenter::Account&>(*account).Deviceid();
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("The account record is unreadable: {}", error.what()));
    return;
  }
  if (deviceid.empty() || deviceid == Facts::DeviceId()) return;
  SignOut(true);
  Global::CreateTipDialog("Language134", false, [](bool) {
    if (SceneMgr::sCurSceneName != "MainScene") SceneMgr::LoadScene("MainScene");
  });
}
