"""A few kills in CI; the five hundred are by hand (kills.py)."""

import unittest

from game import Journey
from kills import run


class Kills(Journey):
    def test_a_killed_game_starts_again_with_a_whole_profile(self):
        for seed, profile in ((21, "new"), (22, "late")):
            with self.subTest(profile=profile):
                run(seed, kills=6, profile=profile)


if __name__ == "__main__":
    unittest.main()
