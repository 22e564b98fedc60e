"""Reads the scores of art/Sounds/*.score; each file holds pieces, each piece voices.

    # a comment, at the start of a line or after a space
    [sucConnection] tempo=280          a piece; "loop" after the tempo makes it a music loop
    celesta vel=90 pan=-0.3: C6:1/2 E6 G6:2
    drums: kick:1 hat:1/2 hat - hat

A voice is an instrument, its options and its notes. A note is a pitch (C4, F#5, Bb3, a drum name,
a chord C4+E4+G4, or - for a rest), then :beats, which carries on to the next notes, then
*velocity for that note alone. (notes)x4 repeats them and (notes) only groups them; | marks a bar
for the reader; a line that ends in a backslash goes on on the next.
"""

import re
from dataclasses import dataclass, field
from fractions import Fraction

from output import ROOT, BakeError

INSTRUMENTS = {
    "piano": 0, "electric_piano": 4, "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11,
    "marimba": 12, "xylophone": 13, "bells": 14, "nylon_guitar": 24, "bass": 32, "fretless": 35,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow_strings": 49, "choir": 52,
    "oboe": 68, "clarinet": 71, "flute": 73, "recorder": 74, "ocarina": 79, "pad": 89, "halo": 94,
    "kalimba": 108, "wood_block": 115, "taiko": 116, "drums": None,
}
DRUMS = {"kick": 36, "rim": 37, "clap": 39, "snare": 38, "low_tom": 41, "hat": 42, "mid_tom": 47,
         "crash": 49, "ride": 51, "tambourine": 54, "splash": 55, "cowbell": 56, "high_bongo": 60,
         "low_bongo": 61, "cabasa": 69, "shaker": 70, "claves": 75, "high_block": 76, "low_block": 77,
         "triangle": 81, "bell_tree": 84}
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_NOTE = re.compile(r"(?P<pitch>[^:*]+)(?::(?P<beats>[\d/.]+))?(?:\*(?P<velocity>\d+))?")


@dataclass
class Note:
    start: Fraction
    beats: Fraction
    keys: list  # MIDI key numbers; empty for a rest
    velocity: int


@dataclass
class Voice:
    program: int | None  # None: the drum kit
    velocity: int = 96
    pan: float = 0
    reverb: int = 40
    notes: list = field(default_factory=list)

    @property
    def beats(self):
        return self.notes[-1].start + self.notes[-1].beats if self.notes else Fraction(0)


@dataclass
class Piece:
    name: str
    tempo: float
    loop: bool
    voices: list = field(default_factory=list)

    @property
    def beats(self):
        return max((voice.beats for voice in self.voices), default=Fraction(0))

    @property
    def seconds(self):
        return float(self.beats) * 60 / self.tempo


def _key(pitch, drums):
    if drums:
        if pitch not in DRUMS:
            raise ValueError(f"no drum named {pitch}")
        return DRUMS[pitch]
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", pitch)
    if not match:
        raise ValueError(f"{pitch} is not a pitch")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + _STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def _expand(tokens):
    """Unrolls (...)xN groups."""
    out, stack = [], []
    for token in tokens:
        while token.startswith("("):
            stack.append(out)
            out = []
            token = token[1:]
        repeat = re.search(r"\)(?:x(\d+))?$", token)
        if repeat:
            token = token[:repeat.start()]
            if token:
                out.append(token)
            if not stack:
                raise ValueError("a ) without its (")
            out = stack.pop() + out * int(repeat[1] or 1)
        elif token:
            out.append(token)
    if stack:
        raise ValueError("a ( without its )")
    return [token for token in out if token != "|"]


def _voice(line):
    head, _, notes = line.partition(":")
    name, *options = head.split()
    if name not in INSTRUMENTS:
        raise ValueError(f"no instrument named {name}")
    voice = Voice(INSTRUMENTS[name])
    for option in options:
        key, _, value = option.partition("=")
        if key == "vel":
            voice.velocity = int(value)
        elif key == "pan":
            voice.pan = float(value)
        elif key == "rev" and 0 <= int(value) < 128:
            voice.reverb = int(value)
        else:
            raise ValueError(f"no option {option}")
    beats, at = Fraction(1), Fraction(0)
    for token in _expand(notes.split()):
        match = _NOTE.fullmatch(token)
        if not match:
            raise ValueError(f"{token} is not a note")
        if match["beats"]:
            beats = Fraction(match["beats"])
            if beats <= 0:
                raise ValueError(f"{token} lasts no time")
        velocity = int(match["velocity"] or voice.velocity)
        if not 0 < velocity < 128:
            raise ValueError(f"{token}: a velocity is from 1 to 127")
        keys = [] if match["pitch"] == "-" else [_key(p, name == "drums") for p in match["pitch"].split("+")]
        voice.notes.append(Note(at, beats, keys, velocity))
        at += beats
    return voice


def read(file):
    pieces = []
    lines = []  # (number, text), with those that end in a backslash joined to the next
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        line = re.split(r"(?:^|\s)#", line)[0].strip()  # not the # of F#4
        if lines and lines[-1][1].endswith("\\"):
            lines[-1] = (lines[-1][0], lines[-1][1][:-1] + " " + line)
        elif line:
            lines.append((number, line))
    for number, line in lines:
        try:
            if line.startswith("["):
                match = re.fullmatch(r"\[(\w+)\]\s+tempo=([\d.]+)(\s+loop)?", line)
                if not match:
                    raise ValueError("a piece begins [name] tempo=N, and may end with loop")
                pieces.append(Piece(match[1], float(match[2]), bool(match[3])))
            elif not pieces:
                raise ValueError("a voice before any [piece]")
            else:
                pieces[-1].voices.append(_voice(line))
        except (ValueError, ZeroDivisionError) as error:
            raise BakeError(f"{file.relative_to(ROOT)}:{number}: {error}") from None
    for piece in pieces:
        lengths = {voice.beats for voice in piece.voices}
        if piece.loop and len(lengths) > 1:
            raise BakeError(f"{file.relative_to(ROOT)}: the voices of {piece.name} differ in length "
                            f"({', '.join(str(float(beats)) for beats in sorted(lengths))} beats)")
    return pieces
