"""The main road as a player meets it: the menu, its dialogs, and what survives a restart."""

import json
import unittest

from game import ROOT, Journey

CONST = json.loads((ROOT / "resources/Json/cf_const.json").read_text())


class Road(Journey):
    def test_a_new_player_finds_the_first_level_and_keeps_the_settings(self):
        game = self.new_game().launch()
        self.assertEqual(game.text("LevelBtn/Label"), "Level 1")
        self.assertEqual(game.text("Chapter/Value"), "Sunny Meadow")
        self.assertFalse(game.can_tap("PigBtn"), "the pig bank comes later")
        self.assertEqual(game.overflows(), [])

        game.tap("HelpBtn")
        self.assertEqual(game.dialogs(), ["HelpDialog"])
        self.assertEqual(game.overflows(), [])
        game.back()
        self.assertEqual(game.dialogs(), [])

        game.tap("SetBtn")
        self.assertFalse(game.can_tap("Contact"), "no mail without an address to send it to")
        game.tap("Music/Switch")
        game.tap("Language/Expand")
        game.tap("Content/ChineseSimplified")
        self.assertEqual(game.text("Music/Name"), "音乐")
        self.assertEqual(game.overflows(), [])
        game.back()
        self.assertEqual(game.dialogs(), [])
        self.assertEqual(game.text("Chapter/Value"), "阳光草地", "the menu follows the language at once")

        game.restart()
        self.assertEqual(game.get("User.bMusic"), 0)
        self.assertEqual(game.text("LevelBtn/Label"), "第 1 关")
        game.tap("SetBtn")
        self.assertEqual(game.text("Music/Switch/Off/Label"), "关")

    def test_a_feedback_address_brings_the_contact_button(self):
        game = self.new_game(settings={"feedbackAddress": "help@example.com"}).launch()
        game.tap("SetBtn")
        self.assertTrue(game.can_tap("Contact"))

    def test_the_settings_show_the_picture_and_quit_only_when_asked_twice(self):
        game = self.new_game().launch()
        game.tap("SetBtn")
        for dialog in ("Picture", "Quit"):
            game.tap(dialog)
            game.back()
            self.assertEqual(game.dialogs(), ["SettingDialog"], f"the back key closes only {dialog}'s dialog")
        game.tap("Quit")
        game.tap("Yes", then=0)
        with self.assertRaisesRegex(AssertionError, "died"):
            for _ in range(20):
                game.wait(0.5)
        self.assertEqual(game._process.wait(5), 0, "the game ends as when its window closes")

    def test_chinese_fits_everywhere_on_the_menu(self):
        game = self.new_game({"LanguageIdentify": "ChineseSimplified", "User.maxlv": 20}).launch()
        self.assertEqual(game.text("LevelBtn/Label"), "第 21 关")
        self.assertEqual(game.overflows(), [])
        game.tap("SetBtn")
        self.assertEqual(game.overflows(), [])
        game.back()
        game.tap("PigBtn")
        self.assertEqual(game.overflows(), [])
        game.back()
        self.assertEqual(game.dialogs(), [])

    def test_a_later_player_meets_the_pig_bank_and_the_locked_park(self):
        passed = CONST["unLockPigLv"]
        self.assertLess(passed, CONST["unLockParkLv"])
        game = self.new_game({"User.maxlv": passed}).launch()
        self.assertEqual(game.text("LevelBtn/Label"), f"Level {passed + 1}")
        self.assertEqual(game.text("PigBtn/Bar/Value"), f"0/{CONST['maxPigReward']}")
        game.tap("BottomBg/Park", then=1.5)
        self.assertEqual(game.dialogs(), ["TipDialog"], "the locked park answers with its tip only")
        self.assertEqual(game.screen(), "MainScene")
        game.tap("Yes")
        game.tap("PigBtn")
        self.assertEqual(game.dialogs(), ["PigBankDialog"])
        game.back()
        self.assertEqual(game.dialogs(), [])
        game.back()
        self.assertEqual(game.screen(), "MainScene")


if __name__ == "__main__":
    unittest.main()
