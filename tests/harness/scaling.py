"""What a window shown at a scale factor, or under a desktop's theme, must still show: captions
inside their buttons, strokes of one width alike, every minus sign of the picture."""

import math

from .screen import Rect

# The caption's ink must keep this far from each side of its button, in the form's pixels:
# clear of the button's frame (2) and of where the style's contents end (4), which is where a
# caption too wide for its button is cut.
CAPTION_MARGIN = 6


def caption_ink(shot, button, scale=1):
    """The smallest Rect holding the caption's ink in a button of the shot, or None.

    The caption is whatever differs from the button's face; the face runs through each row in one
    colour (a vertical gradient at most), so each row's most common colour inside the frame is
    taken as the face of that row. The frame and the focus frame, scale times as wide as at one
    device pixel per pixel, are left out.
    """
    side, end = math.ceil(2 * scale), math.ceil(3 * scale)
    inside = Rect(button.left + side, button.top + end, button.width - 2 * side,
                  button.height - 2 * end)
    xs, ys = [], []
    for y in range(inside.top, inside.top + inside.height):
        row = [shot.pixel(x, y) for x in range(inside.left, inside.left + inside.width)]
        face = max(set(row), key=row.count)
        for i, colour in enumerate(row):
            if max(abs(a - b) for a, b in zip(colour, face)) > 40:
                xs.append(inside.left + i)
                ys.append(y)
    if not xs:
        return None
    return Rect(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def darkness(colour):
    """How far a pixel is from white towards black, from 0 to 1."""
    return 1 - sum(colour) / (3 * 255)


def redness(colour):
    """How far a pixel is from white towards pure red, from 0 to 1."""
    return 1 - (colour[1] + colour[2]) / (2 * 255)


def stroke_width(shot, at, across, span, ink):
    """The width of a stroke in device pixels, smoothing included: the sum of ink(colour) over
    the span pixels that cross it, from at in the direction across ((1, 0) or (0, 1))."""
    x, y = at
    dx, dy = across
    return sum(ink(shot.pixel(x + dx * i, y + dy * i)) for i in range(span))


def minus_strokes(picture, cells):
    """The minus strokes of the labels whose white cells start at cells, in a picture drawn at
    one device pixel per pixel: for each, the Rect of the dark pixels in the cell's first columns,
    where a label's leading minus is and nothing else of it."""
    strokes = []
    for left, top in cells:
        region = Rect(left, top, 5, min(14, picture.height - top))
        strokes.append(picture.bbox(region, lambda c: darkness(c) > 0.5))
    return strokes
