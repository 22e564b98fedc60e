"""The ways into the park's games from the main menu, by taps, and back again."""

import json
import unittest

from game import ROOT, Journey

CONST = json.loads((ROOT / "resources/Json/cf_const.json").read_text())


class ParkEntry(Journey):
    def leave_the_game(self, game):
        game.tap("Top/Close")
        self.assertIn("QuitGameDialog", game.dialogs())
        game.tap("Root/Yes", then=2)
        self.assertIn("ParkGameRewardDialog", game.dialogs())
        game.tap("Buttons/Claim", then=4)

    def test_an_energy_game_is_paid_in_the_park_and_returns_to_it(self):
        game = self.new_game({"User.maxlv": CONST["unLockParkLv"], "User.physical": 3}).launch()
        game.tap("BottomBg/Park", then=2)
        self.assertEqual(game.screen(), "AmusementParkScene")
        self.assertEqual(game.overflows(), [])

        game.tap("Tiles/Klotski/Start", then=3)
        self.assertEqual(game.screen(), "GameKlotskiScene")
        self.assertEqual(game.get("User.physical"), 2)
        self.leave_the_game(game)
        self.assertEqual(game.screen(), "AmusementParkScene")
        self.assertEqual(game.dialogs(), [])

        game.tap("Top/Back", then=2)
        self.assertEqual(game.screen(), "MainScene")

    def test_a_ticket_game_opens_from_its_menu_button_and_returns_to_the_menu(self):
        passed = max(CONST["unlockMatchTile"], CONST["unlockMagicCube"])
        game = self.new_game({"User.maxlv": passed}).launch()
        game.tap("RightCenter/Algorithm")
        self.assertEqual(game.dialogs(), ["ParkGameEntryDialog"])
        self.assertEqual(game.overflows(), [])
        game.tap("Root/Free", then=3)
        self.assertEqual(game.screen(), "GameMatchTileScene")
        self.leave_the_game(game)
        self.assertEqual(game.screen(), "MainScene")
        game.close_offers()
        self.assertEqual(game.dialogs(), [])

        game.tap("RightCenter/Algorithm")
        self.assertFalse(game.can_tap("Root/Free"), "the free play is spent")


if __name__ == "__main__":
    unittest.main()
