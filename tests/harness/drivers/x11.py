"""The X11 driver: the Linux build, or the Windows build under Wine, on a private Xvfb display
with openbox, driven through XTEST (xdotool) and looked at by screenshots.

Configured as the end-to-end tests are (config.py): COORDINATES_E2E_PROGRAM and
COORDINATES_E2E_FAULTS name the commands (without the second, the rows that need it are skipped),
COORDINATES_E2E_ARTIFACTS where the displays' logs go;
the profile is COORDINATES_E2E_PLATFORM's, else the platform's own (linux for x11, wine for wine).
"""

import dataclasses
import os
import time
import unittest

from .. import driver, layout, profile as profiles, wait
from ..app import wait_for_main_window
from ..config import Config
from ..dialog import ErrorDialog
from ..display import VirtualDisplay
from ..program import RunningProgram
from ..screen import Rect
from ..xwin import X, Openbox

# The keys of driver.KEYS by their X keysym names.
KEYSYMS = {"Tab": "Tab", "Shift+Tab": "shift+Tab", "Left": "Left", "Right": "Right", "Up": "Up",
           "Down": "Down", "Enter": "Return", "Space": "space", "Escape": "Escape"}
CONTROLS = {"Button1": layout.BUTTON1, "Button2": layout.BUTTON2, "Image1": layout.IMAGE,
            "background": Rect(*layout.BACKGROUND_SPOT, 1, 1)}
PROFILES = {"x11": "linux", "wine": "wine"}
# How much darker, on average, the focused button's frame is than the other one's at least: its
# frame is in the highlight colour, the other one's grey (about 130 apart with Qt's Fusion style
# and with Wine's light theme).
FRAMES_APART = 50


def from_environment(name):
    config = Config.from_environment()
    if not config.program:
        raise SystemExit("COORDINATES_E2E_PROGRAM names no program to drive")
    if not os.environ.get("COORDINATES_E2E_PLATFORM"):
        config = dataclasses.replace(config, profile=profiles.PROFILES[PROFILES[name]])
    return X11Driver(name, config)


class X11Driver(driver.Driver):
    def __init__(self, name, config):
        self.name = name
        self.config = config
        self.profile = config.profile
        if config.artifacts:
            config.artifacts.mkdir(parents=True, exist_ok=True)
        self.display = VirtualDisplay(config.artifacts)
        self.display.start()
        self.x = X(self.display.full_env(), self.profile.action_timeout)
        self.wm = Openbox(self.x)

    def start(self, faults=None):
        if faults is None:
            command, extra = self.config.program, {}
        elif self.config.faults:
            command, extra = self.config.faults, {"COORDINATES_FAULT": faults}
        else:
            # A package's program alone, without the fault-making one beside it.
            raise unittest.SkipTest("no command given for the fault-making program")
        env = self.profile.program_environment(self.display.full_env(), extra)
        program = RunningProgram(command, env)
        try:
            window = wait_for_main_window(self.x, self.profile, program)
        except BaseException:
            program.stop()
            raise
        return X11Session(self, program, window)

    def close(self):
        self.display.stop()


class X11Session(driver.ProgramSession):
    def __init__(self, owner, program, window):
        self.owner = owner
        self.x = owner.x
        self.profile = owner.profile
        self.action_timeout = self.profile.action_timeout
        super().__init__(program)
        self.window = window
        self.dialog_title = (self.profile.title_of(owner.config.faults) if owner.config.faults
                             else None)

    # The program

    def kill(self):
        self.program.stop()
        # The next program's window must be the only one with the caption.
        wait.until(lambda: not self.profile.find_windows(self.x.env, layout.CAPTION),
                   self.action_timeout, "the window to go away")
        self.x.move_pointer(0, 0)

    def settle(self):
        # XTEST input reaches the program in order, before any ping sent after it.
        self.x.round_trip(self.window.id, self.profile.round_trips,
                          gone=lambda: not self.running())

    # Its window

    def client_size(self):
        client = self.window.client()
        return client.width, client.height

    def shot(self):
        return self.window.shot()

    def key(self, name):
        # To whichever window has the focus, as a user's key goes: a dialog takes it from the
        # main window. xdotool returns once the X server has the key.
        self.x.key_to_focus(KEYSYMS[name])

    def hold(self, name, seconds):
        # The X server repeats a held key as a keyboard does (Xvfb's XKB default: after 660 ms,
        # 25 a second); the hold is the step itself, not a wait for the program.
        keysym = KEYSYMS[name]
        self.x.key_down(keysym)
        try:
            time.sleep(seconds)
        finally:
            self.x.key_up(keysym)

    def click(self, control):
        # The pointer's move and the click reach the program in the order XTEST sends them, so
        # the click needs no wait for a hover look.
        self.window.click_middle(CONTROLS[control])

    def click_at(self, x, y):
        self.window.click(x, y)
        self.settle()

    def focused(self):
        shot = self.shot()
        first, second = (_frame_darkness(shot, CONTROLS[name]) for name in ("Button1", "Button2"))
        # The focused button is the default one, and the default one's frame is the darker.
        if abs(first - second) < FRAMES_APART:
            return None
        return "Button1" if first > second else "Button2"

    def close_window(self):
        self.owner.wm.close(self.window.id)

    # The error dialog

    def _dialog(self):
        """The error dialog, once it is up, framed, active and painted, else None."""
        windows = self.profile.find_windows(self.x.env, self.dialog_title)
        if len(windows) != 1:
            return None
        dialog = ErrorDialog(self.x, windows[0], self.action_timeout)
        try:
            ready = (self.x.frame_extents(dialog.id) and self.x.active_window() == dialog.id
                     and len(dialog.buttons()) == len(ErrorDialog.BUTTONS))
        except (RuntimeError, IndexError, ValueError):
            return None  # gone meanwhile
        return dialog if ready else None

    def dialog_shown(self):
        return self._dialog() is not None

    def answer_dialog(self, how):
        dialog = wait.until(self._dialog, self.action_timeout, "the error dialog")
        if how in ("OK", "Cancel"):
            dialog.click(how)
        elif how == "Escape":
            self.x.key_to_focus("Escape")
        elif how == "close":
            self.owner.wm.close(dialog.id)
        else:
            raise ValueError(f"no way to answer the dialog called {how!r}")
        wait.until(lambda: not self.x.exists(dialog.id), self.action_timeout,
                   f"the dialog to go after {how}")


def _frame_darkness(shot, button):
    """How far a button's outermost ring of pixels is from white on average, from 0 to 255, by
    each pixel's palest channel: a blue frame counts as much as a grey one as dark."""
    ring = [(x, y) for x in range(button.left, button.right + 1) for y in (button.top, button.bottom)]
    ring += [(x, y) for y in range(button.top + 1, button.bottom) for x in (button.left, button.right)]
    return sum(255 - min(shot.pixel(x, y)) for x, y in ring) / len(ring)
