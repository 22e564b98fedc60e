"""Turns our SVG drawings into sprites; docs/templates.md describes what a drawing may use."""

import base64
import functools
import re

import emoji
from output import ROOT, read_json, run

PALETTE = {name: tuple(shades.values()) for name, shades in read_json(ROOT / "resources/palette.json").items()}
_GRADIENTS = "".join(
    f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{light}"/>'
    f'<stop offset="1" stop-color="{main}"/></linearGradient>' for name, (light, main, _) in PALETTE.items())


@functools.cache
def _shared_definitions():
    return _GRADIENTS + re.search(r"<defs>(.*)</defs>", (ROOT / "art/defs.svg").read_text(), re.S)[1]


def _embed_emoji(match):
    return '"data:image/png;base64,%s"' % base64.b64encode(emoji.picture(match[1])).decode()


def add(out, name, body, box, definitions="", overhang=0, border=(0, 0, 0, 0)):
    """Bakes `body`, whose box is (x, y, width, height) in units, at one and two pixels a unit."""
    x, y, width, height = box
    whole = (width + 2 * overhang, height + 2 * overhang)
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{whole[0]}" height="{whole[1]}" '
                f'viewBox="{x - overhang} {y - overhang} {whole[0]} {whole[1]}">'
                f"<defs>{definitions}{_shared_definitions()}</defs>{body}</svg>")
    document = re.sub(r'"emoji:([^"]+)"', _embed_emoji, document).encode()
    for zoom, suffix in ((1, ".png"), (2, "@2.png")):
        out.cached(name + suffix, document + suffix.encode(),
                   functools.partial(run, ["rsvg-convert", "--zoom", zoom], document))
    out.sprite(name, (width, height), True, overhang, border)
