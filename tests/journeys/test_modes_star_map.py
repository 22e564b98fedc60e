"""The star map as a player meets it: a chapter's levels, and a won level replayed for more stars
that it keeps across a restart."""

import unittest

from game import Journey
from test_board import board_settles, find_pair, link


def win_level(game):
    """Links pairs until the board is won."""
    for _ in range(400):
        board = board_settles(game)
        if board["status"] == "Win":
            return
        pair = find_pair(board)
        assert pair, "no pair to link"
        link(game, board, pair)
        game.wait(0.6)
    raise AssertionError("the level never ended")


class StarMap(Journey):
    def test_a_level_replayed_from_the_map_keeps_its_better_stars(self):
        game = self.new_game({"User.maxlv": 12, "StarMap.lvStar.5": 1}).launch()
        game.tap("Chapter")
        self.assertEqual(game.screen(), "StarMapScene")
        self.assertEqual(game.text("Top/Level/Value"), "Level 13")
        self.assertEqual(game.text("Map_1/StarNum/Text"), "28/30")
        self.assertEqual(game.text("Map_2/LevelNum/Text"), "Lv.11~25")
        self.assertIsNone(game.text("Map_3/StarNum/Text"), "a chapter not reached shows no stars")
        self.assertFalse(game.can_tap("Map_3"))
        self.assertEqual(game.overflows(), [])

        game.tap("Map_2")
        self.assertEqual(game.dialogs(), ["LevelSelectDialog"])
        self.assertEqual(game.text("Cell0/Root/Cell2/Text"), "13", "the newest level is open")
        self.assertFalse(game.can_tap("Cell0/Root/Cell3"), "the one after it is locked")
        game.back()
        self.assertEqual(game.dialogs(), [])

        game.tap("Map_1")
        game.tap("Cell1/Root/Cell0")  # level 5: the second row starts it
        game.wait_until(lambda: game.screen() == "GameScene", "the board")
        self.assertEqual(board_settles(game)["level"], 4)
        win_level(game)
        game.wait_until(lambda: "WinNorDialog" in game.dialogs(), "the win dialog")

        game.restart()
        self.assertEqual(game.text("LevelBtn/Label"), "Level 13", "a replay does not move the road")
        stored = game.get("StarMap.lvStar.5")
        self.assertTrue(stored is None or stored >= 2, f"level 5 keeps {stored} stars")
        game.tap("Chapter")
        self.assertIn(game.text("Map_1/StarNum/Text"), ("29/30", "30/30"))

    def test_finishing_a_chapter_opens_the_next_on_the_map_and_goes_on_into_it(self):
        game = self.new_game({"User.maxlv": 9, "StarMapTeacher": 1}).launch()
        game.tap("LevelBtn")
        game.wait_until(lambda: game.screen() == "GameScene", "the board")
        win_level(game)
        game.wait_until(lambda: "TipDialog" in game.dialogs(), "the chapter's end")
        game.tap("Yes")
        game.wait_until(lambda: game.screen() == "StarMapScene", "the map")
        self.assertEqual(game.buttons(), [], "nothing takes taps while the chapter opens")
        game.wait_until(lambda: game.screen() == "GameScene", "the next chapter's first level", 10)
        self.assertEqual(board_settles(game)["level"], 10)


if __name__ == "__main__":
    unittest.main()
