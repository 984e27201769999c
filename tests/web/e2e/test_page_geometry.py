"""The page is the window: its title, the elements of the window and its controls where the form
puts them, with the form's captions, and the picture at two device pixels a pixel. What the
screen shows of the controls and the picture is the shared tests' (tests/scenarios)."""
import unittest

from tests.harness import layout
from tests.harness.web.case import PageCase
from tests.harness.web.page import CLIENT

BUTTON_FACE = (240, 240, 240)


class PageGeometryTest(PageCase):
    def test_the_controls_stand_where_the_form_puts_them_with_its_captions(self):
        page = self.open()
        self.assertEqual(page.script("return document.title"), layout.CAPTION)
        page.painted()
        # The window's background is a button face's, as on the desktops.
        self.assertEqual(page.shot().pixel(*layout.BACKGROUND_SPOT), BUTTON_FACE)
        self.assertEqual(page.rect_of(".coordinates-window"), CLIENT)
        self.assertEqual(page.rect_of(".coordinates-image"), layout.IMAGE)
        self.assertEqual(page.script(
            "var c = document.querySelector('.coordinates-image'); return [c.width, c.height]"),
            [300, 200])
        for index, (name, caption) in enumerate((
                ("Button1", "Математическая система координат"),
                ("Button2", "Компьютерная система координат"))):
            with self.subTest(button=name):
                self.assertEqual(page.rect_of(".coordinates-window button", index),
                                 getattr(layout, name.upper()))
                self.assertEqual(page.caption(name), caption)
                self.assertEqual(page.button(name).tag_name, "button")


class HighDensityScreenTest(PageCase):
    """Two device pixels per pixel: the picture is scaled whole, each pixel a crisp 2 x 2 block."""

    scale = 2

    def test_the_picture_is_scaled_whole_without_smoothing(self):
        page = self.open()
        page.click("Button1")
        page.painted()
        drawn = page.script(
            "var c = document.querySelector('.coordinates-image');"
            "return Array.from(c.getContext('2d').getImageData(0, 0, 300, 200).data);")
        shot = page.shot()
        i = layout.IMAGE
        wrong = []
        for y in range(200):
            for x in range(300):
                at = (y * 300 + x) * 4
                expected = tuple(drawn[at:at + 3])
                for dy in (0, 1):
                    for dx in (0, 1):
                        got = shot.pixel(2 * (i.left + x) + dx, 2 * (i.top + y) + dy)
                        if got != expected:
                            wrong.append(((x, y), (dx, dy), got, expected))
        self.assertEqual(wrong[:5], [], f"{len(wrong)} device pixels differ from their pixel")
        # The picture itself stays 300 x 200, whatever the screen.
        self.assertEqual(page.script(
            "var c = document.querySelector('.coordinates-image'); return [c.width, c.height]"),
            [300, 200])


if __name__ == "__main__":
    unittest.main()
