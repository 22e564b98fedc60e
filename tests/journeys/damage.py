"""Damages each stored preference in turn (truncated, of the wrong type, empty, ids out of range,
huge) and starts the game on it: it must reach the menu, play a level and leave the rest of the
profile as an undamaged start leaves it (a damaged field may reset the other fields of its own
model).

By hand, every key with every damage: python3 damage.py
"""

import re
import shutil
import sqlite3
import sys
import tempfile
from pathlib import Path

from game import Game
from test_board import board_settles, find_pair, link

NOW = "2027-03-10T12:00:00"
PROFILE = {"User.maxlv": 24, "Backpack.prop.Money": 700, "User.pigGold": 300}


def damages(value):
    """The damaged forms of one stored value, by name."""
    if isinstance(value, str):
        return {"truncated": value[: len(value) // 2], "wrong type": 7, "empty": "",
                "out of range": re.sub(r"\d+", "99999", value) if re.search(r"\d", value) else "-1",
                "huge": value + "9" * 1_000_000}
    return {"truncated": int(value) // 10, "wrong type": "seven", "empty": "",
            "out of range": -99999, "huge": 2**62}


def read(folder):
    database = sqlite3.connect(Path(folder) / "preferences.db")
    try:
        return dict(database.execute("select key, value from preference").fetchall())
    finally:
        database.close()


def write(folder, key, value):
    database = sqlite3.connect(Path(folder) / "preferences.db")
    with database:
        database.execute("replace into preference values(?, ?)", (key, value))
    database.close()


def make_profile(folder):
    """A profile in mid-game: some levels won, a level in progress, the game closed cleanly."""
    game = Game(PROFILE, now=NOW, data_dir=folder)
    game.launch()
    visit(game)
    game.stop()


def visit(game):
    """Reaches the menu, enters the level and links a pair, then closes the game."""
    game.tap("LevelBtn", then=0)
    game.wait_until(lambda: game.screen() == "GameScene", "the board screen")
    game.wait(2)
    board = board_settles(game)
    pair = find_pair(board)
    if pair and board["status"] == "Playing":
        link(game, board, pair)


def play_on(folder):
    """Starts on `folder`, plays a little and quits; the profile then."""
    game = Game(now=NOW, data_dir=folder)
    try:
        game.launch()
        visit(game)
        game.stop()
    finally:
        game._process.kill()
    return read(folder)


def check(original, key, value, baseline):
    """Runs one damaged start; a description of what went wrong, or None."""
    with tempfile.TemporaryDirectory(prefix="zellora-damage-") as scratch:
        folder = Path(scratch) / "data"
        shutil.copytree(original, folder)
        write(folder, key, value)
        try:
            after = play_on(folder)
        except AssertionError as failure:
            return str(failure)[:300]
    # A damaged field may reset its own model and what it decides; the rest must not notice.
    spared = (key.split(".")[0] + ".",) + DECIDES.get(key, ())
    lost = [other for other, kept in baseline.items()
            if other != key and not other.startswith(spared) and after.get(other) != kept and other in UNTOUCHED]
    return f"it changed {lost[:8]}" if lost else None


# What a field decides beyond its own model: the road position picks the level in progress,
# bounds the sums over the road and admits the menu's gift offers.
DECIDES = {"User.maxlv": ("Record_", "AchievementUser.", "GiftStalls.")}

# The keys that an undamaged start leaves as they were.
UNTOUCHED = set()


def run(every=1, out=sys.stdout):
    """Every `every`-th case of all keys and damages; the failures."""
    with tempfile.TemporaryDirectory(prefix="zellora-profile-") as scratch:
        original = Path(scratch) / "data"
        make_profile(original)
        stored = read(original)
        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(original, Path(copy) / "data")
            baseline = play_on(Path(copy) / "data")
        UNTOUCHED.clear()
        UNTOUCHED.update(key for key, value in baseline.items() if stored.get(key) == value)
        failures, case = [], 0
        for key, value in sorted(stored.items()):
            for name, damaged in damages(value).items():
                case += 1
                if case % every:
                    continue
                failure = check(original, key, damaged, baseline)
                if failure:
                    failures.append(f"{key} {name}: {failure}")
                    print(failures[-1], file=out, flush=True)
        return failures


if __name__ == "__main__":
    found = run()
    print(f"{len(found)} damaged starts failed")
