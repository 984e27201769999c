"""The page's own look of the keyboard focus: the focused button is drawn as the default button.

What each key does from each focus, held keys included, is the scenario table's
(tests/harness/scenarios.py, ctest web.e2e.scenarios)."""
import unittest

from selenium.webdriver.common.actions.action_builder import ActionBuilder

from tests.harness import layout
from tests.harness.web.case import PageCase

BLUE = (0, 120, 215)


class KeyboardTest(PageCase):
    def test_the_focused_button_is_drawn_as_the_default_button(self):
        page = self.open()
        for keys, focused, other in (((), layout.BUTTON1, layout.BUTTON2),
                                     (("Tab",), layout.BUTTON2, layout.BUTTON1)):
            with self.subTest(focused=focused):
                page.keys(*keys)
                page.painted()
                shot = page.shot()
                # Its border, midway along the left edge, is the default button's blue.
                self.assertEqual(shot.pixel(focused.left, focused.top + 10), BLUE)
                self.assertNotEqual(shot.pixel(other.left, other.top + 10), BLUE)

    def test_a_button_under_the_pointer_is_told_from_the_focused_one_by_its_frame(self):
        # The focus frame is two pixels wide, the pointer's one: the screen says which has which.
        page = self.open()
        page.keys("Tab")
        b1, b2 = layout.BUTTON1, layout.BUTTON2
        move = ActionBuilder(page.driver)
        move.pointer_action.move_to_location(b1.left + 20, b1.top + 5)
        move.perform()
        page.painted()
        shot = page.shot()
        self.assertEqual(page.focused(), "Button2")
        self.assertEqual([shot.pixel(b1.left + dx, b1.top + 10) == BLUE for dx in (0, 1)],
                         [True, False], "the pointer's frame")
        self.assertEqual([shot.pixel(b2.left + dx, b2.top + 10) == BLUE for dx in (0, 1)],
                         [True, True], "the focus frame")


if __name__ == "__main__":
    unittest.main()
