"""The typefaces that resources/Fonts/ names."""

from pathlib import Path

SOURCES = []
TYPEFACES = ["truetype/quicksand/Quicksand-Bold.ttf", "opentype/noto/NotoSansCJK-Bold.ttc"]


def bake(out):
    for typeface in TYPEFACES:
        file = Path("/usr/share/fonts") / typeface
        out.write(f"Fonts/{file.name}", file.read_bytes())
