"""The Linux build at the scales the desktops set on X11 (GNOME, Xfce, MATE and Cinnamon): the X
resource Xft.dpi on the root window, which Qt reads as it starts, 120 to 288 for 125 % to 300 %.
The checks are the ones every platform's scales get (tests/scenarios/test_scaling.py); only the
way the scale is set is this platform's."""

import unittest

from tests.scenarios.test_scaling import ScalingTest


class XftDpiScalingTest(ScalingTest):
    way = "Xft.dpi"


# Only this class: the shared one it builds on runs as the platform's own way elsewhere.
def load_tests(loader, tests, pattern):
    return loader.loadTestsFromTestCase(XftDpiScalingTest)


if __name__ == "__main__":
    unittest.main()
