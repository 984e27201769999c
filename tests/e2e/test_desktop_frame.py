"""The window on an X desktop (the Linux build, the Windows build under Wine): its frame's corner
where the form puts it, each way the platform shows it, and its caption. Where the controls
stand and what a picture fills is the shared tests' (tests/scenarios/test_window.py)."""

import unittest

from tests.harness import layout
from tests.harness.case import EndToEndCase


class DesktopFrameTest(EndToEndCase):
    def test_frame_corner_and_caption(self):
        _, window = self.start()
        # The frame's corner, each way the platform shows it (the window manager's frame window,
        # the client's position less the frame extents it announces, ...).
        for way, corner in self.profile.outer_corners(self.x, window.id).items():
            with self.subTest(way=way):
                self.assertEqual(corner, layout.OUTER_TOP_LEFT)
        self.assertEqual(self.profile.find_windows(self.x.env, layout.CAPTION), [window.id])


if __name__ == "__main__":
    unittest.main()
