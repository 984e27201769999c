"""The window at a scale, on the platform that COORDINATES_PLATFORM names, each way its driver
starts it at one (Driver.start_at: Qt's QT_SCALE_FACTOR, Wine's LogPixels, a browser's screen
ratio and zoom): the window and its controls at the places counted by hand for the factor
(layout.AT_SCALE), the captions inside their buttons with a margin and grown with the font, and
the picture still the handlers' 300 x 200 pixels, shown scaled: at a whole factor each pixel an
n x n block, at a fractional one every minus sign there, every label whole and every stroke as
wide as scaled; focus, keys and clicks as at 1 x.

COORDINATES_SCALING picks the way (the driver's first when unset) and, after a colon, which of
its factors: "LogPixels:1.25", "browser zoom:<1", "screen ratio:1,2"."""

import math
import os
import unittest

from tests.harness import layout, wait
from tests.harness.drivers import DriverCase
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.play import wait_shows
from tests.harness.scaling import (blocks, caption_ink, caption_margin_failures, darkness,
                                   labels, minus_strokes, redness, stroke_width)
from tests.harness.screen import Rect
from tests.harness.web.scaled import ScaledView

SETTING = "COORDINATES_SCALING"
# The red strokes whose widths are measured, in the picture's pixels: (name, whether it runs
# along the rows, the columns or rows along it where it is the same, those across it that hold
# it whole, its width).
STROKES = {
    "mathematical": (
        ("x axis", True, range(20, 30), range(94, 107), 3),
        ("y axis", False, range(15, 30), range(143, 158), 3),
        *((f"tick at x = {x}", False, range(95, 98), range(x - 4, x + 5), 3)
          for x in (50, 100, 200, 250)),
        *((f"tick at y = {y}", True, range(145, 148), range(y - 4, y + 5), 3) for y in (50, 150)),
    ),
    # The axes lie on the surface's edges: two of their three pixels are on it.
    "computer": (("x axis", True, range(20, 45), range(0, 4), 2),
                 ("y axis", False, range(26, 45), range(0, 4), 2)),
}
# -150, -100 and -50 on the x axis, -50 and -100 on the y axis.
MINUS_SIGNS = {"mathematical": 5, "computer": 0}


def chosen(driver, way=None):
    """The Scaling and factors a run is for: COORDINATES_SCALING's, else the driver's first (or
    the way named) at all its factors."""
    setting = os.environ.get(SETTING, "")
    name, _, which = setting.partition(":")
    name = way or name
    scalings = {s.way: s for s in driver.scalings}
    if name and name not in scalings:
        raise unittest.SkipTest(f"the {driver.name} driver shows no scale by {name!r}")
    scaling = scalings[name] if name else driver.scalings[0]
    factors = scaling.factors
    if which == "<1":
        factors = tuple(f for f in factors if f < 1)
    elif which == ">1":
        factors = tuple(f for f in factors if f > 1)
    elif which:
        wanted = [float(w) for w in which.split(",")]
        factors = tuple(f for f in factors if any(abs(float(f) - w) < 1e-3 for w in wanted))
    return scaling, factors


def expected_place(factor):
    """The drawing area's place at factor: the hand-counted one, else its edges scaled."""
    if factor in layout.AT_SCALE:
        return layout.AT_SCALE[factor].image
    i = layout.IMAGE
    left, top = math.floor(i.left * factor), math.floor(i.top * factor)
    return Rect(left, top, math.ceil((i.right + 1) * factor) - left,
                math.ceil((i.bottom + 1) * factor) - top)


class ScalingChecks(DriverCase):
    """The checks of the window at a scale, on a session of the driver's start_at; the class's
    scaling is set up in setUpClass."""

    scaled = True
    # The way this class shows the window at a scale; None: COORDINATES_SCALING's, else the
    # platform's own (its driver's first).
    way = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if not cls.driver.scalings:
            cls.driver.close()
            raise unittest.SkipTest(cls.driver.no_scaling)
        try:
            cls.scaling, cls.factors = chosen(cls.driver, cls.way)
        except unittest.SkipTest:
            cls.driver.close()
            raise
        cls._reference = None

    def reference(self):
        """The window at 1 x, once a class: its captions' ink and both pictures, each looked
        for when a check first needs it (a page's pictures are its canvas's own)."""
        return self._captions, self._pictures

    def _at_1x(self):
        cls = type(self)
        if cls._reference is None:
            session = self.driver.start()
            try:
                shot = session.shot()
                captions = [self.caption(shot, getattr(layout, name.upper()), 1)
                            for name in ("Button1", "Button2")]
                pictures = {}
                for keys, picture in ((("Enter",), MATHEMATICAL), (("Tab", "Enter"), COMPUTER)):
                    for key in keys:
                        session.key(key)
                    wait_shows(session, picture)
                    pictures[picture.name] = session.shot().sub(layout.IMAGE)
            finally:
                session.kill()
            cls._reference = (captions, pictures)
        return cls._reference

    def _captions(self):
        return self._at_1x()[0]

    def _pictures(self, name):
        return self._at_1x()[1][name]

    def caption(self, shot, button, factor):
        side, end = (max(self.scaling.caption_least, math.ceil(v * factor))
                     for v in self.scaling.caption_frame)
        return caption_ink(shot, button, side, end), end

    # The checks

    def check_at(self, session, factor, captions, pictures, fresh=True):
        """Everything a user sees of the window at factor, from its start (or, not fresh, from
        the last picture shown): its geometry and captions (at the factors counted by hand),
        both pictures, the focus, keys and clicks."""
        places = layout.AT_SCALE.get(factor)
        shot = session.shot()
        if places:
            with self.subTest(check="geometry"):
                self.check_geometry(session, shot, places, factor, fresh)
            with self.subTest(check="captions"):
                self.check_captions(shot, places, factor, captions)
        self.assertEqual(session.focused(shot), "Button1", "the focus at the start")
        place = expected_place(factor)
        session.click("Button1")
        math_shown = self.wait_picture(session, factor, MATHEMATICAL, pictures).sub(place).data
        # A click on the drawing area presses nothing and leaves the focus on the button.
        session.click("Image1")
        session.settle()
        shot = session.shot()
        self.assertTrue(shot.sub(place).data == math_shown, "a click on the picture drew")
        self.assertEqual(session.focused(shot), "Button1", "after a click on the picture")
        # Tab to Button2 and Enter; the picture it draws shows where the focus went too.
        session.key("Tab")
        session.key("Enter")
        shot = self.wait_picture(session, factor, COMPUTER, pictures)
        self.assertEqual(session.focused(shot), "Button2", "after Tab")
        session.key("Shift+Tab")
        session.key("Space")
        # The same picture as the first press drew, pixel for pixel.
        shot = wait.until(lambda: (lambda s: s.sub(place).data == math_shown and s)(
            session.shot()), session.action_timeout,
            f"Shift+Tab and Space to draw the {MATHEMATICAL.name} picture again")
        self.assertEqual(session.focused(shot), "Button1", "after Shift+Tab")

    # The window and its controls

    def check_geometry(self, session, shot, places, factor, fresh=True):
        slack = self.scaling.edge_slack
        self.assertEqual(session.client_size(), places.client_size, "the client area")
        corner = session.outer_corner()
        if corner is not None:
            for got, want in zip(corner, places.outer_top_left):
                self.assertLessEqual(abs(got - want), slack,
                                     f"the frame's corner at {corner}, not {places.outer_top_left}")
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        differs = lambda c: c != background
        buttons = (places.button1, places.button2)
        for name, place in zip(("Button1", "Button2"), buttons):
            drawn = shot.bbox(place.grown(math.ceil(6 * factor)), differs)
            self.assertIsNotNone(drawn, f"no {name} to be seen")
            for side in ("left", "top", "right", "bottom"):
                self.assertLessEqual(abs(getattr(drawn, side) - getattr(place, side)), slack,
                                     f"{name}'s {side} side: {drawn} against {place}")
        # Before any press only the buttons stand out of the background; later the picture too.
        kept = [b.grown(slack) for b in (buttons if fresh else (*buttons, places.image))]
        outside = [(x, y) for y in range(0, shot.height, 2) for x in range(0, shot.width, 2)
                   if differs(shot.pixel(x, y)) and not any(_inside(x, y, b) for b in kept)]
        self.assertEqual(outside[:5], [], "pixels off the background outside the buttons")

    def check_captions(self, shot, places, factor, captions):
        growth = self.scaling.caption_growth
        # The 1 x captions only where the captions must be those grown.
        at_1x = captions() if growth is not None else ((None, None),) * 2
        for name, button, (one_x, _) in zip(("Button1", "Button2"),
                                            (places.button1, places.button2), at_1x):
            with self.subTest(button=name):
                ink, end = self.caption(shot, button, factor)
                self.assertIsNotNone(ink, f"{name} shows no caption")
                self.assertEqual(caption_margin_failures(ink, button, factor, end), [], name)
                if growth is None:
                    continue
                # The font grew with the window: the caption is the 1 x one, scaled.
                for what, size, one in (("width", ink.width, one_x.width),
                                        ("height", ink.height, one_x.height)):
                    self.assertLessEqual(abs(size - factor * one), growth * factor * one + 1,
                                         f"{name}'s caption's {what}: {size} px against {one} "
                                         f"px at 1 x, times {float(factor):g}")

    # The picture

    def wait_picture(self, session, factor, picture, pictures):
        """Waits until the screen shows picture right at factor; returns the shot."""
        wrong = []

        def shows():
            drawn = session.drawn_picture()
            if drawn is not None:
                # The program's own pixels, where the platform reads them apart from the screen.
                wrong[:] = picture.failures(drawn)
                if wrong:
                    return False
            reference = drawn if drawn is not None else pictures(picture.name)
            shot = session.shot()
            wrong[:] = self.picture_failures(shot, factor, picture.name, reference)
            return not wrong and shot

        try:
            shot = wait.until(shows, session.action_timeout,
                              f"the {picture.name} picture at {float(factor):g} x")
        except wait.WaitTimeout as timeout:
            raise AssertionError(f"{timeout}: " + "; ".join(map(str, wrong[:8]))) from None
        return shot

    def picture_failures(self, shot, factor, name, reference):
        """What is wrong with the picture shown in a client area's shot against the 1 x one."""
        place = expected_place(factor)
        slack = self.scaling.edge_slack if factor in layout.AT_SCALE else 1
        found = drawn_place(shot, place, slack)
        if found is None:
            return [f"the picture is not at {place}"]
        view = ScaledView(shot, found)
        if factor == int(factor):
            n = int(factor)
            if shot.sub(found).data == blocks(reference, n).data:
                return []
            return view.block_failures(reference, n)
        return self.smoothed_failures(view, name, reference)

    def found_in(self, reference):
        """The minus signs and labels of a 1 x picture, found once for its pixels."""
        found = self.__dict__.setdefault("_found", {})
        if reference.data not in found:
            found[reference.data] = (minus_strokes(reference), labels(reference))
        return found[reference.data]

    def smoothed_failures(self, view, name, reference):
        """At a fractional factor: every minus sign there and as thick as scaled, every label
        with its ink, every stroke as wide as scaled."""
        tolerance, ink_tolerance = self.scaling.width_tolerance, self.scaling.ink_tolerance
        on_picture = Rect(0, 0, reference.width, reference.height)
        wrong = []
        strokes, found_labels = self.found_in(reference)
        if len(strokes) != MINUS_SIGNS[name]:
            wrong.append(f"{len(strokes)} minus signs in the 1 x picture, not {MINUS_SIGNS[name]}")
        for stroke in strokes:
            wrong += minus_failures(view, reference, stroke, tolerance)
            box = stroke.grown(1).intersect(on_picture)  # with its smoothed ends
            seen = view.ink(box, darkness) / view.expected_ink(reference, box, darkness)
            if abs(seen - 1) > ink_tolerance:
                wrong.append(f"the minus at {(stroke.left, stroke.top)} shows {seen:.2f} of its "
                             "ink")
        for label in found_labels:
            box = label.grown(1).intersect(on_picture)
            seen = view.ink(box, darkness) / view.expected_ink(reference, box, darkness)
            if abs(seen - 1) > ink_tolerance:
                wrong.append(f"the label at {(label.left, label.top)} shows {seen:.2f} of its ink")
        for stroke, horizontal, along, across, width in STROKES[name]:
            seen = view.width(horizontal, along, across, redness)
            expected = width * (view.sy if horizontal else view.sx)
            if abs(seen - expected) > tolerance:
                wrong.append(f"the {stroke} is {seen:.2f} device pixels wide, not {expected:.2f}")
        return wrong


class ScalingTest(ScalingChecks):
    def test_the_window_at_each_scale(self):
        if self.driver.one_at_a_time:
            self._at_1x()  # now, before the first program at a scale
        reference = self.reference()
        for factor in self.factors:
            with self.subTest(way=self.scaling.way, factor=f"{float(factor):g}"):
                session = self.driver.start_at(self.scaling.way, factor)
                try:
                    # A browser's zoom levels are fractions (two thirds), shown at the engine's
                    # own scale (Firefox's 110 % is 60/55); the places are floats.
                    self.check_at(session, float(session.factor), *reference)
                finally:
                    session.kill()


def drawn_place(shot, place, slack):
    """The picture's place in the shot when its edges are within slack of place's: where the
    window's background ends around it, looked for from 4 pixels outside each edge."""
    background = shot.pixel(*layout.BACKGROUND_SPOT)
    inside = lambda x, y: 0 <= x < shot.width and 0 <= y < shot.height
    drawn = lambda x, y: inside(x, y) and shot.pixel(x, y) != background

    def column(x):
        return any(drawn(x, y) for y in range(place.top - 4, place.bottom + 5))

    def row(y):
        return any(drawn(x, y) for x in range(place.left - 4, place.right + 5))

    edges = {}
    for side, start, step, test in (("left", place.left - 4, 1, column),
                                    ("right", place.right + 4, -1, column),
                                    ("top", place.top - 4, 1, row),
                                    ("bottom", place.bottom + 4, -1, row)):
        at = start
        while not test(at) and abs(at - start) <= 4 + slack:
            at += step
        if abs(at - getattr(place, side)) > slack:
            return None
        edges[side] = at
    return Rect(edges["left"], edges["top"], edges["right"] - edges["left"] + 1,
                edges["bottom"] - edges["top"] + 1)


def minus_failures(view, reference, stroke, tolerance):
    """Down each device column of a minus sign, from the blank row above it to the one below: its
    thickness against the thickness of the picture's columns it shows, mixed by how much of each
    it covers, times the scale; and at 1 x or more, a pixel of it at least half as dark as its
    darkest at 1 x."""
    def thickness(shot, x, top, rows):
        return stroke_width(shot, (x, top), (0, 1), rows, darkness)

    one = {c: thickness(reference, c, stroke.top - 1, stroke.height + 2)
           for c in range(stroke.left, stroke.right + 1)}
    # Its body: the columns nearly as thick as its thickest (its smoothed ends are thinner; a
    # font drawn in grey, as Noto Sans is under Wine, is lighter all along).
    thickest = max(one.values())
    full = [c for c, t in one.items() if t > 0.9 * thickest]
    if thickest < 0.25:
        return [f"the minus at {(stroke.left, stroke.top)} is faint at 1 x"]
    # Half its darkest pixel at 1 x, at least, in each column shown at 1 x or more.
    darkest = max(darkness(reference.pixel(x, y)) for y in range(stroke.top, stroke.bottom + 1)
                  for x in range(stroke.left, stroke.right + 1))
    sx, sy = view.sx, view.sy
    left, top = view.rect.left, view.rect.top
    first = top + math.floor((stroke.top - 1) * sy)
    rows = math.ceil((stroke.height + 2) * sy) + 1
    # The device columns whose middles lie between the middles of two full columns: drawn from
    # those alone, whatever the smoothing's reach.
    inner = range(math.ceil((full[0] + 0.5) * sx - 0.5),
                  math.floor((full[-1] + 0.5) * sx - 0.5) + 1)
    if not inner:
        # Below 1 x a short minus has no device column drawn from its full columns alone; its
        # ink is checked all the same.
        return [] if sx < 1 else [f"the minus at {(stroke.left, stroke.top)} is too short to "
                                  "measure"]
    wrong = []
    for x in inner:
        start, end = x / sx, (x + 1) / sx
        covered = {c: min(c + 1, end) - max(c, start) for c in range(math.floor(start),
                                                                    math.ceil(end))}
        expected = sum(one.get(c, 0) * part for c, part in covered.items()) * sx * sy
        column = left + x
        seen = thickness(view.shot, column, first, rows)
        if abs(seen - expected) > tolerance:
            wrong.append(f"the minus at {(stroke.left, stroke.top)} is {seen:.2f} device pixels "
                         f"thick at column {x}, not {expected:.2f}")
        if sy >= 1 and max(darkness(view.shot.pixel(column, first + i))
                           for i in range(rows)) <= 0.5 * darkest:
            wrong.append(f"the minus at {(stroke.left, stroke.top)} is gone at column {x}")
    return wrong


def _inside(x, y, rect):
    return rect.left <= x <= rect.right and rect.top <= y <= rect.bottom


if __name__ == "__main__":
    unittest.main()
