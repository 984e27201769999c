"""Screenshots of the whole X screen and the pixel tests done on them."""

import re
import subprocess
from dataclasses import dataclass


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int

    @property
    def right(self):  # last column inside
        return self.left + self.width - 1

    @property
    def bottom(self):  # last row inside
        return self.top + self.height - 1

    def moved(self, dx, dy):
        return Rect(self.left + dx, self.top + dy, self.width, self.height)

    def grown(self, by):
        return Rect(self.left - by, self.top - by, self.width + 2 * by, self.height + 2 * by)

    def intersect(self, other):
        left, top = max(self.left, other.left), max(self.top, other.top)
        right, bottom = min(self.right, other.right), min(self.bottom, other.bottom)
        return Rect(left, top, max(0, right - left + 1), max(0, bottom - top + 1))


class Shot:
    """An RGB picture of the screen, 8 bits per channel."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def from_ppm(cls, ppm):
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not header or header.group(3) != b"255":
            raise ValueError("not an 8-bit binary PPM")
        width, height = int(header.group(1)), int(header.group(2))
        data = ppm[header.end() : header.end() + width * height * 3]
        if len(data) != width * height * 3:
            raise ValueError("the PPM is cut short")
        return cls(width, height, data)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"({x}, {y}) is off the screen")
        at = (y * self.width + x) * 3
        return tuple(self.data[at : at + 3])

    def crop(self, rect):
        """The pixels of rect as bytes, row after row: equal bytes mean equal pictures."""
        rows = []
        for y in range(rect.top, rect.top + rect.height):
            at = (y * self.width + rect.left) * 3
            rows.append(self.data[at : at + rect.width * 3])
        return b"".join(rows)

    def sub(self, rect):
        return Shot(rect.width, rect.height, self.crop(rect))

    def bbox(self, rect, keep):
        """The smallest Rect holding every pixel of rect for which keep(colour) holds, or None."""
        xs, ys = [], []
        for y in range(rect.top, rect.top + rect.height):
            for x in range(rect.left, rect.left + rect.width):
                if keep(self.pixel(x, y)):
                    xs.append(x)
                    ys.append(y)
        if not xs:
            return None
        return Rect(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)

    def all_pixels(self, rect, test):
        return all(test(self.pixel(x, y)) for y in range(rect.top, rect.top + rect.height)
                   for x in range(rect.left, rect.left + rect.width))

    def any_pixel(self, rect, test):
        return any(test(self.pixel(x, y)) for y in range(rect.top, rect.top + rect.height)
                   for x in range(rect.left, rect.left + rect.width))

    def to_ppm(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data

    def save_png(self, path):
        subprocess.run(["convert", "ppm:-", str(path)], input=self.to_ppm(), check=True, timeout=30)


def grab(env):
    ppm = subprocess.run(
        ["import", "-window", "root", "-depth", "8", "ppm:-"], env=env, capture_output=True,
        check=True,
    ).stdout
    return Shot.from_ppm(ppm)


# Colour classes of the pictures' pixels, loose enough for antialiasing and any platform's
# rendering of pure red, white and black.
def is_red(c):
    r, g, b = c
    return r >= 200 and g <= 70 and b <= 70


def is_white(c):
    return min(c) >= 250


def is_dark(c):
    return max(c) <= 110 and max(c) - min(c) <= 40


def is_black(c):
    return max(c) <= 8
