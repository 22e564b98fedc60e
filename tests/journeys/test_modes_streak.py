"""The winning streak as a player meets it: the event dialog on a Friday, new levels won in a row
up to the first chest, the chest taken, and the streak broken by leaving a new level."""

import json
import unittest

from game import Journey
from test_modes_challenge import win_to

FRIDAY = "2027-01-08T10:00:00"


def streak(game):
    return json.loads(game.get("Activity.winningStreakData"))


class WinningStreak(Journey):
    def test_a_streak_grows_to_a_chest_and_breaks_when_the_player_leaves(self):
        game = self.new_game({"User.maxlv": 14, "User.unlockHeadDialog": 1, "Challenge.unlock": 1, "AmusementPark.unlock": 1},
                             now=FRIDAY).launch()
        self.assertEqual(game.dialogs(), ["ActivityDialog"], "a new issue shows itself once")
        self.assertEqual(game.text("Root/Describe"), "Win new levels in a row to open the chests!")
        self.assertIn(game.text("Root/Time/Value"), ("13:00:00", "12:59:59"))
        self.assertEqual(game.overflows(), [])
        game.tap("Root/Play")
        game.wait_until(lambda: game.screen() == "GameScene", "the newest level")

        win_to(game, "WinNorDialog")
        self.assertEqual(streak(game)["cur"], 1)
        # Past an offer of gold for a video, to the next level.
        game.wait_until(lambda: game.can_tap("WinNorDialog/Root/Adv"), "the win's buttons")
        offer = game.text("Adv/AdvLayer/Value") is not None
        game.tap("WinNorDialog/Root/Next" if offer else "WinNorDialog/Root/Adv")
        game.wait_until(lambda: game.dialogs() == [], "the next level")
        win_to(game, "WinNorDialog")
        for _ in range(3):
            if "ActivityDialog" in game.dialogs():
                break
            if game.can_tap("Receive") or game.can_tap("SmallReceive"):
                game.tap("Receive" if game.can_tap("Receive") else "SmallReceive", then=1.5)  # the star chest
            game.wait(1)
        game.wait_until(lambda: "ActivityDialog" in game.dialogs(), "the event dialog with its chest")
        self.assertEqual(streak(game)["rewardStatus"][0], 1, "the first chest waits")
        self.assertTrue(game.can_tap("Root/Take"))
        game.tap("Root/Take", then=1.5)
        game.wait_until(lambda: "SiginRewardDialog" in game.dialogs(), "the chest's rewards")
        self.assertEqual(streak(game)["rewardStatus"][0], 2)
        game.tap("Receive", then=1)
        self.assertEqual(game.text("Root/Describe"), "Win new levels in a row to open the chests!")
        game.tap("Root/Play", then=1)
        game.wait_until(lambda: game.board()["level"] == 16, "the next level")

        # Leaving a new level asks first, and leaving ends the streak.
        game.tap("Pause", then=1)
        game.tap("PauseDialog/Root/Home", then=1)
        game.wait_until(lambda: "ActivityHintDialog" in game.dialogs(), "the question")
        game.tap("Yes", then=1)
        game.wait_until(lambda: game.screen() == "MainScene", "the main menu")
        game.close_offers()
        self.assertEqual(streak(game)["cur"], 0)
        self.assertEqual(streak(game)["max"], 2)

        # The menu's button leads to the dialog again, with the taken chest open.
        game.tap("ActivityBtn")
        self.assertIn("ActivityDialog", game.dialogs())


if __name__ == "__main__":
    unittest.main()
