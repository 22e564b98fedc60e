/*
 * Tests how the stores move model changes to local storage and into the upload queues, and how
 * they merge server data back in. A setter writes to the preferences or credentials within the
 * call, while the queued set takes shape a little later, so the tests wait before reading a queue.
 * Which of these places a field reaches depends on the field, and signing in is needed for any
 * queueing.
 */
#include "data/profile_test.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/preferences.h"

using DataCenter::DataManager;
using testing::ElementsAre;

namespace {

Json Parsed(const std::string& text) { return Json::Parse(text); }

}  // namespace

TEST_F(ProfileTest, LocalCopiesReadBackByTypeAndABadValueCostsOnlyItsField) {
  // Stored beneath the models, so nothing changes in them before LoadLocalData. Each bad value
  // stands beside good ones, to show that the load carries on after it.
  SetPref("User.bMusic", 2);
  SetPref("User.bSound", 1);
  SetPref("User.maxlv", "twelve");
  SetPref("User.newlv", 7);
  // The list is cut off, so it cannot be parsed and the field stays empty.
  SetPref("User.teSid", "[1, 2");
  SetPref("User.headInfos", "[3,4]");
  SetPref("User.totalConsume", 2.5);
  // For a text field this is four letters and not a missing value, so it comes back as written.
  SetPref("User.physicalTime", "null");
  Device::Get().credentials().Write("Account.token", "t-1");
  DataManager::I().LoadLocalData();

  EXPECT_FALSE(DB::User->BMusic()) << "a flag is true only as 1";
  EXPECT_TRUE(DB::User->BSound());
  EXPECT_EQ(DB::User->Maxlv(), 0);
  EXPECT_EQ(DB::User->Newlv(), 7);
  EXPECT_THAT(DB::User->TeSid.Get(), testing::IsEmpty());
  EXPECT_THAT(DB::User->HeadInfos.Get(), ElementsAre(3, 4));
  EXPECT_FLOAT_EQ(DB::User->TotalConsume(), 2.5);
  EXPECT_EQ(DB::User->PhysicalTime(), "null");
  EXPECT_EQ(DB::Account->Token(), "t-1");

  // No wait is needed from here on: the checks below find each stored value right after its
  // setter.
  DB::User->SetMaxlv(5);
  DB::User->SetBExeAd(true);
  DB::User->UnLockHeadFrames.Add(2, true);
  DB::Account->SetToken("t-2");
  DB::Other->SetPlayDay(3);
  EXPECT_EQ(Pref("User.maxlv"), Json(5));
  EXPECT_EQ(Pref("User.bExeAd"), Json(1));
  EXPECT_EQ(Pref("User.unLockHeadFrames"), Json("[2]"));
  EXPECT_EQ(Device::Get().credentials().Read("Account.token"), "t-2");
  EXPECT_TRUE(Pref("Account.token").IsNull()) << "the token never reaches the preferences";
  // This field has no local copy, so setting it leaves no preference behind.
  EXPECT_TRUE(Pref("Other.playDay").IsNull());
}

TEST_F(ProfileTest, EachStoreKnowsItsModelsClass) {
  for (const auto& store : DataManager::I().dictCls()) {
    const DataCenter::AbsDataModel& live = store->GetData();
    const std::unique_ptr<DataCenter::AbsDataModel> made = store->Create();
    // typeid gives the object's own class through a reference to a polymorphic base, so this
    // compares the real classes and not AbsDataModel.
    const DataCenter::AbsDataModel& fresh = *made;
    EXPECT_EQ(store->GetClsType(), std::type_index(typeid(live))) << store->GetName();
    EXPECT_EQ(store->GetClsType(), std::type_index(typeid(fresh))) << store->GetName();
  }
  // The loop only shows that the three sources agree with one another; this ties one of them to a
  // class named here.
  EXPECT_EQ(Store("StarMap").GetClsType(), typeid(DataCenter::StarMap));
}

TEST_F(ProfileTest, TagsDecideWhatIsQueuedAndWhatAClearingKeeps) {
  DataManager::I().Logined("token", "u1");
  // Five changes to three stores, of which only `maxlv` belongs in a queue. The others are kept on
  // the device or in the credentials.
  DB::User->SetPigFirst(true);
  DB::Other->SetAdsRevenue(0.5f);
  DB::Account->SetToken("secret");
  DB::User->SetMaxlv(3);
  DB::User->SetBMusic(false);
  Wait(0.2);
  ASSERT_EQ(Store("User").Queue().size(), 1u);
  EXPECT_EQ(platform::ToJson(Store("User").Queue()[0].data), Parsed(R"({"maxlv": 3})"));
  EXPECT_TRUE(Store("Other").Queue().empty());
  EXPECT_TRUE(Store("Account").Queue().empty());
  EXPECT_EQ(Pref("User.pigFirst"), Json(1));

  // Removes stored copies only. The music flag, the ad revenue and the token stay, while the level
  // goes from the preferences but not from memory.
  DataManager::I().DelLocalDataAll();
  EXPECT_TRUE(Pref("User.maxlv").IsNull());
  EXPECT_TRUE(Pref("User.pigFirst").IsNull());
  EXPECT_EQ(Pref("User.bMusic"), Json(0)) << "permanent";
  EXPECT_EQ(Pref("Other.adsRevenue"), Json(0.5));
  EXPECT_TRUE(Device::Get().credentials().Has("Account.token"));
  EXPECT_EQ(DB::User->Maxlv(), 3) << "the model in memory is left as it was";

  DataManager::I().Logout();
  DB::User->SetMaxlv(4);
  Wait(0.2);
  // The one set is the level 3 from before; the 4 made no second one.
  EXPECT_EQ(Store("User").Queue().size(), 1u) << "changes made signed out are never queued";
}

TEST_F(ProfileTest, AnEntryOfAFieldThatTheModelLacksChangesNothing) {
  DataManager::I().Logined("token", "u1");
  // `prop` is a field of Backpack, so the User store must neither queue nor store this entry.
  Store("User").Save("prop.Money", 5);
  DB::Backpack->SetProp("Money", 120);
  Wait(0.2);
  EXPECT_TRUE(Store("User").Queue().empty());
  EXPECT_TRUE(Pref("User.prop").IsNull());
  // Each map entry has a preference and a queue name of its own, so changing one entry does not
  // rewrite the rest.
  EXPECT_EQ(Pref("Backpack.prop.Money"), Json(120));
  EXPECT_TRUE(Pref("Backpack.prop").IsNull()) << "the map has no key as a whole";
  EXPECT_EQ(platform::ToJson(Store("Backpack").Queue().at(0).data),
            Parsed(R"({"prop.Money": 120})"));
}

TEST_F(ProfileTest, UnsentChangesWinOverTheServerCopy) {
  struct Case {
    const char* store;
    std::function<void()> change;
    const char* server;
    const char* member;
    const char* expected;
  };
  // In the first row the server has Money 5 and Hint 1, and the queue holds only `prop.Money` with
  // 120. The entry replaces the 5, and Hint stays as the server has it. The second row starts from
  // an empty object, so the merge must also create the map.
  const std::vector<Case> cases = {
      {"Backpack", [] { DB::Backpack->SetProp("Money", 120); },
       R"({"prop": {"Money": 5, "Hint": 1}})", "prop", R"({"Money": 120, "Hint": 1})"},
      {"StarMap", [] { DB::StarMap->SetLvStar("12", 3); }, "{}", "lvStar", R"({"12": 3})"},
      {"User",
       [] {
         DB::User->SetMaxlv(25);
         DB::User->SetMaxlv(30);
       },
       R"({"maxlv": 2})", "maxlv", "30"},
      // The whole map was written after the entry, and the entry again after it: the entry's
      // newest value is the one that counts.
      {"User",
       [] {
         DB::User->SetTeUnlock("5", false);
         // Writing the whole map replaces the server's, which is why its entry 7 is gone from the
         // expected result.
         DB::User->SetTeUnlock(DataCenter::IUser::FlagMap{{"5", true}, {"6", true}});
         DB::User->SetTeUnlock("5", false);
       },
       R"({"teUnlock": {"7": true}})", "teUnlock", R"({"5": false, "6": true})"},
  };
  DataManager::I().Logined("token", "u1");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.member);
    for (const auto& store : DataManager::I().dictCls()) store->InitQueueDispatch("u1");
    row.change();
    // The changes must have reached the queue, because the merge takes the unsent values from
    // there.
    Wait(0.2);
    const Json merged = Parsed(Store(row.store).GetRemoteDataToString(row.server));
    EXPECT_EQ(merged[row.member], Parsed(row.expected));
  }
}

TEST_F(ProfileTest, ServerDataNeverChangeLocalFields) {
  // Naming the base class calls its own setter, whatever GiftStalls declares under the same name.
  DB::GiftStalls->IGiftStalls::SetStalls(4);
  DB::Account->SetToken("mine");
  // Both fields come in one answer: `stalls` is local and keeps its 4, while the list beside it is
  // taken over.
  Store("GiftStalls").ReadRemoteData(R"({"stalls": 9, "recordStoreIndexData": [3]})");
  Store("Account").ReadRemoteData(R"({"token": "theirs", "name": "Ann"})");
  EXPECT_EQ(DB::GiftStalls->Stalls(), 4);
  EXPECT_THAT(DB::GiftStalls->RecordStoreIndexData.Get(), ElementsAre(3));
  EXPECT_EQ(DB::Account->Token(), "mine");
  EXPECT_EQ(DB::Account->IAccount::Name(), "Ann");
}

TEST_F(ProfileTest, ListsSaveWholeWhenAsked) {
  DataManager::I().Logined("token", "u1");
  auto& types = DB::Task->Types;
  // The flag says whether to save at once. With false the list changes in memory only, until a
  // later save writes it whole.
  types.Add(1, false);
  types.Add(2, false);
  types.Add(3, false);
  EXPECT_TRUE(Pref("Task.types").IsNull());
  types.Save();
  EXPECT_EQ(Pref("Task.types"), Json("[1,2,3]"));
  types.Set(std::vector<int>{9}, false);
  EXPECT_EQ(Pref("Task.types"), Json("[1,2,3]")) << "in memory only";
  types.Add(4, false);
  // The list in memory is [9,4] by now. This save also carries the 9 and the 4 that were not saved
  // before, with the 9 replaced by 8.
  types.SetAt(0, 8);
  EXPECT_EQ(Pref("Task.types"), Json("[8,4]")) << "the indexer always saves";
  // 77 is not in the list, so the content stays [8,4].
  types.Remove(77, true);
  Wait(0.2);
  ASSERT_EQ(Store("Task").Queue().size(), 1u);
  // Several saves before the wait end as one entry that holds the newest list, not one entry for
  // each save.
  EXPECT_EQ(platform::ToJson(Store("Task").Queue()[0].data), Parsed(R"({"types": [8, 4]})"));

  auto task = std::make_shared<ExternalTask::TInfo>(ExternalTask::TInfo{1, 2, 0});
  // A copy with the same numbers is another object, so Contains does not find `task` until that
  // very pointer is added.
  DB::Task->Infos.Add(std::make_shared<ExternalTask::TInfo>(*task), false);
  EXPECT_FALSE(DB::Task->Infos.Contains(task)) << "tasks compare by identity";
  DB::Task->Infos.Add(task, true);
  EXPECT_TRUE(DB::Task->Infos.Contains(task));
  // The first task was added without saving, yet both are here, since a save writes the full list.
  EXPECT_EQ(Pref("Task.infos"),
            Json(R"([{"id":1,"type":2,"index":0},{"id":1,"type":2,"index":0}])"));
}
