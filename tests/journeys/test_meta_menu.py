"""What the menu offers when it opens, and the background that then stands behind the board."""

import unittest
from pathlib import Path

from game import Journey
from pictures import mean_colour
from test_board import board_settles

# Christmas is on the calendar from 2020/11/26 to 2020/12/29.
CHRISTMAS = "2020-12-01T10:00:00"
CHRISTMAS_BACKGROUND = 15


class MenuEntry(Journey):
    def test_the_sign_in_and_then_a_seasonal_background_greet_the_first_entry_of_a_day(self):
        game = self.new_game({"User.maxlv": 10, "User.siReceive": 0}, now=CHRISTMAS).launch(offers=True)
        self.assertEqual(game.dialogs(), ["SignInDialog"])
        game.tap("Days/Day1", then=2)
        game.tap("Buttons/SmallReceive", then=1.5)
        self.assertEqual(game.get("Backpack.prop.Money"), 300, "the first day's 100 gold")
        self.assertEqual(game.dialogs(), ["BgTipDialog"], "the gift follows the sign-in")
        self.assertIn(f'"{CHRISTMAS_BACKGROUND}":true', game.get("User.bgUnlock"), "given before it is shown")
        game.tap("BgTipDialog/Root/Use", then=1.5)
        self.assertEqual(game.dialogs(), [])
        self.assertEqual(game.get("User.newBgSid"), CHRISTMAS_BACKGROUND)

        game.restart(offers=True)
        self.assertEqual(game.dialogs(), [], "claimed today, and the gift is given once")

    def test_a_refused_sign_in_is_offered_again_on_the_next_entry(self):
        game = self.new_game({"User.maxlv": 10, "User.siReceive": 0}, now=CHRISTMAS).launch(offers=True)
        game.back(then=1)
        self.assertEqual(game.dialogs(), ["BgTipDialog"], "the chain goes on after a refusal")
        game.tap("BgTipDialog/Root/Later", then=1)
        self.assertEqual(game.get("User.newBgSid"), 1, "a later gift keeps the chosen background")
        game.restart(offers=True)
        self.assertEqual(game.dialogs(), ["SignInDialog"])

    def test_below_its_level_the_menu_offers_no_sign_in(self):
        game = self.new_game({"User.maxlv": 2, "User.siReceive": 0}, now=CHRISTMAS).launch(offers=True)
        self.assertEqual(game.dialogs(), [])

    def test_a_gift_offer_pops_on_entry_and_keeps_its_button_on_the_menu(self):
        game = self.new_game({"User.maxlv": 3}, now="2027-01-04T10:00:00").launch(offers=True)
        self.assertEqual(game.dialogs(), ["GiftPop"])
        game.tap("GiftPop/Root/Close", then=1)
        self.assertEqual(game.text("Gifts/Content/Cell/Caption/Value"), "47:59:58")
        game.tap("Gifts/Content/Cell", then=1)
        self.assertEqual(game.dialogs(), ["GiftPop"], "the button opens its offer again")
        self.assertEqual(game.overflows(), [])


class BoardBackground(Journey):
    # Beside the board, where only the background shows.
    STRIP = (0, 300, 30, 1000)

    def board_strip(self, game, name):
        shot = Path(game.data_dir).parent / f"{name}.png"
        game.shot(shot)
        return mean_colour(shot, *self.STRIP)

    def enter_level(self, game):
        game.tap("LevelBtn", then=0)
        game.wait_until(lambda: game.screen() == "GameScene", "the board screen")
        game.wait(2)
        board_settles(game)

    def test_a_background_bought_from_the_pause_dialog_stands_behind_the_board(self):
        game = self.new_game({"User.maxlv": 11, "Backpack.prop.Money": 600}).launch()
        self.enter_level(game)
        meadow = self.board_strip(game, "meadow")
        game.tap("LayerMenu/Pause", then=1)
        game.tap("PauseDialog/Root/Theme", then=1)
        self.assertEqual(game.dialogs(), ["PauseDialog", "ThemeAndBgDialog"])
        game.tap("Content/Cell2", then=1)
        game.tap("BgDialog/Root/Buy", then=2)
        self.assertEqual(game.get("User.newBgSid"), 3)
        self.assertEqual(game.get("Backpack.prop.Money"), 100)
        game.tap("ThemeAndBgDialog/Root/Close", then=1)
        self.assertEqual(game.dialogs(), ["PauseDialog"], "the chooser goes back to the pause")
        game.tap("PauseDialog/Root/Continue", then=1.5)
        self.assertEqual(game.screen(), "GameScene", "no way on to another level from the board")
        forest = self.board_strip(game, "forest")
        self.assertGreater(max(abs(a - b) for a, b in zip(forest, meadow)), 20, "the forest, at once")

        game.restart()
        self.enter_level(game)
        self.assertLess(max(abs(a - b) for a, b in zip(self.board_strip(game, "kept"), forest)), 3)

if __name__ == "__main__":
    unittest.main()
