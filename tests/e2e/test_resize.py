"""Resizing and maximising the window leave the controls and the picture where they are."""

import unittest

from tests.harness import layout, wait
from tests.harness.case import EndToEndCase
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.screen import Rect

ORIGINAL = Rect(0, 0, *layout.CLIENT_SIZE)


class ResizeTest(EndToEndCase):
    def wait_size(self, window, test, what):
        return wait.until(lambda: test(window.client()) and window.client(),
                          self.profile.action_timeout, what)

    def assertKeeps(self, window, reference, size):
        """The client area, now of size, shows reference's pixels where both lie and bare
        background elsewhere."""
        shot = wait.until(lambda: (s := window.shot()) and (s.width, s.height) == size and s,
                          self.profile.action_timeout, f"a {size} client area")
        kept = ORIGINAL.intersect(Rect(0, 0, *size))
        self.assertEqual(shot.crop(kept), reference.crop(kept), "controls or picture changed")
        background = window.background_of(reference)
        for extra in (Rect(kept.width, 0, size[0] - kept.width, size[1]),
                      Rect(0, kept.height, size[0], size[1] - kept.height)):
            if extra.width and extra.height:
                self.assertTrue(shot.all_pixels(extra, lambda c: c == background),
                                f"{extra} is not bare background")

    def test_enlarging_and_shrinking(self):
        _, window = self.start()
        window.key("Return")
        reference = window.wait_picture(MATHEMATICAL)
        for dx, dy, what in ((150, 100, "larger"), (-300, -230, "smaller than its controls"),
                             (150, 130, "back to its size")):
            with self.subTest(what):
                before = window.client()
                self.wm.resize_by(window.id, dx, dy)
                after = self.wait_size(window, lambda c: c.width != before.width,
                                       f"the window to become {what}")
                self.assertEqual((after.width - before.width, after.height - before.height),
                                 (dx, dy))
                self.assertKeeps(window, reference, (after.width, after.height))
        self.assertEqual((window.client().width, window.client().height), layout.CLIENT_SIZE)

    def test_maximising_and_restoring(self):
        _, window = self.start()
        window.key("Tab", "Return")
        reference = window.wait_picture(COMPUTER)
        outer = self.x.outer_rect(window.id)
        self.wm.toggle_maximised(window.id)
        big = self.wait_size(window, lambda c: c.width > 800, "the window to be maximised")
        self.assertKeeps(window, reference, (big.width, big.height))
        self.wm.toggle_maximised(window.id)
        self.wait_size(window, lambda c: c.width == layout.CLIENT_SIZE[0], "the window restored")
        self.assertEqual(self.x.outer_rect(window.id), outer)
        self.assertKeeps(window, reference, layout.CLIENT_SIZE)


if __name__ == "__main__":
    unittest.main()
