"""A seeded random player: taps, double taps, drags, the back key, background and return, clock
jumps both ways, restarts and kills, on a game whose servers do not answer. Any recorded error
fails it (the driver reports them with every answer), and so do a negative balance and a state
from which the menu cannot be reached.

By hand: python3 chaos.py --actions 300000 --seed 7 --profile late
"""

import argparse
import collections
import random
import sqlite3
import sys
import time

from game import Game
from test_board import find_pair, link

# Nothing listens on the discard port, so every request to a server fails at once.
DEAD_SERVERS = {name: "http://127.0.0.1:9" for name in ("accountServerUrl", "dataServerUrl",
                                                         "updateServerUrl")}

PROFILES = {
    "new": {},
    "middle": {"User.maxlv": 38, "Backpack.prop.Money": 600, "User.physical": 3},
    "late": {"User.maxlv": 185, "Backpack.prop.Money": 25000, "User.pigGold": 900},
}

# Buttons that lead out of a dialog or a screen, tried first on the way home.
WAY_OUT = ("Close", "close", "Back", "Home", "Exit", "Quit", "No", "Cancel", "Yes", "Ok", "OK",
           "Continue", "Next", "Confirm", "Claim", "Pause")

# Counts that must never go below zero.
BALANCES = ("Backpack.prop.", "User.physical", "User.pigGold", "AmusementPark.tickets")


class Chaos:
    def __init__(self, seed, profile="new", servers=True, log=None):
        self.seed = seed
        self.random = random.Random(seed)
        self.game = Game(PROFILES[profile], settings=None if servers else DEAD_SERVERS, seed=seed,
                         now="2027-03-10T12:00:00")
        self.log = log
        self.done = 0
        self.trail = collections.deque(maxlen=8)
        self.game.launch()

    # --- what a restless finger does -------------------------------------------------------

    def step(self):
        try:
            self._survive(self._act)
        except AssertionError as failure:
            trail = "\n".join(f"  {screen} {dialogs}" for screen, dialogs in self.trail)
            raise AssertionError(f"{failure}\nafter {self.done} actions, the last on:\n{trail}") from None
        self.done += 1

    def _survive(self, action):
        try:
            action()
        except AssertionError as failure:
            # The settings' quit button ends the game as its window would; a player starts it again.
            quit_asked = "the game has quit" in str(failure)
            if not quit_asked and ("died" not in str(failure) or self.game._process.wait(10) != 0):
                raise
            self.game.stop()
            self.game._start()
            self.game.launch()

    def _act(self):
        look = self.game.look()
        self.trail.append((look["screen"], look["dialogs"]))
        buttons = look["buttons"]
        roll = self.random.random()
        if roll < 0.40 and buttons:
            self._tap_button(self.random.choice(buttons))
        elif roll < 0.47 and buttons:
            button = self.random.choice(buttons)
            self._tap_button(button, then=0)
            self._tap_button(button)
        elif roll < 0.60 and look["screen"] == "GameScene":
            self._play_board()
        elif roll < 0.68:
            self._tap_point()
        elif roll < 0.72:
            self._drag()
        elif roll < 0.80:
            self.game.back(then=self._pause())
        elif roll < 0.83:
            self.game.do("background")
            self.game.wait(self._pause())
            self.game.do("foreground")
        elif roll < 0.86:
            self.game.do(f"skip {self.random.choice([-90000, -3600, 60, 3600, 86400, 7 * 86400])}")
            self.game.wait(0.2)
        elif roll < 0.95:
            self.game.wait(self._pause() * 4)
        elif roll < 0.975:
            self.game.restart()
        else:
            self.game.restart(kill=True)

    def _pause(self):
        return self.random.choice([0, 0.05, 0.2, 0.5, 1.0])

    def _tap_button(self, button, then=None):
        # The driver gives a point that reaches the button; a finger lands near it.
        x = button["x"] + self.random.randint(-button["w"] // 6, button["w"] // 6)
        y = button["y"] + self.random.randint(-button["h"] // 6, button["h"] // 6)
        self.game.do(f"tap {x} {y}")
        self.game.wait(self._pause() if then is None else then)

    def _tap_point(self):
        self.game.do(f"tap {self.random.randint(0, 719)} {self.random.randint(0, 1279)}")
        self.game.wait(self._pause())

    def _drag(self):
        start = (self.random.randint(0, 719), self.random.randint(0, 1279))
        end = (self.random.randint(0, 719), self.random.randint(0, 1279))
        self.game.drag(start, end, steps=self.random.randint(1, 8))
        self.game.wait(self._pause())

    def _play_board(self):
        board = self.game.board()
        if board["status"] != "Playing":
            self.game.wait(0.3)
            return
        pair = find_pair(board) if self.random.random() < 0.8 else None
        if pair:
            link(self.game, board, pair)
        else:
            cell = self.random.choice(board["cells"])
            self.game.do(f"tap {cell['x']} {cell['y']}")

    # --- what must hold ----------------------------------------------------------------------

    def _look(self):
        """What shows, once more after a restart when the quit button tapped last has ended the game."""
        looks = []
        self._survive(lambda: looks.append(self.game.look()))
        return looks[0] if looks else self.game.look()

    def reach_menu(self, tries=80):
        """Walks home by the back key and the buttons that lead out; fails where it cannot."""
        for attempt in range(tries):
            look = self._look()
            if look["screen"] == "MainScene" and not look["dialogs"]:
                return attempt
            outs = [b for b in look["buttons"]
                    if any(b["path"].rsplit("/", 1)[-1].startswith(word) for word in WAY_OUT)]
            # The back key at random, not every third try, so no cycle of screens can trap the walk.
            if self.random.random() < 0.3 or not look["buttons"]:
                self._survive(lambda: self.game.back(then=0.6))
            elif outs or look["buttons"]:
                # A way home is taken when one shows; else any way out, else any button.
                home = [b for b in outs if b["path"].rsplit("/", 1)[-1].startswith("Home")]
                button = self.random.choice(home or outs or look["buttons"])
                self._survive(lambda: self._tap_button(button, then=0.6))
        look = self._look()
        self.game.shot(f"/tmp/zellora-chaos-stuck-{self.seed}.png")
        buttons = [b["path"] for b in look["buttons"]]
        raise AssertionError(f"the menu is out of reach from {look['screen']} {look['dialogs']}, "
                             f"with the buttons {buttons}")

    def balances(self):
        """Each stored count that is below zero."""
        database = sqlite3.connect(f"file:{self.game.data_dir / 'preferences.db'}?mode=ro", uri=True)
        try:
            rows = database.execute("select * from preference").fetchall()
        finally:
            database.close()
        bad = []
        for key, value, *_ in rows:
            if not key.startswith(BALANCES):
                continue
            if isinstance(value, (int, float)) and value < 0:
                bad.append((key, value))
            elif isinstance(value, str) and "-" in value and key.startswith("AmusementPark"):
                bad.append((key, value))
        return bad

    def run(self, actions, check_every=250):
        while self.done < actions:
            self.step()
            if self.done % check_every == 0:
                self.reach_menu()
                bad = self.balances()
                assert not bad, f"negative balances after {self.done} actions: {bad}"
                if self.log:
                    stats = self.game.stats()
                    print(f"{self.done} actions, {stats['nodes']} nodes, {stats['tweens']} tweens, "
                          f"{stats['listeners']} listeners", file=self.log, flush=True)
        self.reach_menu()

    def close(self):
        self.game.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--actions", type=int, default=5000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--profile", choices=PROFILES, default="new")
    parser.add_argument("--dead-servers", action="store_true")
    options = parser.parse_args()
    started = time.monotonic()
    chaos = Chaos(options.seed, options.profile, not options.dead_servers, log=sys.stdout)
    try:
        chaos.run(options.actions)
    finally:
        chaos.close()
    print(f"{options.actions} actions in {time.monotonic() - started:.0f} s: no fault")


if __name__ == "__main__":
    main()
