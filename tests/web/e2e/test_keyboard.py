"""Keys as on the desktop: focus moves between the two buttons only; Enter and Space click."""
import unittest

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.case import PageCase

# Keys pressed after load, the button that has the focus then, and the picture they give.
CASES = [
    ((), "Button1", None),
    (("Enter",), "Button1", MATHEMATICAL),
    (("Space",), "Button1", MATHEMATICAL),
    (("Tab", "Enter"), "Button2", COMPUTER),
    (("Tab", "Space"), "Button2", COMPUTER),
    (("Tab", "Tab"), "Button1", None),
    (("Tab", "Tab", "Tab", "Space"), "Button2", COMPUTER),
    (("Shift+Tab",), "Button2", None),
    (("Shift+Tab", "Shift+Tab", "Enter"), "Button1", MATHEMATICAL),
    (("Right",), "Button2", None),
    (("Down", "Enter"), "Button2", COMPUTER),
    (("Left",), "Button2", None),
    (("Up", "Up"), "Button1", None),
    (("Tab", "Left", "Space"), "Button1", MATHEMATICAL),
    (("Escape",), "Button1", None),
    (("Enter", "Escape", "Tab", "Escape"), "Button2", MATHEMATICAL),
]


class KeyboardTest(PageCase):
    def test_each_key_moves_the_focus_or_clicks_as_on_the_desktop(self):
        page = self.open()
        for keys, focused, picture in CASES:
            with self.subTest(keys=keys):
                page.open()  # a fresh program each time
                self.assertEqual(page.focused(), "Button1", "not focused on load")
                page.keys(*keys)
                page.painted()
                self.assertEqual(page.focused(), focused)
                if picture:
                    page.wait_picture(picture)
                else:
                    self.assertFalse(page.script(
                        "return document.querySelector('.coordinates-image')"
                        ".getContext('2d').getImageData(150, 100, 1, 1).data[3]"),
                        "something was drawn")
                self.assertIsNone(page.ended())

    def test_a_held_key_clicks_once(self):
        page = self.open()
        page.script("window.clicks = 0; document.querySelector('.coordinates-window button')"
                    ".addEventListener('click', () => ++window.clicks);")
        for key, code, text in (("Enter", 13, "\r"), (" ", 32, " ")):
            with self.subTest(key=key):
                page.script("window.clicks = 0;")
                page.hold_key(key, code, text, repeats=4)
                page.painted()
                self.assertEqual(page.script("return window.clicks"), 1)
                self.assertEqual(page.focused(), "Button1")

    def test_the_focused_button_is_drawn_as_the_default_button(self):
        page = self.open()
        from tests.harness import layout
        for keys, focused, other in (((), layout.BUTTON1, layout.BUTTON2),
                                     (("Tab",), layout.BUTTON2, layout.BUTTON1)):
            with self.subTest(focused=focused):
                page.keys(*keys)
                page.painted()
                shot = page.shot()
                # Its border, midway along the left edge, is the default button's blue.
                self.assertEqual(shot.pixel(focused.left, focused.top + 10), (0, 120, 215))
                self.assertNotEqual(shot.pixel(other.left, other.top + 10), (0, 120, 215))

    def test_clicks_on_the_drawing_area_and_the_background_leave_the_focus_alone(self):
        page = self.open()
        page.keys("Tab")
        for x, y in ((150, 100), (5, 5), (400, 335)):
            with self.subTest(at=(x, y)):
                page.click_at(x, y)
                self.assertEqual(page.focused(), "Button2")
        page.keys("Enter")
        page.wait_picture(COMPUTER)


if __name__ == "__main__":
    unittest.main()
