"""Where the window and its controls are, and what the drawing area shows before any press."""

import unittest

from tests.harness import layout, pictures
from tests.harness.case import EndToEndCase


class GeometryTest(EndToEndCase):
    def test_client_size_frame_corner_and_caption(self):
        _, window = self.start()
        client = window.client()
        self.assertEqual((client.width, client.height), layout.CLIENT_SIZE)
        # The frame's corner, each way the platform shows it (the window manager's frame window,
        # the client's position less the frame extents it announces, ...).
        for way, corner in self.profile.outer_corners(self.x, window.id).items():
            with self.subTest(way=way):
                self.assertEqual(corner, layout.OUTER_TOP_LEFT)
        self.assertEqual(self.profile.find_windows(self.x.env, layout.CAPTION), [window.id])

    def test_before_any_press_only_the_buttons_stand_out_of_the_background(self):
        _, window = self.start()
        shot = window.shot()
        background = window.background_of(shot)
        differs = lambda c: c != background
        for button in (layout.BUTTON1, layout.BUTTON2):
            with self.subTest(button=button):
                self.assertEqual(shot.bbox(button.grown(6), differs), button)
        # Everything else, the drawing area included, is bare window background.
        outside = [(x, y) for y in range(shot.height) for x in range(shot.width)
                   if shot.pixel(x, y) != background and not _inside(x, y, layout.BUTTON1)
                   and not _inside(x, y, layout.BUTTON2)]
        self.assertEqual(outside[:5], [])

    def test_first_picture_fills_exactly_the_drawing_area(self):
        _, window = self.start()
        window.key("Return")
        shot = window.wait_picture(pictures.MATHEMATICAL)
        background = window.background_of(shot)
        drawn = shot.bbox(layout.IMAGE.grown(6), lambda c: c != background)
        self.assertEqual(drawn, layout.IMAGE)


def _inside(x, y, rect):
    return rect.left <= x <= rect.right and rect.top <= y <= rect.bottom


if __name__ == "__main__":
    unittest.main()
