"""The window at the scales a desktop shows it at: Qt's own factor (QT_SCALE_FACTOR) and the X
resource the desktops set (Xft.dpi). Geometry, font and picture grow by one factor together: at
a whole factor each picture pixel is an n x n block, at a fractional one the picture is smoothed
so that every minus sign stays and strokes of one width stay alike."""

import math
import subprocess
import unittest

from tests.harness import layout, pictures, wait
from tests.harness.case import EndToEndCase
from tests.harness.config import Config
from tests.harness.scaling import (caption_ink, caption_margin_failures, darkness, minus_strokes,
                                   redness, stroke_width)
from tests.harness.screen import Rect

# The white cells of the mathematical picture's negative labels ("-150", "-100", "-50" on the x
# axis, "-50", "-100" on the y axis), where the handler writes them.
NEGATIVE_LABELS = ((0, 105), (50, 105), (100, 105), (155, 135), (155, 185))
# Strokes of the mathematical picture that are 3 pixels wide: (name, a point on it, whether it
# runs across the rows).
THREE_PIXEL_STROKES = (
    ("the x axis", (25, 100), True),
    ("the y axis", (150, 25), False),
    ("the x axis' tick at 50", (50, 97), False),
    ("the y axis' tick at 50", (147, 50), True),
)
# How far a smoothed stroke's width may stray from its width at one pixel per pixel times the
# factor, in device pixels: a stroke that lost or gained a whole row of pixels is off by 0.25 at
# least (1.25, a 1-pixel stroke) and by a half at 1.5.
WIDTH_TOLERANCE = 0.15


class ScalingChecks:
    """The checks of one scale; a subclass says how the scale is set."""

    FACTORS = (1.25, 1.5, 2, 3)
    screen_size = (2000, 1600)  # room for the window at 3 x where the form puts it

    @classmethod
    def setUpClass(cls):
        if Config.from_environment().profile.name != "linux":
            raise unittest.SkipTest("Qt's scale factors belong to the Linux build")
        super().setUpClass()

    def start_at(self, factor):
        raise NotImplementedError

    def reference_picture(self):
        """The mathematical picture at one device pixel per pixel, drawn once per class."""
        if not hasattr(type(self), "_reference"):
            program, window = self.start()
            window.press(1)
            type(self)._reference = window.image_of(window.wait_picture(pictures.MATHEMATICAL))
            self.end(program)
        return type(self)._reference

    def shown_picture(self, factor):
        """The client area and the picture's place in it after Button1 at factor."""
        program, window = self.start_at(factor)
        window.press(1)
        place = window.scaled(layout.IMAGE)

        def drawn():
            shot = window.shot()
            return shot.all_pixels(Rect(place.left + 2, place.top + 2, 4, 4),
                                   lambda c: min(c) >= 250) and shot

        shot = self.wait_until(drawn, "the picture to show")
        self.keep_screen(shot, suffix=f".{factor:g}")
        return program, window, shot, place

    def wait_until(self, condition, what):
        return wait.until(condition, self.profile.action_timeout, what)

    def test_window_and_controls_at_the_scaled_geometry(self):
        for factor in self.FACTORS:
            with self.subTest(factor=factor):
                program, window = self.start_at(factor)
                client = window.client()
                places = layout.AT_SCALE[factor]
                self.assertEqual((client.width, client.height), places.client_size)
                corner = self.x.outer_rect(window.id)
                for got, want in zip((corner.left, corner.top), places.outer_top_left):
                    self.assertLessEqual(abs(got - want), 1, "the frame's corner")
                shot = window.shot()
                background = window.background_of(shot)
                for name, rect in (("Button1", layout.BUTTON1), ("Button2", layout.BUTTON2)):
                    place = window.scaled(rect)
                    drawn = shot.bbox(place.grown(6), lambda c: c != background)
                    for side in ("left", "top", "right", "bottom"):
                        self.assertLessEqual(abs(getattr(drawn, side) - getattr(place, side)), 1,
                                             f"{name}'s {side} side: {drawn} against {place}")
                self.end(program)

    def test_captions_lie_inside_their_buttons(self):
        for factor in self.FACTORS:
            with self.subTest(factor=factor):
                program, window = self.start_at(factor)
                shot = window.shot()
                for name, rect in (("Button1", layout.BUTTON1), ("Button2", layout.BUTTON2)):
                    button = window.scaled(rect)
                    # Past the frame and the focus frame, as wide as scaled.
                    side, end = math.ceil(2 * factor), math.ceil(3 * factor)
                    ink = caption_ink(shot, button, side, end)
                    self.assertIsNotNone(ink, f"{name} shows no caption")
                    self.assertEqual(caption_margin_failures(ink, button, factor, end), [], name)
                self.end(program)

    def test_at_a_whole_factor_each_pixel_is_a_block(self):
        reference = self.reference_picture()
        for factor in (f for f in self.FACTORS if f == int(f)):
            with self.subTest(factor=factor):
                program, _, shot, place = self.shown_picture(factor)
                n = int(factor)
                wrong = [(x, y) for y in range(place.height) for x in range(place.width)
                         if shot.pixel(place.left + x, place.top + y)
                         != reference.pixel(x // n, y // n)]
                self.assertEqual(wrong[:5], [], f"{len(wrong)} pixels are not their block's")
                self.end(program)

    def test_at_a_fractional_factor_every_minus_stays_as_thick_as_scaled(self):
        reference = self.reference_picture()
        strokes = minus_strokes(reference)
        # One in the first columns of each negative label's cell, where its minus is drawn.
        self.assertEqual([(s.left - left < 5 and 0 <= s.top - top < 14) for s, (left, top)
                          in zip(strokes, NEGATIVE_LABELS)], [True] * len(NEGATIVE_LABELS),
                         f"the minus strokes at 1 x: {strokes}")
        for factor in (f for f in self.FACTORS if f != int(f)):
            program, _, shot, place = self.shown_picture(factor)
            for cell, stroke in zip(NEGATIVE_LABELS, strokes):
                with self.subTest(factor=factor, label=cell):
                    # Down each column of the minus, from the blank row above it to the one
                    # below: its thickness there, its faint ends left out.
                    def thickness(picture, x, top, rows):
                        return stroke_width(picture, (x, top), (0, 1), rows, darkness)

                    full = [c for c in range(stroke.left, stroke.right + 1)
                            if thickness(reference, c, stroke.top - 1, stroke.height + 2) > 0.9]
                    self.assertTrue(full, f"the minus of the label at {cell} is faint at 1 x")
                    one = thickness(reference, full[0], stroke.top - 1, stroke.height + 2)
                    top = place.top + math.floor((stroke.top - 1) * factor)
                    rows = math.ceil((stroke.height + 2) * factor) + 1
                    # The device columns drawn from between two full columns of the minus.
                    inner = range(math.ceil((full[0] + 0.5) * factor - 0.5),
                                  math.floor((full[-1] + 0.5) * factor - 0.5) + 1)
                    self.assertTrue(inner, "a minus too short to measure")
                    for x in inner:
                        darkest = max(darkness(shot.pixel(place.left + x, top + i))
                                      for i in range(rows))
                        self.assertGreater(darkest, 0.5, f"the minus is gone at column {x}")
                        # A row of pixels shown once or twice over makes it too thin or too
                        # thick; smoothing keeps its ink.
                        self.assertAlmostEqual(thickness(shot, place.left + x, top, rows),
                                               one * factor, delta=WIDTH_TOLERANCE,
                                               msg=f"the minus at column {x}")
            self.end(program)

    def test_at_a_fractional_factor_strokes_of_one_width_stay_alike(self):
        for factor in (f for f in self.FACTORS if f != int(f)):
            program, _, shot, place = self.shown_picture(factor)
            for name, (x, y), across_rows in THREE_PIXEL_STROKES:
                with self.subTest(factor=factor, stroke=name):
                    # From two pixels before the stroke to two after it, in device pixels.
                    if across_rows:
                        start = (place.left + math.floor((x + 0.5) * factor),
                                 place.top + math.floor((y - 3) * factor))
                        across = (0, 1)
                    else:
                        start = (place.left + math.floor((x - 3) * factor),
                                 place.top + math.floor((y + 0.5) * factor))
                        across = (1, 0)
                    width = stroke_width(shot, start, across, math.ceil(7 * factor), redness)
                    self.assertAlmostEqual(width, 3 * factor, delta=WIDTH_TOLERANCE, msg=name)
            self.end(program)


class ScaleFactorTest(ScalingChecks, EndToEndCase):
    def start_at(self, factor):
        return self.start(env={"QT_SCALE_FACTOR": f"{factor:g}"}, scale=factor)


class XftDpiTest(ScalingChecks, EndToEndCase):
    """Xft.dpi is what GNOME, Xfce, MATE and Cinnamon set for a scale on X11; Qt reads it from
    the root window's resources when it starts."""

    def start_at(self, factor):
        self.set_resources(f"Xft.dpi:\t{round(96 * factor)}\n")
        self.addCleanup(self.set_resources, None)
        return self.start(scale=factor)

    def set_resources(self, text):
        command = (["xprop", "-root", "-remove", "RESOURCE_MANAGER"] if text is None else
                   ["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                    "RESOURCE_MANAGER", text])
        subprocess.run(command, env=self.display.full_env(), check=True, timeout=10)


if __name__ == "__main__":
    unittest.main()
