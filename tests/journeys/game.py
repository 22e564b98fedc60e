"""Plays the real game through the driver. Journeys use it, and so can a person at a prompt."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BIN = Path(os.environ.get("ZELLORA_BIN", ROOT / "build/quick"))


class Refused(AssertionError):
    """The driver could not do what it was asked."""


class Game:
    """One data folder, and the game running on it. Any recorded error raises."""

    def __init__(self, profile=None, settings=None, seed=1, now=None, size=None, data_dir=None):
        self._folder = tempfile.TemporaryDirectory(prefix="zellora-")
        self.data_dir = Path(data_dir or Path(self._folder.name) / "data")
        self._options = {"--data-dir": self.data_dir, "--seed": seed, "--now": now, "--size": size}
        if settings:
            self._options["--settings"] = Path(self._folder.name) / "settings.json"
            self._options["--settings"].write_text(json.dumps(settings))
        self._start()
        # A new player has claimed today's sign-in, unless the journey says otherwise; a folder
        # that is given keeps what it holds.
        quiet = {} if data_dir else {"User.siReceive": 1}
        for key, value in {**quiet, **(profile or {})}.items():
            self.set(key, value)

    def _start(self):
        options = [str(word) for pair in self._options.items() if pair[1] is not None for word in pair]
        self._process = subprocess.Popen([BIN / "zellora_driver", *options], text=True, encoding="utf-8",
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def do(self, line):
        try:
            self._process.stdin.write(line + "\n")
            self._process.stdin.flush()
            text = self._process.stdout.readline()
        except BrokenPipeError:
            # A game that has quit between two commands is gone before it can read the second.
            text = ""
        assert text, f"the game died at '{line}'"
        answer = json.loads(text)
        assert not answer["errors"], f"'{line}' recorded {answer['errors']}"
        if not answer["ok"]:
            raise Refused(f"'{line}': {answer['reason']}")
        return answer

    def set(self, key, value):
        self.do(f"set {key} {json.dumps(value)}")

    def get(self, key):
        return self.do(f"get {key}")["value"]

    def wait(self, seconds):
        self.do(f"wait {seconds}")

    def wait_until(self, holds, what="it", seconds=30):
        for _ in range(int(seconds * 10)):
            if holds():
                return
            self.wait(0.1)
        raise AssertionError(f"waited in vain for {what} on {self.screen()} with {self.dialogs()}")

    # What the menu may offer on its own when it opens.
    ENTRY_OFFERS = ("SignInDialog", "GiftPop")

    def launch(self, offers=False):
        """Boots the game and waits for the main menu; unless `offers`, closes what it offers on entry."""
        self.do("launch")
        self.wait_until(lambda: self.screen() == "MainScene", "the main menu")
        self.wait(1)
        if not offers:
            self.close_offers()
        return self

    def close_offers(self):
        """Closes what the menu offered on its own when it opened."""
        while self.dialogs() and self.dialogs()[-1] in self.ENTRY_OFFERS:
            self.back(then=1)

    def tap(self, path, then=0.5):
        """Taps a button as soon as a finger can, by its path or the end of it."""
        self.wait_until(lambda: self.can_tap(path), path)
        self.do(f"tap {path}")
        self.wait(then)

    def back(self, then=0.5):
        self.do("back")
        self.wait(then)

    def drag(self, start, end, steps=8):
        self.do("down %d %d" % start)
        for step in range(1, steps + 1):
            self.do("move %d %d" % tuple(a + (b - a) * step / steps for a, b in zip(start, end)))
        self.do("up %d %d" % end)

    def look(self):
        return self.do("look")

    def screen(self):
        return self.look()["screen"]

    def dialogs(self):
        return self.look()["dialogs"]

    def buttons(self):
        return [button["path"] for button in self.look()["buttons"]]

    def can_tap(self, path):
        return any(f"/{button}".endswith(f"/{path}") for button in self.buttons())

    def text(self, path):
        """The topmost shown text whose path ends so, or None."""
        found = [text["text"] for text in self.look()["texts"] if f"/{text['path']}".endswith(f"/{path}")]
        return found[-1] if found else None

    def overflows(self):
        return [text for text in self.look()["texts"] if text["overflow"]]

    def board(self):
        """The link board as the game reports it: status, level, columns, rows, score, time, cells."""
        return self.do("board")

    def stats(self):
        return self.do("stats")

    def shot(self, file):
        self.do(f"shot {file}")

    def stop(self, kill=False):
        """Closes the window, or kills the process without warning."""
        if self._process.returncode is not None:
            return
        if kill:
            self._process.kill()
        elif self._process.poll() is None:
            self._process.stdin.write("quit\n")
        rest, _ = self._process.communicate()
        if not kill:
            assert self._process.returncode == 0, f"the game ended with {self._process.returncode}"
            assert not rest or not json.loads(rest)["errors"], f"quitting recorded {rest}"

    def restart(self, kill=False, now=None, offers=False):
        """Stops the game and launches it again on the same data folder."""
        self.stop(kill)
        self._options["--now"] = now or self._options["--now"]
        self._start()
        return self.launch(offers)

    def close(self):
        try:
            self.stop()
        finally:
            self._folder.cleanup()


class Journey(unittest.TestCase):
    def new_game(self, profile=None, **options):
        game = Game(profile, **options)
        self.addCleanup(game.close)
        return game
