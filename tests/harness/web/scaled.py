"""The picture as the screen shows it at any scale, measured against its own 300 x 200 pixels.

The canvas holds the picture's pixels whatever the scale; the screenshot shows them in device
pixels. A stroke keeps its ink when each device pixel is the area-weighted mean of the pixels it
covers: the ink over the device pixels a stroke's box touches is the ink of the stroke times
the two scales, wherever the box falls. Pixelated scaling at a fraction drops or doubles rows.
"""
import math
import re

from ..screen import Rect, Shot

BACKGROUND = (240, 240, 240)


def picture_of(page):
    """The canvas's own pixels, as the handlers drew them, as a Shot of 300 x 200."""
    rgba = page.script(
        "var c = document.querySelector('.coordinates-image');"
        "return Array.from(c.getContext('2d').getImageData(0, 0, 300, 200).data);")
    return Shot(300, 200, bytes(v for i, v in enumerate(rgba) if i % 4 != 3))


def black_ink(c):
    """How much of a pixel is black text on white: red and white are none."""
    return (255 - c[0]) / 255


def red_ink(c):
    """How much of a pixel is a red line on white: black and white are none."""
    return (c[0] - c[1]) / 255


def labels(page):
    """The labels the page describes on the picture: (text, left, top) of each cell."""
    description = page.script(
        "var c = document.querySelector('.coordinates-image');"
        "var d = document.getElementById(c.getAttribute('aria-describedby'));"
        "return d ? d.textContent : '';")
    return [(t, int(x), int(y)) for t, x, y in re.findall(r"(-?\d+) \((\d+), (\d+)\)", description)]


def minus_stroke(picture, left, top, height=15):
    """The box (Rect) of a label's minus sign, its first glyph, and the ink in it at 1 x."""
    columns = []
    for x in range(left, min(left + 10, picture.width)):
        inked = [y for y in range(top, min(top + height, picture.height))
                 if black_ink(picture.pixel(x, y)) > 0.05]
        # The minus ends at a blank column, or where the next glyph's taller ink begins (WebKit
        # sets "-5" with no blank column between).
        if inked and (not columns or (min(inked) >= min(columns[0][1]) and
                                      max(inked) <= max(columns[0][1]))):
            columns.append((x, inked))
        elif columns:
            break
    if not columns:
        return None, 0
    rows = sorted({y for _, inked in columns for y in inked})
    box = Rect(columns[0][0], rows[0], len(columns), rows[-1] - rows[0] + 1)
    ink = sum(black_ink(picture.pixel(x, y)) for y in range(box.top, box.top + box.height)
              for x in range(box.left, box.left + box.width))
    return box, ink


class ScaledView:
    """The picture's place in a screenshot, in device pixels, and the scale in each direction."""

    def __init__(self, shot, rect):
        self.shot, self.rect = shot, rect
        self.sx, self.sy = rect.width / 300, rect.height / 200

    @classmethod
    def find(cls, shot, ratio):
        """The picture's bounding box: everything not window background near where it must be."""
        i = Rect(48, 31, 300, 200)
        near = Rect(math.floor(i.left * ratio) - 4, math.floor(i.top * ratio) - 4,
                    math.ceil(i.width * ratio) + 8, math.ceil(i.height * ratio) + 8)
        return cls(shot, shot.bbox(near, lambda c: c != BACKGROUND))

    def touched(self, box):
        """The device pixels that the picture's pixels in box touch: (columns, rows)."""
        x0, y0 = self.rect.left + box.left * self.sx, self.rect.top + box.top * self.sy
        x1 = self.rect.left + (box.left + box.width) * self.sx
        y1 = self.rect.top + (box.top + box.height) * self.sy
        # A sliver of a device pixel is the float's error, not a touch.
        return (range(math.floor(x0 + 1e-6), math.ceil(x1 - 1e-6)),
                range(math.floor(y0 + 1e-6), math.ceil(y1 - 1e-6)))

    def ink(self, box, measure):
        columns, rows = self.touched(box)
        return sum(measure(self.shot.pixel(x, y)) for y in rows for x in columns)

    def width(self, horizontal, along, across, measure):
        """A line's width in device pixels: its ink across it, on one device column (of a
        horizontal line) or row (of a vertical one) in the middle of `along`, a range of the
        picture's columns or rows over which the line is the same, summed over the device pixels
        that the picture's `across` (a range) touches."""
        middle = (along.start + along.stop) / 2
        if horizontal:
            x = math.floor(self.rect.left + middle * self.sx)
            _, rows = self.touched(Rect(0, across.start, 1, len(across)))
            return sum(measure(self.shot.pixel(x, y)) for y in rows)
        y = math.floor(self.rect.top + middle * self.sy)
        columns, _ = self.touched(Rect(across.start, 0, len(across), 1))
        return sum(measure(self.shot.pixel(x, y)) for x in columns)

    def block_failures(self, picture, n, limit=5):
        """Where the picture is not shown with each pixel an n x n block of its own colour."""
        wrong = []
        for y in range(picture.height):
            for x in range(picture.width):
                expected = picture.pixel(x, y)
                for dy in range(n):
                    for dx in range(n):
                        got = self.shot.pixel(self.rect.left + n * x + dx,
                                              self.rect.top + n * y + dy)
                        if got != expected:
                            wrong.append(((x, y), (dx, dy), got, expected))
                            if len(wrong) >= limit:
                                return wrong
        return wrong
