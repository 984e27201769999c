"""Phones and tablets: the window scales down whole to the screen's width; taps press buttons.
A narrow frame of a course page's column, in every engine: the same fit, every label whole."""
import shutil
import tempfile
import unittest
from pathlib import Path

from tests.harness.scaling import minus_strokes
from tests.harness.pictures import MATHEMATICAL
from tests.harness.screen import Rect, is_red
from selenium.webdriver.common.by import By
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase
from tests.harness.web.page import ProgramPage
from tests.harness.web.scaled import ScaledView, black_ink, labels, picture_of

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
        strokes = minus_strokes(page.image_shot(page.wait_picture(MATHEMATICAL)))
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


# A course page's column 360 CSS pixels wide, the program in a frame of it.
COLUMN = """<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>Урок</title><link rel="icon" href="data:,">
</head><body style="margin: 0; background: #fff">
<iframe id="program" src="{src}" title="Велдрана" width="360" height="400"
        style="border: 0; display: block"></iframe>
</body></html>
"""
# A label's ink on screen against its ink at 1 x times the scale squared: the area-weighted mean
# keeps it to the rounding of each device pixel, and in WebKit, which shows the picture's device
# pixels at a fraction of a pixel from where they fall, to some 5 %; a dropped row loses more.
LABEL_INK_TOLERANCE = 0.06


class NarrowFrameTest(PageCase):
    def test_in_a_360_pixel_column_the_window_fits_and_every_label_keeps_its_ink(self):
        folder = Path(tempfile.mkdtemp(prefix="coordinates-column-"))
        self.addCleanup(shutil.rmtree, folder, True)
        program = self.serve(self.site)
        Path(folder, "column.html").write_text(COLUMN.format(src=program.url + "index.html"),
                                               "utf-8")
        driver = self.browser()
        driver.get(self.serve(folder).url + "column.html")
        page = ProgramPage(driver, "")
        driver.switch_to.frame(driver.find_element(By.ID, "program"))
        try:
            wait_for(driver, lambda d: d.execute_script(
                "var w = document.querySelector('.coordinates-window');"
                "return w && w.style.visibility == 'visible';"), "the program's window")
            zoom = 360 / WIDTH
            page.script("document.querySelector('.coordinates-window button').click()")
            page.painted()
            picture, cells = picture_of(page), labels(page)
            self.assertEqual(len(cells), 10, f"the labels the page describes: {cells}")
        finally:
            driver.switch_to.default_content()
        shot = page.shot()
        # The window's grey on screen, the column's white beside and below it.
        window = shot.bbox(Rect(0, 0, 400, 360), lambda c: c == (240, 240, 240))
        self.assertEqual((window.left, window.top), (0, 0))
        self.assertAlmostEqual(window.width, WIDTH * zoom, delta=1)
        self.assertAlmostEqual(window.height, 340 * zoom, delta=1)
        self.save_shot(page, f"narrow-frame-{driver.engine.name}")
        # The picture: what is not the window's grey where the fit puts the drawing area.
        view = ScaledView(shot, shot.bbox(Rect(30, 15, 300, 195), lambda c: c != (240, 240, 240)))
        self.assertAlmostEqual(view.sx, zoom, delta=0.01, msg=f"the picture on screen: {view.rect}")
        wrong = []
        for text, x, y in cells:
            box = picture.bbox(Rect(x, y, min(40, 300 - x), min(16, 200 - y)),
                               lambda c: black_ink(c) > 0.05)
            if box is None:
                wrong.append(f"{text}: no ink at 1 x")
                continue
            ink = sum(black_ink(picture.pixel(i, j)) for j in range(box.top, box.bottom + 1)
                      for i in range(box.left, box.right + 1))
            seen = view.ink(box, black_ink) / (ink * view.sx * view.sy)
            if abs(seen - 1) > LABEL_INK_TOLERANCE:
                wrong.append(f"{text} at ({x}, {y}): {seen:.2f} of its ink")
        self.assertEqual(wrong, [], "labels shown with ink lost or added")


if __name__ == "__main__":
    unittest.main()
