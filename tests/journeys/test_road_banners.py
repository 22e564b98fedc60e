"""The win's banners into other modes and the lost dialog's streak as a player meets them: the
challenge banner on the level that opens the challenge, the streak banner while a streak runs and
its play button going on to the next level, and on a loss the streak that only giving up breaks."""

import json
import os
import unittest

from game import Journey
from test_board import play_pairs
from test_modes_challenge import win_to
from test_road_results import enter_level, tap_twice, wait_for

MONDAY = "2027-01-04T10:00:00"
FRIDAY = "2027-01-08T10:00:00"  # the streak's issue runs from 10:00 to 22:00
SEEN = {"User.unlockHeadDialog": 1, "Challenge.unlock": 1, "AmusementPark.unlock": 1, "Other.adGoldOpen": 100}
PICTURES = os.environ.get("ZELLORA_PICTURES")  # a folder to keep the screens in, to look at


def streak(game):
    return json.loads(game.get("Activity.winningStreakData"))


def look_at(game, name):
    game.wait(0.5)  # the buttons have grown in
    if PICTURES:
        game.shot(os.path.join(PICTURES, f"{name}.png"))


class Banners(Journey):
    def won_in_a_streak(self):
        """A new level won on the streak's day, past the new issue's own dialog, which shows once."""
        game = self.new_game({**SEEN, "User.maxlv": 20}, now=FRIDAY).launch()
        game.wait_until(lambda: "ActivityDialog" in game.dialogs(), "the event dialog")
        game.tap("Root/Play")
        game.wait_until(lambda: game.screen() == "GameScene", "the newest level")
        win_to(game, "WinNorDialog")
        return game

    def test_the_level_that_opens_the_challenge_leads_into_its_map(self):
        game = self.new_game({**SEEN, "User.maxlv": 11}, now=MONDAY).launch()
        enter_level(game)
        win_to(game, "WinNorDialog")
        game.wait_until(lambda: game.can_tap("ChallengeGo"), "the challenge banner")
        self.assertEqual(game.text("ChallengeGo/Label"), "A challenge awaits: win its chest!")
        self.assertEqual(game.overflows(), [])
        look_at(game, "win_challenge_banner")
        tap_twice(game, "ChallengeGo")
        game.wait_until(lambda: game.screen() == "ChallengeScene", "the challenge map")
        game.wait_until(lambda: game.can_tap("Back"), "the map to settle")
        game.restart()
        self.assertEqual(game.text("LevelBtn/Label"), "Level 13", "the win was kept")

    def test_a_running_streak_shows_on_the_win_and_its_play_button_goes_on(self):
        game = self.won_in_a_streak()
        game.wait_until(lambda: game.can_tap("WinningStreakGo"), "the streak banner")
        self.assertEqual(game.text("WinningStreakGo/Bar/Value"), "1/2")
        self.assertEqual(game.overflows(), [])
        look_at(game, "win_streak_banner")
        game.tap("WinningStreakGo", then=1)
        self.assertEqual(game.dialogs()[-1], "ActivityDialog")
        game.tap("Root/Play", then=1)
        game.wait_until(lambda: game.dialogs() in ([], ["BannerStrip"]), "the next level")
        self.assertEqual(game.board()["level"], 21)

    def test_a_lost_level_shows_the_streak_and_trying_again_breaks_it(self):
        game = self.won_in_a_streak()
        game.wait_until(lambda: game.can_tap("WinNorDialog/Root/Adv"), "the win's buttons")
        game.tap("WinNorDialog/Root/Adv", then=1)
        game.wait_until(lambda: game.dialogs() in ([], ["BannerStrip"]), "the next level")
        game.wait(2)
        play_pairs(game, 1)  # the clock starts with the first link
        wait_for(game, "LostDialog", 240)
        self.assertEqual(game.text("Streak/Card/Bar/Value"), "1/2")
        self.assertIsNone(game.text("Chest/Bar/Value"), "the streak stands where the chest would")
        self.assertEqual(game.overflows(), [])
        look_at(game, "lost_streak")
        self.assertEqual(streak(game)["cur"], 1, "the loss alone keeps the streak, for a revive")
        tap_twice(game, "Again")
        game.wait(4)
        self.assertEqual(streak(game)["cur"], 0)
        self.assertEqual(game.board()["level"], 21)


if __name__ == "__main__":
    unittest.main()
