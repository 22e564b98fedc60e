"""A challenge level with refills and hammer tiles, played by taps from the map to its win: every
tile that a refill brings must be drawn where a finger can take it."""

import unittest

from game import Journey
from test_board import board_settles, find_pair, link


class ChallengeBoard(Journey):
    def test_the_first_level_of_the_map_is_won_by_taps_through_its_refills(self):
        game = self.new_game({"User.maxlv": 14, "Challenge.unlock": 1}, now="2027-01-04T10:00:00").launch()
        game.tap("ChallengeBtn")
        game.wait_until(lambda: game.can_tap("Lv1"), "the first level of the map")
        game.tap("Lv1")
        game.wait_until(lambda: game.screen() == "ChallengeGameScene", "the challenge board")
        game.wait(2)
        self.assertEqual(game.text("LayerMenu/Level"), "Challenge 1", "the bar names it as its win will")
        refilled = False
        for _ in range(100):
            board = board_settles(game)
            if board["status"] != "Playing":
                break
            hidden = [i for i, cell in enumerate(board["cells"]) if cell["kind"] and not cell["reachable"]]
            self.assertEqual(hidden, [], "tiles out of sight or out of reach")
            before = sum(1 for cell in board["cells"] if cell["kind"])
            pair = find_pair(board)
            self.assertIsNotNone(pair, "a pair to link")
            after = sum(1 for cell in link(game, board, pair)["cells"] if cell["kind"])
            refilled |= after > before - 2
            game.wait(0.6)
        self.assertEqual(board_settles(game)["status"], "Win")
        self.assertTrue(refilled, "the level brought new tiles")


if __name__ == "__main__":
    unittest.main()
