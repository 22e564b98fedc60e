"""The number game played by taps from the main menu: a free game cleared for its gold, then a
paid one left half-way, each paid once."""

import json
import unittest

from game import ROOT, Journey

CONST = json.loads((ROOT / "resources/Json/cf_const.json").read_text())
PLAYER = {"User.maxlv": CONST["unlockMatchTile"], "Backpack.prop.Money": 500}


def tiles(game):
    """The shown tiles in the board's order: (x, y, value, is_sum)."""
    look = game.look()
    cells = [b for b in look["buttons"] if b["path"].endswith("/Board/Cell")]
    values = []
    for text in look["texts"]:
        path = text["path"]
        if "/Board/Cell/" not in path:
            continue
        if path.endswith("/Number/Value"):
            values.append([int(text["text"]), False])
        elif path.endswith("/Sum/A"):
            values.append([int(text["text"]), True])
        elif path.endswith("/Sum/B"):
            values[-1][0] += int(text["text"])
    assert len(cells) == len(values), "every shown tile takes taps"
    return [(c["x"], c["y"], v, s) for c, (v, s) in zip(cells, values)]


def a_pair(game):
    """A number and a sum of the same value, or None."""
    shown = tiles(game)
    for number in shown:
        for other in shown:
            if number[2] == other[2] and not number[3] and other[3]:
                return number, other
    return None


def menu_tweens(game):
    """The menu's tweens but the countdowns of its gift cells, one for each offer it has made."""
    cells = [text for text in game.look()["texts"] if text["path"].endswith("Gifts/Content/Cell/Caption/Value")]
    return game.stats()["tweens"] - len(cells)


class ParkNumberGame(Journey):
    def start(self, game, how):
        game.tap("RightCenter/Algorithm")
        self.assertEqual(game.dialogs(), ["ParkGameEntryDialog"])
        game.tap(how, then=2)
        self.assertEqual(game.screen(), "GameMatchTileScene")

    def test_a_free_game_cleared_then_a_paid_one_left_each_pays_once(self):
        game = self.new_game(PLAYER).launch()
        gold = game.get("Backpack.prop.Money")
        self.start(game, "Root/Free")
        removed = 0
        while (pair := a_pair(game)) is not None:
            for x, y, _, _ in pair:
                game.do(f"tap {x} {y}")
            game.wait(0.6)
            removed += 2
        game.wait(1.5)
        self.assertEqual(game.dialogs(), ["ParkGameRewardDialog"])
        self.assertEqual(game.get("Backpack.prop.Money"), gold + removed, "a point a tile, paid as the result shows")
        self.assertEqual(game.get("AmusementPark.findSumDifficulty"), 40, "a cleared board raises the ceiling")
        game.back()
        game.tap("Buttons/Claim", then=3)
        self.assertEqual(game.screen(), "MainScene")
        self.assertEqual(game.get("Backpack.prop.Money"), gold + removed)
        game.close_offers()

        # The next one costs a ticket and its price; left at once, it pays nothing more.
        gold = game.get("Backpack.prop.Money")
        tweens = menu_tweens(game)
        self.start(game, "Root/Gold")
        self.assertEqual(game.get("Backpack.prop.Money"), gold - CONST["parkMatchTileGold"])
        tickets = json.loads(game.get("AmusementPark.tickets"))
        self.assertEqual(tickets["MatchTile"], CONST["parkGameCount"] - 1)
        game.tap("Top/Close")
        game.tap("Root/Yes", then=2)
        self.assertEqual(game.dialogs(), ["ParkGameRewardDialog"])
        game.tap("Buttons/Claim", then=3)
        self.assertEqual(game.screen(), "MainScene")
        self.assertEqual(game.get("Backpack.prop.Money"), gold - CONST["parkMatchTileGold"])
        game.close_offers()
        self.assertEqual(menu_tweens(game), tweens, "the game's tweens went with it")


if __name__ == "__main__":
    unittest.main()
