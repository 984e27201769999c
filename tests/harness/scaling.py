"""The window shown at a scale (a desktop's scale factor, Wine's DPI) or under a desktop's theme,
and what it must still show of the window at 1 x: its controls at the form's places scaled,
captions inside their buttons with a margin, strokes as wide as scaled, every label's ink and
every minus sign.

Darkness is black ink: from 0 (white) to 1 (black) by a pixel's brightest channel, so that white
and the red of the lines (and any blend of the two) carry none and a label's grey smoothing
counts by its shade. Redness is red less green: a red line's ink on white whatever its smoothing,
none in black or white.
"""

from .screen import Rect, Shot

# Captions

# The caption's ink must keep this far from each side of its button, in the form's pixels: clear
# of the button's frame (2) and of where the style's contents end (4), which is where a caption
# too wide for its button is cut.
CAPTION_MARGIN = 6


def caption_ink(shot, button, side=2, end=3):
    """The smallest Rect holding the caption's ink in a button of the shot, or None.

    The caption is whatever differs from the button's face; the face runs through each row in one
    colour (a vertical gradient at most), so each row's most common colour inside the frame is
    taken as the face of that row. The frame (side pixels wide at the left and right, end at the
    top and bottom, focus frames included) is left out.
    """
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


def caption_margin_failures(ink, button, factor=1, end=3):
    """What is wrong with a caption's place in its button: too near a side (CAPTION_MARGIN
    scaled), or touching the frame it was looked for inside (end pixels high), where it may
    have been cut."""
    margins = {"left": ink.left - button.left, "right": button.right - ink.right,
               "top": ink.top - button.top, "bottom": button.bottom - ink.bottom}
    least = {"left": CAPTION_MARGIN * factor, "right": CAPTION_MARGIN * factor,
             "top": end + 1, "bottom": end + 1}
    return [f"{side} margin {margins[side]}, less than {least[side]:g}" for side in margins
            if margins[side] < least[side]]


# Ink

def darkness(colour):
    return (255 - max(colour)) / 255


def redness(colour):
    return max(0, colour[0] - colour[1]) / 255


def ink(shot, rect):
    """The darkness of the pixels of rect that lie on the shot, summed: a label's box grown past
    the picture's edge counts what is on the picture."""
    rect = rect.intersect(Rect(0, 0, shot.width, shot.height))
    return sum(darkness(shot.pixel(x, y)) for y in range(rect.top, rect.bottom + 1)
               for x in range(rect.left, rect.right + 1))


def stroke_width(shot, at, across, span, ink=darkness):
    """The width of a stroke in device pixels, smoothing included: the sum of ink(colour) over
    the span pixels that cross it, from at in the direction across ((1, 0) or (0, 1))."""
    x, y = at
    dx, dy = across
    return sum(ink(shot.pixel(x + dx * i, y + dy * i)) for i in range(span))


def blocks(shot, n):
    """The shot with every pixel an n x n block."""
    rows = []
    for y in range(shot.height):
        row = b"".join(shot.data[(y * shot.width + x) * 3:(y * shot.width + x) * 3 + 3] * n
                       for x in range(shot.width))
        rows.append(row * n)
    return Shot(shot.width * n, shot.height * n, b"".join(rows))


# What the ink finders below accept, in pixels of a 1 x picture, whatever the font: a glyph's
# part has more than SPECK pixels (a lone pixel is a speck: of smoothing, or of dirt); a minus
# sign is a horizontal stroke MINUS_HEIGHT rows high (1 to 3) and MINUS_WIDTH columns wide (2 to
# 8: Noto Sans drawn without smoothing makes it 2), at least twice as wide as high; the glyphs of
# one label stand at most LABEL_GAP columns apart on one line (half the 12-pixel font: a "1"
# keeps 3 blank columns from its neighbour in Noto Sans; two labels stand 20 or more apart).
SPECK = 1
MINUS_HEIGHT = range(1, 4)
MINUS_WIDTH = range(2, 9)
LABEL_GAP = 6


def ink_parts(shot, threshold=0.25):
    """The 8-connected groups of more than SPECK dark pixels, as Rects, left to right."""
    seen = set()
    parts = []
    for y in range(shot.height):
        for x in range(shot.width):
            if (x, y) in seen or darkness(shot.pixel(x, y)) < threshold:
                continue
            seen.add((x, y))
            todo, xs, ys = [(x, y)], [], []
            while todo:
                px, py = todo.pop()
                xs.append(px)
                ys.append(py)
                for nx in (px - 1, px, px + 1):
                    for ny in (py - 1, py, py + 1):
                        if (0 <= nx < shot.width and 0 <= ny < shot.height
                                and (nx, ny) not in seen
                                and darkness(shot.pixel(nx, ny)) >= threshold):
                            seen.add((nx, ny))
                            todo.append((nx, ny))
            if len(xs) > SPECK:
                parts.append(Rect(min(xs), min(ys), max(xs) - min(xs) + 1,
                                  max(ys) - min(ys) + 1))
    return sorted(parts, key=lambda r: (r.left, r.top))


def labels(shot):
    """The labels of a 1 x picture: its ink parts joined where they stand side by side on one
    line, no more than LABEL_GAP pixels apart (the glyphs of one number). A label may touch the
    picture's edge."""
    found = []
    for part in ink_parts(shot):
        for i, label in enumerate(found):
            beside = part.left - label.right <= LABEL_GAP
            same_line = part.top <= label.bottom and label.top <= part.bottom
            if beside and same_line:
                left, top = min(label.left, part.left), min(label.top, part.top)
                found[i] = Rect(left, top, max(label.right, part.right) - left + 1,
                                max(label.bottom, part.bottom) - top + 1)
                break
        else:
            found.append(part)
    return found


def is_minus(part):
    """Whether an ink part (a Rect) has a minus sign's shape (MINUS_HEIGHT, MINUS_WIDTH)."""
    return (part.height in MINUS_HEIGHT and part.width in MINUS_WIDTH
            and part.width >= 2 * part.height)


def minus_strokes(shot):
    """The minus signs of a 1 x picture, left to right: the ink parts of a minus sign's shape
    (their smoothed ends may fall short of the darkness of a part)."""
    return [p for p in ink_parts(shot) if is_minus(p)]
