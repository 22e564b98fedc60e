"""The level's clock stands still under every dialog that can open over a level."""

import unittest

from game import Journey
from test_board import play_pairs

# Out of hints and pictures, one shuffle left, and too little gold to buy a prop with it.
PLAYER = {"User.maxlv": 11, "Backpack.prop.Hint": 0, "Backpack.prop.Refresh": 1, "Backpack.prop.Atlas": 0,
          "Backpack.prop.Money": 50}


class LevelClock(Journey):
    def still(self, game, under, seconds=4):
        before = game.board()["time"]
        game.wait(seconds)
        self.assertEqual(game.board()["time"], before, f"the clock ran under {under}")
        self.assertEqual(game.board()["status"], "Playing")

    def runs(self, game, after):
        self.assertEqual(game.dialogs(), [], after)
        before = game.board()["time"]
        game.wait(2.5)
        self.assertLess(game.board()["time"], before, f"the clock stayed stopped after {after}")

    def test_the_clock_stands_still_under_every_dialog_over_a_level(self):
        game = self.new_game(PLAYER, now="2027-01-04T10:00:00").launch()
        game.tap("LevelBtn", then=0)
        game.wait_until(lambda: game.screen() == "GameScene", "the board screen")
        game.wait(2)
        play_pairs(game, 1)
        self.runs(game, "the first link")

        game.tap("LayerMenu/Pause", then=1)
        self.still(game, "the pause")
        game.tap("PauseDialog/Root/Theme", then=1)
        self.still(game, "the background chooser")
        game.tap("ThemeAndBgDialog/Root/Close", then=1)
        self.still(game, "the pause, back from the chooser")
        game.tap("PauseDialog/Root/Continue", then=1.5)
        self.runs(game, "the pause")

        game.tap("LayerProp/Hint", then=1)
        self.still(game, "the prop's buy dialog")
        game.tap("Packs/Pack1/Buy", then=1)
        # The stand-ins answer by themselves after three seconds.
        self.still(game, "the purchase sheet", seconds=2)
        game.tap("Card/Root/Cancel", then=1.5)
        self.assertEqual(game.dialogs(), ["BuyPropDialog"])
        self.still(game, "the buy dialog after a cancelled purchase")
        game.tap("Packs/Pack1/Buy", then=1)
        game.tap("Card/Root/Pay", then=2)
        self.assertEqual(game.dialogs(), ["SiginRewardDialog"])
        self.still(game, "the reward of a purchase")
        game.tap("Buttons/Receive", then=1.5)
        self.runs(game, "the reward of a purchase")

        game.tap("LayerProp/Refresh", then=1)
        self.assertEqual(game.dialogs(), ["BuyDirectPurchasingDialog"], "the last shuffle was used")
        self.still(game, "the offer of a prop just used up")
        game.tap("BuyDirectPurchasingDialog/Root/Close", then=1.5)
        self.runs(game, "the offer of a prop just used up")

        game.tap("LayerProp/Atlas", then=1)
        game.tap("Body/Advert", then=0.5)
        self.still(game, "an advert", seconds=1.5)
        game.tap("AdvertCard/Card/Root/Done", then=1.5)
        self.runs(game, "an advert that paid for a prop")

        game.tap("LayerProp/Atlas", then=1)
        game.tap("Body/Gold", then=1.5)
        self.assertEqual(game.dialogs(), ["GiftPop"], "too little gold brings an offer")
        self.still(game, "an offer in a level")
        game.tap("GiftPop/Root/Buy", then=1)
        game.tap("Card/Root/Pay", then=2)
        self.still(game, "the reward of an offer")
        game.tap("Buttons/Receive", then=1.5)
        self.runs(game, "an offer bought in a level")


if __name__ == "__main__":
    unittest.main()
