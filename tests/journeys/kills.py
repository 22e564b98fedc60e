"""Kills the game without warning at random moments of restless play, between frames and in the
middle of them. Killed between frames, the next start finds exactly the profile of the last
frame; killed in a frame, a whole earlier frame. Either way the game reaches the menu again.

By hand: python3 kills.py --kills 500 --seed 5
"""

import argparse
import sqlite3
import time

from chaos import Chaos


def stored(game):
    """Every preference as the next start will read it."""
    database = sqlite3.connect(f"file:{game.data_dir / 'preferences.db'}?mode=ro", uri=True)
    try:
        assert database.execute("pragma integrity_check").fetchone()[0] == "ok"
        return dict(database.execute("select key, value from preference").fetchall())
    finally:
        database.close()


def kill_and_return(chaos, between_frames):
    game = chaos.game
    if between_frames:
        before = stored(game)
        game.stop(kill=True)
        after = stored(game)
        assert after == before, f"killed between frames, the profile changed: {diff(before, after)}"
    else:
        # The answer is never read: the kill lands somewhere in these two seconds of frames.
        game._process.stdin.write("wait 2\n")
        game._process.stdin.flush()
        time.sleep(chaos.random.uniform(0, 0.05))
        game.stop(kill=True)
        stored(game)
    game._start()
    game.launch()


def diff(before, after):
    keys = sorted(set(before) | set(after))
    return {key: (before.get(key), after.get(key)) for key in keys
            if before.get(key) != after.get(key)}


def run(seed, kills, profile="middle"):
    chaos = Chaos(seed, profile)
    try:
        for done in range(kills):
            for _ in range(chaos.random.randint(3, 40)):
                chaos.step()
            kill_and_return(chaos, between_frames=done % 2 == 0)
            bad = chaos.balances()
            assert not bad, f"negative balances after kill {done + 1}: {bad}"
        chaos.reach_menu()
    finally:
        chaos.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--profile", default="middle")
    options = parser.parse_args()
    started = time.monotonic()
    run(options.seed, options.kills, options.profile)
    print(f"{options.kills} kills in {time.monotonic() - started:.0f} s: every start reached the "
          "menu with a whole profile")


if __name__ == "__main__":
    main()
