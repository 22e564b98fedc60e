"""The score notation, the loop's tempo and cut, and one real rendering. Run from tools/bake:
python3 -m unittest discover tests"""

import array
import re
import tempfile
import unittest
from fractions import Fraction
from pathlib import Path
from unittest import mock

import audio
import output
import score


def read(text):
    with tempfile.TemporaryDirectory() as folder, mock.patch.object(score, "ROOT", Path(folder)):
        file = Path(folder) / "test.score"
        file.write_text(text)
        return score.read(file)


class Notation(unittest.TestCase):
    def test_lengths_carry_on_and_groups_repeat(self):
        [piece] = read("[a] tempo=120\nharp vel=70: C4:1/2 (E4 G4)x2 | C4+E4:2*90 - \\\n  B3\n")
        voice = piece.voices[0]
        self.assertEqual([note.keys for note in voice.notes], [[60], [64], [67], [64], [67], [60, 64], [], [59]])
        self.assertEqual([note.beats for note in voice.notes][-3:], [2, 2, 2])
        self.assertEqual([note.velocity for note in voice.notes][4:6], [70, 90])
        self.assertEqual(piece.beats, Fraction(17, 2))
        self.assertEqual(piece.seconds, 4.25)

    def test_sharps_flats_and_drums(self):
        [piece] = read("# F#4 in a comment\n[a] tempo=60\npiano: F#4 Bb3 # and here\ndrums: kick hat\n")
        self.assertEqual(piece.voices[0].notes[0].keys + piece.voices[0].notes[1].keys, [66, 58])
        self.assertIsNone(piece.voices[1].program)
        self.assertEqual(piece.voices[1].notes[1].keys, [42])

    def test_faults_name_their_line(self):
        for text, fault in [("[a] tempo=60\nkazoo: C4", ":2: no instrument named kazoo"),
                            ("[a] tempo=60\npiano: H4", ":2: H4 is not a pitch"),
                            ("[a] tempo=60\npiano: (C4 D4", ":2: a ( without its )"),
                            ("piano: C4", ":1: a voice before any [piece]"),
                            ("[a] tempo=60\npiano: C4:1/0", ":2: Fraction(1, 0)"),
                            ("[a] tempo=60\npiano: C4*200", ":2: C4*200: a velocity is from 1 to 127"),
                            ("[a] tempo=60 loop\npiano: C4:4\nharp: C4:3", "differ in length")]:
            with self.subTest(text=text), self.assertRaisesRegex(output.BakeError, re.escape(fault)):
                read(text)


class Loops(unittest.TestCase):
    def test_the_tempo_makes_whole_blocks_and_milliseconds(self):
        [piece] = read("[a] tempo=84 loop\npiano: C4:96\n")
        tempo = audio._loop_tempo(piece)
        micros = round(60_000_000 / tempo)
        self.assertLess(abs(tempo - 84), 1)
        self.assertEqual(96 * micros % 1000, 0)
        self.assertEqual(96 * micros * audio.RATE % (64 * 1_000_000), 0)

    def test_the_cut_starts_as_its_end_goes_on(self):
        frames = audio.RATE // 5
        whole = array.array("f", [0.0] * (2 * 3 * frames + audio.RATE))
        for at in range(len(whole)):
            whole[at] = 0.2 if at < 4 * frames else 0.205  # what follows the cut differs a little
        cut = audio._cut_loop(whole, frames)
        self.assertEqual(len(cut), 2 * frames)
        self.assertAlmostEqual(cut[0], 0.205)
        self.assertAlmostEqual(cut[-1], 0.2)
        self.assertTrue(all(abs(cut[at + 2] - cut[at]) < 0.001 for at in range(len(cut) - 2)))

    def test_passes_that_differ_are_refused(self):
        frames = 3000
        whole = array.array("f", [0.0] * (2 * 2 * frames) + [0.5] * (2 * 2 * frames))
        with self.assertRaisesRegex(output.BakeError, "would not join"):
            audio._cut_loop(whole, frames)


class Rendering(unittest.TestCase):
    def test_sounds_are_even_and_never_clip(self):
        pieces = read("[soft] tempo=240\nmarimba vel=30: C5\n[loud] tempo=240\nglockenspiel vel=120: C6+E6+G6:2\n")
        rendered = audio.render_sounds(pieces)
        figures = [audio.measure(audio.read_wav(rendered[name]), False) for name in ("soft", "loud")]
        for loudness, peak in figures:
            self.assertLessEqual(peak, audio.CEILING_DB + 0.1)
            self.assertGreater(loudness, audio.SOUND_LOUDNESS_DB - 3)


if __name__ == "__main__":
    unittest.main()
