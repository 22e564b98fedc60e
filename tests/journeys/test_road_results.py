"""The end of a level as a player meets it: each way to lose, revive or try again, and the win's way
on; double taps and the back key grant nothing twice, and what was won or paid survives a restart."""

import unittest

from game import Journey, Refused
from test_board import board_settles, find_pair, link, play_pairs, tiles
from test_modes_star_map import win_level

BOMBS = 49  # the first level past the bombs' introduction


def enter_level(game):
    game.tap("LevelBtn", then=0)
    game.wait_until(lambda: game.screen() == "GameScene", "the board")
    game.wait(2)
    # The clock starts with the first link.
    return play_pairs(game, 1)


def wait_for(game, dialog, seconds=120):
    game.wait_until(lambda: dialog in game.dialogs(), dialog, seconds)
    game.wait(1)


def tap_twice(game, path):
    """Two taps in a row, the second a frame after the first: it must find nothing to press."""
    game.tap(path, then=0)
    try:
        game.do(f"tap {path}")
    except Refused:
        return
    raise AssertionError(f"{path} took a second tap")


# The ways on, in the order a player would take them when several show.
WAYS_ON = ("Receive", "SmallReceive", "WinNorDialog/Root/Adv", "Yes", "Ok", "Sure", "Close", "LevelBtn")


def play_on(game, done, steps=3000):
    """Plays as a new player would: links pairs, follows a tutorial's finger, and takes the plain
    way on from every dialog, until `done` holds."""
    for _ in range(steps):
        if done():
            return
        buttons = game.buttons()
        lifted = [path for path in buttons if "/Tutorials/Content/" in path and not path.endswith("/Cell")]
        if lifted:
            game.do(f"tap {lifted[0]}")
            game.wait(1)
            continue
        if game.screen() == "GameScene" and game.dialogs() in ([], ["BannerStrip"]):
            board = game.board()
            pair = find_pair(board) if board["status"] == "Playing" else None
            if pair:
                link(game, board, pair)
                game.wait(0.6)
            else:
                game.wait(0.3)
            continue
        way = next((name for name in WAYS_ON if any(f"/{path}".endswith(f"/{name}") for path in buttons)), None)
        if way:
            game.tap(way)
        else:
            game.wait(0.3)
    raise AssertionError(f"stuck on {game.screen()} with {game.dialogs()}")


class Road(Journey):
    def test_a_new_player_plays_through_the_first_chapter_by_taps(self):
        game = self.new_game().launch()
        play_on(game, lambda: game.screen() == "StarMapScene")
        self.assertEqual(game.get("User.maxlv"), 10)
        gold = game.get("Backpack.prop.Money")
        stars = game.text("Map_1/StarNum/Text")
        self.assertNotEqual(stars, "0/30")

        game.restart()
        self.assertEqual(game.text("LevelBtn/Label"), "Level 11")
        self.assertEqual(game.get("Backpack.prop.Money"), gold)
        game.tap("Chapter")
        self.assertEqual(game.text("Map_1/StarNum/Text"), stars)


class Losing(Journey):
    def test_a_time_out_refused_and_retried_keeps_the_retry_across_a_restart(self):
        game = self.new_game({"User.maxlv": 12}).launch()
        gold = game.get("Backpack.prop.Money")
        enter_level(game)
        wait_for(game, "ResurgenceDialog")
        game.back()
        self.assertIn("ResurgenceDialog", game.dialogs(), "the offer has no way out but its end")
        wait_for(game, "LostDialog", 12)
        game.back()
        self.assertIn("LostDialog", game.dialogs())
        tap_twice(game, "Again")
        game.wait(1)
        board = board_settles(game)
        self.assertEqual((board["status"], board["level"]), ("Playing", 12))
        self.assertFalse(any("Dialog" in name for name in game.dialogs()), game.dialogs())

        before = play_pairs(game, 3)
        self.assertEqual(before["status"], "Playing")
        game.restart()
        self.assertEqual(game.get("Backpack.prop.Money"), gold)
        self.assertEqual(game.text("LevelBtn/Label"), "Level 13")
        game.tap("LevelBtn", then=0)
        game.wait_until(lambda: game.screen() == "GameScene", "the board")
        game.wait(2)
        after = board_settles(game)
        self.assertEqual(tiles(after), tiles(before), "the retried level was kept")
        self.assertEqual(after["score"], before["score"])

    def test_a_blast_revived_by_gold_then_a_loss_revived_by_advert(self):
        game = self.new_game({"User.maxlv": BOMBS, "Backpack.prop.Money": 500}).launch()
        enter_level(game)
        wait_for(game, "ResurgenceDialog", 60)
        self.assertEqual(game.text("ResurgenceDialog/Root/Hint"), "A bomb went off! Revive to clear the bombs.")
        price = int(game.text("ResurgenceDialog/Root/Gold/Row/Label"))
        tap_twice(game, "ResurgenceDialog/Root/Gold")
        game.wait(1)
        self.assertEqual(game.get("Backpack.prop.Money"), 500 - price, "paid once")
        self.assertEqual(board_settles(game)["status"], "Playing")

        play_pairs(game, 1)  # the clock waits for the next link
        wait_for(game, "ResurgenceDialog", 240)
        tap_twice(game, "ResurgenceDialog/Root/Adv")
        game.wait(4)
        board = board_settles(game)
        self.assertEqual(board["status"], "Playing")
        self.assertEqual(game.get("Other.reviveAdNum"), 1)
        self.assertEqual(game.get("Backpack.prop.Money"), 500 - price)

        before = game.board()
        game.restart()
        self.assertEqual(game.get("Backpack.prop.Money"), 500 - price)
        game.tap("LevelBtn", then=0)
        game.wait_until(lambda: game.screen() == "GameScene", "the board")
        game.wait(2)
        self.assertEqual(tiles(board_settles(game)), tiles(before), "the revived level goes on")

    def test_going_home_from_a_loss_keeps_the_road_where_it_was(self):
        game = self.new_game({"User.maxlv": 12}).launch()
        enter_level(game)
        wait_for(game, "LostDialog", 90)
        tap_twice(game, "Home")
        game.wait_until(lambda: game.screen() == "MainScene", "the menu")
        self.assertEqual(game.text("LevelBtn/Label"), "Level 13")
        self.assertEqual(game.get("AchievementUser.loseNum"), 1)


class Winning(Journey):
    def test_the_way_on_takes_one_tap_and_the_back_key_none(self):
        game = self.new_game({"User.maxlv": 12, "Other.adGoldOpen": 100, "User.unlockHeadDialog": 1, "Challenge.unlock": 1}).launch()
        enter_level(game)
        win_level(game)
        for _ in range(200):
            for button in ("Receive", "SmallReceive"):
                if game.can_tap(button):
                    game.tap(button)
            if game.can_tap("WinNorDialog/Root/Adv"):
                break
            game.back(then=0.1)
        game.back()
        self.assertIn("WinNorDialog", game.dialogs(), "a win goes on only by its buttons")
        tap_twice(game, "WinNorDialog/Root/Adv")
        game.wait(1)
        board = board_settles(game)
        self.assertEqual((board["status"], board["level"]), ("Playing", 13))
        self.assertEqual(game.get("User.maxlv"), 13)

        before = play_pairs(game, 2)
        game.restart()
        self.assertEqual(game.text("LevelBtn/Label"), "Level 14")
        game.tap("LevelBtn", then=0)
        game.wait_until(lambda: game.screen() == "GameScene", "the board")
        game.wait(2)
        self.assertEqual(tiles(board_settles(game)), tiles(before), "the next level was kept")

    def test_the_first_chapter_end_shows_the_map_on_the_menu_once(self):
        game = self.new_game({"User.maxlv": 9}).launch()
        enter_level(game)
        win_level(game)
        wait_for(game, "TipDialog", 30)
        game.tap("Yes")
        game.wait_until(lambda: game.screen() == "MainScene", "the menu")
        game.wait(1)
        self.assertEqual(game.buttons(), ["MainScene/Tutorials/Content/Chapter"], "only the map's button")
        game.tap("Chapter")
        game.wait_until(lambda: game.screen() == "StarMapScene", "the map")
        game.restart()
        self.assertEqual(game.get("StarMapTeacher"), 1, "taught once")
        self.assertIn("MainScene/Chapter", game.buttons())


if __name__ == "__main__":
    unittest.main()
