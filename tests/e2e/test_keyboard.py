"""Keyboard focus and the keys that press the buttons."""

import unittest

from tests.harness import layout, wait
from tests.harness.case import EndToEndCase
from tests.harness.pictures import COMPUTER, MATHEMATICAL


class KeyboardTest(EndToEndCase):
    def test_enter_or_space_right_after_start_draws_the_mathematical_picture(self):
        for key in ("Return", "space"):
            with self.subTest(key=key):
                program, window = self.start()
                window.key(key)
                window.wait_picture(MATHEMATICAL)
                self.end(program)

    def test_after_one_tab_enter_draws_the_computer_picture(self):
        _, window = self.start()
        window.key("Tab", "Return")
        window.wait_picture(COMPUTER)

    def test_tab_shift_tab_and_arrows_move_the_focus_and_its_look(self):
        _, window = self.start()

        def buttons():
            shot = window.shot()
            return shot.crop(layout.BUTTON1), shot.crop(layout.BUTTON2)

        looks = {1: buttons()}
        window.key("Tab")
        # The focused button is drawn as the default one: both buttons change their look.
        looks[2] = wait.until(lambda: (now := buttons()) != looks[1] and now,
                              self.profile.action_timeout, "the focus to be drawn")
        self.settle()
        looks[2] = buttons()
        self.assertNotEqual(looks[1][0], looks[2][0])
        self.assertNotEqual(looks[1][1], looks[2][1])
        window.key("shift+Tab")
        steps = [
            ("Tab", 2), ("shift+Tab", 1), ("Right", 2), ("Left", 1), ("Down", 2), ("Up", 1),
            ("shift+Tab", 2),  # from the first button back round to the last
            ("Tab", 1),  # and from the last on to the first
        ]
        for key, focused in steps:
            with self.subTest(key=key, focused=focused):
                window.key(key)
                wait.until(lambda: buttons() == looks[focused], self.profile.action_timeout,
                           f"button {focused} to be drawn with the focus")
                window.key("Return")
                window.wait_picture(MATHEMATICAL if focused == 1 else COMPUTER)

    def test_escape_does_nothing(self):
        program, window = self.start()
        for before in ((), ("Tab", "Return")):
            with self.subTest(before=before):
                if before:
                    window.key(*before)
                    window.wait_picture(COMPUTER)
                expected = window.shot().data
                window.key("Escape")
                self.settle()
                self.assertTrue(program.running())
                self.assertTrue(self.x.viewable(window.id))
                self.assertEqual(window.shot().data, expected, "the window changed")
        # The focus stayed where it was and the window still answers.
        window.key("shift+Tab", "Return")
        window.wait_picture(MATHEMATICAL)

    def test_clicking_the_drawing_area_leaves_the_focus_where_it_was(self):
        for tabs, picture in ((0, MATHEMATICAL), (1, COMPUTER)):
            with self.subTest(tabs=tabs):
                program, window = self.start()
                if tabs:
                    window.key(*["Tab"] * tabs)
                window.click_middle(layout.IMAGE)
                window.key("Return")
                window.wait_picture(picture)
                self.end(program)


if __name__ == "__main__":
    unittest.main()
