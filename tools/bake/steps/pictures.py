"""art/**/*.emoji: lines of "name 🍓" make one sprite, and of "name/ 🍓 🍋 ..." a numbered set."""

import emoji
from output import ROOT

SOURCES = ["art/**/*.emoji"]


def bake(out):
    art = ROOT / "art"
    for file in sorted(art.glob("**/*.emoji")):
        for line in file.read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            name, *pictures = line.split()
            for number, picture in enumerate(pictures, 1):
                sprite = f"{file.parent.relative_to(art)}/{name}{number if name.endswith('/') else ''}"
                out.write(sprite + ".png", emoji.picture(picture))
                out.sprite(sprite, emoji.SIZE)
