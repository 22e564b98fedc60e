"""Screens, dialogs and languages as a player meets them."""

from game import Journey, Refused


class Framework(Journey):
    def test_a_dialog_covers_the_menu_and_closes_by_button_or_back_key(self):
        game = self.new_game().launch()
        self.assertEqual(game.dialogs(), [])
        game.tap("HelpBtn")
        self.assertEqual(game.dialogs(), ["HelpDialog"])
        with self.assertRaises(Refused):
            game.do("tap LevelBtn")
        game.tap("HelpDialog/Root/Close")
        self.assertEqual(game.dialogs(), [])
        self.assertTrue(game.can_tap("LevelBtn"))

        game.tap("HelpBtn")
        game.back()
        self.assertEqual(game.dialogs(), [])
        self.assertEqual(game.screen(), "MainScene")

    def test_the_stored_language_is_the_one_shown(self):
        game = self.new_game({"LanguageIdentify": "ChineseSimplified"}).launch()
        game.tap("HelpBtn")
        self.assertEqual(game.text("HelpDialog/Root/Ribbon/Title"), "玩法说明")
