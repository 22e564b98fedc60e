"""The store and the daily rewards as a player meets them, across restarts and a crash."""

import unittest
from datetime import datetime, timedelta

from game import Journey

PLAYER = {"User.maxlv": 12}


class Store(Journey):
    def gold(self, game):
        game.wait(0.5)
        return int(game.text("Gold/Back/Value"))

    def buy(self, game, button, answer="Pay"):
        game.tap(button)
        game.tap(answer, then=1)

    def claim(self, game):
        game.tap("Receive", then=1)

    def test_each_kind_of_product_bought_cancelled_and_declined_keeps_the_wallet_right(self):
        game = self.new_game(PLAYER).launch()
        start = self.gold(game)
        game.tap("Gold/Plus")
        self.buy(game, "Item2/Buy", "Cancel")
        self.buy(game, "Item2/Buy", "Decline")
        self.assertEqual(self.gold(game), start)
        self.assertEqual(game.dialogs(), ["StoreDialog"], "a failed purchase leaves the store open")
        self.buy(game, "Item2/Buy")
        self.claim(game)
        self.assertEqual(self.gold(game), start + 600)
        self.buy(game, "Item4/Buy")
        self.claim(game)
        self.assertEqual(self.gold(game), start + 4600)

        game.tap("Subscribe")
        self.buy(game, "Week/Buy")
        self.assertEqual(game.dialogs(), ["StoreDialog"], "the subscription shows no reward")
        self.assertTrue(game.can_tap("Subscribed"))
        game.back()
        self.assertFalse(game.can_tap("ExeAdBtn"), "a subscriber sees no adverts")

        game.tap("BattleTokenBtn")
        game.tap("Unlock")
        self.buy(game, "Buy")
        self.assertFalse(game.can_tap("Unlock"))
        game.back()

        game = game.restart()
        self.assertEqual(self.gold(game), start + 4600)
        self.assertEqual(game.get("Subscription_Product_Id"), "zellora.vip.week")
        self.assertEqual(game.get("BattleToken.isUnlock"), 1)
        game.tap("Gold/Plus")
        self.buy(game, "Item2/Buy")
        self.claim(game)
        self.assertEqual(self.gold(game), start + 4600 + 900, "half as much again for a subscriber")

        game = game.restart(now="2027-01-20T10:00:00")
        self.assertEqual(game.get("Subscription_Product_Id"), "", "the week has run out")
        game.tap("ExeAdBtn")
        game.tap("Pay", then=1)
        self.claim(game)
        self.assertEqual(game.get("User.bExeAd"), 1)
        self.assertFalse(game.can_tap("ExeAdBtn"))

    def test_the_pig_bank_pays_out_what_it_holds_and_starts_again(self):
        game = self.new_game({**PLAYER, "User.pigGold": 1200}).launch()
        start = self.gold(game)
        game.tap("PigBtn")
        game.tap("Buy")
        game.tap("Pay", then=1)
        self.claim(game)
        self.assertEqual(self.gold(game), start + 1200)
        game = game.restart()
        self.assertEqual(self.gold(game), start + 1200)
        self.assertEqual(game.get("User.pigGold"), 0)
        self.assertGreaterEqual(game.get("User.pigPremiums"), 100, "a premium for the next one")

    def test_a_purchase_paid_for_when_the_game_died_is_granted_once_at_the_next_start(self):
        game = self.new_game(PLAYER).launch()
        start = self.gold(game)
        game.tap("Gold/Plus")
        game.tap("Item2/Buy")
        game.do("tap Pay")
        game.stop(kill=True)
        game = game.restart()
        self.assertIn("SiginRewardDialog", game.dialogs())
        self.claim(game)
        self.assertEqual(self.gold(game), start + 600)
        game = game.restart()
        self.assertEqual(self.gold(game), start + 600)
        self.assertEqual(game.dialogs(), [])


class DailyRewards(Journey):
    def test_the_wheel_and_free_gold_come_back_each_day_and_after_a_missed_day(self):
        now = datetime(2027, 1, 4, 10)
        game = self.new_game(PLAYER, now=now.isoformat()).launch()
        for day in range(8):
            if "ActivityDialog" in game.dialogs():
                game.back()  # a winning-streak weekend announces itself first
            game.tap("LuckBtn")
            game.tap("Free", then=14)
            self.assertIn("SiginRewardDialog", game.dialogs(), f"day {day}")
            game.tap("Receive", then=1)
            self.assertFalse(game.can_tap("Free"), "one free spin a day")
            game.back()
            game.tap("FreeGoldBtn")
            self.assertEqual(game.text("Progress/Value"), "0/5", f"day {day}")
            game.tap("Watch")
            game.tap("Done")
            game.tap("Receive", then=1)
            self.assertEqual(game.dialogs(), [], "the dialog closes after an advert's reward")
            game.tap("FreeGoldBtn")
            self.assertEqual(game.text("Progress/Value"), "1/5")
            game.back()
            now += timedelta(days=2 if day == 6 else 1)
            game = game.restart(now=now.isoformat())
        self.assertEqual(game.get("User.tuNum"), 4)


if __name__ == "__main__":
    unittest.main()
