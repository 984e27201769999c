"""The picture at every browser zoom, screen pixel ratio and CSS zoom around the window.

Each pixel an n x n block at whole factors; at any other every minus sign there and every stroke
as wide as its twin; focus, keys and clicks as at 1 x.
"""
import os
import unittest
from fractions import Fraction
from pathlib import Path

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.browser import new_browser, wait_for
from tests.harness.web.case import PageCase
from tests.harness.web.engines import ENGINES, engine_name
from tests.harness.web.page import ProgramPage
from tests.harness.web.scaled import (ScaledView, black_ink, labels, minus_stroke, picture_of,
                               red_ink)
from tests.harness.web.server import StaticServer

# The engine's zoom levels from 50 % to 300 % and the pixel ratios its screen can have.
ENGINE = ENGINES[engine_name()]
ZOOMS, RATIOS = ENGINE.zoom_levels, ENGINE.ratios
# The CSS zoom a narrow phone's page sets on the window element.
PHONE_ZOOM = Fraction(89, 100)

# A stroke's ink on screen against its ink at 1 x times the scales: the area-weighted mean keeps
# it to the rounding of each device pixel to 8 bits.
INK_TOLERANCE = 0.04
# A line's width on screen in device pixels against its width times the scale.
WIDTH_TOLERANCE = 0.03

SHOTS = os.environ.get("COORDINATES_WEB_SHOTS")


def mathematical_failures(page, view, picture):
    """What is wrong with the mathematical picture on screen."""
    wrong = []
    negative = [(t, x, y) for t, x, y in labels(page) if t.startswith("-")]
    if len(negative) != 5:
        wrong.append(f"the page describes {len(negative)} negative labels, not 5")
    for text, x, y in negative:
        box, _ = minus_stroke(picture, x, y)
        if box is None:
            wrong.append(f"{text}: no minus stroke at 1 x in its cell at ({x}, {y}): {box}")
            continue
        seen = view.ink(box, black_ink) / view.expected_ink(picture, box, black_ink)
        if abs(seen - 1) > INK_TOLERANCE:
            wrong.append(f"{text}: its minus {box} shows {seen:.2f} of its ink")
    # The two axes, and each tick across the x axis and along the y axis.
    widths = {
        "x axis": (view.width(True, range(20, 30), range(94, 107), red_ink), 3 * view.sy),
        "y axis": (view.width(False, range(15, 30), range(143, 158), red_ink), 3 * view.sx),
    }
    for x in (50, 100, 200, 250):
        widths[f"tick at x = {x}"] = (view.width(False, range(95, 98), range(x - 4, x + 5),
                                                 red_ink), 3 * view.sx)
    for y in (50, 150):
        widths[f"tick at y = {y}"] = (view.width(True, range(145, 148), range(y - 4, y + 5),
                                                 red_ink), 3 * view.sy)
    for name, (seen, expected) in widths.items():
        if abs(seen - expected) > WIDTH_TOLERANCE:
            wrong.append(f"the {name} is {seen:.2f} device pixels wide, not {expected:.2f}")
    return wrong


def computer_failures(page, view, picture):
    # The axes lie on the surface's edges: two of their three pixels are on it.
    widths = {
        "x axis": (view.width(True, range(20, 45), range(0, 4), red_ink), 2 * view.sy),
        "y axis": (view.width(False, range(26, 45), range(0, 4), red_ink), 2 * view.sx),
    }
    return [f"the {name} is {seen:.2f} device pixels wide, not {expected:.2f}"
            for name, (seen, expected) in widths.items() if abs(seen - expected) > WIDTH_TOLERANCE]


class ScaledPage:
    """The program's page shown at `scale` device pixels per pixel, whatever makes it so."""

    def __init__(self, case, page, scale):
        self.case, self.page, self.scale = case, page, scale

    def wait_shown(self, picture, failures, what):
        """Waits until the canvas holds picture and the screen shows it right at the scale;
        returns the ScaledView. Fails with what was wrong last."""
        found = {}
        n = self.scale if self.scale == int(self.scale) else None

        def right(_):
            drawn = picture_of(self.page)
            found["wrong"] = picture.failures(drawn)
            if found["wrong"]:
                return False
            self.page.painted()
            shot = self.page.shot()
            view = ScaledView.find(shot, float(self.scale))
            found["view"] = view
            size = (view.rect.width, view.rect.height) if view.rect else None
            if not size or abs(size[0] - 300 * self.scale) > 1 or abs(
                    size[1] - 200 * self.scale) > 1:
                found["wrong"] = [f"the picture is {size} device pixels, not 300 x 200 times "
                                  f"{float(self.scale):.3f}"]
                return False
            found["wrong"] = failures(self.page, view, drawn)
            if not found["wrong"] and n:
                found["wrong"] = view.block_failures(drawn, int(n))
            return not found["wrong"]

        try:
            wait_for(self.page.driver, right, f"the {picture.name} picture at {what}", 15)
        except Exception as error:
            raise AssertionError(f"{error}: {found.get('wrong', [])[:6]}") from None
        return found["view"]

    def click_centre(self, selector):
        r = self.page.script(
            "var r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
        self.page.click_at(int(r[0]), int(r[1]))

    def save(self, name):
        if SHOTS:
            Path(SHOTS).mkdir(parents=True, exist_ok=True)
            self.page.screenshot(Path(SHOTS, f"{name}.png"))

    def check(self, what, fresh=True):
        """Focus, keys, clicks and both pictures, as a user would go through them."""
        page, case = self.page, self.case
        if fresh:
            case.assertEqual(page.focused(), "Button1", f"not focused on load at {what}")
        self.click_centre(".coordinates-window button")
        self.wait_shown(MATHEMATICAL, mathematical_failures, what)
        self.save(f"mathematical-{what}")
        case.assertEqual(page.focused(), "Button1")
        # A press on the drawing area presses nothing and leaves the focus where it was.
        before = picture_of(page).data
        self.click_centre(".coordinates-image")
        page.painted()
        case.assertEqual(page.focused(), "Button1", "a press on the picture took the focus")
        case.assertEqual(picture_of(page).data, before, "a press on the picture drew")
        page.keys("Tab")
        case.assertEqual(page.focused(), "Button2")
        page.keys("Enter")
        self.wait_shown(COMPUTER, computer_failures, what)
        self.save(f"computer-{what}")
        page.keys("Shift+Tab", "Space")
        case.assertEqual(page.focused(), "Button1")
        self.wait_shown(MATHEMATICAL, mathematical_failures, what)


class ScalingCase(PageCase):
    def browse(self, ratio, zoom=1):
        """A fresh browser on a screen of the ratio, at the zoom, with the program's page."""
        server = StaticServer(self.site)
        self.addCleanup(server.close)
        # The window's size is in the screen's pixels, which the zoom does not change; the
        # headless window keeps some 150 of them for a toolbar that is not there.
        driver = new_browser(device_scale=float(ratio), width=max(640, int(440 * zoom)),
                             height=max(600, int(380 * zoom) + 200), zoom=float(zoom))
        page = ProgramPage(driver, server.url, float(ratio))
        page.open()
        return driver, page

    def quit(self, driver):
        self.no_page_errors(driver)
        driver.quit()


class ScreenRatioTest(ScalingCase):
    """Screens of each pixel ratio, the page at 100 %."""

    def test_each_screen_ratio_shows_every_minus_and_even_strokes(self):
        for ratio in RATIOS:
            with self.subTest(ratio=float(ratio)):
                driver, page = self.browse(ratio)
                try:
                    ScaledPage(self, page, ratio).check(f"ratio-{float(ratio):g}")
                    if ratio == 1:
                        self.assertIsNone(page.script(
                            "return document.querySelector('.coordinates-image-scaled')"),
                            "at 1 x the page shows the canvas itself")
                finally:
                    self.quit(driver)


class BrowserZoom(ScalingCase):
    """The browser zoomed (as by Ctrl+minus and Ctrl+plus) on a screen of 1 device pixel per
    pixel: each level a browser of its own, since the zoom is the profile's."""

    zooms = ()

    def check_zooms(self):
        for zoom in self.zooms:
            with self.subTest(zoom=f"{float(zoom):.0%}"):
                driver, page = self.browse(1, zoom)
                try:
                    scale = driver.engine.zoom_scale(zoom)
                    self.assertAlmostEqual(driver.engine.page_zoom(), float(scale),
                                           places=2, msg="the browser is not zoomed")
                    ScaledPage(self, page, scale).check(f"zoom-{float(zoom):.0%}")
                finally:
                    self.quit(driver)


class BrowserZoomOutTest(BrowserZoom):
    zooms = tuple(z for z in ZOOMS if z < 1)

    def test_each_zoom_level_below_100_percent_shows_every_minus_and_even_strokes(self):
        self.check_zooms()


class BrowserZoomInTest(BrowserZoom):
    zooms = tuple(z for z in ZOOMS if z > 1)

    def test_each_zoom_level_above_100_percent_shows_every_minus_and_even_strokes(self):
        self.check_zooms()


class WindowZoomTest(ScalingCase):
    """A CSS zoom on the window element, as the page sets on a narrow phone, on screens of 1 and
    2 device pixels per pixel; and taken off again."""

    def test_a_css_zoom_on_the_window_shows_every_minus_and_even_strokes(self):
        for ratio in (1, 2):
            with self.subTest(ratio=ratio):
                driver, page = self.browse(ratio)
                try:
                    for zoom in (PHONE_ZOOM, 1):
                        page.script("document.querySelector('.coordinates-window').style.zoom ="
                                    " arguments[0]", str(float(zoom)))
                        ScaledPage(self, page, zoom * ratio).check(
                            f"window-zoom-{float(zoom):g}-ratio-{ratio}", fresh=False)
                finally:
                    self.quit(driver)


if __name__ == "__main__":
    unittest.main()
