"""Takes the PNG pictures out of the colour emoji font."""

import functools
import struct
from pathlib import Path

from output import BakeError

FONT = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
SIZE = (136, 128)


@functools.cache
def _pictures():
    font = FONT.read_bytes()

    def read(layout, at):
        return struct.unpack_from(">" + layout, font, at)

    tables = {tag: at for tag, _, at, _ in (read("4sIII", 12 + 16 * i) for i in range(*read("H", 4)))}

    by_glyph = {}
    ranges_at, _, range_count = read("III", tables[b"CBLC"] + 8)
    ranges_at += tables[b"CBLC"]
    for i in range(range_count):
        first, last, offset = read("HHI", ranges_at + 8 * i)
        _, _, data_at = read("HHI", ranges_at + offset)
        starts = read(f"{last - first + 1}I", ranges_at + offset + 8)
        for glyph, start in enumerate(starts, first):
            at = tables[b"CBDT"] + data_at + start + 5  # past the glyph's metrics
            by_glyph[glyph] = font[at + 4:at + 4 + read("I", at)[0]]

    maps = (tables[b"cmap"] + read("HHI", tables[b"cmap"] + 4 + 8 * i)[2]
            for i in range(*read("H", tables[b"cmap"] + 2)))
    map_at = next(at for at in maps if read("H", at) == (12,))
    groups = (read("III", map_at + 16 + 12 * i) for i in range(*read("I", map_at + 12)))
    return {chr(code): by_glyph.get(glyph + code - first)
            for first, last, glyph in groups for code in range(first, last + 1)}


def picture(emoji):
    """The PNG of an emoji that is a single character."""
    png = _pictures().get(emoji.replace("\ufe0f", ""))
    if not png:
        raise BakeError(f"the emoji font has no single picture for {emoji}")
    return png
