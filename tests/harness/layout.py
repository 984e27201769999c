"""Where the main window and its controls must be, in pixels."""

from dataclasses import dataclass

from .screen import Rect

CAPTION = "Велдрана"
OUTER_TOP_LEFT = (238, 161)  # the frame's outer corner on the screen
CLIENT_SIZE = (405, 340)

# In the window's client area.
IMAGE = Rect(48, 31, 300, 200)
BUTTON1 = Rect(73, 242, 246, 28)
BUTTON2 = Rect(73, 281, 246, 30)
# A spot of bare window background, clear of every control.
BACKGROUND_SPOT = (5, 5)


@dataclass(frozen=True)
class Places:
    """Where the window and its controls must be at a scale, in device pixels."""
    client_size: tuple
    outer_top_left: tuple
    image: Rect
    button1: Rect
    button2: Rect

    def of(self, design):
        """The place at this scale of a control's place in the form (IMAGE, BUTTON1, BUTTON2)."""
        return {IMAGE: self.image, BUTTON1: self.button1, BUTTON2: self.button2}[design]


# The form's places at each factor the tests show the window at (Windows' DPI / 96, Qt's scale
# factor), counted by hand from the form's values: every edge (left, top, and left + width, top +
# height) times the factor, a half rounded up; a width or height is then from edge to edge, so
# controls that meet in the form still meet. At 1.25, Button1's left edge 73 gives 91.25, 91, and
# its right edge 319 gives 398.75, 399: 308 wide; its top 242 gives 302.5, 303.
AT_SCALE = {
    1: Places((405, 340), (238, 161), IMAGE, BUTTON1, BUTTON2),
    1.25: Places((506, 425), (298, 201), Rect(60, 39, 375, 250), Rect(91, 303, 308, 35),
                 Rect(91, 351, 308, 38)),
    1.5: Places((608, 510), (357, 242), Rect(72, 47, 450, 300), Rect(110, 363, 369, 42),
                Rect(110, 422, 369, 45)),
    2: Places((810, 680), (476, 322), Rect(96, 62, 600, 400), Rect(146, 484, 492, 56),
              Rect(146, 562, 492, 60)),
    3: Places((1215, 1020), (714, 483), Rect(144, 93, 900, 600), Rect(219, 726, 738, 84),
              Rect(219, 843, 738, 90)),
}
