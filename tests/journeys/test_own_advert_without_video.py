"""The game's own advert on a machine without the video decoders: the advert that would cover the
board on the way back gives up at once, and the board's clock goes on."""

import shutil
import tempfile
import unittest
from pathlib import Path

import game
from game import Journey

PLAYER = {"User.maxlv": 25}


class OwnAdvertWithoutVideo(Journey):
    def come_back_to_a_level(self):
        """A level in play, then long enough away for the return advert."""
        player = self.new_game(PLAYER).launch()
        player.tap("LevelBtn", then=0)
        player.wait_until(lambda: player.screen() == "GameScene", "the board screen")
        player.wait(2)
        player.do("skip 301")  # the own adverts' cool-down from the start
        player.do("background")
        player.do("skip 200")
        player.do("foreground")
        player.wait(1)
        return player

    def test_the_return_advert_covers_the_board_and_holds_its_clock(self):
        player = self.come_back_to_a_level()
        self.assertEqual(player.dialogs(), ["AdvertisingDialog"])
        before = player.board()["time"]
        player.wait(2)
        self.assertEqual(player.board()["time"], before)

    def test_without_the_decoders_the_advert_gives_up_and_the_board_plays_on(self):
        # The program alone in a folder of its own, beside the same resources: no video module.
        folder = Path(tempfile.mkdtemp(prefix="zellora-novideo-"))
        self.addCleanup(shutil.rmtree, folder)
        (folder / "bin").mkdir()
        shutil.copy2(game.BIN / "zellora_driver", folder / "bin")
        (folder / "assets").symlink_to((game.BIN.parent / "assets").resolve())
        self.addCleanup(setattr, game, "BIN", game.BIN)
        game.BIN = folder / "bin"

        player = self.come_back_to_a_level()
        self.assertEqual(player.dialogs(), [])
        before = player.board()
        player.wait(2)
        after = player.board()
        self.assertEqual(after["status"], "Playing")
        self.assertLess(after["time"], before["time"])


if __name__ == "__main__":
    unittest.main()
