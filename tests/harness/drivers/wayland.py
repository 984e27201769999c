"""The Qt build as a native Wayland client of a private headless sway, driven by our virtual
keyboard and pointer and seen through grim: one compositor and one of each input device for the
driver's life, one program a session."""

import os
import time

from .. import layout
from ..driver import Driver, ProgramSession
from ..program import RunningProgram
from ..screen import Rect
from ..wait import WaitTimeout, until
from ..wayland.compositor import Sway
from ..wayland.inputs import Inputs
from ..wayland.window import Dialog, MainWindow, views

STARTUP_TIMEOUT = 30  # sway, Qt and the first paint on a busy machine
# The table's key names as our virtual keyboard's, with the modifiers held meanwhile.
KEYS = {"Tab": ("Tab", ()), "Shift+Tab": ("Tab", ("shift",)), "Left": ("Left", ()),
        "Right": ("Right", ()), "Up": ("Up", ()), "Down": ("Down", ()),
        "Enter": ("Return", ()), "Space": ("space", ()), "Escape": ("Escape", ())}
CONTROLS = {"Button1": layout.BUTTON1, "Button2": layout.BUTTON2, "Image1": layout.IMAGE,
            "background": layout.BACKGROUND_SPOT}
# The error dialog's answers as keys: OK is its default button and Tab goes round both.
ANSWERS = {"OK": ("Tab", "Tab", "Enter"), "Cancel": ("Tab", "Space"), "Escape": ("Escape",)}
# The keys that answer it, from either of its buttons.
DIALOG_ANSWERS = ("Enter", "Space", "Escape")
VARIABLES = ("COORDINATES_WAYLAND_PROGRAM", "COORDINATES_WAYLAND_FAULTS",
             "COORDINATES_WAYLAND_POINTER", "COORDINATES_WAYLAND_KEYBOARD")


class WaylandDriver(Driver):
    no_scaling = ("sway's output scale moves grim's screenshots and the virtual pointer to "
                  "device pixels, which the Wayland driver does not convert (yet)")

    def __init__(self, name, program, faults, pointer, keyboard, artifacts):
        self.name = name
        self.program, self.faults = program, faults
        self.sway = Sway(artifacts)
        try:
            self.inputs = Inputs(self.sway, pointer, keyboard)
        except Exception:
            self.sway.stop()
            raise

    def start(self, faults=None):
        env = self.sway.client_env
        if faults:
            env["COORDINATES_FAULT"] = faults
        program = RunningProgram([self.faults if faults else self.program], env)
        try:
            return WaylandSession(self, program)
        except BaseException:
            program.stop()
            raise

    def close(self):
        self.inputs.close()
        self.sway.stop()


class WaylandSession(ProgramSession):
    def __init__(self, driver, program):
        super().__init__(program)
        self.sway, self.inputs = driver.sway, driver.inputs
        self.window = until(self._main_window, STARTUP_TIMEOUT,
                            f"the window \"{layout.CAPTION}\"")
        until(self.window.painted, STARTUP_TIMEOUT, "the window's first paint on the screen")
        until(self.window.active, STARTUP_TIMEOUT,
              "the compositor to focus the window and Qt to show its focused button")

    def _main_window(self):
        if not self.running():
            raise AssertionError(f"the program ended with code {self.program.process.returncode} "
                                 f"before its window showed: {self.stderr().strip()!r}")
        for view in self.views():
            if view.get("name") == layout.CAPTION and view["visible"] and view["rect"]["width"]:
                return MainWindow(self.sway, view)
        return None

    def views(self):
        return views(self.sway, self.program.pid)

    # The program

    def kill(self):
        self.program.stop()
        # Gone from the compositor too (while it runs), so that the next window is the only one.
        if self.sway.process.poll() is None:
            until(lambda: not self.views(), STARTUP_TIMEOUT, "the ended program's windows to go")

    def settle(self):
        """A round trip to the program: Qt handles input in the order it came, so once a button
        shows the pointer over it, every key and click before has had its effect, painted in the
        same pass. The button is Button2, or the error dialog's focused one while it is up; a
        program that has ended has nothing left to handle."""
        def shows_one():
            if not self.running():
                return ["ended"]
            dialog = self._dialog()
            if dialog:
                frame = dialog.framed(dialog.shot())
                return frame and dialog.compositor_focused() and [dialog, frame]
            return self.window.active() and [self.window, layout.BUTTON2]
        found = until(shows_one, self.action_timeout,
                      "a window of the program to take the pointer for a round trip")
        if found != ["ended"]:
            window, button = found
            window.leave(self.inputs, window.point_at(self.inputs, button))

    # Its window

    def client_size(self):
        return self.window.rect.width, self.window.rect.height

    def shot(self):
        return self.window.shot()

    def focused(self, shot=None):
        return self.window.framed(shot or self.shot())

    def key(self, name):
        key, modifiers = KEYS[name]
        dialog = self._wait_for_the_keys(name)
        self.inputs.keys(key, modifiers=modifiers)
        if dialog and name in DIALOG_ANSWERS:
            # Until it is gone, the dialog would still take (and lose) the next key.
            until(lambda: not self.running() or not dialog.shown(), self.action_timeout,
                  f"the error dialog to go after {name}")

    def hold(self, name, seconds):
        key, modifiers = KEYS[name]
        if modifiers:
            raise ValueError(f"{name}: only a key with no modifier is held")
        self._wait_for_the_keys(name)
        self.inputs.down(key)
        try:
            # Held as long as asked, while Qt repeats it from the compositor's repeat_info.
            time.sleep(seconds)
        finally:
            self.inputs.up(key)

    def _wait_for_the_keys(self, name):
        """Waits for a window of the program (the dialog when it is up) to take keys: a key that
        comes before is lost."""
        def ready():
            dialog = self._dialog()
            return (dialog or self.window).active() and [dialog]
        return until(ready, self.action_timeout, f"a window of the program to take {name}")[0]

    def click(self, control):
        if not self._dialog():
            until(self.window.active, self.action_timeout,
                  f"the window to take the pointer for a click on {control}")
        rect = CONTROLS[control]
        if control == "background":
            rect = Rect(rect[0], rect[1], 1, 1)
        button = control in ("Button1", "Button2")
        self.window.click(self.inputs, rect, hover=button)
        if not button:
            # Nothing there shows the click; a round trip shows it handled before any check.
            self.settle()

    def click_at(self, x, y):
        until(self.window.active, self.action_timeout,
              f"the window to take the pointer for a click at ({x}, {y})")
        # Into the window first, shown on a button, so that Qt has the pointer entered before
        # the click, and then to the spot.
        self.window.point_at(self.inputs, layout.BUTTON2)
        self.window.click(self.inputs, Rect(x, y, 1, 1), hover=False)
        self.settle()

    def close_window(self):
        self.window.close()

    # The error dialog

    def _dialog(self):
        for view in self.views():
            if view["id"] != self.window.view["id"]:
                return Dialog(self.sway, view)
        return None

    def dialog_shown(self):
        dialog = self._dialog()
        return bool(dialog and dialog.active())

    def answer_dialog(self, how):
        dialog = self._dialog()
        assert dialog, "no error dialog to answer"
        if how == "close":
            dialog.close()
        else:
            for name in ANSWERS[how]:
                self.key(name)
        try:
            until(lambda: not dialog.shown(), self.action_timeout, "the error dialog to go")
        except WaitTimeout:
            raise AssertionError(f"the error dialog stays after {how}") from None


def from_environment(name, scaled=False):
    missing = [v for v in VARIABLES if not os.environ.get(v)]
    if missing:
        raise SystemExit(f"the Wayland driver needs {', '.join(missing)} "
                         "(tests.wayland.run_wayland sets them)")
    program, faults, pointer, keyboard = (os.environ[v] for v in VARIABLES)
    artifacts = os.environ.get("COORDINATES_WAYLAND_ARTIFACTS", "/tmp/coordinates-wayland")
    return WaylandDriver(name, program, faults, pointer, keyboard,
                         os.path.join(artifacts, "scenarios"))
