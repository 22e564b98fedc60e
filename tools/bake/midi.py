"""Writes pieces of score.py as one standard MIDI file, for the synthesiser."""

import struct
from fractions import Fraction

TICKS = 480  # a beat
DRUM_CHANNEL = 9


def _number(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    while value > 0x7F:
        value >>= 7
        out.insert(0, 0x80 | (value & 0x7F))
    return bytes(out)


def _channels(voices):
    free = iter(channel for channel in range(16) if channel != DRUM_CHANNEL)
    return [DRUM_CHANNEL if voice.program is None else next(free) for voice in voices]


def micros_per_beat(piece):
    return round(60_000_000 / piece.tempo)


def _piece_events(piece, at, passes):
    """The events of `passes` passes of the piece from tick `at`. At one tick set-up goes first,
    then note-offs, then note-ons."""
    events = [(at, 0, b"\xff\x51\x03" + micros_per_beat(piece).to_bytes(3, "big"))]
    for voice, channel in zip(piece.voices, _channels(piece.voices)):
        if voice.program is not None:
            events.append((at, 0, bytes([0xC0 | channel, voice.program])))
        pan = max(0, min(127, round(64 + voice.pan * 63)))
        for controller, value in ((10, pan), (91, voice.reverb), (93, 0)):
            events.append((at, 0, bytes([0xB0 | channel, controller, value])))
        for repeat in range(passes):
            for note in voice.notes:
                start = at + round((note.start + repeat * piece.beats) * TICKS)
                end = at + round((note.start + note.beats + repeat * piece.beats) * TICKS)
                for key in note.keys:
                    events.append((start, 2, bytes([0x90 | channel, key, note.velocity])))
                    events.append((end, 1, bytes([0x80 | channel, key, 0])))
    return events


def write(pieces, passes=1, gap_seconds=0):
    """The pieces one after another, each played `passes` times and followed by `gap_seconds` of
    silence. Also returns the second at which each begins."""
    events, starts, tick, second = [], [], 0, Fraction(0)
    for piece in pieces:
        starts.append(float(second))
        events += _piece_events(piece, tick, passes)
        beats = piece.beats * passes + Fraction(gap_seconds) * Fraction(piece.tempo) / 60
        tick += round(beats * TICKS)
        second += Fraction(round(beats * TICKS), TICKS) * Fraction(micros_per_beat(piece), 1_000_000)
    events.append((tick, 3, b"\xff\x2f\x00"))
    events.sort(key=lambda event: (event[0], event[1]))

    track, now = bytearray(), 0
    for at, _, message in events:
        track += _number(at - now) + message
        now = at
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track, starts
