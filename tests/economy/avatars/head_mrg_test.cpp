/*
 * Exercises the avatar manager against the player data and the avatar tables. Choosing a gender or
 * a frame changes the stored look and fires the manager's events, and unlocking a frame can also
 * select it. Static lookups turn row ids into sprite keys. Random rivals are drawn from the
 * generator passed in, so a seed fixes the outcome. The last test reaches the manager through
 * DataCenter::neighbours instead of calling it directly.
 */
#include "economy/avatars/head_mrg.h"

#include "data/models/all.h"
#include "data/neighbours.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"

using Avatars = RoadTest;

TEST_F(Avatars, ChoosingAGenderGivesItsDefaultLookAndTellsTheWidgetsInOrder) {
  HeadMrg& mgr = *Global::pHeadMrg;
  std::vector<std::string> told;
  mgr.OnGenderChange.Add([&](int g) { told.push_back("gender " + std::to_string(g)); });
  mgr.OnHeadInfoChange.Add(
      [&](const std::vector<int>& p) { told.push_back("parts " + std::to_string(p.at(0))); });
  mgr.OnHeadFrameChange.Add([&](int f) { told.push_back("frame " + std::to_string(f)); });
  EXPECT_EQ(mgr.GetGender(), -1) << "a new profile has no look";
  // Frame 4 is set first so that the return to frame 1 is a real change; the events it fires are
  // cleared before the gender is chosen.
  mgr.SetHeadFrame(4);
  told.clear();
  mgr.SetGender(2);
  EXPECT_THAT(told, testing::ElementsAre("gender 2", "parts 6", "frame 1"));
  EXPECT_THAT(DB::User->HeadInfos.Get(), testing::ElementsAre(6, 7, 8, 9, 10));
  told.clear();
  mgr.SetGender(0);
  EXPECT_THAT(told, testing::ElementsAre("gender 0")) << "no gender leaves the look alone";
  EXPECT_THAT(mgr.GetHeadInfos(), testing::ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(Avatars, FramesUnlockOnceAndALostCurrentFrameFallsBackToTheFirst) {
  HeadMrg& mgr = *Global::pHeadMrg;
  // The third argument asks for the frame to be selected too, which takes effect only while the
  // UnlockHeadDialog flag is set: frame 9 is unlocked but not worn, frame 10 below is both.
  mgr.SetUnLockHeadFrame(9, true, true);
  EXPECT_TRUE(mgr.IsUnLockHeadFrame(9));
  EXPECT_EQ(mgr.GetHeadFrame(), 1) << "not selected while the editor is locked";
  mgr.SetUnLockHeadFrame(9, true, false);
  EXPECT_THAT(mgr.GetUnLockHeadFrames(), testing::ElementsAre(9)) << "granted twice, kept once";
  DB::User->SetUnlockHeadDialog(true);
  mgr.SetUnLockHeadFrame(10, true, true);
  EXPECT_EQ(mgr.GetHeadFrame(), 10);
  // Re-locking the frame in use moves the selection to 1. The unlocked list holds just 9
  // afterwards, so frame 1 is worn without being listed there.
  mgr.SetUnLockHeadFrame(10, false, false);
  EXPECT_EQ(mgr.GetHeadFrame(), 1);
  mgr.SetUnLockHeadFrame(3, false, false);
  EXPECT_THAT(mgr.GetUnLockHeadFrames(), testing::ElementsAre(9)) << "nothing to re-lock";
  mgr.SetUnLockHeadInfo(9, false);
  EXPECT_THAT(mgr.GetUnLockHeadInfos(), testing::IsEmpty());
  EXPECT_THAT(mgr.GetUnLockHeadFrames(), testing::ElementsAre(9)) << "a part is not a frame";
}

TEST_F(Avatars, PictureKeysFollowTheRowsAndAnUnknownIdHasNone) {
  EXPECT_EQ(HeadMrg::GetHeadInfoSpriteWithId(8), "Avatars/Women/HairStyle/hair_1");
  EXPECT_EQ(HeadMrg::GetHeadFrameSpriteWithId(2), "Avatars/Frames/frame_2");
  EXPECT_EQ(HeadMrg::GetHeadBgSpriteWithHeadFrameId(2), "Avatars/Frames/bg_2");
  EXPECT_EQ(HeadMrg::GetHeadInfoSpriteWithId(999), "");
  for (const cfbt_HeadInfo& row : DataCfg::cfbt_HeadInfos)
    EXPECT_TRUE(Sprite::Find(HeadMrg::GetHeadInfoSpriteWithId(row.id))) << row.id;
  for (const cfbt_HeadFrame& row : DataCfg::cfbt_HeadFrames) {
    EXPECT_TRUE(Sprite::Find(HeadMrg::GetHeadFrameSpriteWithId(row.id))) << row.id;
    EXPECT_TRUE(Sprite::Find(HeadMrg::GetHeadBgSpriteWithHeadFrameId(row.id))) << row.id;
  }
}

TEST_F(Avatars, ASeedGivesOneRivalWithAPartOfEveryKindAndAnEarlyFrame) {
  const HeadMrg& mgr = *Global::pHeadMrg;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    platform::Random a(seed), b(seed);
    const Avatar one = mgr.GetRandomAvatar(0, a), two = mgr.GetRandomAvatar(0, b);
    // Both generators start from the same seed, so the two avatars must agree; comparing their
    // JSON checks the serialized fields in one step.
    EXPECT_EQ(platform::ToJson(one).Dump(), platform::ToJson(two).Dump());
    ASSERT_EQ(one.headInfo.size(), 5u);
    for (int kind = 1; kind <= 5; ++kind) {
      // The parts are ordered by kind: index 0 holds a part of type 1 and index 4 one of type 5,
      // and each must match the avatar's gender.
      const cfbt_HeadInfo* row = HeadMrg::GetHeadInfosDataById(one.headInfo[kind - 1]);
      ASSERT_TRUE(row);
      EXPECT_EQ(row->type, kind);
      EXPECT_EQ(row->gender, one.gender);
    }
    EXPECT_LE(one.frame, 8);
    EXPECT_FALSE(one.name.empty());
  }
}

TEST_F(Avatars, DataThatBreaksTheRulesFallsBackToTheDefaults) {
  // With no part rows to draw from, a look must still carry five parts, the ids 1 to 5.
  DataCfg::cfbt_HeadInfos.clear();
  DataCfg::cfbt_HeadFrames.resize(3);
  platform::Random random(3);
  for (int i = 0; i < 20; ++i) {
    const Avatar look = Global::pHeadMrg->GetRandomAvatar(1, random);
    EXPECT_THAT(look.headInfo, testing::ElementsAre(1, 2, 3, 4, 5));
    // A draw past the three frames that are left takes the default, which is the first of them.
    EXPECT_THAT(look.frame, testing::AnyOf(1, 2, 3));
  }
}

TEST_F(Avatars, AReplacedProfileBringsTheSubscriptionFrameAndRedrawsTheLook) {
  DB::User->SetUnlockHeadDialog(true);
  Global::pHeadMrg->SetGender(1);
  // The listener is added after SetGender, so the event from choosing the gender is not counted
  // and the single redraw comes from updateHead.
  int redrawn = 0;
  Global::pHeadMrg->OnHeadInfoChange.Add([&](const std::vector<int>&) { ++redrawn; });
  // The benefit is kept on the device; a profile from the server lacks its frame.
  StorageMgr::SetInt("Subscription_HeadFrameUnlock", 9);
  DataCenter::neighbours.updateHead();
  EXPECT_EQ(Global::pHeadMrg->GetHeadFrame(), 9);
  EXPECT_EQ(redrawn, 1);
}
