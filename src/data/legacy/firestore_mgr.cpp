/*
 * Brings a player's profile from the older layout into the data-center models, by two routes. At
 * start, InitData fills the legacy objects from the cloud when a user is signed in, or else from
 * the preference keys; SwitchToDataCenter then copies them over by field name, wipes the
 * preferences and writes the models. After a login, LoginAfter reads the account document first
 * and _DownloadDoc the others, into fresh models that replace the live ones only if no read
 * failed. Cloud reads are joined through one named counter and need the user id that SetUserID
 * stores.
 */
#include "data/legacy/firestore_mgr.h"

#include "data/db.h"
#include "data/models/all.h"
#include "data/server/data_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "framework/events/counter_mgr.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/cloud/sdk_firebase_auth.h"
#include "services/cloud/sdk_firebase_db.h"

using DataCenter::DataManager;

namespace DataFirestore {
namespace {

const std::string kLatch = "ReadOnlineData";

/// The collections that become data-center models, with their stores, in copying order.
const std::vector<std::pair<std::string, std::string>>& Copied() {
  // Others is not in this list: InitDataAll builds that object, but only _DownloadDoc brings its
  // collection into a live model.
  static const std::vector<std::pair<std::string, std::string>> copied = {
      {DBNames::Accounts, "Account"},
      {DBNames::Users, "User"},
      {DBNames::Tasks, "Task"},
      {DBNames::Challenges, "Challenge"},
      {DBNames::StarMaps, "StarMap"},
      {DBNames::AmusementParks, "AmusementPark"},
      {DBNames::Backpacks, "Backpack"},
      {DBNames::AchievementUsers, "AchievementUser"},
      {DBNames::AchievementChallenges, "AchievementChallenge"},
      {DBNames::AchievementParks, "AchievementPark"},
  };
  return copied;
}

/// A document over a fresh model's JSON, as the older reader laid documents over defaults: a map
/// keeps the entries that the document lacks, a list gets the document's elements appended, and
/// a null clears.
Json LaidOver(Json defaults, const Json& document) {
  for (const auto& [name, value] : document.AsObject()) {
    // A copy, because the Set calls below replace the very member that this value comes from.
    const Json fresh = defaults[name];
    if (value.IsNull()) {
      if (fresh.IsObject()) defaults.Set(name, Json::Object());
      if (fresh.IsArray()) defaults.Set(name, Json::Array());
      if (fresh.IsString()) defaults.Set(name, "");
      if (fresh.IsNumber()) defaults.Set(name, 0);
      if (fresh.IsBool()) defaults.Set(name, false);
    } else if (fresh.IsObject() && value.IsObject()) {
      Json merged = fresh;
      for (const auto& [key, entry] : value.AsObject()) merged.Set(key, entry);
      defaults.Set(name, std::move(merged));
    } else if (fresh.IsArray() && value.IsArray()) {
      // Defaults of [0, 0, 0] and a document's [4, 5, 6] give the six elements [0, 0, 0, 4, 5, 6].
      Json joined = fresh;
      for (const Json& item : value.AsArray()) joined.Push(item);
      defaults.Set(name, std::move(joined));
    } else {
      // Members that the defaults lack, or hold as another kind, pass through unchanged;
      // ToDataCenterOne then skips unknown names and records values that a field rejects.
      defaults.Set(name, value);
    }
  }
  return defaults;
}

/// A task type per counter, and the unused first one.
void CutTaskTypes(DataCenter::Task& task) {
  if (task.Types.Count() > 3) task.Types.Get().resize(3);
}

}  // namespace

IDBAssembleBase* FirestoreMgr::Find(const std::string& name) const {
  for (const auto& holder : _dict_cls)
    if (holder->sDBName == name) return holder.get();
  // Null also for known names before InitDataAll and after SwitchToDataCenter has emptied the
  // list, so GetDB and Document may be used only in between.
  return nullptr;
}

void FirestoreMgr::SetUserID(const UserInfo& sInfo) {
  bUseLocalStorage = !sInfo;
  _suid = sInfo ? (*sInfo)[0] : "";
}

void FirestoreMgr::SetLoginState() { SetUserID(SdkFirebaseAuth::getUserInfo()); }

void FirestoreMgr::InitDataAll() {
  _dict_cls.clear();
  // The type given for a name here must be the one later given to GetDB, which casts without a
  // check.
  Create<Account>(DBNames::Accounts);
  Create<User>(DBNames::Users);
  Create<Task>(DBNames::Tasks);
  Create<Challenge>(DBNames::Challenges);
  Create<StarMap>(DBNames::StarMaps);
  Create<Other>(DBNames::Others);
  Create<AmusementPark>(DBNames::AmusementParks);
  Create<Backpack>(DBNames::Backpacks);
  Create<AchievementUser>(DBNames::AchievementUsers);
  Create<AchievementChallenge>(DBNames::AchievementChallenges);
  Create<AchievementPark>(DBNames::AchievementParks);
  for (const auto& holder : _dict_cls) holder->InitData();
}

void FirestoreMgr::ReadLocalData() {
  for (const auto& holder : _dict_cls) holder->ReadLocalData();
}

void FirestoreMgr::CheckData() {
  const User& user = GetDB<User>(DBNames::Users).D();
  if (user.maxlv <= 0) return;
  AchievementUser& achievements = GetDB<AchievementUser>(DBNames::AchievementUsers).D();
  const int stars = GetDB<StarMap>(DBNames::StarMaps).D().GetSumStar(user);
  if (achievements.sumStar != stars) achievements.sumStar = stars;
  // A profile with progress but no recorded wins gets one win per level, so a maxlv of 12 gives
  // 12; a count other than 0 is kept.
  if (achievements.winNum == 0) achievements.winNum = user.maxlv;
}

void FirestoreMgr::InitData(std::function<void(Found)> callback) {
  if (const UserInfo user = SdkFirebaseAuth::getUserInfo()) {
    InitDataAll();
    // Has to precede the read: while bUseLocalStorage is still true, ReadOnlineData reports
    // success at once without reading anything.
    SetUserID(user);
    ReadOnlineData([this, callback](bool read) {
      if (!read) return callback(Found::Failed);
      GetDB<Account>(DBNames::Accounts).D().RefreshAccount();
      callback(Found::Older);
    });
    return;
  }
  bUseLocalStorage = true;
  _suid = "";
  // This key alone marks an older local profile. Without it no legacy object is built, so
  // SwitchToDataCenter may follow only the answer Older.
  if (!StorageMgr::IsHave("MaxLevel")) return callback(Found::Nothing);
  InitDataAll();
  ReadLocalData();
  CheckData();
  callback(Found::Older);
}

void FirestoreMgr::ReadOnlineData(std::function<void(bool)> callback) {
  if (bUseLocalStorage) return callback(true);
  _bReadFailed = false;
  // The flag is read when the counter completes, not now, so a single failed document turns the
  // whole result false even if the other ten arrived.
  CounterMgr::Create([this, callback] { callback(!_bReadFailed); }, kLatch);
  for (const auto& holder : _dict_cls) {
    // The answers use this raw pointer later, so _dict_cls must not be cleared while reads are
    // under way.
    IDBAssembleBase* document = holder.get();
    ReadDocOne(
        document->sDBName,
        [this, document](const std::optional<std::string>& sjson, const std::string& status) {
          // Only a read that worked may stand for the document; "succ" without one means none.
          if (status != "succ") {
            _bReadFailed = true;
            return;
          }
          // The object keeps its defaults from InitDataAll, and the read still counts as a
          // success.
          if (!sjson || sjson->empty()) return;
          try {
            // Parses into a temporary and moves it in at the end, so a throw leaves the held
            // object as it was.
            document->SetOnlineData(*sjson);
          } catch (const JsonError& error) {
            Log::Warning(
                fmt::format("The document {} is unreadable: {}", document->sDBName, error.what()));
            _bReadFailed = true;
          }
        },
        true);
  }
}

void FirestoreMgr::ReadDocOne(const std::string& table, DocAnswer callback, bool b_counter) {
  // The callback is not called in this case, so callers settle the mode first: ReadOnlineData
  // tests the flag and LoginAfter sets a user.
  if (bUseLocalStorage) return;
  if (b_counter) CounterMgr::Add(kLatch);
  SdkFirebaseDB::ReadDoc(
      table, _suid, [callback, b_counter](std::optional<std::string> sjson, std::string status) {
        if (sjson && sjson->empty()) sjson.reset();
        callback(sjson, status);
        // Lowered only after the callback has run, so that a failure noted there is visible when
        // the counter completes.
        if (b_counter) CounterMgr::Del(kLatch);
      });
}

void FirestoreMgr::ToDataCenterOne(const Json& data1, const DataCenter::IAssembleDB& store,
                                   DataCenter::AbsDataModel& model) {
  for (const auto& [name, value] : data1.AsObject())
    for (const DataCenter::FieldInfo& field : store.Fields()) {
      if (field.name != name) continue;
      // Caught for each field, so one value of the wrong kind is recorded and the remaining
      // members are still copied.
      try {
        field.set(model, value);
      } catch (const JsonError& error) {
        RecordError(fmt::format("{}.{} does not fit: {}", store.GetName(), name, error.what()));
      }
    }
}

void FirestoreMgr::SwitchToDataCenter() {
  DataManager& manager = DataManager::I();
  for (const auto& [collection, storeName] : Copied()) {
    DataCenter::IAssembleDB& store = *manager.Find(storeName);
    // Names are the only link between the two layouts: a legacy maxlv reaches only a live field
    // also called maxlv, and renaming one side drops the value without an error.
    ToDataCenterOne(Find(collection)->ToJson(), store, store.GetData());
  }
  CutTaskTypes(*DB::Task);

  // Everything of the older layout goes, in the same commit as the models' new keys; a few
  // choices of the device's own stay.
  Preferences& preferences = Device::Get().preferences();
  // These names and the kept keys must be read before DeleteAll; a key that was absent is not
  // created afterwards.
  const std::string appleName = Storage::AppleName(), localName = Storage::UserLocalName();
  std::vector<std::pair<std::string, Json>> kept;
  for (const char* key : {"LanguageIdentify", "User_LoginPlatform"})
    if (preferences.Has(key)) kept.emplace_back(key, preferences.Get(key));
  preferences.DeleteAll();
  Storage::SetAppleName(appleName);
  Storage::SetUserLocalName(localName);
  for (const auto& [key, value] : kept) preferences.Set(key, value);
  // Must follow the wipe, which would otherwise delete the keys written here.
  manager.WriteLocalDataAll();
  _dict_cls.clear();
}

void FirestoreMgr::LoginAfter(const std::string& platform) {
  Storage::SetLoginPlatform(platform);
  const UserInfo user = SdkFirebaseAuth::getUserInfo();
  if (!user) return SceneMgr::CloseWaiting();
  SetUserID(user);
  // Not counted, since the counter for this download is created only in _DownloadDoc. Reading the
  // account alone first lets a failure end the login before the other reads start.
  ReadDocOne(
      DBNames::Accounts,
      [this](const std::optional<std::string>& sjson, const std::string& status) {
        LoginFinishReadData(sjson, status);
      },
      false);
}

void FirestoreMgr::LoginFinishReadData(const std::optional<std::string>& sjson,
                                       const std::string& status) {
  if (status != "succ") {
    Log::Warning("The older account could not be read: " + status);
    return SceneMgr::CloseWaiting();
  }
  _DownloadDoc(sjson);
}

void FirestoreMgr::_DownloadDoc(const std::optional<std::string>& sjson) {
  // Fresh models of the downloaded kinds, in the order of the stores, taken only when every
  // document has been read.
  struct Download {
    std::vector<std::pair<DataCenter::IAssembleDB*, std::unique_ptr<DataCenter::AbsDataModel>>>
        models;
    bool failed = false;
  };
  auto download = std::make_shared<Download>();
  DataManager& manager = DataManager::I();
  const auto model = [&](const std::string& storeName) -> DataCenter::AbsDataModel& {
    DataCenter::IAssembleDB* store = manager.Find(storeName);
    // The reference is to the heap object, not to the vector's element, so it stays valid as
    // further models are added.
    return *download->models.emplace_back(store, store->Create()).second;
  };
  // Holding download by value keeps the fresh models alive until the last answer, long after this
  // function has returned.
  const auto parse = [download](DataCenter::IAssembleDB& store, DataCenter::AbsDataModel& into,
                                const std::string& json) {
    try {
      ToDataCenterOne(LaidOver(store.ToJson(into), Json::Parse(json)), store, into);
    } catch (const JsonError&) {
      // Reached when the text does not parse or is no object; a single field that does not fit is
      // recorded in ToDataCenterOne and does not fail the download.
      download->failed = true;
    }
  };
  CounterMgr::Create(
      [download] {
        if (!download->failed) {
          // The live models are first touched here, after all reads have ended, so a failed
          // download leaves them unchanged.
          for (const auto& [store, fresh] : download->models) store->SetData(*fresh);
          DB::Account->RefreshAccount();
          DBMgr::I().UpdateDataAll();
        }
        SceneMgr::CloseWaiting();
      },
      kLatch);
  // Holds the counter open while the reads are being started, so an answer that comes at once
  // cannot complete it early; the Del at the end releases it.
  CounterMgr::Add(kLatch);
  DataCenter::AbsDataModel& account = model("Account");
  // Without an account document the fresh model goes on with its defaults.
  if (sjson) parse(*manager.Find("Account"), account, *sjson);
  // The account has come; the other ten follow in this order.
  static const std::pair<const std::string*, const char*> kDownloaded[] = {
      {&DBNames::Users, "User"},
      {&DBNames::Tasks, "Task"},
      {&DBNames::Challenges, "Challenge"},
      {&DBNames::StarMaps, "StarMap"},
      {&DBNames::Others, "Other"},
      {&DBNames::AmusementParks, "AmusementPark"},
      {&DBNames::Backpacks, "Backpack"},
      {&DBNames::AchievementUsers, "AchievementUser"},
      {&DBNames::AchievementParks, "AchievementPark"},
      {&DBNames::AchievementChallenges, "AchievementChallenge"},
  };
  for (const auto& [collectionName, storeName] : kDownloaded) {
    const std::string& collection = *collectionName;
    DataCenter::IAssembleDB* store = manager.Find(storeName);
    DataCenter::AbsDataModel& fresh = model(storeName);
    ReadDocOne(
        collection,
        [download, store, &fresh, parse](const std::optional<std::string>& json,
                                         const std::string& status) {
          if (status != "succ")
            download->failed = true;
          else if (json)
            parse(*store, fresh, *json);
        },
        true);
  }
  CounterMgr::Del(kLatch);
}

void FirestoreMgr::WriteDoc(const std::string& tableName, const Json& obj) {
  // Does nothing while cloud access is off, and the caller gets no sign of it.
  if (!bUseLocalStorage) SdkFirebaseDB::WriteDoc(tableName, _suid, obj.Dump(), {});
}

void FirestoreMgr::UpdateDoc(const std::string& tableName, const Json::Object& dict) {
  if (!bUseLocalStorage) SdkFirebaseDB::UpdateDoc(tableName, _suid, dict, {});
}

}  // namespace DataFirestore
