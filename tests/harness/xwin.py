"""Real input and window facts on the private display, through xdotool, xwininfo and xprop."""

import re
import shutil
import subprocess

from . import screen, wait
from .xping import Pinger
from .screen import Rect


class X:
    def __init__(self, env, timeout):
        self.env = env
        self.timeout = timeout
        self._pinger = None

    def _run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, text=True,
                                timeout=self.timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    # Window facts

    def info(self, window):
        """xwininfo's numbers for a window: position inside its border, size, border, state."""
        out = self._run("xwininfo", "-id", str(window))
        def number(label):
            return int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return {
            "x": number("Absolute upper-left X"),
            "y": number("Absolute upper-left Y"),
            "width": number("Width"),
            "height": number("Height"),
            "border": number("Border width"),
            "viewable": "IsViewable" in out,
        }

    def exists(self, window):
        return subprocess.run(["xwininfo", "-id", str(window)], env=self.env,
                              capture_output=True).returncode == 0

    def viewable(self, window):
        return self.exists(window) and self.info(window)["viewable"]

    def client_rect(self, window):
        info = self.info(window)
        return Rect(info["x"], info["y"], info["width"], info["height"])

    def frame_extents(self, window):
        """(left, right, top, bottom) from _NET_FRAME_EXTENTS, or None before the WM sets it."""
        out = self._run("xprop", "-id", str(window), "-notype", "_NET_FRAME_EXTENTS")
        numbers = re.findall(r"-?\d+", out.partition("=")[2])
        return tuple(int(n) for n in numbers) if len(numbers) == 4 else None

    def frame_window(self, window):
        """The WM's frame around a window: its ancestor that is a child of the root."""
        current = window
        while True:
            out = self._run("xwininfo", "-tree", "-id", str(current))
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1), 16)
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1), 16)
            if parent == root:
                return current
            current = parent

    def outer_rect(self, window):
        """The frame's outer rectangle on the screen, border included."""
        info = self.info(self.frame_window(window))
        b = info["border"]
        return Rect(info["x"] - b, info["y"] - b, info["width"] + 2 * b, info["height"] + 2 * b)

    def transient_for(self, window):
        out = self._run("xprop", "-id", str(window), "WM_TRANSIENT_FOR")
        match = re.search(r"window id # (0x[0-9a-f]+)", out)
        return int(match.group(1), 16) if match else None

    def active_window(self):
        out = self._run("xdotool", "getactivewindow", check=False).strip()
        return int(out) if out.isdigit() else None

    def window_list(self):
        """The root's window tree, for failure messages."""
        return self._run("xwininfo", "-root", "-tree", check=False)

    # Input

    def activate(self, window):
        if self.active_window() == window:
            return
        self._run("xdotool", "windowactivate", str(window), check=False)
        wait.until(lambda: self.active_window() == window, self.timeout,
                   f"window {window} to become active")

    def key(self, window, *keys):
        """Presses keys (xdotool names, e.g. "Return", "shift+Tab") in window, one after another."""
        self.activate(window)
        self._run("xdotool", "key", "--delay", "30", *keys)

    def key_to_focus(self, *keys):
        """Presses keys in whichever window has the focus, as a user's keys go."""
        self._run("xdotool", "key", "--delay", "30", *keys)

    def key_down(self, key):
        self._run("xdotool", "keydown", key)

    def key_up(self, key):
        self._run("xdotool", "keyup", key)

    def move_pointer(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y, repeat=1):
        self._run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(repeat),
                  "--delay", "80", "1")

    def drag(self, start, end, steps=8):
        args = ["xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1"]
        for i in range(1, steps + 1):
            args += ["mousemove", str(start[0] + (end[0] - start[0]) * i // steps),
                     str(start[1] + (end[1] - start[1]) * i // steps), "sleep", "0.03"]
        args += ["mouseup", "1"]
        self._run(*args)

    # Round trips

    def round_trip(self, window, passes, gone=lambda: False):
        """Pings the program of window passes times, each ping once the last was answered, so
        that the input sent before has been handled and painted: a program answers a ping as
        its event loop reads it, maybe with input read just before and not yet handled, and
        each further answer comes a pass of its loop later. Returns early once the window is
        gone or gone() says the program ended."""
        if self._pinger is None:
            self._pinger = Pinger(self.env["DISPLAY"])
        for _ in range(passes):
            if not self._pinger.ping(window, self.timeout, gone):
                return

    # Pictures and the clipboard

    def screenshot(self):
        return screen.grab(self.env)

    def clipboard_text(self):
        if not shutil.which("xclip"):
            return None
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                capture_output=True)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None


class Openbox:
    """Where openbox's default theme puts the parts of a frame that a user clicks."""

    def __init__(self, x):
        self.x = x

    def title_bar_point(self, window):
        outer, (left, right, top, bottom) = self.x.outer_rect(window), self.x.frame_extents(window)
        return outer.left + outer.width // 2, outer.top + top // 2

    def close_button_point(self, window):
        # The close button is the rightmost one, a square as high as the title bar less padding.
        outer, (left, right, top, bottom) = self.x.outer_rect(window), self.x.frame_extents(window)
        return outer.right - right - top // 2, outer.top + top // 2

    def resize_grip_point(self, window):
        outer = self.x.outer_rect(window)
        return outer.right - 2, outer.bottom - 2

    def toggle_maximised(self, window):
        self.x.click(*self.title_bar_point(window), repeat=2)

    def close(self, window):
        self.x.click(*self.close_button_point(window))

    def resize_by(self, window, dx, dy):
        start = self.resize_grip_point(window)
        self.x.drag(start, (start[0] + dx, start[1] + dy))
