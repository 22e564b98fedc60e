"""The daily sign-in on the menu, claimed by taps over eight days and after a missed day."""

import unittest
from datetime import datetime, timedelta

from game import Journey


class DailySignIn(Journey):
    def claim(self, game, day):
        self.assertEqual(game.dialogs(), ["SignInDialog"])
        game.tap(f"Days/Day{day}", then=2)
        game.tap("Buttons/SmallReceive", then=1.5)
        self.assertNotIn("SignInDialog", game.dialogs())

    def test_seven_days_in_a_row_walk_the_track_the_seventh_repeats_and_a_missed_day_starts_again(self):
        now = datetime(2027, 1, 4, 10)
        game = self.new_game({"User.maxlv": 5, "User.siReceive": 0, "Backpack.prop.Money": 0}, now=now.isoformat()).launch(offers=True)
        for day in range(1, 9):
            self.claim(game, min(day, 7))
            self.assertEqual(game.get("User.siDay"), min(day, 6), f"day {day}")
            game.restart(offers=True)
            self.assertNotIn("SignInDialog", game.dialogs(), "claimed once a day")
            now += timedelta(days=1)
            game.restart(now=now.isoformat(), offers=True)
        self.assertEqual(game.get("Backpack.prop.Money"), 100 + 200 + 300 + 500 * 2, "the gold days")

        now += timedelta(days=1)
        game.restart(now=now.isoformat(), offers=True)
        self.claim(game, 1)
        self.assertEqual(game.get("User.siDay"), 1, "a missed day starts the track again")


if __name__ == "__main__":
    unittest.main()
