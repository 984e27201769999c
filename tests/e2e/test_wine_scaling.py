"""The Windows build under Wine at 96, 120, 144 and 192 DPI (LogPixels), in a Wine prefix of its own
for each: the window, its controls and its font scaled by DPI / 96 together, the captions inside
their buttons, and the pictures shown scaled: n x n blocks of the 1 x picture at a whole factor,
at a fractional one every label with its minus and its ink and both axes equally wide.

The 1 x pictures and captions to compare with come from the same build at 96 DPI, on the same
display, in a prefix of their own."""

import os
import subprocess
import unittest
from dataclasses import dataclass
from pathlib import PurePosixPath

from tests.harness import scaling, wait
from tests.harness.app import wait_for_main_window
from tests.harness.case import EndToEndCase
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.scaling import Scale, ScaledMainWindow, caption_ink, caption_margin_failures
from tests.harness.screen import Rect

# Where Wine puts the client area inside the window at each DPI: Windows' frame of an overlapped
# window at Wine's default metrics for that DPI (its sizing border, and that plus the title bar).
WINE_FRAME = {96: (4, 23), 120: (4, 28), 144: (5, 33), 192: (5, 42)}
LOG_PIXELS_KEYS = (r"HKCU\Control Panel\Desktop",
                   r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts")
# How far a caption's ink may stray from the 96-DPI caption's scaled by the factor: hinting makes
# a font's width at one size a few per cent off its width at another.
CAPTION_TOLERANCE = 0.06
# How far a label's ink at a scale may be from its ink at 1 x times the factor squared.
LABEL_INK_TOLERANCE = 0.04
# The axes of each picture, probed across: (axis, the 1 x column or row to look along, clear of
# ticks and labels, the span across it that holds the whole line, how many of the line's pixels
# lie on the surface).
AXES = {
    "mathematical": (("x axis", ("column", 25), (94, 104), 3),
                     ("y axis", ("row", 25), (144, 156), 3)),
    "computer": (("x axis", ("column", 125), (0, 6), 2), ("y axis", ("row", 40), (0, 6), 2)),
}


class WineScalingCase(EndToEndCase):
    dpi = None
    # Room for the window at 2 x (810 x 680 at (476, 322), Wine's frame on top).
    screen_size = (1600, 1200)
    reference = None

    @classmethod
    def setUpClass(cls):
        if cls.dpi is None:
            raise unittest.SkipTest("the scale is set by each subclass")
        super().setUpClass()
        cls.scale = Scale(cls.dpi)

    def setUp(self):
        if self.profile.name != "wine":
            self.skipTest("LogPixels is Wine's (the Windows build)")
        command = self.config.program
        if len(command) < 3 or PurePosixPath(command[0]).name != "wine-run.sh":
            self.skipTest("needs the program as scripts/wine-run.sh PREFIX PROGRAM")
        wine_run, prefix, *program = command
        self.command = self.in_prefix(wine_run, prefix, program, self.dpi)
        self.reference_command = (self.command if self.dpi == 96 else
                                  self.in_prefix(wine_run, prefix + "-96", program, 96))

    def in_prefix(self, wine_run, prefix, program, dpi):
        """The program's command in prefix, with LogPixels set to dpi there (once: the prefix
        keeps a mark of it)."""
        marker = os.path.join(prefix, f".log-pixels-{dpi}")
        if not os.path.exists(marker):
            env = self.profile.program_environment(self.display.full_env(), {})
            for key in LOG_PIXELS_KEYS:
                try:
                    done = subprocess.run([wine_run, prefix, "reg", "add", key, "/v", "LogPixels",
                                           "/t", "REG_DWORD", "/d", str(dpi), "/f"], env=env,
                                          stdin=subprocess.DEVNULL, capture_output=True,
                                          text=True, timeout=self.profile.startup_timeout)
                except subprocess.TimeoutExpired:
                    self.fail(f"reg add of LogPixels in {prefix} did not end within "
                              f"{self.profile.startup_timeout:g} s")
                if done.returncode != 0:
                    self.fail(f"reg add of LogPixels in {prefix} ended with code "
                              f"{done.returncode}: {done.stderr.strip()}")
            open(marker, "w").close()
        return [wine_run, prefix, *program]

    def start_scaled(self, command, scale):
        program = self.launch(command=command)
        window = wait_for_main_window(self.x, self.profile, program,
                                      window_type=ScaledMainWindow.at(scale))
        return program, window

    def references(self):
        """The 96-DPI run's captions (ink Rects in their buttons) and 1 x pictures, once a class."""
        cls = type(self)
        if cls.reference is None:
            program, window = self.start_scaled(self.reference_command, Scale(96))
            start = window.shot()
            inset = caption_inset(Scale(96))
            captions = [caption_ink(start, window.button(n), inset, inset) for n in (1, 2)]
            shown = {}
            for number, picture in ((1, MATHEMATICAL), (2, COMPUTER)):
                window.press(number)
                image = window.image_of(window.wait_picture(picture))
                shown[picture.name] = Reference(image, scaling.labels(image),
                                                scaling.minus_strokes(image))
            self.end(program)
            cls.reference = (captions, shown)
        return cls.reference

    # The tests

    def test_window_and_controls_at_the_scaled_geometry(self):
        _, window = self.start_scaled(self.command, self.scale)
        client = window.client()
        self.assertEqual((client.width, client.height), self.scale.places.client_size)
        # Windows shows the window of a program without DPI awareness at its place scaled too.
        left, top = self.scale.places.outer_top_left
        frame_left, frame_top = WINE_FRAME[self.dpi]
        self.assertEqual((client.left, client.top), (left + frame_left, top + frame_top))
        shot = window.shot()
        background = window.background_of(shot)
        differs = lambda c: c != background
        buttons = [window.button(1), window.button(2)]
        for button in buttons:
            with self.subTest(button=button):
                self.assertEqual(shot.bbox(button.grown(self.scale.margin(6)), differs), button)
        outside = [(x, y) for y in range(0, shot.height, 2) for x in range(0, shot.width, 2)
                   if differs(shot.pixel(x, y)) and not any(_inside(x, y, b) for b in buttons)]
        self.assertEqual(outside[:5], [], "pixels off the background outside the buttons")

    def test_captions_lie_inside_their_buttons_in_the_scaled_font(self):
        reference_captions, _ = self.references()
        _, window = self.start_scaled(self.command, self.scale)
        shot = window.shot()
        f = self.scale.factor
        inset = caption_inset(self.scale)
        for number, reference in zip((1, 2), reference_captions):
            button = window.button(number)
            ink = caption_ink(shot, button, inset, inset)
            with self.subTest(button=number):
                self.assertIsNotNone(ink, "no caption to be seen")
                self.assertEqual(caption_margin_failures(ink, button, f, inset), [])
                # The font grew with the window: the caption is the 96-DPI one scaling.
                for what, size, at_96 in (("width", ink.width, reference.width),
                                          ("height", ink.height, reference.height)):
                    self.assertLessEqual(abs(size - f * at_96), CAPTION_TOLERANCE * f * at_96 + 1,
                                         f"the caption's {what}: {size} px against {at_96} px "
                                         f"at 96 DPI, times {f:g}")

    def test_pictures_shown_scaled(self):
        _, references = self.references()
        _, window = self.start_scaled(self.command, self.scale)
        image = self.scale.places.image
        for number, picture in ((1, MATHEMATICAL), (2, COMPUTER)):
            with self.subTest(picture=picture.name):
                reference = references[picture.name]
                window.press(number)
                wrong = []

                def shows():
                    shot = window.shot()
                    wrong[:] = self.picture_failures(window.image_of(shot), reference,
                                                     picture.name)
                    return not wrong and shot

                try:
                    shot = wait.until(shows, self.profile.action_timeout,
                                      f"the {picture.name} picture at {self.dpi} DPI")
                except wait.WaitTimeout as timeout:
                    self.keep_screen(suffix="." + picture.name)
                    self.fail(f"{timeout}: " + "; ".join(wrong[:8]))
                self.keep_screen(shot, suffix="." + picture.name)
                background = window.background_of(shot)
                drawn = shot.bbox(image.grown(6), lambda c: c != background)
                self.assertEqual(drawn, image)

    def picture_failures(self, shown, reference, name):
        """What is wrong with the picture shown (a Shot of the image control) against the 1 x
        one (a Reference)."""
        scale, f = self.scale, self.scale.factor
        one = reference.image
        if (shown.width, shown.height) != (scale.places.image.width, scale.places.image.height):
            return [f"shown {shown.width} x {shown.height}"]
        wrong = []
        if scale.whole:
            difference = scaling.first_difference(shown, scaling.blocks(one, scale.whole))
            if difference:
                wrong.append("not {0} x {0} blocks of the 1 x picture: at {1} {2}, not {3}"
                             .format(scale.whole, *difference))
        for label in reference.labels:
            at_1x = scaling.ink(one, label.grown(1))
            here = scaling.ink(shown, scale.covering(label).grown(1))
            if abs(here - f * f * at_1x) > LABEL_INK_TOLERANCE * f * f * at_1x:
                wrong.append(f"the label at {(label.left, label.top)} has {here / at_1x:.2f} "
                             f"times its ink at 1 x, not {f * f:.2f}")
        # -150, -100 and -50 on the x axis, -50 and -100 on the y axis.
        expected = 5 if name == "mathematical" else 0
        if len(reference.minuses) != expected:
            wrong.append(f"{len(reference.minuses)} minus signs in the 1 x picture, not {expected}")
        for stroke in reference.minuses:
            place = scale.covering(stroke)
            darkest = max(scaling.darkness(shown.pixel(x, y))
                          for y in range(place.top, place.bottom + 1)
                          for x in range(place.left, place.right + 1))
            kept = scaling.ink(shown, place) / (f * f * scaling.ink(one, stroke))
            if darkest < 96 / 255 or kept < 0.9:
                wrong.append(f"the minus at {(stroke.left, stroke.top)} is not in its place: "
                             f"darkest {darkest:.2f}, {kept:.0%} of its ink there")
        widths = {axis: axis_width(shown, scale, along, span)
                  for axis, along, span, _ in AXES[name]}
        for axis, _, _, pixels in AXES[name]:
            if abs(widths[axis] - pixels * f) > 0.1:
                wrong.append(f"the {axis} is {widths[axis]:.2f} px wide, not {pixels * f:g}")
        return wrong


@dataclass(frozen=True)
class Reference:
    """A picture at 1 x and what the scaled one must keep of it."""
    image: object  # a Shot of the 300 x 200 surface
    labels: list  # Rects of the labels' ink
    minuses: list  # Rects of the minus signs


def caption_inset(scale):
    """How far inside a button its caption is looked for: past its border and the focused
    button's dotted frame."""
    return max(6, scale.margin(4))


def axis_width(shown, scale, along, span):
    """A red line's width, in pixels of its ink, across the scaled span, at the middle of the 1 x
    column or row it is looked along."""
    kind, at = along
    middle = int((at + 0.5) * scale.factor)
    across = scale.covering(Rect(span[0], span[0], span[1] - span[0] + 1, span[1] - span[0] + 1))
    points = [(middle, v) if kind == "column" else (v, middle)
              for v in range(across.left, across.right + 1)]
    return sum(scaling.redness(shown.pixel(*p)) for p in points)


def _inside(x, y, rect):
    return rect.left <= x <= rect.right and rect.top <= y <= rect.bottom


class WineScaling96Test(WineScalingCase):
    dpi = 96


class WineScaling120Test(WineScalingCase):
    dpi = 120


class WineScaling144Test(WineScalingCase):
    dpi = 144


class WineScaling192Test(WineScalingCase):
    dpi = 192


if __name__ == "__main__":
    unittest.main()
