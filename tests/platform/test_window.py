"""The game in a real window on a virtual display, clicked and closed as a player would."""

import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

BIN = Path(os.environ.get("ZELLORA_BIN", Path(__file__).resolve().parents[2] / "build/quick"))
GAME = BIN / "zellora"


class Window(unittest.TestCase):
    def setUp(self):
        if not shutil.which("Xvfb") or not shutil.which("xdotool"):
            self.skipTest("Xvfb and xdotool are not installed")
        self.folder = Path(tempfile.mkdtemp(prefix="zellora-window-"))
        self.addCleanup(shutil.rmtree, self.folder)
        self.display = self.start_display()
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        self.env.update(DISPLAY=self.display, XDG_DATA_HOME=str(self.folder / "share"),
                        XDG_CONFIG_HOME=str(self.folder / "config"), SDL_AUDIODRIVER="dummy",
                        ZELLORA_LOG="1")
        # Libraries that X opens and closes by itself keep a little memory that a sanitizer cannot
        # attribute; the other tests look for leaks.
        self.env["ASAN_OPTIONS"] = "detect_leaks=0"

    def start_display(self):
        for number in range(90 + os.getpid() % 400, 600):
            if Path(f"/tmp/.X11-unix/X{number}").exists() or Path(f"/tmp/.X{number}-lock").exists():
                continue
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if Path(f"/tmp/.X11-unix/X{number}").exists():
                    self.addCleanup(self.stop, server)
                    return f":{number}"
                if server.poll() is not None:
                    break
                time.sleep(0.05)
            self.stop(server)
        self.fail("no virtual display could be started")

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.terminate()
            process.wait(10)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True,
                              timeout=30, check=True).stdout

    def click(self, window, scale, x, y):
        """A click at a point of the 720 pixel wide screen that the game lays out."""
        self.xdotool("mousemove", "--window", window, str(round(x * scale)), str(round(y * scale)), "click", "1")

    def test_clicks_and_a_close(self):
        game = subprocess.Popen([GAME], env=self.env, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.stop, game)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Zellora").split()[0]
        geometry = self.xdotool("getwindowgeometry", "--shell", window)
        size = dict(line.split("=") for line in geometry.split())
        self.assertGreater(int(size["HEIGHT"]), int(size["WIDTH"]), "a portrait window")
        self.assertLessEqual(int(size["HEIGHT"]), 1024, "that fits the display")

        # The settings button, then the music switch in the dialog that it opens; the waits leave
        # room for a start under the sanitizers on a busy machine.
        scale = int(size["WIDTH"]) / 720
        time.sleep(6)
        self.click(window, scale, 654, 70)
        time.sleep(3)
        self.click(window, scale, 530, 370)
        time.sleep(1)
        self.assertIsNone(game.poll(), "the game runs on after the clicks")

        game.send_signal(signal.SIGTERM)
        _, errors = game.communicate(timeout=30)
        self.assertEqual(game.returncode, 0, errors)
        self.assertNotIn("[defect]", errors)
        with closing(sqlite3.connect(self.folder / "share/zellora/preferences.db")) as stored:
            music = stored.execute("SELECT value FROM preference WHERE key = 'User.bMusic'").fetchone()
        self.assertEqual(music, (0,), "the clicks reached the switch, and the game saved on the way out")

if __name__ == "__main__":
    unittest.main()
