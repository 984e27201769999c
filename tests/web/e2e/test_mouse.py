"""Clicks on the page beyond what the scenario table asks (tests/harness/scenarios.py): a click
changes only the picture and takes the focus; beside a button, a click presses nothing."""
import unittest

from tests.harness import layout
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.case import PageCase


class MouseTest(PageCase):
    def test_a_click_takes_the_focus_and_changes_only_the_picture_the_same_each_time(self):
        page = self.open()
        rects = {s: page.rect_of(s) for s in (".coordinates-window", ".coordinates-image")}
        drawn = {}
        for step, press in enumerate((1, 2, 1, 2)):
            with self.subTest(step=step, press=press):
                page.click(f"Button{press}")
                shot = page.wait_picture(MATHEMATICAL if press == 1 else COMPUTER)
                image = page.image_shot(shot).data
                self.assertEqual(image, drawn.setdefault(press, image), "not the same picture")
                self.assertEqual({s: page.rect_of(s) for s in rects}, rects)
                self.assertEqual(page.focused(), f"Button{press}")
        self.assertNotEqual(drawn[1], drawn[2])

    def test_a_click_beside_a_button_presses_nothing(self):
        page = self.open()
        page.click("Button2")
        expected = page.image_shot(page.wait_picture(COMPUTER)).data
        b1 = layout.BUTTON1
        for x, y in ((b1.left - 1, b1.top + 5), (b1.right + 1, b1.top + 5),
                     (b1.left + 5, b1.top - 1), (b1.left + 5, b1.bottom + 1)):
            with self.subTest(at=(x, y)):
                page.click_at(x, y)
                page.painted()
                self.assertEqual(page.image_shot().data, expected)
        page.click_at(b1.right, b1.bottom)  # its corner pixel is part of it
        page.wait_picture(MATHEMATICAL)


if __name__ == "__main__":
    unittest.main()
