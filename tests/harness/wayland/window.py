"""A window of the program as sway shows it: its view, its looks on the screen, clicks on it."""

from .. import layout
from ..screen import Rect
from ..wait import until
from .screen import grab

ACTION_TIMEOUT = 10


def views(sway, pid):
    """The program's views (its windows) that sway shows now."""
    return [v for v in sway.views() if v.get("pid") == pid]


def has_focus_frame(colour):
    """The style's blue frame of the default button, which our buttons make the focused one; Qt
    draws it in the active window alone, where the other button has a grey edge."""
    r, _, b = colour
    return b - r > 60


class Window:
    def __init__(self, sway, view):
        self.sway, self.view = sway, view
        rect = view["rect"]
        self.rect = Rect(rect["x"], rect["y"], rect["width"], rect["height"])

    def shot(self):
        """The window's content alone, in its own coordinates."""
        return grab(self.sway, self.rect)

    def shown(self):
        return any(v["id"] == self.view["id"] for v in self.sway.views())

    def compositor_focused(self):
        return any(v["id"] == self.view["id"] and v["focused"] for v in self.sway.views())

    def active(self, shot=None):
        """Whether the compositor gives this window the keys and Qt shows it has taken them: Qt
        lets a button take a key only once it has made its window active, a round trip after the
        compositor's focus came, and draws the focus frame only then."""
        return self.compositor_focused() and self.framed(shot or self.shot()) is not None

    def framed(self, shot):
        raise NotImplementedError

    def click(self, inputs, rect, hover=True):
        """A left click in the middle of rect (in the window's coordinates); with hover, once the
        control shows the pointer over it: Qt loses a click that comes too soon after the pointer
        entered its window."""
        if not hover:
            inputs.move(*self._centre(rect))
            inputs.click()
            inputs.move(0, 0)
            return
        part = self.point_at(inputs, rect)
        inputs.click()
        self.leave(inputs, part)

    def point_at(self, inputs, rect):
        """Moves the pointer to the middle of a control and returns once the control shows it
        over it (a change of its left part, clear of the cursor, from its steady look), so that
        every input sent before has been handled; returns that part."""
        part = Rect(rect.left + 2, rect.top + 2, rect.width // 3, rect.height - 4)
        away = _steady(lambda: self.shot().crop(part), "the control's look before the pointer")
        inputs.move(*self._centre(rect))
        until(lambda: self.shot().crop(part) != away, ACTION_TIMEOUT,
              "the control to show the pointer over it", interval=0.02)
        return part

    def leave(self, inputs, part):
        """Takes the pointer out of the window and waits for the control (its part) to show it
        gone: the compositor draws the cursor into its output, and so into screenshots, and the
        next look taken must be one with no pointer over it."""
        over = _steady(lambda: self.shot().crop(part), "the control's look under the pointer")
        inputs.move(0, 0)
        # The look changes when the pointer leaves (Qt lightens a button under the pointer),
        # unless the focus went away (to the error dialog, which blocks the window).
        until(lambda: not self.compositor_focused() or self.shot().crop(part) != over,
              ACTION_TIMEOUT, "the control to show that the pointer left it", interval=0.02)

    def _centre(self, rect):
        return self.rect.left + rect.left + rect.width // 2, self.rect.top + rect.top + rect.height // 2

    def close(self):
        """Asks the window to close as its close button would (xdg_toplevel.close)."""
        self.sway.msg(f"[con_id={self.view['id']}] kill")


class MainWindow(Window):
    def framed(self, shot):
        """"Button1" or "Button2": the button drawn with the focus frame; None when neither is."""
        framed = [name for name, b in (("Button1", layout.BUTTON1), ("Button2", layout.BUTTON2))
                  if has_focus_frame(shot.pixel(b.left, b.top + b.height // 2))]
        return framed[0] if len(framed) == 1 else None

    def painted(self):
        """Whether both buttons show on the window's background."""
        shot = self.shot()
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        return all(shot.any_pixel(button, lambda c: c != background)
                   for button in (layout.BUTTON1, layout.BUTTON2))


class Dialog(Window):
    def framed(self, shot):
        """The bounds of the dialog's focused button's frame, None when none shows."""
        return shot.bbox(Rect(0, 0, shot.width, shot.height), has_focus_frame)


def _steady(look, what):
    """The look once two screenshots a while apart agree."""
    last = [None]

    def same():
        now = look()
        steady = now == last[0]
        last[0] = now
        return steady and (now,)
    return until(same, ACTION_TIMEOUT, what, interval=0.05)[0]
