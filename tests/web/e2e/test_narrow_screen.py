"""Phones and tablets: the window scales down whole to the screen's width; taps press buttons."""
import unittest

from tests.harness.scaling import minus_strokes
from tests.harness.screen import Rect, is_red
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase
from tests.harness.web.page import ProgramPage

WIDTH = 405
# Screens in CSS pixels with their device-pixel ratio: a phone whose screen has as many device
# pixels as CSS pixels (the hardest case for the picture), a phone, a tablet.
SCREENS = ((360, 640, 1), (360, 640, 3), (768, 1024, 2))


def inked(c):
    return max(c) <= 160


# Where each picture has red and where it has none, in its own pixels.
FEATURES = {
    "Button1": {"red": (Rect(60, 98, 20, 5), Rect(148, 20, 5, 20)),
                "no red": (Rect(60, 0, 40, 3), Rect(0, 60, 3, 20))},
    "Button2": {"red": (Rect(60, 0, 20, 2), Rect(0, 60, 2, 20)),
                "no red": (Rect(60, 98, 20, 5), Rect(148, 20, 5, 20))},
}


class NarrowScreenTest(PageCase):
    def reference_minus_strokes(self):
        page = ProgramPage(self.browser(), self.serve(self.site).url)
        page.open()
        page.click("Button1")
        page.painted()
        strokes = minus_strokes(page.image_shot())
        self.assertEqual(len(strokes), 5, f"the 1x picture's minus signs: {strokes}")
        return strokes

    def tap(self, driver, x, y):
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(driver, mouse=finger)
        actions.pointer_action.move_to_location(round(x), round(y)).pointer_down().pointer_up()
        actions.perform()

    def test_the_window_fits_the_width_and_each_tap_draws_its_picture(self):
        strokes = self.reference_minus_strokes()
        for width, height, ratio in SCREENS:
            with self.subTest(screen=(width, height, ratio)):
                page = ProgramPage(self.browser(mobile=(width, height, ratio)),
                                   self.serve(self.site).url)
                page.open()
                zoom = min(1, width / WIDTH)
                window = page.script(
                    "var r = document.querySelector('.coordinates-window')"
                    ".getBoundingClientRect(), e = document.documentElement;"
                    "return [r.width, r.height, e.scrollWidth, e.clientWidth];")
                self.assertAlmostEqual(window[0], WIDTH * zoom, delta=0.5)
                self.assertAlmostEqual(window[1], 340 * zoom, delta=0.5)
                self.assertLessEqual(window[2], window[3], "the page scrolls sideways")
                page.script("document.addEventListener('pointerdown',"
                            " e => window.pointer = e.pointerType, true);")
                for button in ("Button1", "Button2", "Button1"):
                    r = page.rect_of(".coordinates-window button", int(button[-1]) - 1)
                    self.tap(page.driver, r.left + r.width / 2, r.top + r.height / 2)
                    self.assertEqual(page.script("return window.pointer"), "touch")
                    shot = self.wait_features(page, button, ratio)
                    self.assertEqual(page.focused(), button)
                    if button == "Button1":
                        self.assertEqual(self.missing_minus(page, shot, strokes, ratio), [],
                                         "labels lost their minus sign")
                self.save_shot(page, f"narrow-{width}x{height}@{ratio}")
                self.no_page_errors(page.driver)

    def image_mapping(self, page, ratio):
        r = page.script("var r = document.querySelector('.coordinates-image')"
                        ".getBoundingClientRect(); return [r.left, r.top, r.width];")
        return r[0] * ratio, r[1] * ratio, r[2] / 300 * ratio

    def device_rect(self, mapping, rect):
        left, top, scale = mapping
        x0, y0 = int(left + rect.left * scale), int(top + rect.top * scale)
        x1 = int(left + (rect.left + rect.width) * scale + 0.999)
        y1 = int(top + (rect.top + rect.height) * scale + 0.999)
        return Rect(x0, y0, max(x1 - x0, 1), max(y1 - y0, 1))

    def wait_features(self, page, button, ratio):
        found = {}

        def shows(_):
            page.painted()
            found["shot"] = shot = page.shot()
            mapping = self.image_mapping(page, ratio)
            found["wrong"] = [
                f"{kind} in {rect}" for kind, rects in FEATURES[button].items() for rect in rects
                if shot.any_pixel(self.device_rect(mapping, rect), is_red) != (kind == "red")]
            return not found["wrong"]

        wait_for(page.driver, shows, f"the picture of {button}'s tap", 10)
        return found["shot"]

    def missing_minus(self, page, shot, strokes, ratio):
        mapping = self.image_mapping(page, ratio)
        return [s for s in strokes if not shot.any_pixel(self.device_rect(mapping, s), inked)]


if __name__ == "__main__":
    unittest.main()
