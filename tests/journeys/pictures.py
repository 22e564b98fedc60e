"""Reads the colours of a picture that the driver took, with the standard library only."""

import struct
import zlib


def read_png(path):
    """The rows of an 8-bit RGB or RGBA picture as (width, height, channels, rows of bytes)."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    at, packed = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "only 8-bit RGB and RGBA"
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(packed), width * channels, [], bytearray(width * channels)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[i] = (row[i] + near[2]) & 255
        rows.append(row)
        previous = row
    return width, height, channels, rows


def mean_colour(path, left, top, right, bottom):
    """The average red, green and blue of a box of the picture, in pixels from its top left."""
    _, _, channels, rows = read_png(path)
    sums, count = [0, 0, 0], 0
    for row in rows[top:bottom]:
        for x in range(left, right):
            for c in range(3):
                sums[c] += row[x * channels + c]
            count += 1
    return [total / count for total in sums]
