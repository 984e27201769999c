"""Closing the main window ends the program with exit code 0."""

import unittest

from tests.harness import wait
from tests.harness.case import EndToEndCase
from tests.harness.pictures import COMPUTER


class CloseTest(EndToEndCase):
    def assertClosesWithCode0(self, program, window):
        self.assertExitCode(program, 0)
        wait.until(lambda: not self.x.exists(window.id), self.profile.action_timeout,
                   "the window to be destroyed")

    def test_alt_f4_right_after_start(self):
        program, window = self.start()
        window.key("alt+F4")
        self.assertClosesWithCode0(program, window)

    def test_alt_f4_after_pressing_both_buttons(self):
        program, window = self.start()
        window.press(1)
        window.press(2)
        window.wait_picture(COMPUTER)
        window.key("alt+F4")
        self.assertClosesWithCode0(program, window)

    def test_the_title_bar_close_button(self):
        program, window = self.start()
        self.wm.close(window.id)
        self.assertClosesWithCode0(program, window)


if __name__ == "__main__":
    unittest.main()
