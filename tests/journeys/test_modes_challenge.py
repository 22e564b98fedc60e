"""The challenge maps as a player meets them: into the map from the menu, a level won and the arrow
moving on, the chest at the end of the map, then the hell map for gold."""

import unittest

from game import Journey
from test_modes_star_map import win_level

UNLOCKED = {"User.maxlv": 14, "Challenge.unlock": 1}


def win_to(game, dialog):
    """Wins the level on the board, past a reward that its end may bring, up to the win dialog."""
    game.wait(2)
    win_level(game)
    game.wait_until(lambda: dialog in game.dialogs() or game.can_tap("SmallReceive"), "the win")
    if game.can_tap("SmallReceive"):
        game.tap("SmallReceive", then=1)
    game.wait_until(lambda: dialog in game.dialogs(), dialog)
    game.wait(2)


def relaunch(game, profile):
    """The same data folder with some of the profile changed before the game starts."""
    game.stop()
    game._start()
    for key, value in profile.items():
        game.set(key, value)
    return game.launch()


class ChallengeMap(Journey):
    def test_the_last_level_won_opens_the_chest_and_then_the_way_into_hell(self):
        game = self.new_game(UNLOCKED, now="2027-01-04T10:00:00").launch()
        self.assertRegex(game.text("ChallengeBtn/Caption/Value"), r"^37:59:5\d$", "the period ends in two days")
        game.tap("ChallengeBtn")
        self.assertEqual(game.screen(), "ChallengeScene")
        self.assertTrue(game.can_tap("Lv1"))
        self.assertFalse(game.can_tap("Lv2"), "a locked level takes no tap")
        game.back()
        self.assertEqual(game.screen(), "MainScene")

        # Four levels of the period cleared already: the last one is open.
        gold = game.get("Backpack.prop.Money") or 0
        relaunch(game, {"Challenge.maxlv": 4})
        game.tap("ChallengeBtn")
        game.wait_until(lambda: game.can_tap("Back"), "the arrow to arrive, which unlocks the map")
        game.tap("Lv5")
        game.wait_until(lambda: game.screen() == "ChallengeGameScene", "the challenge board")
        win_to(game, "WinChallengeDialog")
        self.assertEqual(game.get("Challenge.maxlv"), 5)
        self.assertEqual(game.overflows(), [])
        game.tap("Adv")

        # Back on the map, the chest opens by itself.
        game.wait_until(lambda: game.screen() == "ChallengeScene", "the map again")
        game.wait_until(lambda: "SiginRewardDialog" in game.dialogs(), "the chest's rewards")
        self.assertEqual(game.get("Challenge.bReceive"), 1)
        self.assertEqual(game.text("Lv5/Cleared/Number"), "5")
        game.tap("Receive", then=1.5)
        game.wait_until(lambda: "EnterHellChallengeDialog" in game.dialogs(), "the way into hell")
        self.assertGreater(game.get("Backpack.prop.Money") or 0, gold, "the chest paid out")

        # Closing it leaves the player on the map, with the hell button to come back by.
        game.back()
        game.wait_until(lambda: game.dialogs() == [], "the dialog to close")
        game.tap("HellBtn")
        game.wait_until(lambda: game.can_tap("Gold"), "the gold button")
        game.tap("Gold")
        game.wait_until(lambda: game.screen() == "HellChallengeScene", "the hell map")
        self.assertEqual(game.get("Challenge.bHellMode"), 1)
        self.assertEqual(game.get("Challenge.maxlv"), 0)
        self.assertFalse(game.can_tap("HellBtn"), "the hell map offers nothing after its chest")
        game.tap("Lv1")
        game.wait_until(lambda: game.screen() == "HellGameScene", "the hell board")
        self.assertEqual(game.overflows(), [])

        # The hell period survives a restart.
        game.restart()
        game.tap("ChallengeBtn")
        self.assertEqual(game.screen(), "HellChallengeScene")


    def test_a_period_that_ends_under_the_menu_starts_the_next_one(self):
        game = self.new_game(UNLOCKED, now="2027-01-05T23:59:30").launch()
        relaunch(game, {"Challenge.maxlv": 3})
        self.assertTrue(game.text("ChallengeBtn/Caption/Value").startswith("00:00:"))
        game.wait(30)
        self.assertTrue(game.text("ChallengeBtn/Caption/Value").startswith("71:59:"), "three days more")
        self.assertEqual(game.get("Challenge.maxlv"), 0)
        game.tap("ChallengeBtn")
        self.assertTrue(game.can_tap("Lv1"))
        self.assertFalse(game.can_tap("Lv2"), "the new period starts from its first level")


if __name__ == "__main__":
    unittest.main()
