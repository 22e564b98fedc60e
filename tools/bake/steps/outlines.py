"""The outlines of the levels past the designed road, Json/Shapes/Shape10001 to Shape10367.

Each is drawn from a generator seeded with its number, so every build makes the same ones. An
outline is a grid of cell codes: 0 takes a tile, 1 is off the board, 2 a block, 3 an invisible
barrier. Every outline has an even number of cells that take a tile, none walled in by blocks,
and at most 9 columns and 11 rows, so that cells stay large enough to tap.
"""

import random

from output import BakeError

SOURCES = []
FIRST, LAST = 10001, 10367
TILE, OFF, BLOCK, BARRIER = 0, 1, 2, 3


def usable(grid):
    return [(x, y) for y, row in enumerate(grid) for x, code in enumerate(row) if code == TILE]


def walled_in(grid):
    """The cells that take a tile but that no path from outside the board can reach."""
    width, height = len(grid[0]), len(grid)
    seen, todo = set(), [(-1, -1)]
    while todo:
        x, y = todo.pop()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (nx, ny) in seen or not (-1 <= nx <= width and -1 <= ny <= height):
                continue
            inside = 0 <= nx < width and 0 <= ny < height
            if inside and grid[ny][nx] == BLOCK:
                continue
            seen.add((nx, ny))
            todo.append((nx, ny))
    return [cell for cell in usable(grid) if cell not in seen]


def mirrored(rng, width, height, both_axes):
    """Cells mirrored left to right (and top to bottom), so that the outline reads as a picture."""
    grid = [[TILE] * width for _ in range(height)]
    density = rng.uniform(0.08, 0.3)
    for y in range((height + 1) // 2 if both_axes else height):
        for x in range((width + 1) // 2):
            if rng.random() < density:
                for cy in {y, height - 1 - y} if both_axes else {y}:
                    grid[cy][x] = grid[cy][width - 1 - x] = OFF
    return grid


def with_obstacles(rng, width, height, code):
    grid = [[TILE] * width for _ in range(height)]
    for _ in range(rng.randint(2, 5)):
        x, y = rng.randrange(1, width - 1), rng.randrange(1, height - 1)
        if code == BARRIER and rng.random() < 0.5:
            for bx in range(x, min(width, x + rng.randint(2, 4))):
                grid[y][bx] = code
        else:
            grid[y][x] = grid[y][width - 1 - x] = code
    return grid


def trim(grid):
    """Drops the rows and columns at the edges that have no cell on the board."""
    while grid and all(code == OFF for code in grid[0]):
        grid.pop(0)
    while grid and all(code == OFF for code in grid[-1]):
        grid.pop()
    while grid and all(row[0] == OFF for row in grid):
        grid = [row[1:] for row in grid]
    while grid and all(row[-1] == OFF for row in grid):
        grid = [row[:-1] for row in grid]
    return grid


def make_even(rng, grid):
    cells = usable(grid)
    if len(cells) % 2:
        width = len(grid[0])
        middle = [(x, y) for x, y in cells if x == width // 2] or cells
        x, y = rng.choice(middle)
        grid[y][x] = OFF
    return grid


def outline(number):
    rng = random.Random(number)
    for _ in range(100):
        width, height = rng.randint(6, 9), rng.randint(7, 11)
        style = rng.choice(["plain", "mirror", "mirror", "quad", "quad", "blocks", "barriers"])
        if style == "plain":
            grid = [[TILE] * width for _ in range(height)]
        elif style in ("mirror", "quad"):
            grid = mirrored(rng, width, height, style == "quad")
        else:
            grid = with_obstacles(rng, width, height, BLOCK if style == "blocks" else BARRIER)
        grid = trim(grid)
        if not grid:
            continue
        grid = make_even(rng, grid)
        if 30 <= len(usable(grid)) <= 90 and not walled_in(grid):
            return grid
    raise BakeError(f"no outline {number} after 100 tries")


def bake(out):
    for number in range(FIRST, LAST + 1):
        grid = outline(number)
        out.json(f"Json/Shapes/Shape{number}.json", {
            "row": len(grid[0]), "col": len(grid), "width": 0, "height": 0,
            "datas": [code for row in grid for code in row]})
