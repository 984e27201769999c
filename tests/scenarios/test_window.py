"""What a user sees of the window beyond the table of scenarios, on the platform that
COORDINATES_PLATFORM names: where the controls stand before and after presses, what a picture
fills, and that a click just beside a button presses nothing."""

import unittest

from tests.harness import layout
from tests.harness.drivers import DriverCase
from tests.harness.play import wait_shows
from tests.harness.scenarios import DRAWS

# Just outside each edge of Button1, where a click must press nothing.
BESIDE_BUTTON1 = ((layout.BUTTON1.left - 1, layout.BUTTON1.top + 5),
                  (layout.BUTTON1.right + 1, layout.BUTTON1.top + 5),
                  (layout.BUTTON1.left + 5, layout.BUTTON1.top - 1),
                  (layout.BUTTON1.left + 5, layout.BUTTON1.bottom + 1))


def _inside(x, y, rect):
    return rect.left <= x <= rect.right and rect.top <= y <= rect.bottom


class WindowTest(DriverCase):
    def start(self):
        session = self.driver.start()
        self.addCleanup(session.kill)
        return session

    def assertControlsInPlace(self, shot):
        """The buttons stand where the form puts them, on the window's background."""
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        for button in (layout.BUTTON1, layout.BUTTON2):
            with self.subTest(button=button):
                self.assertEqual(shot.bbox(button.grown(6), lambda c: c != background), button)

    def test_before_any_press_only_the_buttons_stand_out_of_the_background(self):
        session = self.start()
        self.assertEqual(session.client_size(), layout.CLIENT_SIZE)
        shot = session.shot()
        self.assertControlsInPlace(shot)
        # Everything else, the drawing area included, is bare window background.
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        outside = [(x, y) for y in range(shot.height) for x in range(shot.width)
                   if shot.pixel(x, y) != background and not _inside(x, y, layout.BUTTON1)
                   and not _inside(x, y, layout.BUTTON2)]
        self.assertEqual(outside[:5], [])

    def test_the_first_picture_fills_exactly_the_drawing_area(self):
        session = self.start()
        session.key("Enter")
        wait_shows(session, DRAWS["Button1"])
        shot = session.shot()
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        self.assertEqual(shot.bbox(layout.IMAGE.grown(6), lambda c: c != background),
                         layout.IMAGE)

    def test_presses_move_nothing_take_the_focus_and_draw_the_same_picture_each_time(self):
        session = self.start()
        drawn = {}  # the first picture each button gave, to compare every later one with
        for step, button in enumerate(("Button1", "Button2", "Button1", "Button2")):
            with self.subTest(step=step, button=button):
                session.click(button)
                wait_shows(session, DRAWS[button])
                shot = session.shot()
                image = shot.sub(layout.IMAGE).data
                self.assertTrue(image == drawn.setdefault(button, image), "not the same picture")
                self.assertEqual(session.client_size(), layout.CLIENT_SIZE)
                self.assertControlsInPlace(shot)
                background = shot.pixel(*layout.BACKGROUND_SPOT)
                self.assertEqual(shot.bbox(layout.IMAGE.grown(6), lambda c: c != background),
                                 layout.IMAGE, "the drawing area moved")
                self.assertEqual(session.focused(), button)
        self.assertTrue(drawn["Button1"] != drawn["Button2"], "both buttons drew one picture")

    def test_a_click_beside_a_button_presses_nothing(self):
        session = self.start()
        session.click("Button2")
        wait_shows(session, DRAWS["Button2"])
        expected = session.shot().sub(layout.IMAGE).data
        for x, y in BESIDE_BUTTON1:
            with self.subTest(at=(x, y)):
                session.click_at(x, y)  # returns once the program has handled it
                self.assertTrue(session.shot().sub(layout.IMAGE).data == expected,
                                "the picture changed")
        # Its corner pixels are part of it.
        session.click_at(layout.BUTTON1.right, layout.BUTTON1.bottom)
        wait_shows(session, DRAWS["Button1"])


if __name__ == "__main__":
    unittest.main()
