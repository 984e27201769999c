"""The error dialog as the tests see it: its buttons and the layout of its text, by pixels."""

from collections import deque

from . import wait
from .screen import Rect, is_dark


class ErrorDialog:
    # Left to right, as both the Qt and the Windows message box lay them out.
    BUTTONS = ("OK", "Cancel")

    def __init__(self, x, window, timeout):
        self.x = x
        self.id = window
        self.timeout = timeout

    @classmethod
    def wait_for(cls, profile, x, title):
        def found():
            windows = profile.find_windows(x.env, title)
            return windows[0] if len(windows) == 1 else None

        dialog = cls(x, wait.until(found, profile.action_timeout, f'the dialog "{title}"'),
                     profile.action_timeout)
        wait.until(lambda: x.frame_extents(dialog.id), dialog.timeout, "the dialog's frame")
        wait.until(lambda: x.active_window() == dialog.id, dialog.timeout,
                   "the dialog to become active")
        wait.until(lambda: len(dialog.buttons()) == len(cls.BUTTONS), dialog.timeout,
                   "the dialog to paint its buttons")
        return dialog

    def client(self):
        return self.x.client_rect(self.id)

    def shot(self):
        return self.x.screenshot().sub(self.client())

    def buttons(self, shot=None):
        """The push buttons' rectangles in the dialog, left to right, by name."""
        shot = shot or self.shot()
        found = [r for r in _components(shot) if r.width >= 40 and 16 <= r.height <= 48]
        if len(found) != len(self.BUTTONS):
            return {}
        return dict(zip(self.BUTTONS, sorted(found, key=lambda r: r.left)))

    def click(self, name):
        button, client = self.buttons()[name], self.client()
        self.x.click(client.left + button.left + button.width // 2,
                     client.top + button.top + button.height // 2)

    def key(self, *keys):
        self.x.key(self.id, *keys)

    def text_lines(self, shot=None):
        """The rows of text above the buttons, right of the icon, as Rects: blank lines leave
        gaps between them."""
        shot = shot or self.shot()
        buttons_top = min(r.top for r in self.buttons(shot).values())
        icon = shot.bbox(Rect(0, 0, shot.width, buttons_top), _is_icon_red)
        left = icon.right + 1 if icon else 0
        area = Rect(left, 0, shot.width - left, buttons_top)
        inked = [y for y in range(area.top, area.top + area.height)
                 if shot.any_pixel(Rect(area.left, y, area.width, 1), is_dark)]
        lines, start = [], None
        for y in inked + [None]:
            if start is not None and (y is None or y != previous + 1):
                lines.append(shot.bbox(Rect(area.left, start, area.width, previous - start + 1),
                                       is_dark))
                start = None
            if y is not None and start is None:
                start = y
            previous = y
        return _with_tails_joined(lines)


# A line of the dialog's text has at least this many rows of ink in any font at the message
# font's size; anything lower is a sliver of smoothing or a speck.
MIN_LINE_HEIGHT = 3
# How far a sliver's first row may be from a line's last (or its last from the line's first) for
# it to belong to the line: the tail of a descender below it, an accent above it.
SLIVER_GAP = 2


def _with_tails_joined(lines):
    """Lines of at least MIN_LINE_HEIGHT rows of ink, each with the slivers of ink lower than
    that within SLIVER_GAP rows below (the tail of a descender whose joint the font smooths
    lighter than dark) or above (an accent) joined to it; other slivers (a speck) dropped."""
    text = [line for line in lines if line.height >= MIN_LINE_HEIGHT]
    joined = []
    for line in text:
        for sliver in lines:
            if sliver.height >= MIN_LINE_HEIGHT:
                continue
            if (0 < sliver.top - line.bottom <= SLIVER_GAP
                    or 0 < line.top - sliver.bottom <= SLIVER_GAP):
                left, right = min(line.left, sliver.left), max(line.right, sliver.right)
                top, bottom = min(line.top, sliver.top), max(line.bottom, sliver.bottom)
                line = Rect(left, top, right - left + 1, bottom - top + 1)
        joined.append(line)
    return joined


def _is_icon_red(c):
    r, g, b = c
    return r >= 150 and g <= 90 and b <= 90


def _components(shot):
    """Bounding boxes of the 4-connected regions that differ from the dialog's background."""
    background = shot.pixel(shot.width - 3, shot.height - 3)
    seen = bytearray(shot.width * shot.height)
    boxes = []
    for y0 in range(shot.height):
        for x0 in range(shot.width):
            if seen[y0 * shot.width + x0] or shot.pixel(x0, y0) == background:
                continue
            left, top, right, bottom = x0, y0, x0, y0
            queue = deque([(x0, y0)])
            seen[y0 * shot.width + x0] = 1
            while queue:
                x, y = queue.popleft()
                left, top, right, bottom = min(left, x), min(top, y), max(right, x), max(bottom, y)
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < shot.width and 0 <= ny < shot.height:
                        at = ny * shot.width + nx
                        if not seen[at] and shot.pixel(nx, ny) != background:
                            seen[at] = 1
                            queue.append((nx, ny))
            boxes.append(Rect(left, top, right - left + 1, bottom - top + 1))
    return boxes
