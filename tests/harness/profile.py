"""Everything that differs between the platforms the program under test can run on.

The rest of the harness asks a Profile instead of knowing whether it drives the Linux build
directly or the Windows build under Wine.
"""

import os
import re
import shlex
import subprocess
from dataclasses import dataclass, field
from pathlib import PurePosixPath, PureWindowsPath

from . import fonts


@dataclass(frozen=True)
class Profile:
    name: str
    # Seconds from starting the program until its window must be up (Wine boots a prefix first).
    startup_timeout: float
    # Seconds any single reaction to input may take before a wait gives up.
    action_timeout: float
    # Pings answered in a row (xwin.X.round_trip) before input is taken as handled and painted:
    # Qt paints in the pass of its event loop after the one that handled the input; Windows'
    # queue gives WM_PAINT only once the input's messages are handled, a pass later still.
    round_trips: int
    # Variables to drop from and set in the program's environment.
    drop_env: tuple = ()
    set_env: dict = field(default_factory=dict)
    # Whether the program's own "no display" message is what a run without DISPLAY prints.
    reports_missing_display: bool = True
    # Whether the error dialog copies its text to the clipboard on Ctrl+C.
    dialog_copies_text: bool = False
    # The frame (left, top) that the program's own platform puts around its client area, when
    # that is not the window manager's: Wine keeps Windows' frame in its placement of the window
    # although openbox draws another one around it.
    own_frame: tuple = None

    def program_environment(self, base, display_env):
        env = {k: v for k, v in base.items() if k not in self.drop_env}
        env.update(self.set_env)
        env.update(display_env)
        # The tests' own fonts, whatever the machine has (fonts.py).
        return fonts.environment(env)

    @staticmethod
    def title_of(command):
        """The program's file name without directory and extension: its application title."""
        path = command[-1]
        pure = PureWindowsPath(path) if "\\" in path else PurePosixPath(path)
        return pure.stem

    def find_windows(self, env, caption):
        """Ids of the mapped top-level windows whose caption is exactly `caption`."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(caption) + "$"],
            env=env,
            capture_output=True,
            text=True,
        ).stdout.split()
        return [int(w) for w in found if _net_wm_name(env, int(w)) == caption]

    def outer_corners(self, x, window):
        """The window's outer top-left corner on the screen, each way the platform shows it."""
        client = x.client_rect(window)
        if self.own_frame:
            left, top = self.own_frame
            return {"client less the program's own frame": (client.left - left, client.top - top)}
        outer = x.outer_rect(window)
        left, _, top, _ = x.frame_extents(window)
        return {"the window manager's frame window": (outer.left, outer.top),
                "client less the frame extents": (client.left - left, client.top - top)}

    def dialog_text(self, x, dialog):
        """The error dialog's text as the platform lets a user copy it, or None if it cannot."""
        if not self.dialog_copies_text:
            return None
        x.key(dialog.id, "ctrl+c")
        return x.clipboard_text()


def _net_wm_name(env, window):
    """The window's caption, read as bytes so that no locale gets in the way."""
    out = subprocess.run(
        ["xprop", "-id", str(window), "-notype", "-f", "_NET_WM_NAME", "8c", "_NET_WM_NAME"],
        env=env,
        capture_output=True,
        text=True,
    ).stdout
    match = re.match(r"^_NET_WM_NAME = ([\d, ]+)$", out.strip())
    if not match:
        return None
    return bytes(int(b) for b in match.group(1).split(",")).decode("utf-8", "replace")


LINUX = Profile(
    name="linux",
    startup_timeout=20.0,
    action_timeout=10.0,
    round_trips=2,
    # The private X display is the only one the program may see, and no desktop's theme may
    # change its looks (a GNOME theme would also put Cancel left of OK).
    drop_env=("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "XDG_CURRENT_DESKTOP",
              "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
              "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR"),
    set_env={"QT_QPA_PLATFORM": "xcb"},
)

WINE = Profile(
    name="wine",
    startup_timeout=120.0,
    action_timeout=20.0,
    round_trips=3,
    drop_env=("WAYLAND_DISPLAY", "XAUTHORITY"),
    set_env={"WINEDEBUG": "-all"},
    # Wine's message box, unlike Windows', copies nothing on Ctrl+C.
    dialog_copies_text=False,
    # Windows' frame of an overlapped window at Wine's default metrics: a sizing border of 4 and
    # a title bar of 19 pixels.
    own_frame=(4, 4 + 19),
)

PROFILES = {p.name: p for p in (LINUX, WINE)}


def choose(name, command):
    """The profile named, or the one the command suggests (a command run through wine)."""
    if name:
        return PROFILES[name]
    first = PurePosixPath(command[0]).name if command else ""
    return WINE if first.startswith("wine") else LINUX


def split_command(text):
    """The words of a command, with paths of existing files made absolute."""
    words = shlex.split(text) if text else []
    return [os.path.abspath(w) if os.sep in w and os.path.exists(w) else w for w in words]


def default_env():
    return dict(os.environ)
