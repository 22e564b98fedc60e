/*
 * Checks when the menu offers the subscription. A count of completed levels is compared with a
 * threshold each time the main scene loads, and reaching it resets the count whether or not the
 * dialog is shown. The sign-in unlock level is set first, and each case reloads the scene to
 * trigger the check again.
 */
#include "data/config/const_tables.h"
#include "data/storage.h"
#include "economy/subscription/subscription_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using SubscriptionOffer = GameTest;

TEST_F(SubscriptionOffer, TheMenuOffersItAfterEnoughWinsAndCountsAgainEitherWay) {
  LaunchToMenu();
  Storage::SetMaxLevel(cf_const::unLockSignInLv);
  SubscriptionMgr& subscription = *Global::pSubscription;
  subscription.completeLvNum = cf_const::showSubscriptionDialogCondition - 1;
  SceneMgr::LoadScene("MainScene");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), IsEmpty()) << "one win short";

  subscription.completeLvNum += 1;
  SceneMgr::LoadScene("MainScene");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), ElementsAre("SubscriptionDialog"));
  EXPECT_EQ(subscription.completeLvNum, 0);
  Back();
  Wait(1);

  // The player now subscribes and the count is back at the threshold, so only the subscription can
  // hold the dialog back.
  subscription.SetSubscribedId("zellora.vip.week");
  subscription.completeLvNum = cf_const::showSubscriptionDialogCondition;
  SceneMgr::LoadScene("MainScene");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), IsEmpty()) << "a subscriber is not asked";
  EXPECT_EQ(subscription.completeLvNum, 0) << "the count starts again all the same";
}
