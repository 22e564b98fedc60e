/*
 * Covers two parts of the prop bar: the marks on a prop button and the timing of the idle hint
 * clip. The button picks its marks from its lock, a free use, the number of props in stock and the
 * adverts still on offer, so the first test changes these one after another and each step builds
 * on the state left by the last. The idle hint is driven by dispatcher events and by letting time
 * pass.
 */
#include "board/props/animation_hint.h"
#include "board/props/prop_expend_control.h"
#include "data/config/const_tables.h"
#include "data/profile_test.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "framework/anim/animation_control.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"

namespace {

class PropButtons : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Global::pProp->Init();
    // The marks are plain child nodes, named in the component's fields. Free has two children of
    // its own, since a use can be free because of a lesson or because of an advert.
    Node& node = Build(R"({"size": [100, 100], "Image": {"solid": true}, "MButton": {},
        "PropExpendControl": {"textui": "Count", "objBtnBuy": "Buy", "kProp": "Hint",
                              "objLock": "Lock", "objFree": "Free"},
        "children": {"Count": {"Text": {}}, "Buy": {}, "Lock": {},
                     "Free": {"children": {"Video": {}, "Word": {}}}}})");
    button = node.Get<PropExpendControl>();
    Step();
  }
  bool Shown(const char* mark) { return button->node().At(mark).active(); }

  Ref<PropExpendControl> button;
};

TEST_F(PropButtons, ShowTheirLockFreeUseAndBuyMarks) {
  // Adding 1 minus the current stock leaves exactly one hint, whatever the profile started with:
  // from 3 the change is -2.
  Global::pProp->Modify(PropID::Hint, 1 - Global::pProp->hint(), true, "");
  button->Init(false);
  EXPECT_FALSE(Shown("Lock"));
  EXPECT_FALSE(Shown("Buy"));
  button->SetFree(true);
  EXPECT_TRUE(Shown("Free"));
  EXPECT_TRUE(Shown("Free/Word")) << "a lesson's use is free and says so";
  EXPECT_FALSE(Shown("Free/Video")) << "no advert pays for it";
  EXPECT_TRUE(button->bFree);

  button->Init(true);
  EXPECT_TRUE(Shown("Lock")) << "locked until a bomb burns";
  EXPECT_FALSE(Shown("Free")) << "a free use does not outlive the layer";

  // Takes the last hint, so that unlocking has to choose between the advert and the buy mark.
  Global::pProp->Modify(PropID::Hint, -1, true, "");
  button->SetLock(false);
  EXPECT_TRUE(Shown("Buy")) << "none left and no adverts on offer";
  EXPECT_FALSE(Shown("Free"));

  cf_const::isOpenPropFreeBtn = true;
  Storage::SetWatchAdvHint(2);
  // Changing the flag and the stored advert count is followed by an explicit update of the button
  // before its marks are read.
  button->UpdateBtnBuy(0);
  EXPECT_TRUE(Shown("Free")) << "an advert can pay for it";
  EXPECT_TRUE(Shown("Free/Video"));
  EXPECT_FALSE(Shown("Free/Word"));
  EXPECT_FALSE(Shown("Buy"));
  Storage::SetWatchAdvHint(0);
  button->UpdateBtnBuy(0);
  EXPECT_TRUE(Shown("Buy"));
}

class IdleHint : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Node& node = Build(R"({"Animator": {"clips": {"prop_tips_stop": {"length": 0.1},
        "prop_tips": {"length": 1}}}, "AnimationControl": {}, "AnimationHint": {}})");
    clip = node.Get<AnimationControl>();
    hint = node.Get<AnimationHint>();
    Step();
  }

  Ref<AnimationControl> clip;
  Ref<AnimationHint> hint;
};

TEST_F(IdleHint, PlaysAfterFiveIdleSecondsAndWaitsAgainAfterEachPair) {
  DispatcherMgr::Emit("AnimationHint_Reset");
  Wait(4.9);
  EXPECT_EQ(clip->PlayName(), "prop_tips_stop");
  // 4.9 and 0.2 seconds make 5.1, just past the five-second wait. The clip lasts one second, so
  // another 1.1 reaches 6.2, after its end.
  Wait(0.2);
  EXPECT_EQ(clip->PlayName(), "prop_tips");
  Wait(1.1);
  EXPECT_EQ(clip->PlayName(), "prop_tips_stop") << "the clip ends and the wait starts again";
  Wait(3);
  // The reset comes about three seconds into the new wait. The 4.5 seconds that follow are counted
  // from the reset and are still short of five.
  DispatcherMgr::Emit("AnimationHint_Reset");
  Wait(4.5);
  EXPECT_EQ(clip->PlayName(), "prop_tips_stop") << "a removed pair restarts the wait";
  DispatcherMgr::Emit("AnimationHint_Pause");
  Wait(20);
  EXPECT_EQ(clip->PlayName(), "prop_tips_stop");
}

}  // namespace
