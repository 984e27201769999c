"""The picture as the screen shows it at any scale, measured against its own 300 x 200 pixels.

The canvas holds the picture's pixels whatever the scale; the screenshot shows them in device
pixels. A stroke keeps its ink when each device pixel is the area-weighted mean of the pixels it
covers: the ink over the device pixels a stroke's box touches is the ink of the stroke times
the two scales, wherever the box falls. Pixelated scaling at a fraction drops or doubles rows.
"""
import math
import re

from ..scaling import is_minus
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


def minus_stroke(picture, left, top, height=15, width=12):
    """The box (Rect) of a label's minus sign, its first glyph, and the ink in it at 1 x; (None,
    0) when the cell's first glyph is not a minus.

    The glyphs are the 8-connected groups of pixels of at least a quarter ink in the cell (the
    smoothing between two glyphs may touch, their cores do not); the first is a minus when it
    has the shape scaling.is_minus states (1 to 3 rows, 2 to 8 columns, at least twice as wide
    as high). Its box takes in the smoothing around it: a row or column more on each side that
    has any ink (over 0.05)."""
    cell = Rect(left, top, width, height).intersect(Rect(0, 0, picture.width, picture.height))
    core = lambda x, y: black_ink(picture.pixel(x, y)) >= 0.25
    start = next(((x, y) for x in range(cell.left, cell.right + 1)
                  for y in range(cell.top, cell.bottom + 1) if core(x, y)), None)
    if start is None:
        return None, 0
    glyph, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for n in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            if (n not in glyph and cell.left <= n[0] <= cell.right
                    and cell.top <= n[1] <= cell.bottom and core(*n)):
                glyph.add(n)
                todo.append(n)
    xs, ys = [x for x, _ in glyph], [y for _, y in glyph]
    box = Rect(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
    if not is_minus(box):
        return None, 0
    inked = lambda r: any(black_ink(picture.pixel(x, y)) > 0.05
                          for y in range(r.top, r.top + r.height)
                          for x in range(r.left, r.left + r.width))
    on_picture = Rect(0, 0, picture.width, picture.height)
    for side in (Rect(box.left - 1, box.top, 1, box.height), Rect(box.right + 1, box.top, 1,
                 box.height), Rect(box.left, box.top - 1, box.width, 1),
                 Rect(box.left, box.bottom + 1, box.width, 1)):
        side = side.intersect(on_picture)
        if side.width and side.height and inked(side):
            left, top = min(box.left, side.left), min(box.top, side.top)
            box = Rect(left, top, max(box.right, side.right) - left + 1,
                       max(box.bottom, side.bottom) - top + 1)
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

    def expected_ink(self, picture, box, measure):
        """The ink the device pixels that box touches must hold when each is the area-weighted
        mean of the picture's pixels it covers: each picture pixel's ink times the part of it
        that those device pixels cover, times the two scales. With nothing inked around the box
        that is the box's ink times the scales; a glyph close beside it adds what of it falls in
        the device pixels at the box's edge."""
        columns, rows = self.touched(box)
        x0 = (columns.start - self.rect.left) / self.sx
        x1 = (columns.stop - self.rect.left) / self.sx
        y0, y1 = (rows.start - self.rect.top) / self.sy, (rows.stop - self.rect.top) / self.sy
        total = 0
        for y in range(max(0, math.floor(y0)), min(picture.height, math.ceil(y1))):
            cover_y = min(y + 1, y1) - max(y, y0)
            for x in range(max(0, math.floor(x0)), min(picture.width, math.ceil(x1))):
                cover_x = min(x + 1, x1) - max(x, x0)
                total += measure(picture.pixel(x, y)) * cover_x * cover_y
        return total * self.sx * self.sy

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
