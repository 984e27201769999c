"""What every platform's driver does for the harness: run the program and act on its window as a
user does. One driver per platform (drivers/x11.py for Linux and Wine, drivers/wayland.py,
drivers/browser.py); the scenarios (scenarios.py) and the checks (session.py) know only this."""

from dataclasses import dataclass

# The keys a scenario presses, by these names on every platform.
KEYS = ("Tab", "Shift+Tab", "Left", "Right", "Up", "Down", "Enter", "Space", "Escape")
# Where a scenario clicks: a control of the form, or bare window background.
CONTROLS = ("Button1", "Button2", "Image1", "background")
# How a scenario answers the error dialog.
ANSWERS = ("OK", "Cancel", "Escape", "close")


@dataclass(frozen=True)
class Scaling:
    """One way a platform shows the window at a scale (Qt's QT_SCALE_FACTOR, Wine's LogPixels, a
    browser's screen ratio or zoom), the factors the tests show it at that way, and how near the
    scaled picture must come to the 1 x one there: its smoothing's limits, in device pixels (a
    stroke's width, a control's edge) and as a part of a label's ink. caption_frame: how far
    inside a button its caption is looked for, (at the sides, at the top and bottom) in the
    form's pixels scaled, at least caption_least device pixels: past the button's frame and the
    focused one's focus frame in the platform's style. caption_growth: how far a caption's ink may
    stray from the 1 x caption's times the factor, as a part of it (hinting makes a font's width
    at one size a few per cent off its width at another), or None where the platform's text is
    not the 1 x text grown."""
    way: str
    factors: tuple
    width_tolerance: float
    ink_tolerance: float
    edge_slack: int = 1
    caption_frame: tuple = (2, 3)
    caption_least: int = 0
    caption_growth: float = 0.06


class Driver:
    """One platform: its display, compositor or browser, up for the driver's life.

    name: "x11", "wine", "wayland" or "web"; the scenarios' skips are keyed by it.
    """

    name = None
    # The ways of showing the window at a scale that start_at takes, the first the platform's
    # own (tests/scenarios/test_scaling.py); none where the driver has no way (yet).
    scalings = ()
    # Why scalings is empty, in one line.
    no_scaling = "the driver has no way to start the program at a scale"
    # Whether one program must end before the next starts (their windows found on one screen by
    # their caption); a browser of its own for each scale needs not.
    one_at_a_time = True

    def start(self, faults=None):
        """Starts the program (the fault-making one when faults names a plan: "throw:N",
        "count", ...) and returns its Session once its window is shown, painted and has the
        keyboard focus, as the platform reports it: ready for input."""
        raise NotImplementedError

    def start_at(self, way, factor):
        """Starts the program shown at factor device pixels per pixel the way named (a Scaling's
        way) and returns its Session once ready, as start does: its client_size and shot are
        in device pixels, its click and focused find the controls at their scaled places."""
        raise NotImplementedError

    def close(self):
        """Ends whatever the driver started."""
        raise NotImplementedError


class Session:
    """The program started by a driver, and its main window."""

    # Seconds any one reaction to input may take before a wait gives up.
    action_timeout = 10
    # Device pixels per pixel of the form (start_at's factor).
    factor = 1

    # The program

    def running(self):
        raise NotImplementedError

    def wait_exit(self, timeout):
        """The exit code; fails if the program still runs timeout seconds later."""
        raise NotImplementedError

    def stderr(self):
        """What the program has written to its standard error so far."""
        raise NotImplementedError

    def kill(self):
        raise NotImplementedError

    def settle(self):
        """Returns once input that should change nothing has had its time to change something:
        after a round trip to the program where the platform has one (a repaint, the page's
        animation frames), and at most a short while longer."""
        raise NotImplementedError

    # Its window

    def client_size(self):
        """(width, height) of the client area, in the form's pixels."""
        raise NotImplementedError

    def shot(self):
        """The client area as the screen shows it now: a Shot in client coordinates."""
        raise NotImplementedError

    def key(self, name):
        """One press and release of a key of KEYS, sent to whatever has the focus; returns once
        the platform has delivered it."""
        raise NotImplementedError

    def hold(self, name, seconds):
        """A key held down for seconds with the platform's key repeat, then released."""
        raise NotImplementedError

    def click(self, control):
        """A left click in the middle of a control of CONTROLS, once the platform shows the
        pointer there (a button's hover look) where it can lose a click that comes sooner."""
        raise NotImplementedError

    def click_at(self, x, y):
        """A left click at (x, y) of the client area, wherever that is; returns once the program
        has handled it (a round trip)."""
        raise NotImplementedError

    def focused(self, shot=None):
        """"Button1" or "Button2": the button drawn with the focus, as the screen shows it (as
        shot, a shot of this session just taken, shows it, when given)."""
        raise NotImplementedError

    def close_window(self):
        """Closes the main window as its close button does."""
        raise NotImplementedError

    # The error dialog

    def dialog_shown(self):
        """Whether the error dialog is up (and has the focus)."""
        raise NotImplementedError

    def answer_dialog(self, how):
        """Answers the error dialog in one of the ways of ANSWERS; returns once it is gone."""
        raise NotImplementedError

    def outer_corner(self):
        """(left, top) of the window's outer corner on the screen, frame included, or None where
        the window has no place of its own on a screen (a page)."""
        return None

    def drawn_picture(self):
        """The picture's own 300 x 200 pixels as the program drew them, where the platform can
        read them apart from the screen (a page's canvas), else None."""
        return None

    def presses(self):
        """How many presses the program has run so far; only under the fault plan "count",
        which writes one line, "press", to the standard error (the page's console on the web)
        as each press begins."""
        raise NotImplementedError


class ProgramSession(Session):
    """A Session whose program is a child process of ours (tests/harness/program.py), as on the
    desktops: what the program is and says is the process's."""

    def __init__(self, program):
        self.program = program

    def running(self):
        return self.program.running()

    def wait_exit(self, timeout):
        return self.program.wait_exit(timeout)

    def stderr(self):
        return self.program.stderr()

    def presses(self):
        return self.stderr().splitlines().count("press")
