"""A third of the damaged starts in CI, spread over every key; all of them by hand (damage.py)."""

import unittest

from damage import run
from game import Journey


class DamagedProfile(Journey):
    def test_each_damaged_preference_leaves_a_game_that_starts_plays_and_keeps_the_rest(self):
        self.assertEqual(run(every=3), [])


if __name__ == "__main__":
    unittest.main()
