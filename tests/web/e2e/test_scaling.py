"""What only the page has of scaling: a CSS zoom on the window element, as the page sets on a
narrow phone, put on and taken off while the page is open, on screens of 1 and 2 device pixels
per pixel; and at 1 x the canvas itself on the screen, no smoothed copy of it.

The checks at each scale are the ones every platform's scales get (tests/scenarios/
test_scaling.py: each pixel an n x n block at whole factors, at any other every minus sign there
and every stroke as wide as scaled; focus, keys and clicks as at 1 x), run through the browser's
driver; the browser's own zoom levels and screen ratios are checked there too.
"""
import os
import unittest
from fractions import Fraction

from tests.harness.pictures import MATHEMATICAL
from tests.scenarios.test_scaling import ScalingChecks

# The CSS zoom a narrow phone's page sets on the window element.
PHONE_ZOOM = Fraction(89, 100)


class WindowZoomTest(ScalingChecks):
    way = "screen ratio"

    @classmethod
    def setUpClass(cls):
        # The page's driver, whatever run_web.py was asked to run.
        os.environ.setdefault("COORDINATES_PLATFORM", "web")
        super().setUpClass()

    def test_a_css_zoom_on_the_window_shows_every_minus_and_even_strokes(self):
        reference = self.reference()
        for ratio in (1, 2):
            with self.subTest(ratio=ratio):
                session = self.driver.start_at("screen ratio", ratio)
                try:
                    if ratio == 1:
                        session.click("Button1")
                        self.wait_picture(session, 1, MATHEMATICAL, reference[1])
                        self.assertIsNone(session.page.script(
                            "return document.querySelector('.coordinates-image-scaled')"),
                            "at 1 x the page shows the canvas itself")
                    for zoom in (PHONE_ZOOM, 1):
                        session.page.script("document.querySelector('.coordinates-window')"
                                            ".style.zoom = arguments[0]", str(float(zoom)))
                        session.factor = float(zoom * ratio)
                        with self.subTest(zoom=float(zoom)):
                            self.check_at(session, session.factor, *reference, fresh=False)
                finally:
                    session.kill()


if __name__ == "__main__":
    unittest.main()
