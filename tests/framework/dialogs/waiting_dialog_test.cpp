/*
 * Checks when the waiting overlays appear, time out and show progress. Time is moved on by Wait(),
 * with checks placed shortly before and after each expected moment.
 */
#include "framework/dialogs/waiting_dialog.h"

#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

namespace {

class Overlays : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
  }
};

TEST_F(Overlays, ShowsAfterItsDelayAndTimesOutAfterThat) {
  int timedOut = 0;
  Ref<WaitingDialog> overlay = SceneMgr::OpenWaiting(10, 1, [&] { ++timedOut; });
  Wait(0.9);
  EXPECT_FALSE(overlay->isCanShow);
  SceneMgr::SetWaitingProgress(0.5f);
  EXPECT_EQ(TextAt("Value"), "") << "no percentage before it shows";
  Wait(0.2);
  EXPECT_TRUE(overlay->isCanShow);
  // Percentages are cut off, not rounded: 0.999 gives 99%, and 100% needs a full 1.
  SceneMgr::SetWaitingProgress(0.999f);
  EXPECT_EQ(TextAt("Value"), "99%");
  SceneMgr::SetWaitingProgress(1);
  EXPECT_EQ(TextAt("Value"), "100%");
  // The limit of 10 s starts after the delay of 1 s. This wait ends at 10.9 s, still before the
  // time-out at 11 s, and the next one ends at 11.1 s.
  Wait(9.8);
  EXPECT_EQ(timedOut, 0);
  Wait(0.2);
  EXPECT_EQ(timedOut, 1);
  EXPECT_FALSE(overlay);
}

TEST_F(Overlays, WithoutDestroyATimeOutOnlyHides) {
  int timedOut = 0;
  WaitingDialog& overlay = SceneMgr::OpenWaiting(0, 0, {});
  // The last argument keeps the node alive after the time-out, so the reference can still be read
  // below. The negative delay does not lengthen the limit: it runs out between 4.9 s and 5.1 s.
  overlay.Show(
      5, -1, [&] { ++timedOut; }, false);
  Wait(4.9);
  EXPECT_FALSE(overlay.isCanShow) << "a negative delay never shows it";
  Wait(0.2);
  EXPECT_EQ(timedOut, 1);
  EXPECT_FALSE(overlay.node().active());
}

TEST_F(Overlays, TheBackgroundOverlayFillsItsBar) {
  SceneMgr::OpenBgWaiting(0, 0);
  Step();
  SceneMgr::SetBgWaitingProgress(0.25f);
  EXPECT_EQ(TextAt("Bar/Value"), "25%");
  SceneMgr::CloseBgWaiting();
  EXPECT_FALSE(SceneMgr::pBgWaiting);
}

}  // namespace
