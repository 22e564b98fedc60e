"""Who the player is: the look, the name, the backgrounds and the leaderboards."""

import unittest

from game import Journey

EDITOR_OPEN = {"User.maxlv": 10, "User.unlockHeadDialog": 1}


class Looks(Journey):
    def test_a_composed_look_is_kept_and_shown_on_the_menu(self):
        game = self.new_game(EDITOR_OPEN).launch()
        game.tap("TopBg/Head")
        game.tap("Actions/Avatar")
        self.assertEqual(game.dialogs()[-1], "GenderDialog")
        game.tap("Choices/Man")
        game.tap("GenderDialog/Root/Ok", then=1)
        self.assertEqual(game.dialogs()[-1], "HeadChoiceDialog")
        self.assertEqual(game.get("User.gender"), 1)

        game.tap("Kinds/HairStyle")
        game.tap("Content/Part21")
        game.tap("Tabs/Frames")
        game.tap("Content/Frame3")
        game.tap("HeadChoiceDialog/Root/Apply", then=1)
        self.assertNotIn("HeadChoiceDialog", game.dialogs())
        self.assertEqual(game.get("User.headFrame"), 3)
        self.assertEqual(game.get("User.headInfos"), "[1,2,21,4,5]")

        game.restart()
        self.assertEqual(game.get("User.headInfos"), "[1,2,21,4,5]", "the look outlives a restart")

    def test_closing_the_editor_without_saving_keeps_the_old_look(self):
        game = self.new_game({**EDITOR_OPEN, "User.gender": 2, "User.headInfos": "[6,7,8,9,10]"}).launch()
        game.tap("TopBg/Head")
        game.tap("Actions/Avatar", then=1)
        game.tap("Kinds/Face")
        game.tap("Content/Part42")
        game.back()
        self.assertEqual(game.dialogs()[-1], "TipDialog", "a change asks before it is dropped")
        game.tap("TipDialog/Root/Buttons/No", then=1)
        self.assertEqual(game.get("User.headInfos"), "[6,7,8,9,10]")


class Names(Journey):
    def test_a_guest_names_himself_before_the_leaderboard_and_the_name_shows(self):
        game = self.new_game().launch()
        self.assertEqual(game.text("TopBg/Head/Name/Value"), "Guest")
        game.tap("TopBg/Head")
        game.tap("Actions/Ranking")
        self.assertEqual(game.dialogs()[-1], "SetNameDialog")
        game.tap("SetNameDialog/Root/Field")
        name = "Zoë 小美 the Magnificent Tile Linker of the Northern Hills"
        game.do("type " + name)
        game.tap("SetNameDialog/Root/Ok", then=1)
        self.assertEqual(game.dialogs()[-1], "RankingListDialog", "the leaderboard follows the name")
        self.assertEqual(game.text("Own/Name"), name)
        self.assertEqual(game.overflows(), [], "a long name stays inside its plate")
        game.back()
        game.back()
        self.assertEqual(game.text("TopBg/Head/Name/Value"), name)


class Backgrounds(Journey):
    def buy_the_beach(self, game):
        game.tap("BottomBg/Scenery", then=1)
        self.assertEqual(game.dialogs(), ["ThemeAndBgDialog"])
        game.tap("Content/Cell1", then=1)
        self.assertEqual(game.dialogs()[-1], "BgDialog")
        game.tap("BgDialog/Root/Buy", then=1)
        self.assertEqual(game.get("Backpack.prop.Money"), 300, "the beach costs 300")
        self.assertEqual(game.get("User.newBgSid"), 2)
        game.tap("ThemeAndBgDialog/Root/Close", then=1)

    def test_a_background_is_bought_with_gold_and_chosen(self):
        game = self.new_game({"User.maxlv": 3, "Backpack.prop.Money": 600}).launch()
        self.buy_the_beach(game)
        game.restart()
        game.tap("BottomBg/Scenery", then=1)
        self.assertEqual(game.dialogs(), ["ThemeAndBgDialog"])
        self.assertEqual(game.get("User.newBgSid"), 2, "kept across a restart")

    def test_a_background_without_the_gold_cannot_be_bought(self):
        game = self.new_game({"User.maxlv": 3, "Backpack.prop.Money": 299}).launch()
        game.tap("BottomBg/Scenery", then=1)
        game.tap("Content/Cell1", then=1)
        self.assertFalse(game.can_tap("BgDialog/Root/Buy"))
        game.back()
        self.assertEqual(game.dialogs(), ["ThemeAndBgDialog"])
        self.assertEqual(game.get("User.newBgSid"), 1)


class Leaderboards(Journey):
    def test_the_weekly_board_starts_again_when_a_week_ends(self):
        # This week began on Sunday the 3rd and has already been started.
        profile = {"User_LocalName": "Robin", "AchievementUser.sumWeekStar": 40, "AchievementUser.sumStar": 90,
                   "User_LocalRankWeek_StartTime": "01/03/2027 00:00:00"}
        game = self.new_game(profile, now="2027-01-08T10:00:00").launch()
        game.tap("TopBg/Head")
        game.tap("Actions/Ranking", then=1)
        self.assertEqual(game.text("Own/Score/Value"), "90")
        game.tap("Pages/Week", then=1)
        self.assertEqual(game.text("Own/Score/Value"), "40")
        game.back()
        game.back()

        game.restart(now="2027-01-09T20:00:00")
        game.tap("TopBg/Head")
        game.tap("Actions/Ranking")
        game.tap("Pages/Week", then=1)
        self.assertEqual(game.text("Own/Score/Value"), "40", "Saturday is still the same week")
        grown = game.get("User_Local_Rank_Week")
        game.back()
        game.back()

        game.restart(now="2027-01-10T09:00:00")
        self.assertEqual(game.get("AchievementUser.sumWeekStar"), 0, "Sunday begins a new week")
        game.tap("TopBg/Head")
        game.tap("Actions/Ranking")
        game.tap("Pages/Week", then=1)
        self.assertEqual(game.text("Own/Score/Value"), "0")
        self.assertNotEqual(game.get("User_Local_Rank_Week"), grown)
