"""Journeys of the board screen: a level played by taps from the menu, and a level that survives
the window being closed."""

import unittest
from collections import deque

from game import Game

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


def board_settles(game):
    """Waits for the board to take taps again, or to have ended."""
    for _ in range(300):
        board = game.do("board")
        if board["status"] in ("Playing", "Win", "Lost"):
            return board
        game.wait(0.1)
    raise AssertionError(f"the board stays {board['status']}")
