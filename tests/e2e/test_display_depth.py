"""The program on screens of each colour depth: where it cannot draw, one line and an error code
before any window shows; on the shallowest screens it can draw on, both pictures."""

import unittest

from tests.harness.app import wait_for_main_window
from tests.harness.config import Config
from tests.harness.display import VirtualDisplay
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.program import RunningProgram
from tests.harness.xwin import X

# Bits per pixel of the X screens Xvfb makes, and whether the program draws on them: Qt's widgets
# paint nothing below 15, and on deep-colour (30-bit) screens as on any other; Wine renders
# through a palette that holds the pictures' pure red, white and black at 8. (Under Wine one
# depth only: a Wine prefix belongs to one display at a time.)
DRAWS_ON = {
    "linux": {8: False, 15: True, 16: True, 30: True},
    "wine": {8: True},
}


class DisplayDepthTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.config = Config.from_environment()
        cls.profile = cls.config.profile
        if not cls.config.program:
            raise unittest.SkipTest("no command given for the program")

    def test_each_depth(self):
        for depth, draws in DRAWS_ON[self.profile.name].items():
            with self.subTest(depth=depth), VirtualDisplay(depth=depth) as display:
                env = self.profile.program_environment(display.full_env(), {})
                program = RunningProgram(self.config.program, env)
                try:
                    x = X(display.full_env(), self.profile.action_timeout)
                    if draws:
                        self.check_draws(x, program)
                    else:
                        self.check_refuses(program, depth)
                finally:
                    program.stop()

    def check_draws(self, x, program):
        window = wait_for_main_window(x, self.profile, program)
        for button, picture in ((1, MATHEMATICAL), (2, COMPUTER)):
            window.press(button)
            window.wait_picture(picture)

    def check_refuses(self, program, depth):
        code = program.wait_exit(self.profile.startup_timeout)
        self.assertEqual(code, 1, program.stderr())
        lines = program.stderr().splitlines()
        self.assertEqual(len(lines), 1, lines)
        title = self.profile.title_of(self.config.program)
        self.assertEqual(lines[0], f"{title}: the display has {depth} bits per pixel; at least 15 "
                                   "are needed to draw the window")


if __name__ == "__main__":
    unittest.main()
