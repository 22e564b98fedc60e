"""What a subscriber wears and stands behind the board, and how both go when the week runs out."""

import unittest

from game import Journey

VIP_FRAME = 9
VIP_BACKGROUND = 7


class VipLooks(Journey):
    def test_a_subscriber_wears_the_golden_frame_and_owns_the_vip_background_for_the_week(self):
        look = {"User.maxlv": 12, "User.unlockHeadDialog": 1, "User.gender": 1, "User.headInfos": "[1,2,3,4,5]"}
        game = self.new_game(look, now="2027-01-04T10:00:00").launch()
        game.tap("Gold/Plus")
        game.tap("Subscribe")
        game.tap("Week/Buy")
        game.tap("Pay", then=1)
        game.back()
        self.assertEqual(game.get("User.headFrame"), VIP_FRAME, "worn at once")

        game.tap("BottomBg/Scenery", then=1)
        # Owned backgrounds come first: the meadow, the beach (from level 5), then the VIP's.
        game.tap("Content/Cell2", then=2)
        self.assertEqual(game.get("User.newBgSid"), VIP_BACKGROUND, "owned while subscribed")
        self.assertEqual(game.dialogs(), ["ThemeAndBgDialog"], "no price to pay")
        game.back()

        game.restart(now="2027-01-20T10:00:00")
        self.assertEqual(game.get("Subscription_Product_Id"), "", "the week has run out")
        self.assertEqual(game.get("User.headFrame"), 1, "the frame goes with it")
        self.assertNotIn(str(VIP_FRAME), game.get("User.unLockHeadFrames") or "")
        game.tap("BottomBg/Scenery", then=1)
        game.back()
        self.assertEqual(game.get("User.newBgSid"), 1, "the default background comes back")


if __name__ == "__main__":
    unittest.main()
