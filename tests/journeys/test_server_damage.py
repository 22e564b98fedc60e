"""Every damaged server answer and manifest, and a spread of the damaged tables, in CI; all of them
by hand (server_damage.py)."""

import unittest

from game import Journey
from server_damage import run


class DamagedServers(Journey):
    def test_each_damaged_table_and_answer_leaves_a_game_that_starts_plays_and_keeps_the_rest(self):
        self.assertEqual(run(every=21)[1], [])


if __name__ == "__main__":
    unittest.main()
