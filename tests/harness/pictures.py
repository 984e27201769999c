"""What each picture must show at a handful of fixed places of the 300 x 200 drawing surface.

Lines are red and 3 pixels wide, centred on the geometric line; labels are black on a white cell
that starts at the label's top-left corner. Each place is chosen so that it holds whatever font
and line rendering the platform uses.
"""

from dataclasses import dataclass

from .screen import Rect, is_dark, is_red, is_white


@dataclass(frozen=True)
class Picture:
    name: str
    red: tuple = ()  # points on an axis or a tick
    white: tuple = ()  # points next to them, and where the other picture would have drawn
    not_red: tuple = ()  # points of an axis that a label's cell blanks
    ink: tuple = ()  # Rects that must hold some of a label's black text
    blank: tuple = ()  # Rects that must be all white

    def failures(self, image):
        """What is wrong with the picture in image (a Shot of the drawing surface alone)."""
        wrong = []
        for test, points, expected in ((is_red, self.red, "red"), (is_white, self.white, "white")):
            wrong += [f"{p} is {image.pixel(*p)}, not {expected}" for p in points
                      if not test(image.pixel(*p))]
        wrong += [f"{p} is red" for p in self.not_red if is_red(image.pixel(*p))]
        wrong += [f"no text in {r}" for r in self.ink if not image.any_pixel(r, is_dark)]
        wrong += [f"{r} is not blank" for r in self.blank if not image.all_pixels(r, is_white)]
        return wrong


MATHEMATICAL = Picture(
    name="mathematical",
    red=(
        (25, 99), (25, 100), (25, 101), (275, 100),  # x axis, 3 rows
        (149, 25), (150, 25), (151, 25), (150, 175),  # y axis, 3 columns
        (49, 96), (50, 96), (51, 96), (250, 103),  # ticks at x = 50 and 250, above and below
        (299, 96),  # of the tick at x = 300 only its left column lies on the surface
        (146, 50), (154, 50),  # tick at y = 50
        (146, 199),  # of the tick at y = 200 only its top row lies on the surface
        (149, 110),  # the y axis left of the "0" label's cell
    ),
    white=(
        (25, 98), (25, 102), (75, 96),  # beside the x axis, between ticks
        (148, 25), (152, 25), (153, 45),  # beside the y axis, above the "50" label
        (145, 1), (155, 1),  # no tick at the top end of the y axis
        (0, 0), (299, 0), (0, 199), (299, 199),  # corners: nothing left of the black surface
        (75, 0), (75, 1), (0, 75), (1, 75), (125, 5),  # where the computer picture draws
    ),
    not_red=((150, 110), (151, 110)),  # the "0" label's cell blanks the y axis below the origin
    ink=(
        Rect(0, 105, 30, 15),  # "-150"
        Rect(150, 105, 12, 15),  # "0" under the origin
        Rect(155, 85, 12, 13),  # "0" beside the origin
        Rect(155, 35, 20, 13),  # "50"
    ),
)

COMPUTER = Picture(
    name="computer",
    red=(
        (75, 0), (75, 1), (275, 1),  # x axis: the two rows inside the surface
        (0, 75), (1, 75), (1, 190),  # y axis: the two columns inside the surface
        (99, 5), (100, 5), (101, 5), (250, 8),  # ticks at x = 100 and 250
        (299, 5),  # of the tick at x = 300 only its left column lies on the surface
        (5, 50), (5, 150),  # ticks at y = 50 and 150
        (5, 199),  # of the tick at y = 200 only its top row lies on the surface
        (0, 40),  # the y axis below the "0" label's cell
    ),
    white=(
        (75, 2), (2, 75), (125, 5), (5, 25),  # beside the axes, between ticks
        (299, 199), (299, 100), (150, 199),  # far corner and edges: nothing of the black surface
        (75, 100), (275, 100), (150, 25), (150, 175),  # where the mathematical picture draws
    ),
    not_red=((0, 15), (1, 15)),  # the "0" label's cell leaves a gap in the y axis
    ink=(
        Rect(0, 10, 12, 14),  # "0"
        Rect(100, 10, 25, 14),  # "100"
        Rect(10, 150, 25, 14),  # "150"
    ),
)

# What the fault-making program leaves of the mathematical picture under the plan throw:6, which
# fails at the tick x = 50: the clearing, both axes, the tick at x = 0 and "-150".
UP_TO_THE_SECOND_TICK = Picture(
    name="mathematical one up to its second tick",
    red=((25, 100), (275, 100), (150, 25), (150, 175), (0, 96), (1, 96)),
    white=((49, 96), (50, 96), (51, 96), (146, 50), (154, 50), (0, 0), (299, 199)),
    ink=(Rect(0, 105, 30, 15),),
    blank=(Rect(50, 105, 30, 15), Rect(155, 35, 20, 13)),  # no "-100", no "50"
)
