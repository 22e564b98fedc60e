"""Renders pieces with the General MIDI soundfont and evens out their loudness.

The sounds are rendered together, one after another, since the synthesiser takes a second to load
its soundfont; each is then trimmed to where it has died away. A loop is cut from the middle of
three passes, so that its end runs into its start as the piece itself would, reverb and all.
"""

import array
import dataclasses
import io
import math
import sys
import tempfile
import wave
from pathlib import Path

import midi
from output import BakeError, run

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RATE = 44100
# A sound's loudness is its loudest 50 ms, which is what the ear takes from a short one; a loop's is
# its whole. The music sits under the sounds, and no sample goes above the ceiling.
SOUND_LOUDNESS_DB = -14.0
LOOP_LOUDNESS_DB = -22.0
CEILING_DB = -1.0
SILENCE_DB = -60.0
GAP_SECONDS = 4
WINDOW = RATE // 20


def _db(value):
    return 20 * math.log10(max(value, 1e-9))


def _synthesise(pieces, passes):
    """Interleaved left and right samples, and the frame at which each piece begins."""
    with tempfile.TemporaryDirectory() as folder:
        score, raw = Path(folder) / "pieces.mid", Path(folder) / "pieces.raw"
        data, starts = midi.write(pieces, passes, GAP_SECONDS)
        score.write_bytes(data)
        run(["fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "1", "-g", "0.4", "-r", RATE, "-T", "raw",
             "-O", "float", "-E", "little", "-F", raw, SOUNDFONT, score])
        samples = array.array("f", raw.read_bytes())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples, [round(second * RATE) for second in starts]


def _rms(samples):
    return math.sqrt(sum(value * value for value in samples) / max(len(samples), 1))


def measure(samples, loop):
    """(loudness, peak) in dB of full scale."""
    if loop:
        loudness = _rms(samples)
    else:
        step = WINDOW * 2
        loudness = max(_rms(samples[at:at + step]) for at in range(0, max(len(samples) - step, 1), step // 2))
    return _db(loudness), _db(max(map(abs, samples), default=0))


def _trim(samples):
    """Up to where the sound has fallen below silence, with a short fade so that it ends on zero."""
    quiet = 10 ** (SILENCE_DB / 20)
    end = len(samples)
    while end > 0 and abs(samples[end - 1]) < quiet:
        end -= 1
    end = min(len(samples), end + RATE // 25) // 2 * 2
    samples = samples[:end]
    fade = min(RATE // 100, end // 2)
    for frame in range(fade):
        for channel in range(2):
            samples[end - 2 * (frame + 1) + channel] *= frame / fade
    return samples


def _loop_tempo(piece):
    """The tempo nearest to the score's at which a pass lasts a whole number of milliseconds and of
    the synthesiser's 64-frame blocks: only then does every pass sound exactly like the one before."""
    def fits(micros):  # a beat
        return (piece.beats * micros) % 1000 == 0 and (piece.beats * micros * RATE) % (64 * 1_000_000) == 0

    wanted = round(60_000_000 / piece.tempo)
    micros = next((wanted + sign * offset for offset in range(wanted // 20) for sign in (1, -1)
                   if fits(wanted + sign * offset)), None)
    if micros is None:
        raise BakeError(f"{piece.name}: no tempo near {piece.tempo} makes a loop that joins")
    return 60_000_000 / micros


def _cut_loop(whole, frames):
    """The second of three passes. What follows its end in the rendering is what its start should
    be; the two differ by a trace of reverb, so its start is blended into that."""
    samples, after = whole[2 * frames:4 * frames], whole[4 * frames:4 * frames + RATE // 10]
    if len(after) < RATE // 10:
        raise BakeError("the synthesiser stopped early")
    if (error := max(abs(a - b) for a, b in zip(samples, after))) > 0.01:
        raise BakeError(f"its passes differ by {error:.4f}, so it would not join")
    for at, value in enumerate(after):
        share = at / len(after)
        samples[at] = samples[at] * share + value * (1 - share)
    return samples


def _wav(samples, loop):
    loudness, peak = measure(samples, loop)
    gain = min((LOOP_LOUDNESS_DB if loop else SOUND_LOUDNESS_DB) - loudness, CEILING_DB - peak)
    scale = 10 ** (gain / 20) * 32767
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(array.array("h", (round(value * scale) for value in samples)).tobytes())
    return buffer.getvalue()


def render_sounds(pieces):
    """Each piece as a 16-bit stereo WAV file, by name."""
    samples, starts = _synthesise(pieces, passes=1)
    ends = starts[1:] + [len(samples) // 2]
    return {piece.name: _wav(_trim(samples[2 * start:2 * end]), loop=False)
            for piece, start, end in zip(pieces, starts, ends)}


def render_loop(piece):
    piece = dataclasses.replace(piece, tempo=_loop_tempo(piece))
    whole, _ = _synthesise([piece], passes=3)
    try:
        return _wav(_cut_loop(whole, round(piece.seconds * RATE)), loop=True)
    except BakeError as error:
        raise BakeError(f"{piece.name}: {error}") from None


def read_wav(data):
    with wave.open(io.BytesIO(data), "rb") as opened:
        samples = array.array("h", opened.readframes(opened.getnframes()))
    return array.array("f", (value / 32767 for value in samples))


def main():
    """Prints the figures of baked sounds: audio.py FOLDER [LOOP...]."""
    folder, loops = Path(sys.argv[1]), set(sys.argv[2:])
    print(f"{'sound':16} {'seconds':>7} {'loudness':>9} {'peak':>6}")
    for file in sorted(folder.glob("*.wav")):
        samples = read_wav(file.read_bytes())
        loudness, peak = measure(samples, file.stem in loops)
        print(f"{file.stem:16} {len(samples) / 2 / RATE:7.2f} {loudness:9.1f} {peak:6.1f}")


if __name__ == "__main__":
    main()
