"""Journeys of the race against the simulated rival: from the menu button through the matching
dialog to a race won, lost and given up, each result kept across a restart."""

import json
import unittest

from game import ROOT, Journey
from test_board import board_settles, play_pairs

CONST = json.loads((ROOT / "resources/Json/cf_const.json").read_text())
RECORD = "AchievementUser.pVPUser"


def race_result(game, seconds=240):
    """The race's result dialog, once any task reward that the race completed has been claimed."""
    def ended():
        for claim in ("Receive", "SmallReceive"):
            if "SiginRewardDialog" in game.dialogs() and game.can_tap(claim):
                game.tap(claim, then=1)
        return {"PVPWinDialog", "PVPFailDialog"} & set(game.dialogs())
    game.wait_until(ended, "the race's result", seconds)
    return game.dialogs()[-1]


class Race(Journey):
    def enter_race(self, game):
        """From the menu to a race under way, paid by a ticket."""
        game.tap("LeftCenter/PVPBtn")
        self.assertEqual(game.dialogs(), ["PVPDialog"])
        game.tap("Root/Match", then=0.2)
        self.assertFalse(game.can_tap("Root/Match"), "one search at a time")
        game.wait_until(lambda: game.screen() == "PVPGameScene", "the race", 15)
        self.assertEqual(game.buttons(), [], "the countdown holds the board")
        game.wait_until(lambda: game.can_tap("Race/Close"), "the start", 10)
        self.assertEqual(game.overflows(), [])
        return board_settles(game)

    def record(self, game):
        return json.loads(game.get(RECORD))

    def test_a_race_won_by_taps_pays_and_is_kept(self):
        game = self.new_game({"User.maxlv": CONST["unLockPVPLv"], "Backpack.prop.PVPTicket": 2,
                              "Backpack.prop.Money": 50}).launch()
        self.enter_race(game)
        self.assertEqual(game.get("Backpack.prop.PVPTicket"), 1, "the ticket goes once the race loads")
        board = play_pairs(game, 200)
        self.assertEqual(board["status"], "Win")
        self.assertEqual(race_result(game), "PVPWinDialog")
        self.assertEqual(game.text("Reward/Value"), "+100")

        game.restart()
        self.assertEqual(self.record(game)["pvpWinNum"], 1)
        self.assertEqual(game.get("Backpack.prop.Money"), 150)

    def test_a_race_paid_by_an_advert_is_lost_to_the_rival_and_leads_to_the_next(self):
        game = self.new_game({"User.maxlv": CONST["unLockPVPLv"], "Backpack.prop.PVPTicket": 0}).launch()
        game.tap("LeftCenter/PVPBtn")
        game.tap("Root/Match", then=4)
        game.wait_until(lambda: game.screen() == "PVPGameScene", "the race", 20)
        game.wait_until(lambda: game.can_tap("Race/Close"), "the start", 10)
        self.assertEqual(game.get("Backpack.prop.PVPTicket"), 0, "an advert paid for it")
        self.assertEqual(race_result(game), "PVPFailDialog", "a player who never taps loses")
        self.assertEqual(self.record(game)["pvpLoseNum"], 1)

        game.tap("Again", then=2)
        self.assertEqual(game.screen(), "MainScene")
        game.close_offers()  # the menu's own entry offers come over the match dialog
        self.assertEqual(game.dialogs(), ["PVPDialog"])

    def test_giving_up_asks_first_and_then_counts_as_a_loss(self):
        game = self.new_game({"User.maxlv": CONST["unLockPVPLv"], "Backpack.prop.PVPTicket": 1}).launch()
        self.enter_race(game)
        game.tap("Race/Close")
        self.assertEqual(game.dialogs(), ["TipDialog"])
        game.tap("Buttons/No")
        self.assertEqual(board_settles(game)["status"], "Playing", "the race goes on")
        game.back()
        self.assertEqual(game.dialogs(), ["TipDialog"], "the back key asks the same")
        game.tap("Buttons/Yes", then=1)
        self.assertEqual(game.dialogs(), ["PVPFailDialog"])
        game.tap("Home", then=2)
        self.assertEqual(game.screen(), "MainScene")

        game.restart()
        self.assertEqual(self.record(game), {"hasShowDialog": False, "pvpWinNum": 0, "pvpLoseNum": 1,
                                             "pvpRankLevel": 1})

    def test_the_race_waits_for_its_level_and_for_a_network(self):
        game = self.new_game({"User.maxlv": CONST["unLockPVPLv"] - 1}).launch()
        self.assertFalse(game.can_tap("LeftCenter/PVPBtn"))

        game = self.new_game({"User.maxlv": CONST["unLockPVPLv"], "Backpack.prop.PVPTicket": 1},
                             settings={"flightMode": True}).launch()
        game.tap("LeftCenter/PVPBtn")
        game.tap("Root/Match")
        self.assertEqual(game.dialogs(), ["PVPDialog", "TipDialog"])
        game.tap("Buttons/Yes")
        self.assertTrue(game.can_tap("Root/Match"), "back to the start")
        self.assertEqual(game.get("Backpack.prop.PVPTicket"), 1)


if __name__ == "__main__":
    unittest.main()
