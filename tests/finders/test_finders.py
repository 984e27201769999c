"""The harness's finders of ink (minus signs, labels, the dialog's lines of text) on pictures drawn
in more than one font: each finds its feature by its shape, whatever the font, lets a label touch
the picture's edge and passes over a speck.

The fixtures are the program's own 1 x pictures: from the canvas (smoothed) in DejaVu Sans, Noto
Sans and Liberation Sans, and from GDI under Wine (not smoothed) in Noto Sans; and the error
dialog of the Qt build in DejaVu Sans and Noto Sans.
"""

import unittest
from pathlib import Path

from tests.harness import scaling
from tests.harness.dialog import ErrorDialog
from tests.harness.screen import Rect, Shot
from tests.harness.web.png import shot_from_png
from tests.harness.web.scaled import minus_stroke

FIXTURES = Path(__file__).resolve().parent / "fixtures"
MATHEMATICAL = ("canvas-dejavu", "canvas-noto", "canvas-liberation", "gdi-noto")
COMPUTER = ("canvas-dejavu", "canvas-noto", "canvas-liberation")
# The cells of the mathematical picture's negative labels: "-150", "-100", "-50" on the x axis,
# "-50" and "-100" on the y axis; and of its "0" under the origin.
NEGATIVE_CELLS = ((0, 105), (50, 105), (100, 105), (155, 135), (155, 185))
ZERO_CELL = (150, 105)


def load(name):
    return shot_from_png((FIXTURES / f"{name}.png").read_bytes())


def with_pixels(shot, points, colour):
    """A copy of shot with the pixels at points in colour."""
    data = bytearray(shot.data)
    for x, y in points:
        at = (y * shot.width + x) * 3
        data[at:at + 3] = bytes(colour)
    return Shot(shot.width, shot.height, bytes(data))


class PictureFindersTest(unittest.TestCase):
    def test_five_minus_signs_of_a_minus_sign_shape_in_each_font(self):
        for font in MATHEMATICAL:
            with self.subTest(font=font):
                strokes = scaling.minus_strokes(load(f"{font}-mathematical"))
                self.assertEqual(len(strokes), 5, strokes)
                for stroke in strokes:
                    self.assertIn(stroke.height, scaling.MINUS_HEIGHT)
                    self.assertIn(stroke.width, scaling.MINUS_WIDTH)

    def test_no_minus_sign_in_the_computer_picture(self):
        for font in COMPUTER:
            with self.subTest(font=font):
                self.assertEqual(scaling.minus_strokes(load(f"{font}-computer")), [])

    def test_every_label_whole_in_each_font_the_first_at_the_edge(self):
        for font, picture, count in [(f, "mathematical", 10) for f in MATHEMATICAL] + [
                (f, "computer", 9) for f in COMPUTER]:
            with self.subTest(font=font, picture=picture):
                shot = load(f"{font}-{picture}")
                found = scaling.labels(shot)
                self.assertEqual(len(found), count, found)
                # Each label one line of glyphs of the 12-pixel font, not one glyph alone.
                for label in found:
                    self.assertLessEqual(label.height, 14, label)
                if picture == "mathematical":
                    # "-150" at the left edge (touching it, or a column from it): its box
                    # grown past the edge counts what is on the picture.
                    first = min(found, key=lambda r: (r.left, r.top))
                    self.assertLessEqual(first.left, 1)
                    grown = first.grown(2)
                    self.assertAlmostEqual(scaling.ink(shot, grown), scaling.ink(
                        shot, grown.intersect(Rect(0, 0, shot.width, shot.height))))
                    # Whole: its glyphs run to the gap before "-100" at 50.
                    glyphs = [p for p in scaling.ink_parts(shot)
                              if p.right < 40 and p.top <= first.bottom
                              and first.top <= p.bottom]
                    self.assertEqual((first.left, first.right),
                                     (min(p.left for p in glyphs), max(p.right for p in glyphs)))

    def test_a_lone_pixel_is_a_speck_not_a_minus_or_a_label(self):
        shot = load("canvas-noto-mathematical")
        specked = with_pixels(shot, [(80, 150), (230, 60)], (0, 0, 0))
        self.assertEqual(scaling.labels(specked), scaling.labels(shot))
        self.assertEqual(scaling.minus_strokes(specked), scaling.minus_strokes(shot))

    def test_a_label_without_its_minus_has_none(self):
        shot = load("canvas-dejavu-mathematical")
        first = scaling.minus_strokes(shot)[0]
        erased = with_pixels(shot, [(x, y) for x in range(first.left - 1, first.right + 2)
                                    for y in range(first.top - 1, first.bottom + 2)],
                             (255, 255, 255))
        self.assertEqual(len(scaling.minus_strokes(erased)), 4)


class CellMinusTest(unittest.TestCase):
    """The page tests' minus of a label's cell: the cell's first glyph, if it is a minus."""

    def test_the_minus_of_each_negative_label_in_each_font(self):
        for font in ("canvas-dejavu", "canvas-noto", "canvas-liberation"):
            shot = load(f"{font}-mathematical")
            for cell in NEGATIVE_CELLS:
                with self.subTest(font=font, cell=cell):
                    box, ink = minus_stroke(shot, *cell)
                    self.assertIsNotNone(box)
                    # The minus alone: at most its smoothing's row above and below, never a
                    # part of the digit beside it.
                    self.assertLessEqual(box.height, 3, box)
                    self.assertLessEqual(box.width, 6, box)
                    self.assertGreater(ink, 2)

    def test_no_minus_in_a_positive_label(self):
        for font in ("canvas-dejavu", "canvas-noto"):
            with self.subTest(font=font):
                self.assertEqual(minus_stroke(load(f"{font}-mathematical"), *ZERO_CELL),
                                 (None, 0))


class DialogLinesTest(unittest.TestCase):
    """The error dialog's text: the message, a blank line and two fixed lines."""

    def lines(self, shot):
        return ErrorDialog(None, None, 0).text_lines(shot)

    def test_three_lines_in_each_font(self):
        for font in ("qt-dejavu", "qt-noto"):
            with self.subTest(font=font):
                lines = self.lines(load(f"{font}-dialog"))
                self.assertEqual(len(lines), 3, lines)
                for line in lines:
                    self.assertGreaterEqual(line.height, 8, line)

    def test_a_speck_is_no_line(self):
        for font in ("qt-dejavu", "qt-noto"):
            with self.subTest(font=font):
                shot = load(f"{font}-dialog")
                lines = self.lines(shot)
                below = lines[-1].bottom + 3
                specked = with_pixels(shot, [(lines[0].left + 20, below)], (0, 0, 0))
                self.assertEqual(self.lines(specked), lines)


if __name__ == "__main__":
    unittest.main()
