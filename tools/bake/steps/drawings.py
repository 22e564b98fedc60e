"""art/**/*.svg: a file is one sprite, or a sheet with one sprite for each <symbol>."""

import re
from xml.etree import ElementTree

import svg
from output import ROOT, BakeError

SOURCES = ["art/**/*.svg", "resources/palette.json"]


def _numbers(text):
    return [float(number) for number in text.split()]


def _inner(elements):
    return "".join(ElementTree.tostring(element, encoding="unicode") for element in elements)


def _variants(drawing):
    """data-each lists palette names, or name:value,value,... for $1, $2 and so on."""
    for variant in drawing.get("data-each", "-").split():
        name, _, values = variant.partition(":")
        fills = {str(i): value for i, value in enumerate(values.split(","), 1)}
        yield {"each": name, **fills, **dict(zip(("light", "main", "lip"), svg.PALETTE.get(name, ())))}


def _add(out, name, drawing, definitions):
    for fills in _variants(drawing):
        def filled(text):
            return re.sub(r"\$(each|light|main|lip|\d)", lambda match: fills.get(match[1], match[0]), text)

        svg.add(out, filled(name), filled(_inner(drawing)), _numbers(drawing.get("viewBox")),
                filled(definitions), float(drawing.get("data-overhang", 0)),
                _numbers(drawing.get("data-slice", "0 0 0 0")))


def bake(out):
    art = ROOT / "art"
    for file in sorted(set(art.glob("**/*.svg")) - {art / "defs.svg"}):
        try:
            root = ElementTree.fromstring(re.sub(r' xmlns="[^"]*"', "", file.read_text(encoding="utf-8")))
        except ElementTree.ParseError as error:
            raise BakeError(f"{file.relative_to(ROOT)}: {error}") from None
        path = file.relative_to(art)
        symbols = root.findall("symbol")
        for symbol in symbols:
            _add(out, f"{path.parent}/{symbol.get('id')}", symbol, _inner(root.findall("defs/*")))
        if not symbols:
            _add(out, str(path.with_suffix("")), root, "")
