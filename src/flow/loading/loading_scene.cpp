/*
 * Brings the game up behind a progress bar. OnStart queues the work in two lists and adds each
 * unit of it to fMax; StartRace then waits for the configuration check or three seconds, and
 * RunFunction walks the lists. The steps in funStart run before the profile is loaded, those in
 * funEnd after the profile and the player's group are settled. Progress is fCur over fMax, so each
 * unit added to the total must be matched by one added as the work is done. The main scene is
 * loaded last.
 */
#include "flow/loading/loading_scene.h"

#include <set>

#include "board/levels/level_config.h"
#include "data/config/data_cfg.h"
#include "data/config/user_group_mgr.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/server/data_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/wallet/prop_mng.h"
#include "economy/backgrounds/bg_mgr.h"
#include "economy/battle_pass/battle_token_mgr.h"
#include "economy/leaderboards/ranking_mgr.h"
#include "economy/store/stores_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "economy/themes/theme_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/loading/daily_bookkeeping.h"
#include "flow/star_map/star_map_mgr.h"
#include "flow/streak/activity_mgr.h"
#include "framework/audio/audio_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/advertising_mgr.h"
#include "services/analytics/sdk_analytics.h"
#include "services/analytics/sdk_apps_flyer.h"
#include "services/cloud/sdk_firebase_auth.h"
#include "services/device/native_platform.h"
#include "services/login/own_server_login.h"
#include "services/notifications/notification_cfg.h"
#include "services/sdk/appsflyer_sdk.h"
#include "services/sdk/facebook_sdk.h"
#include "services/sdk/fire_auth_sdk.h"
#include "services/sdk/firebase_sdk.h"
#include "services/sdk/firestore_sdk.h"
#include "services/sdk/qd_utils.h"
#include "services/service_settings.h"
#include "services/update/update_version.h"

namespace {

/// A table that is missing reads as empty.
template <class T>
std::vector<T> Table(const std::optional<std::vector<T>>& loaded) {
  return loaded.value_or(std::vector<T>());
}

void StartSdks() {
  FirebaseSDK::Initialize();
  FirestoreSDK::I().Initialize();
  FireAuthSDK::I().Initialize();
  AppsflyerSDK::Initialize(&SDKAppsFlyer::I());
  // The group is not settled yet, so the chapters come without a group's variant.
  Global::pStarMapMgr->cfgs =
      Table(LoadMgr::LoadJson<std::vector<StarMapCfg>>("Json/cfbt_StarMap"));
}

/// Whether every level's outline and tile atlas are there; the atlases are loaded first.
bool HaveTheirPictures(const std::vector<LevelData>& levels) {
  std::set<int> outlines;
  for (const LevelData& level : levels) {
    // Atlas ids count from 1, so with 10 atlases the ids 1 to 10 pass. The test reads ayAtlas, and
    // while that list is empty no level can pass.
    if (level.atlasid < 1 || level.atlasid > static_cast<int>(LevelConfig::ayAtlas.size()))
      return false;
    // The set remembers the outlines already met, so an outline shared by many levels is read only
    // once per table.
    if (outlines.insert(level.shapeid).second &&
        !LoadMgr::LoadText(ShapePath(level.shapeid), ".json"))
      return false;
  }
  return true;
}

/// One of the level tables, in the player's group's variant, its levels numbered as layers. A
/// downloaded table with a level that names an outline or an atlas the game lacks gives way to
/// the packaged one.
std::vector<LevelData> LevelTable(const std::string& path) {
  std::vector<LevelData> levels = Table(UserGroupMgr::I().LoadJson<std::vector<LevelData>>(
      path, [](const std::vector<LevelData>& rows) {
        if (!HaveTheirPictures(rows))
          throw JsonError("a level names an outline or an atlas that the game lacks");
      }));
  LevelConfig::NumberLayers(levels);
  return levels;
}

// Has to run before the level tables are loaded, because their check compares atlas ids with
// ayAtlas.
void LoadAtlases() {
  const UserGroupMgr& group = UserGroupMgr::I();
  LevelConfig::ayAtlas = Table(group.LoadJson<std::vector<AtlasData>>("Json/cfgAtlas"));
  LevelConfig::dicImgPack = group.LoadJson<std::map<std::string, ImgPack>>("Json/cfgImgPacks")
                                .value_or(std::map<std::string, ImgPack>());
  AdvertisingMgr::I().Init();
}

void LoadNotifications() {
  const UserGroupMgr& group = UserGroupMgr::I();
  Global::ltNotifications =
      Table(group.LoadJson<std::vector<NotificationCfg>>("Json/cfbt_notification"));
  NotificationMessageCfg::nmlist =
      Table(group.LoadJson<std::vector<NotificationMessageCfg>>("Json/cfbt_notificationMessage"));
  Game::Activity::WinningStreak::ActivityMgr::I().Init();
}

void InitManagers() {
  AudioMgr::I().Init(DB::User->BMusic(), DB::User->BSound());
  Global::pTask->Init();
  Global::pChallenge->Init();
  Global::pThemeMgr->Init();
  Global::pBg->Init();
  Global::pBattleTokenMgr->Init();
}

}  // namespace

void LoadingScene::OnStart() {
  // Comes first because later steps read and write the records, among them DB::User and DB::Other.
  DB::Init();
  // An empty setting stays an empty address instead of turning into a bare "/data".
  const std::string host = ServiceSettings::Text("dataServerUrl");
  DataCenter::DataManager::I().SetUrl(host.empty() ? "" : host + "/data");
  _progresses();
  SDKAnalytics::I().Init();
  // Set before QDUtils starts, so an answer that arrives during its start already finds the
  // handler.
  QDUtils::Delegate.OnATTTrackDelegate = [](const std::string& answer) {
    SDKAnalytics::I().Track("").Add("AttActive", answer).UserSet();
  };
  QDUtils::Initialize();
  NativePlatform::Helper::Init();

  AddProgressMaxS(StartSdks);
  // The heavy tables each take a frame of their own.
  AddProgressMaxE(LoadAtlases);
  AddProgressMaxE([] { LevelConfig::ayLevels = LevelTable("Json/cfgLevels"); });
  AddProgressMaxE([] {
    LevelConfig::ayChallengeLevels = LevelTable("Json/cfgChallengeLevels");
    RankingMgr::I().Init();
  });
  AddProgressMaxE([] {
    DataCfg::Init();
    AdManager::I().Initialize();
    FacebookSDK::Initialize();
  });
  AddProgressMaxE(LoadNotifications);
  // These two units have no queued action; RunFunction adds them itself after its two waits.
  fMax += 2;  // the cloud check and the profile
  AddProgressMaxE(DailyBookkeeping::Run);
  AddProgressMaxE(InitManagers);
  AddProgressMaxE([] {
    Global::pProp->Init();
    Global::pStarMapMgr->Init();
  });
  AddProgressMaxE([] {
    Global::pStores->InitPurchases();
    // The busy overlay covers the login's requests, however long they take.
    Authentication::OwnServerLogin::Instance().openMask = [](bool show) {
      if (show) {
        SceneMgr::OpenWaiting(-1, 0);
      } else {
        SceneMgr::CloseWaiting();
      }
    };
  });
  fMax += 3;  // the race
  // The total is now 15: one start step, nine end steps, two waits and three for the race. The
  // race therefore ends at 3 of 15, or 20 percent. It begins only after the queues are full, since
  // RunFunction walks them and the bar needs the final total.
  StartRace();
  anim->Play("into", Animator::Wrap::Hold);
  anim->Queue("loop", Animator::Wrap::Loop);
}

void LoadingScene::StartRace() {
  pUVersion = Downloaded::UpdateVersion::Create();
  const Action<> start = Owned([this] {
    // Both ends of the race call this; the exchange lets the first one through and turns a second
    // away, so the steps cannot run twice.
    if (std::exchange(bStarted, true)) return;
    StartRoutine(RunFunction());
  });
  // Going from 0 to 3 in three seconds fills one unit a second.
  race = TweenMgr::NumberTo(3.0, 0.0, 3.0, Owned([this](double value) {
                              fCur = static_cast<float>(value);
                              _progresses();
                            }))
             .OnComplete(Owned([this, start] {
               // The wait is over, so a check that answers late must not set fCur back to 3 while
               // the steps are advancing it.
               pUVersion->func_finish = {};
               start();
             }));
  pUVersion->func_finish = Owned([this, start] {
    // Without this the running count would keep writing fCur over the progress of the steps.
    race.Kill();
    pUVersion->func_finish = {};
    // A check that answers after one second still earns all three units, or the bar would end
    // short of full.
    fCur = 3;
    _progresses();
    start();
  });
  pUVersion->CheckVersion();
}

void LoadingScene::AddProgressMaxS(Action<> action) {
  fMax += 1;
  if (action) funStart.push_back(std::move(action));
}

void LoadingScene::AddProgressMaxE(Action<> action) {
  fMax += 1;
  funEnd.push_back(std::move(action));
}

// The zero test covers a call before anything is queued, as OnStart makes. The percentage is
// rounded down: 7 of 15 reads 46, and 100 appears only when the bar is full.
void LoadingScene::_progresses() {
  imgProgress->fillAmount = fMax > 0 ? fCur / fMax : 0;
  LanguageExtend::SetLBy(textProgress, {std::floor(imgProgress->fillAmount * 100)});
}

void LoadingScene::InitFirebaseCheck() {
  bFirebaseCheck = true;
  DBMgr::I().bCanUseFirebase = true;
}

// Runs as a routine, so its waits leave the screen free to draw. Each finished piece of work adds
// its own unit.
Routine LoadingScene::RunFunction() {
  for (const Action<>& step : funStart) {
    // Gives the bar a chance to be drawn before the next step holds up the frame.
    co_await Seconds(0.01);
    Guarded("start-up step", step);
    fCur += 1;
    _progresses();
  }
  InitFirebaseCheck();
  while (!bFirebaseCheck) co_await NextFrame();
  fCur += 1;
  _progresses();
  SdkFirebaseAuth::Init();
  DBMgr::I().Init();
  while (!DBMgr::I().bInitEnd) co_await NextFrame();
  fCur += 1;
  _progresses();
  // The end steps load their tables through the group, so it must be settled after the profile is
  // ready and before the first of them.
  UserGroupMgr::I().Init();
  for (const Action<>& step : funEnd) {
    co_await Seconds(0.01);
    Guarded("start-up step", step);
    fCur += 1;
    _progresses();
  }
  SceneMgr::LoadScene("MainScene", "",
                      [] { SDKAnalytics::I().Track("Start_Begin_Game").IsNew().Send(false); });
}

REGISTER_COMPONENT(LoadingScene, Component, imgProgress, textProgress, anim);
