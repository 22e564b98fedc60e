"""A short run of the random player from a new, a middle and a late profile; the long run is by
hand (chaos.py)."""

import unittest

from chaos import Chaos
from game import Journey


class RandomPlayer(Journey):
    def test_restless_play_never_breaks_the_game(self):
        for seed, profile, servers in ((11, "new", True), (12, "middle", False), (13, "late", True)):
            with self.subTest(profile=profile):
                chaos = Chaos(seed, profile, servers)
                self.addCleanup(chaos.close)
                chaos.run(300, check_every=100)


if __name__ == "__main__":
    unittest.main()
