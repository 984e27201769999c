"""A press draws straight on the shown canvas and measures each distinct text once.

No copy and no read-back: the canvas calls a press makes are counted.
"""
import unittest

from tests.harness import layout
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.screen import Rect
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase

# Counts the calls of the canvas API that a press must not need more of than it draws.
COUNT_CALLS = """
window.coordinatesCalls = {drawImage: 0, measureText: 0, getImageData: 0, putImageData: 0};
Object.keys(window.coordinatesCalls).forEach(function(name) {
  var call = CanvasRenderingContext2D.prototype[name];
  CanvasRenderingContext2D.prototype[name] = function() {
    ++window.coordinatesCalls[name];
    return call.apply(this, arguments);
  };
});
"""
TAKE_CALLS = """
var calls = Object.assign({}, window.coordinatesCalls);
Object.keys(window.coordinatesCalls).forEach(function(name) { window.coordinatesCalls[name] = 0; });
return calls;
"""

# Each press, and the texts it draws that no press before it drew, those beyond the surface's
# edges too ("150" at x = 300, "300", "250" at y = 250).
PRESSES = (
    ("Button1", MATHEMATICAL, {"-150", "-100", "-50", "0", "50", "100", "150"}),
    ("Button1", MATHEMATICAL, set()),
    ("Button2", COMPUTER, {"200", "250", "300"}),
    ("Button1", MATHEMATICAL, set()),
    ("Button2", COMPUTER, set()),
)


class PressDrawingTest(PageCase):
    def test_a_press_draws_on_the_shown_canvas_and_measures_only_texts_it_has_not_seen(self):
        page = self.open()
        # The drawing code's one unseen run after the start (app/WarmUp.cpp) is no press's.
        wait_for(page.driver, lambda d: d.execute_script(
            "return performance.getEntriesByName('coordinates-warmed-up').length"),
            "the page's warm-up after its start")
        # It makes the image's canvas ready for the first press, and the canvas still shows
        # nothing: the window's background, not a black picture.
        page.painted()
        shot = page.shot()
        background, image = shot.pixel(*layout.BACKGROUND_SPOT), shot.sub(layout.IMAGE)
        self.assertTrue(image.all_pixels(Rect(0, 0, image.width, image.height),
                                         lambda c: c == background),
                        "the drawing area shows something before the first press")
        page.script(COUNT_CALLS)
        for step, (button, picture, new_texts) in enumerate(PRESSES):
            with self.subTest(step=step, button=button):
                page.click(button)
                page.wait_picture(picture)
                self.assertEqual(page.script(TAKE_CALLS), {
                    "drawImage": 0, "measureText": len(new_texts), "getImageData": 0,
                    "putImageData": 0})


if __name__ == "__main__":
    unittest.main()
