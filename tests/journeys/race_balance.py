"""How often an attentive player beats the race's rival: races played by taps through the driver,
with a think time before every pair. Not a test; run it by hand after changing the rival's table:

    python3 tests/journeys/race_balance.py [RACES] [SEED]

The player looks for a pair for a while that grows when few pairs are open, then taps both tiles;
now and then the first look goes to a pair that does not link, which costs a second look."""

import random
import sys

from game import Game
from test_board import board_settles, find_pair, linkable
from test_race import race_result

# An attentive player: about two seconds to spot a pair on a busy board, a third of a second
# between the two taps, and one look in eight at a pair that turns out not to link.
SPOT_MEDIAN = 2.0
SPOT_SPREAD = 0.45
BETWEEN_TAPS = 0.35
WRONG_LOOK = 0.125


def open_pairs(board):
    tiles = [i for i, cell in enumerate(board["cells"]) if cell["kind"] and cell["reachable"]]
    return sum(1 for i, a in enumerate(tiles) for b in tiles[i + 1:]
               if board["cells"][a]["kind"] == board["cells"][b]["kind"] and linkable(board, a, b))


def think_time(board, chance):
    crowd = max(open_pairs(board), 1)
    spot = SPOT_MEDIAN * chance.lognormvariate(0, SPOT_SPREAD) * (3 / crowd) ** 0.25
    if chance.random() < WRONG_LOOK:
        spot *= 2
    return spot


def race(game, chance):
    """One race from the match dialog to its result: won, seconds played, pairs."""
    game.tap("Root/Match", then=0.2)
    game.wait_until(lambda: game.screen() == "PVPGameScene", "the race", 30)
    game.wait_until(lambda: not game.text("Countdown/Holder/Number") and game.can_tap("Race/Close"),
                    "the start", 15)
    played, pairs = 0.0, 0
    while True:
        board = board_settles(game)
        if board["status"] != "Playing" or game.dialogs():
            break
        wait = think_time(board, chance)
        game.wait(round(wait, 2))
        played += wait + BETWEEN_TAPS
        board = game.board()
        pair = find_pair(board) if board["status"] == "Playing" and not game.dialogs() else None
        if not pair:
            continue
        first, second = (board["cells"][i] for i in pair)
        game.do(f"tap {first['x']} {first['y']}")
        game.wait(BETWEEN_TAPS)
        game.do(f"tap {second['x']} {second['y']}")
        pairs += 1
    won = race_result(game, 30) == "PVPWinDialog"
    game.tap("Again", then=1)
    return won, played, pairs


def main():
    races = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    chance = random.Random(seed)
    game = Game({"User.maxlv": 40, "Backpack.prop.PVPTicket": races + 1}, seed=seed)
    try:
        game.launch()
        game.tap("LeftCenter/PVPBtn")
        wins = 0
        for number in range(1, races + 1):
            won, played, pairs = race(game, chance)
            wins += won
            print(f"race {number:3}: {'won ' if won else 'lost'} after {played:6.1f} s, "
                  f"{pairs} pairs, {played / max(pairs, 1):.2f} s a pair", flush=True)
        print(f"the player won {wins} of {races} races ({100 * wins / races:.0f}%)")
    finally:
        game.close()


if __name__ == "__main__":
    main()
