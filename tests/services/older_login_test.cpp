#include "data/db.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "framework/scenes/scene_mgr.h"
#include "services/login/sdk_login_legacy.h"
#include "services/login/sdk_native_utils.h"
#include "support/game_test.h"

namespace {

class OlderLogin : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    DB::Init();
  }
  SdkLOGIN& Component() {
    return Build(R"({"SdkLOGIN": {}, "SdkNativeUtils": {}})").Require<SdkLOGIN>();
  }
};

}  // namespace

TEST_F(OlderLogin, SignsInAsATestUserWhileTheCloudIsNotAllowed) {
  Component().FacebookLogin();
  Wait(0.2);
  EXPECT_EQ(Storage::EditorUserID(), "ReloginTest_facebook");
  EXPECT_EQ(Storage::LoginPlatform(), "facebook");
  EXPECT_FALSE(SceneMgr::pWaiting) << "no cloud user: the overlay closes";
}

TEST_F(OlderLogin, AsksTheActivityOnceTheCloudIsAllowedAndNeverWaitsForEver) {
  DBMgr::I().bCanUseFirebase = true;
  Component().GoogleLogin();
  Wait(0.2);
  EXPECT_TRUE(SceneMgr::pWaiting);
  Tap("Cancel");
  Wait(0.2);
  EXPECT_FALSE(SceneMgr::pWaiting);
  EXPECT_EQ(SdkNativeUtils::instance->Android_hasPermission(), -1);
  EXPECT_EQ(SdkNativeUtils::instance->Android_getPicturesPath(), "");
}
