"""The program as a Wayland client of the private sway: its window, its pixels, its end."""

import subprocess
import time

from .. import layout
from ..screen import Rect
from ..wait import until
from .screen import grab

APP_ID = "coordinates"  # Qt names a window's app_id after the executable
STARTUP_TIMEOUT = 30  # sway, Qt and the first paint on a busy machine
ACTION_TIMEOUT = 10


class Program:
    def __init__(self, sway, command, extra_env=None):
        self.sway = sway
        env = sway.client_env
        env.update(extra_env or {})
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.app_id = command[-1].rsplit("/", 1)[-1]
        self._stderr = None

    def views(self):
        return [v for v in self.sway.views(self.app_id) if v.get("pid") == self.process.pid]

    def wait_window(self):
        """The main window, once sway shows it with its full client area."""
        def shown():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with code {self.process.returncode} "
                                     f"before its window showed: {self.stderr()}")
            views = [v for v in self.views() if v.get("name") == layout.CAPTION and v["visible"]]
            return views and views[0]["rect"]["width"] > 0 and views[0]
        window = Window(self, until(shown, STARTUP_TIMEOUT, f"the window \"{layout.CAPTION}\""))
        until(window.painted, STARTUP_TIMEOUT, "the window's first paint on the screen")
        # Keys go to the window the compositor focused, but Qt lets a button take Enter only once
        # it has made that window active, a round trip after the focus came: until then a key is
        # lost.
        until(lambda: self.focused(window), STARTUP_TIMEOUT, "the compositor to focus the window")
        until(window.shows_the_focus, STARTUP_TIMEOUT, "the window to show its focused button")
        return window

    def focused(self, window):
        return any(v["id"] == window.view["id"] and v["focused"] for v in self.views())

    def running(self):
        return self.process.poll() is None

    def wait_end(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs {timeout:g} s after it was told to end")

    def stderr(self):
        """All the program wrote to its standard error, once it has ended."""
        if self.process.poll() is None:
            return ""
        if self._stderr is None:
            self._stderr = self.process.stderr.read().decode("utf-8", "replace")
        return self._stderr

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)
        self.process.stdout.close()
        self.process.stderr.close()


class Window:
    def __init__(self, program, view):
        self.program, self.view = program, view
        rect = view["rect"]
        self.client = Rect(rect["x"], rect["y"], rect["width"], rect["height"])

    def shot(self):
        return grab(self.program.sway).sub(self.client)

    def painted(self):
        """Whether both buttons show on the window's background."""
        shot = self.shot()
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        return all(shot.any_pixel(button, lambda c: c != background)
                   for button in (layout.BUTTON1, layout.BUTTON2))

    def shows_the_focus(self):
        """Whether one button shows the focus frame that the other lacks, which Qt draws only in
        the active window."""
        shot = self.shot()
        edges = [shot.pixel(b.left, b.top + b.height // 2)
                 for b in (layout.BUTTON1, layout.BUTTON2)]
        return edges[0] != edges[1]

    def image(self):
        return self.shot().sub(layout.IMAGE)

    def wait_picture(self, picture):
        failures = []

        def drawn():
            failures[:] = picture.failures(self.image())
            return not failures
        try:
            until(drawn, ACTION_TIMEOUT, f"the {picture.name} picture", interval=0.2)
        except AssertionError as error:
            raise AssertionError(f"{error}: {failures[:5]}") from None

    def click(self, inputs, control):
        """A left click in the middle of a control of the window.

        Qt loses a click that comes too soon after the pointer entered its window, so on a button
        it waits until the button shows the pointer over it (its left part, clear of the cursor).
        """
        x, y = self.centre_of(control)
        if control in (layout.BUTTON1, layout.BUTTON2):
            part = Rect(control.left + 2, control.top + 2, control.width // 3, control.height - 4)
            away = self.shot().crop(part)
            inputs.move(x, y)
            until(lambda: self.shot().crop(part) != away, ACTION_TIMEOUT,
                  "the button to show the pointer over it", interval=0.02)
        else:
            inputs.move(x, y)
        inputs.click()
        # The compositor draws the cursor into its output, and so into screenshots: out of the
        # way, and the window's look settled without it, for the next click's comparison.
        inputs.move(0, 0)
        if control in (layout.BUTTON1, layout.BUTTON2):
            looks = [None]

            def settled():
                look = self.shot().crop(part)
                steady = look == looks[0]
                looks[0] = look
                return steady
            until(settled, ACTION_TIMEOUT, "the button to settle once the pointer left it",
                  interval=0.1)

    def centre_of(self, rect):
        return self.client.left + rect.left + rect.width // 2, self.client.top + rect.top + rect.height // 2

    def close(self):
        """Asks the window to close as its close button would (xdg_toplevel.close)."""
        self.program.sway.msg(f"[con_id={self.view['id']}] kill")


def settle():
    """Time for an event that must change nothing to have been handled."""
    time.sleep(0.5)
