"""What every platform's driver does for the harness: run the program and act on its window as a
user does. One driver per platform (drivers/x11.py for Linux and Wine, drivers/wayland.py,
drivers/browser.py); the scenarios (scenarios.py) and the checks (session.py) know only this."""

# The keys a scenario presses, by these names on every platform.
KEYS = ("Tab", "Shift+Tab", "Left", "Right", "Up", "Down", "Enter", "Space", "Escape")
# Where a scenario clicks: a control of the form, or bare window background.
CONTROLS = ("Button1", "Button2", "Image1", "background")
# How a scenario answers the error dialog.
ANSWERS = ("OK", "Cancel", "Escape", "close")


class Driver:
    """One platform: its display, compositor or browser, up for the driver's life.

    name: "x11", "wine", "wayland" or "web"; the scenarios' skips are keyed by it.
    """

    name = None

    def start(self, faults=None):
        """Starts the program (the fault-making one when faults names a plan: "throw:N",
        "count", ...) and returns its Session once its window is shown, painted and has the
        keyboard focus, as the platform reports it: ready for input."""
        raise NotImplementedError

    def close(self):
        """Ends whatever the driver started."""
        raise NotImplementedError


class Session:
    """The program started by a driver, and its main window."""

    # Seconds any one reaction to input may take before a wait gives up.
    action_timeout = 10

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

    def focused(self):
        """"Button1" or "Button2": the button drawn with the focus, as the screen shows it."""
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
