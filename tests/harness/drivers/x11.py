"""The X11 driver: the Linux build, or the Windows build under Wine, on a private Xvfb display
with openbox, driven through XTEST (xdotool) and looked at by screenshots.

Configured as the end-to-end tests are (config.py): COORDINATES_E2E_PROGRAM and
COORDINATES_E2E_FAULTS name the commands (without the second, the rows that need it are skipped),
COORDINATES_E2E_ARTIFACTS where the displays' logs go;
the profile is COORDINATES_E2E_PLATFORM's, else the platform's own (linux for x11, wine for wine).
"""

import dataclasses
import os
import subprocess
import time
import unittest
from pathlib import PurePosixPath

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

# How each build is shown at a scale. Qt's smoothing of a fractional factor keeps a stroke's
# width to 0.15 device pixels (a stroke that lost or gained a whole row of pixels is off by
# 0.25 at least); Wine's box filter to 0.1, and a label's ink to 4 % of its 1 x ink times the
# factor squared, and the controls' edges exactly where Windows rounds them.
QT_FACTORS = (1.25, 1.5, 2, 3)
SCALINGS = {
    "x11": (driver.Scaling("QT_SCALE_FACTOR", QT_FACTORS, 0.15, 0.1),
            # What GNOME, Xfce, MATE and Cinnamon set on X11 (tests/e2e/test_xft_dpi_scaling.py).
            driver.Scaling("Xft.dpi", QT_FACTORS, 0.15, 0.1)),
    "wine": (driver.Scaling("LogPixels", (1, 1.25, 1.5, 2), 0.1, 0.04, edge_slack=0,
                            caption_frame=(4, 4), caption_least=6),),
}
# The screens that hold the window at the largest factor where the form puts it (3 x: 1215 x
# 1020 at (714, 483); 2 x under Wine: 810 x 680 at (476, 322), Wine's frame on top).
SCALED_SCREENS = {"x11": (2000, 1600), "wine": (1600, 1200)}
# Where Wine puts the client area inside the window at each factor: Windows' frame of an
# overlapped window at Wine's default metrics for that DPI (its sizing border, and that plus
# the title bar).
WINE_FRAME = {1: (4, 23), 1.25: (4, 28), 1.5: (5, 33), 2: (5, 42)}
# Where Windows keeps the screen's DPI, as Wine reads it.
LOG_PIXELS_KEYS = (r"HKCU\Control Panel\Desktop",
                   r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts")


def from_environment(name, scaled=False):
    config = Config.from_environment()
    if not config.program:
        raise SystemExit("COORDINATES_E2E_PROGRAM names no program to drive")
    if not os.environ.get("COORDINATES_E2E_PLATFORM"):
        config = dataclasses.replace(config, profile=profiles.PROFILES[PROFILES[name]])
    return X11Driver(name, config, scaled)


class X11Driver(driver.Driver):
    def __init__(self, name, config, scaled=False):
        self.name = name
        self.config = config
        self.profile = config.profile
        # The Linux build's ways on Linux, Wine's with the Windows build (by its profile).
        self.scalings = SCALINGS["wine" if self.profile.name == "wine" else "x11"]
        if config.artifacts:
            config.artifacts.mkdir(parents=True, exist_ok=True)
        size = SCALED_SCREENS["wine" if self.profile.name == "wine" else "x11"] if scaled else None
        self.display = VirtualDisplay(config.artifacts, size=size or VirtualDisplay.SIZE)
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
        return self._run(command, extra)

    def start_at(self, way, factor):
        if way not in [s.way for s in self.scalings]:
            raise ValueError(f"the {self.name} driver shows no scale by {way}")
        if way == "QT_SCALE_FACTOR":
            return self._run(self.config.program, {"QT_SCALE_FACTOR": f"{factor:g}"}, factor)
        if way == "Xft.dpi":
            # Qt reads the root window's resources as it starts; gone again once the window is
            # up, so that the next program starts at 1 x.
            self._set_resources(f"Xft.dpi:\t{round(96 * factor)}\n")
            try:
                return self._run(self.config.program, {}, factor)
            finally:
                self._set_resources(None)
        return self._run(self._in_log_pixels_prefix(round(96 * factor)), {}, factor)

    def _run(self, command, extra, factor=1):
        env = self.profile.program_environment(self.display.full_env(), extra)
        program = RunningProgram(command, env)
        try:
            window = wait_for_main_window(self.x, self.profile, program, scale=factor)
        except BaseException:
            program.stop()
            raise
        return X11Session(self, program, window, factor)

    def _set_resources(self, text):
        command = (["xprop", "-root", "-remove", "RESOURCE_MANAGER"] if text is None else
                   ["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                    "RESOURCE_MANAGER", text])
        subprocess.run(command, env=self.display.full_env(), check=True, timeout=10)

    def _in_log_pixels_prefix(self, dpi):
        """The program's command in a Wine prefix of its own for dpi (the driver's prefix at 96),
        with LogPixels set to dpi there once (the prefix keeps a mark of it)."""
        command = self.config.program
        if len(command) < 3 or PurePosixPath(command[0]).name != "wine-run.sh":
            raise unittest.SkipTest("LogPixels needs the program as scripts/wine-run.sh PREFIX "
                                    "PROGRAM")
        wine_run, prefix, *program = command
        if dpi == 96:
            return command
        prefix = f"{prefix}-{dpi}"
        marker = os.path.join(prefix, f".log-pixels-{dpi}")
        if not os.path.exists(marker):
            env = self.profile.program_environment(self.display.full_env(), {})
            timeout = self.profile.startup_timeout
            for key in LOG_PIXELS_KEYS:
                try:
                    done = subprocess.run([wine_run, prefix, "reg", "add", key, "/v", "LogPixels",
                                           "/t", "REG_DWORD", "/d", str(dpi), "/f"], env=env,
                                          stdin=subprocess.DEVNULL, capture_output=True,
                                          text=True, timeout=timeout)
                except subprocess.TimeoutExpired:
                    raise AssertionError(f"reg add of LogPixels in {prefix} did not end within "
                                         f"{timeout:g} s") from None
                if done.returncode != 0:
                    raise AssertionError(f"reg add of LogPixels in {prefix} ended with code "
                                         f"{done.returncode}: {done.stderr.strip()}")
            open(marker, "w").close()
        return [wine_run, prefix, *program]

    def close(self):
        self.display.stop()


class X11Session(driver.ProgramSession):
    def __init__(self, owner, program, window, factor=1):
        self.owner = owner
        self.factor = factor
        places = layout.AT_SCALE[factor]
        self.controls = {"Button1": places.button1, "Button2": places.button2,
                         "Image1": places.image, "background": CONTROLS["background"]}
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
        self.window.click_middle(self.controls[control])

    def click_at(self, x, y):
        self.window.click(x, y)
        self.settle()

    def focused(self, shot=None):
        shot = shot or self.shot()
        first, second = (_frame_darkness(shot, self.controls[name])
                         for name in ("Button1", "Button2"))
        # The focused button is the default one, and the default one's frame is the darker.
        if abs(first - second) < FRAMES_APART:
            return None
        return "Button1" if first > second else "Button2"

    def close_window(self):
        self.owner.wm.close(self.window.id)

    def outer_corner(self):
        if self.profile.name == "wine":
            # Wine draws Windows' frame itself, as wide as the DPI makes it.
            client = self.window.client()
            left, top = WINE_FRAME[self.factor]
            return client.left - left, client.top - top
        corner = self.x.outer_rect(self.window.id)
        return corner.left, corner.top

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
