"""Starts the real game with what can keep it from running: one line names the cause, and nothing changes."""

import fcntl
import hashlib
import json
import os
import shutil
import select
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(os.environ.get("ZELLORA_BIN", Path(__file__).resolve().parents[2] / "build/quick"))
GAME = BIN / "zellora"


def snapshot(folder):
    """The files below a folder with a hash of each, to see that nothing changed."""
    return {str(path.relative_to(folder)): hashlib.sha256(path.read_bytes()).hexdigest()
            for path in sorted(Path(folder).rglob("*")) if path.is_file()}


class Start(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="zellora-start-"))
        self.addCleanup(shutil.rmtree, self.folder)
        self.data = self.folder / "data"
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        self.env.update(XDG_DATA_HOME=str(self.folder / "share"), XDG_CONFIG_HOME=str(self.folder / "config"),
                        SDL_AUDIODRIVER="dummy")

    def start(self, *options, game=GAME, display="offscreen"):
        env = dict(self.env)
        if display:
            env["SDL_VIDEODRIVER"] = display
        return subprocess.run([game, "--data-dir", self.data, *options], env=env, capture_output=True,
                              text=True, timeout=60)

    def assertRefused(self, result, *causes):
        """One line that names the cause, and a failing exit."""
        self.assertEqual(result.returncode, 1, result.stderr)
        lines = result.stderr.strip().splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        for cause in causes:
            self.assertIn(cause, lines[0])

    def test_without_resources(self):
        alone = Path(tempfile.mkdtemp(prefix="zellora-alone-", dir=BIN)) / "bin"
        self.addCleanup(shutil.rmtree, alone.parent)
        alone.mkdir()
        shutil.copy(GAME, alone / "zellora")
        self.assertRefused(self.start(game=alone / "zellora"), "resources are missing")
        self.assertFalse(self.data.exists())

    def test_with_a_malformed_settings_file(self):
        settings = self.folder / "settings.json"
        settings.write_text('{"flightMode": ')
        self.assertRefused(self.start("--settings", settings), str(settings), "malformed")
        self.assertFalse(self.data.exists())

    def test_without_a_display(self):
        self.assertRefused(self.start(display=None), "no display")
        self.assertFalse(self.data.exists())

    def test_on_a_data_folder_that_cannot_be_written(self):
        blocker = self.folder / "file"
        blocker.write_text("a file where a folder should be")
        self.data = blocker / "data"
        self.assertRefused(self.start(), "Cannot write to the data folder", str(self.data))

    def test_beside_a_copy_that_is_running(self):
        self.data.mkdir()
        (self.data / "preferences.db").write_bytes(b"whatever the other copy keeps")
        with open(self.data / "lock", "a") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            before = snapshot(self.data)
            self.assertRefused(self.start(), "already running", str(self.data))
        self.assertEqual(snapshot(self.data), before)

    def test_with_a_damaged_profile(self):
        self.data.mkdir()
        (self.data / "preferences.db").write_bytes(b"half of a profile")
        driver = subprocess.run([BIN / "zellora_driver", "--data-dir", self.data], env=self.env, text=True,
                                input="launch\nwait 1\nlook\nquit\n", capture_output=True, timeout=60)
        look = json.loads(driver.stdout.splitlines()[2])
        self.assertIn("TipDialog", look["dialogs"])
        self.assertTrue(any("damaged" in text["text"] for text in look["texts"]), look["texts"])
        self.assertEqual((self.data / "preferences.db.damaged-1").read_bytes(), b"half of a profile")

    def run_until_quit(self, report, reading=None, seconds=60):
        """Starts the game with ZELLORA_READY_FD naming `report` and quits it in order after
        `seconds`, or as soon as a line can be read from `reading`; returns that line."""
        env = dict(self.env, SDL_VIDEODRIVER="offscreen", ZELLORA_READY_FD=str(report))
        game = subprocess.Popen([GAME, "--data-dir", self.data], env=env, pass_fds=[report],
                                stderr=subprocess.PIPE, text=True)
        os.close(report)
        line = ""
        if reading is None:
            time.sleep(seconds)
        elif select.select([reading], [], [], seconds)[0]:
            line = os.read(reading, 100).decode()
        game.terminate()
        self.assertEqual(game.wait(timeout=30), 0, game.stderr.read())
        return line

    def test_reports_when_the_menu_takes_taps(self):
        reading, writing = os.pipe()
        self.addCleanup(os.close, reading)
        started = time.monotonic()
        self.assertRegex(self.run_until_quit(writing, reading), r"^ready \d+x\d+\n$")
        took = time.monotonic() - started
        # Only to a pipe: a file that the descriptor names is left alone, however long the menu
        # stands.
        shutil.rmtree(self.data)
        with open(self.folder / "report", "w") as file:
            self.run_until_quit(os.dup(file.fileno()), seconds=took * 2 + 2)
        self.assertEqual((self.folder / "report").read_text(), "")

    def test_with_an_unknown_option(self):
        self.assertRefused(self.start("--fast"), "--fast")
        self.assertFalse(self.data.exists())

    def test_version_and_help(self):
        self.assertRegex(self.start("--version").stdout, r"^Zellora \d+\.\d+\.\d+\n$")
        self.assertIn("--data-dir DIR", self.start("--help").stdout)


if __name__ == "__main__":
    unittest.main()
