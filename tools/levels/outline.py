"""Turns an outline drawn in characters into a board outline file. Usage:

    outline.py NUMBER < picture.txt

writes resources/Json/Shapes/Shape{NUMBER}.json. In the picture "#" takes a tile, "." is off the
board, "B" is a block and "I" an invisible barrier; every line has the same length. It refuses an
outline that the board cannot deal: an odd number of tiles, or tiles walled in by blocks.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "bake"))
from steps.outlines import usable, walled_in  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
CODES = {"#": 0, ".": 1, "B": 2, "I": 3}


def main():
    number = int(sys.argv[1])
    lines = [line.strip() for line in sys.stdin if line.strip()]
    if len({len(line) for line in lines}) != 1:
        sys.exit("outline: every line must have the same length")
    if len(lines[0]) > 12 or len(lines) > 14:
        sys.exit("outline: at most 12 columns and 14 rows, or the cells get too small to tap")
    try:
        grid = [[CODES[char] for char in line] for line in lines]
    except KeyError as error:
        sys.exit(f"outline: {error} is none of # . B I")
    if len(usable(grid)) % 2:
        sys.exit(f"outline: {len(usable(grid))} cells take a tile; it must be even")
    if walled_in(grid):
        sys.exit(f"outline: blocks wall in the cells {walled_in(grid)}")
    rows = ",\n".join("    " + ", ".join(str(code) for code in row) for row in grid)
    text = (f'{{\n  "row": {len(grid[0])},\n  "col": {len(grid)},\n  "width": 0,\n  "height": 0,\n'
            f'  "datas": [\n{rows}\n  ]\n}}\n')
    file = ROOT / f"resources/Json/Shapes/Shape{number}.json"
    file.write_text(text)
    print(f"{file.relative_to(ROOT)}: {len(usable(grid))} tiles")


if __name__ == "__main__":
    main()
