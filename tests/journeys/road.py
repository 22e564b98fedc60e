"""Plays the level road from the first level on, as a player who always goes on to the next, and
shows that nodes, tweens, listeners and memory stay level while the road goes by.

By hand, the whole road: python3 road.py --levels 200
"""

import argparse
import time
from pathlib import Path

from game import Game
from test_board import board_settles, find_pair, link

# What a player taps to go on, in order of preference, on whatever a win or a chest opens.
GO_ON = ("Next", "Continue", "Claim", "Collect", "Receive", "Get", "Sure", "Yes", "Ok", "OK", "Close",
         "No", "Cancel", "Home")


def resident_kib(game):
    status = Path(f"/proc/{game._process.pid}/status").read_text()
    return int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmRSS")))


def last(path):
    return path.rsplit("/", 1)[-1]


def go_on(game, look):
    """Taps the most forward button on top; False when none leads on."""
    for word in GO_ON:
        for button in reversed(look["buttons"]):
            if word in last(button["path"]):
                game.do(f"tap {button['x']} {button['y']}")
                game.wait(0.8)
                return True
    return False


def play(game, levels, report=None):
    """Plays until `levels` levels are won; the stats on the menu at each tenth level."""
    samples = {}
    idle = 0
    while (game.get("User.maxlv") or 0) < levels:
        look = game.look()
        if look["dialogs"]:
            idle = 0 if go_on(game, look) else idle + 1
            if idle:
                game.back(then=0.5)
        elif look["screen"] == "MainScene":
            maxlv = game.get("User.maxlv") or 0
            if maxlv % 10 == 0 and maxlv not in samples:
                game.wait(2)
                samples[maxlv] = {**game.stats(), "kib": resident_kib(game)}
                if report:
                    print(maxlv, samples[maxlv], file=report, flush=True)
            if look["buttons"] and not any(last(b["path"]) == "LevelBtn" for b in look["buttons"]):
                # A lesson on the menu: only the button it points at takes taps.
                game.do(f"tap {look['buttons'][0]['x']} {look['buttons'][0]['y']}")
                game.wait(1)
                game.back(then=1)
                continue
            game.tap("LevelBtn", then=1)
        elif look["screen"] == "GameScene":
            board = board_settles(game)
            pair = find_pair(board) if board["status"] == "Playing" else None
            if pair:
                link(game, board, pair)
            elif board["status"] == "Playing" and len(look["buttons"]) == 1:
                # A prop's lesson: only its button takes taps.
                button = look["buttons"][0]
                game.do(f"tap {button['x']} {button['y']}")
                game.wait(1)
            else:
                game.wait(0.5)
        else:
            game.back(then=1)
        assert idle < 40, f"stuck on {look['screen']} {look['dialogs']}: {[last(b['path']) for b in look['buttons']]}"
    return samples


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", type=int, default=200)
    options = parser.parse_args()
    import sys
    started = time.monotonic()
    game = Game(now="2027-03-10T12:00:00")
    try:
        game.launch()
        samples = play(game, options.levels, report=sys.stdout)
    finally:
        game.close()
    print(f"{options.levels} levels in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
