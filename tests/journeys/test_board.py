"""Journeys of the board screen: a level played by taps from the menu, and a level that survives
the window being closed."""

import unittest
from collections import deque

from game import Journey

BLOCK, EVENT = 2, 5


def linkable(board, a, b):
    """Whether two cells join by a path of at most three straight segments through free cells and
    the ring just outside the board. An independent search: the fewest turns to every cell."""
    columns, rows = board["columns"], board["rows"]
    cells = board["cells"]

    def free(x, y):
        if x < 0 or y < 0 or x >= columns or y >= rows:
            return -1 <= x <= columns and -1 <= y <= rows
        cell = cells[x + y * columns]
        return cell["kind"] == 0 and cell["type"] not in (BLOCK, EVENT)

    start, goal = (a % columns, a // columns), (b % columns, b // columns)
    turns = {}
    queue = deque()
    for direction in range(4):
        turns[(start, direction)] = 0
        queue.append((start, direction))
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    while queue:
        at, direction = queue.popleft()
        spent = turns[(at, direction)]
        for turn, (dx, dy) in enumerate(steps):
            cost = spent + (turn != direction)
            if cost > 2:
                continue
            nxt = (at[0] + dx, at[1] + dy)
            if nxt == goal:
                return True
            if not free(*nxt) or turns.get((nxt, turn), 3) <= cost:
                continue
            turns[(nxt, turn)] = cost
            (queue.appendleft if cost == spent else queue.append)((nxt, turn))
    return False


def find_pair(board):
    """Two reachable tiles of one kind that link, or None."""
    tiles = [i for i, cell in enumerate(board["cells"]) if cell["kind"] and cell["reachable"]]
    for i, a in enumerate(tiles):
        for b in tiles[i + 1:]:
            if board["cells"][a]["kind"] == board["cells"][b]["kind"] and linkable(board, a, b):
                return a, b
    return None


def link(game, board, pair):
    for index in pair:
        cell = board["cells"][index]
        game.do(f"tap {cell['x']} {cell['y']}")
    game.wait(0.3)
    return board_settles(game)


def play_pairs(game, pairs):
    """Links up to `pairs` pairs; the board as it is then."""
    board = board_settles(game)
    for _ in range(pairs):
        pair = find_pair(board) if board["status"] == "Playing" else None
        if not pair:
            break
        board = link(game, board, pair)
    return board


def tiles(board):
    return [cell["kind"] for cell in board["cells"]]


def board_settles(game):
    """Waits for the board to take taps again, or to have ended."""
    for _ in range(300):
        board = game.do("board")
        if board["status"] in ("Playing", "Win", "Lost"):
            return board
        game.wait(0.1)
    raise AssertionError(f"the board stays {board['status']}")


class Board(Journey):
    def enter_level(self, game):
        game.tap("LevelBtn", then=0)
        game.wait_until(lambda: game.screen() == "GameScene", "the board screen")
        game.wait(2)
        return board_settles(game)

    def test_a_new_player_learns_on_the_first_level_and_wins_the_next_by_taps(self):
        game = self.new_game().launch()
        board = self.enter_level(game)
        self.assertEqual(board["level"], 0)
        self.assertEqual(game.overflows(), [])
        # The first level shows only the pair its tutorial points at; the rest sits under the mask.
        for _ in range(8):
            if board["level"] != 0:
                break
            board = link(game, board, find_pair(board))
            game.wait(1.5)
            board = board_settles(game)
        self.assertEqual(board["level"], 1, "the first level ends with its tutorial")
        self.assertEqual(game.get("User.maxlv"), 1)

        board = play_pairs(game, 100)
        self.assertEqual(board["status"], "Win")
        self.assertFalse(any(tiles(board)))
        self.assertGreater(board["score"], 0)

    def test_closing_the_window_in_mid_level_keeps_the_board_score_and_time(self):
        game = self.new_game({"User.maxlv": 11}).launch()
        self.enter_level(game)
        before = play_pairs(game, 5)
        self.assertEqual(before["status"], "Playing")
        self.assertGreater(before["score"], 0)
        game.wait(3)
        before = game.board()

        game.restart()
        after = self.enter_level(game)
        self.assertEqual(after["level"], 11)
        self.assertEqual(tiles(after), tiles(before))
        self.assertEqual(after["score"], before["score"])
        self.assertEqual(after["time"], before["time"])
        self.assertEqual(after["status"], "Playing")
        self.assertEqual(play_pairs(game, 2)["status"], "Playing", "the resumed board plays on")


if __name__ == "__main__":
    unittest.main()
