"""What the mouse must leave alone, beyond the table of scenarios' clicks: a press changes only
the picture, the same one each time, and a click just beside a button presses nothing."""

import unittest

from tests.harness import layout
from tests.harness.case import EndToEndCase
from tests.harness.pictures import COMPUTER, MATHEMATICAL


class MouseTest(EndToEndCase):
    def test_presses_move_nothing_and_draw_the_same_picture_each_time(self):
        _, window = self.start()
        client, outer = window.client(), self.x.outer_rect(window.id)
        drawn = {}  # the first picture each button gave, to compare every later one with
        for step, press in enumerate((1, 2, 1, 2)):
            picture = MATHEMATICAL if press == 1 else COMPUTER
            with self.subTest(step=step, press=press):
                window.press(press)
                shot = window.wait_picture(picture)
                image = window.image_of(shot).data
                self.assertEqual(image, drawn.setdefault(press, image), "not the same picture")
                self.assertEqual(window.client(), client)
                self.assertEqual(self.x.outer_rect(window.id), outer)
                background = window.background_of(shot)
                for button in (layout.BUTTON1, layout.BUTTON2):
                    self.assertEqual(shot.bbox(button.grown(6), lambda c: c != background),
                                     button, "a button moved")
                self.assertEqual(shot.bbox(layout.IMAGE.grown(6), lambda c: c != background),
                                 layout.IMAGE, "the drawing area moved")
        self.assertNotEqual(drawn.get(1), drawn.get(2))

    def test_a_click_beside_a_button_presses_nothing(self):
        _, window = self.start()
        window.press(2)
        expected = window.image_of(window.wait_picture(COMPUTER)).data
        b1 = layout.BUTTON1
        # Just outside each edge of Button1; the picture would turn mathematical.
        for cx, cy in ((b1.left - 1, b1.top + 5), (b1.right + 1, b1.top + 5),
                       (b1.left + 5, b1.top - 1), (b1.left + 5, b1.bottom + 1)):
            with self.subTest(at=(cx, cy)):
                window.click(cx, cy)
                self.settle(window.id)
                self.assertEqual(window.image_of(window.shot()).data, expected)
        # Its corner pixels are part of it.
        window.click(b1.right, b1.bottom)
        window.wait_picture(MATHEMATICAL)


if __name__ == "__main__":
    unittest.main()
