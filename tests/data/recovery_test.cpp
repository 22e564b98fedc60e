#include "data/legacy/recovery_firestore_data.h"
#include "data/neighbours.h"
#include "data/profile_test.h"
#include "data/storage.h"
#include "framework/buttons/m_button.h"
#include "framework/scenes/scene_mgr.h"
#include "standins/cloud/cloud_auth_stand_in.h"
#include "standins/cloud/cloud_documents_stand_in.h"

using testing::ElementsAre;

class Recovery : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // Changes are queued only while signed in, and two tests look into the queues.
    DataCenter::DataManager::I().Logined("token", "u1");
    auto& documents = standins::CloudDocumentsStandIn::I().documents;
    documents["accounts"]["cloud1"] = Json::Parse(R"({"name": "Old"})");
    documents["users"]["cloud1"] = Json::Parse(R"({"maxlv": 30})");
    documents["tasks"]["cloud1"] = Json::Parse(R"({"types": [0, 4, 5, 6, 7]})");
    DataCenter::neighbours.compare = [this](const DataCenter::Neighbours::Sides& sides,
                                            Action<bool> choose, Action<>) {
      compared = sides.theirUser.Maxlv();
      choose(takeCloud);
    };
    // The levels tell the outcomes apart: 4 is the device's, 30 the cloud's, and 0 that of a user
    // without documents.
    DB::User->SetMaxlv(4);
    DB::Other->SetBuyNum(2);
  }
  void Click() {
    Node& node = Build(R"({"RecoveryFirestoreData": {}, "MButton": {}})");
    node.Require<RecoveryFirestoreData>().ClickRecovery(node.Require<MButton>());
    Wait(0.4);
  }
  /// Says yes to the question and waits for the end.
  void Agree() {
    Tap("Yes");
    Wait(1);
  }

  // Stays -1 when the comparison never ran; 0 would not do, since empty documents give that level.
  int compared = -1;
  bool takeCloud = true;
};

TEST_F(Recovery, NoDoesNothing) {
  Click();
  Tap("No");
  Wait(0.4);
  EXPECT_EQ(compared, -1);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
}

TEST_F(Recovery, WithoutAPlatformToSignInWithItFails) {
  Click();
  Agree();
  EXPECT_FALSE(SceneMgr::pWaiting);
  EXPECT_EQ(TextAt("Message"),
            "We couldn't reach your old account. Check your connection and try again.");
}

TEST_F(Recovery, TheCloudCopyReplacesTheNineModelsAndGoesUpToo) {
  standins::CloudAuthStandIn::I().userId = "cloud1";
  Click();
  Agree();
  EXPECT_EQ(compared, 30);
  EXPECT_EQ(DB::User->Maxlv(), 30);
  // The document lists 0, 4, 5, 6 and 7, so the last two are dropped on the way in.
  EXPECT_THAT(DB::Task->Types.Get(), ElementsAre(0, 4, 5));
  EXPECT_EQ(DB::Other->BuyNum(), 2) << "the miscellany stays";
  EXPECT_EQ(Pref("User.maxlv"), Json(30));
  // Nothing in the set-up touches the Backpack, so only the recovery can have filled its queue.
  EXPECT_FALSE(DataCenter::DataManager::I().Find("Backpack")->Queue().empty())
      << "the whole kept profile is uploaded";
  EXPECT_EQ(TextAt("Message"), "All set! Your progress is saved.");
}

TEST_F(Recovery, SigningInAgainWithTheStoredPlatformThenChoosingTheDevice) {
  Storage::SetLoginPlatform("google");
  takeCloud = false;
  Click();
  Tap("Yes");
  Wait(0.5);
  Tap("Done");  // on the platform's own sign-in
  Wait(1);
  ASSERT_TRUE(standins::CloudAuthStandIn::I().userId);
  EXPECT_EQ(compared, 0) << "that user has no documents, so the older defaults are compared";
  EXPECT_EQ(DB::User->Maxlv(), 4);
  EXPECT_FALSE(DataCenter::DataManager::I().Find("User")->Queue().empty());
}

TEST_F(Recovery, AFailedReadTakesNothing) {
  standins::CloudAuthStandIn::I().userId = "cloud1";
  // The sign-in still works here; only reading the documents fails, and the player sees the same
  // message as without a platform.
  standins::CloudDocumentsStandIn::I().outcome = standins::Outcome::Refuse;
  Click();
  Agree();
  EXPECT_EQ(compared, -1);
  EXPECT_EQ(DB::User->Maxlv(), 4);
  EXPECT_EQ(TextAt("Message"),
            "We couldn't reach your old account. Check your connection and try again.");
}
