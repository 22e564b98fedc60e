"""art/Sounds/*.score: every sound and music loop of the game, rendered with the soundfont."""

import functools
import threading
from pathlib import Path

import audio
import midi
import score
from output import ROOT, BakeError, read_json

SOURCES = ["art/Sounds/*.score", "resources/Boot.json"]


def _table(node):
    """The clips of the boot scene's sound table."""
    if "AudioMgr" in node:
        return [info["clip"] for info in node["AudioMgr"].get("audioInfos", {}).values()]
    return [clip for child in node.get("children", {}).values() for clip in _table(child or {})]


def _check_table(names):
    clips = _table(read_json(ROOT / SOURCES[1]))
    if missing := sorted(clip for clip in clips if clip.removeprefix("Sounds/") not in names):
        raise BakeError(f"Boot.json plays {', '.join(missing)}, which no score in art/Sounds makes")
    if unused := sorted(name for name in names if f"Sounds/{name}" not in clips):
        raise BakeError(f"art/Sounds scores {', '.join(unused)}, which Boot.json's sound table lacks")


def bake(out):
    pieces = [piece for file in sorted(ROOT.glob(SOURCES[0])) for piece in score.read(file)]
    names = [piece.name for piece in pieces]
    if repeated := {name for name in names if names.count(name) > 1}:
        raise BakeError(f"art/Sounds: {', '.join(sorted(repeated))} scored twice")
    _check_table(set(names))

    # A change to how pieces are played, or to the soundfont, renders them again.
    tools = b"".join(Path(module.__file__).read_bytes() for module in (audio, midi, score))
    tools += str(audio.SOUNDFONT.stat().st_size).encode()
    sounds = [piece for piece in pieces if not piece.loop]
    lock = threading.Lock()

    @functools.cache
    def rendered():
        return audio.render_sounds(sounds)

    def sound(name):
        with lock:
            return rendered()[name]

    for piece in sounds:  # one recipe for all: they are rendered together
        out.cached(f"Sounds/{piece.name}.wav", tools + repr(sounds).encode() + piece.name.encode(),
                   functools.partial(sound, piece.name))
    for piece in pieces:
        if piece.loop:
            out.cached(f"Sounds/{piece.name}.wav", tools + repr(piece).encode(),
                       functools.partial(audio.render_loop, piece))
