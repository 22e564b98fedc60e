"""Signing in with progress on both sides, choosing a side, and signing out."""

import socket
import subprocess

from game import BIN, Journey


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class SignIn(Journey):
    def setUp(self):
        port = free_port()
        self.server = subprocess.Popen([BIN / "zellora_testserver", "--port", str(port)], stdout=subprocess.PIPE, text=True)
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.terminate)
        self.addCleanup(self.server.stdout.close)
        self.assertIn("Serving", self.server.stdout.readline())
        url = f"http://127.0.0.1:{port}"
        self.settings = {"accountServerUrl": url, "dataServerUrl": url,
                         "loginClientId": "zellora-test", "loginClientSecret": "test-secret"}

    def sign_in(self, game):
        game.tap("TopBg/Head")
        game.tap("Buttons/SignIn")
        game.tap("LoginDialog/Root/Google")
        game.wait_until(lambda: "LoginDialog" not in game.dialogs(), "the sign-in")
        game.wait(1)

    def online_at_level(self, level):
        """An account whose online copy has passed `level` levels."""
        first = self.new_game({"User.maxlv": level}, settings=self.settings).launch()
        self.sign_in(first)
        self.assertTrue(first.can_tap("Buttons/SignOut"))
        first.wait(12)  # the uploads
        first.stop()

    def test_choosing_the_online_copy_takes_it(self):
        self.online_at_level(5)
        game = self.new_game({"User.maxlv": 8}, settings=self.settings).launch()
        self.sign_in(game)
        self.assertEqual(game.dialogs()[-1], "LoginComparisonDialog")
        self.assertEqual(game.text("Online/TextMaxLv"), "Level 6")
        self.assertEqual(game.text("Local/TextMaxLv"), "Level 9")
        self.assertFalse(game.can_tap("LoginComparisonDialog/Root/Sure"), "nothing is kept before a side is picked")
        game.tap("LoginComparisonDialog/Root/Local")
        game.tap("LoginComparisonDialog/Root/Online")
        game.tap("LoginComparisonDialog/Root/Sure", then=1)
        self.assertEqual(game.get("User.maxlv"), 5)
        self.assertEqual(game.text("LevelBtn/Label"), "Level 6")

    def test_choosing_this_device_keeps_it_and_signing_out_clears_it(self):
        self.online_at_level(5)
        game = self.new_game({"User.maxlv": 8}, settings=self.settings).launch()
        self.sign_in(game)
        game.tap("LoginComparisonDialog/Root/Local")
        game.tap("LoginComparisonDialog/Root/Sure", then=1)
        self.assertEqual(game.get("User.maxlv"), 8)
        self.assertTrue(game.can_tap("Buttons/SignOut"), "signed in")

        game.tap("Buttons/SignOut")
        game.tap("TipDialog/Root/Buttons/No")
        self.assertEqual(game.get("User.maxlv"), 8, "no keeps everything")
        game.tap("Buttons/SignOut")
        game.tap("TipDialog/Root/Buttons/Yes", then=1)
        self.assertIsNone(game.get("User.maxlv"), "the device's copy is cleared")
        self.assertEqual(game.text("LevelBtn/Label"), "Level 1")
        self.assertEqual(game.text("TopBg/Head/Name/Value"), "Guest")
