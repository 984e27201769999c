"""The base of every end-to-end test: one private display per test class, a fresh program per
test, and screenshots of whatever went wrong."""

import re
import unittest

from . import layout, wait
from .app import wait_for_main_window
from .config import Config
from .display import VirtualDisplay
from .program import RunningProgram
from .xwin import X, Openbox


class EndToEndCase(unittest.TestCase):
    # The private display's width and height, for classes whose windows need more screen.
    screen_size = VirtualDisplay.SIZE

    @classmethod
    def setUpClass(cls):
        cls.config = Config.from_environment()
        cls.profile = cls.config.profile
        if cls.config.artifacts:
            cls.config.artifacts.mkdir(parents=True, exist_ok=True)
        cls.display = VirtualDisplay(cls.config.artifacts, size=cls.screen_size)
        cls.display.start()
        cls.x = X(cls.display.full_env(), cls.profile.action_timeout)
        cls.wm = Openbox(cls.x)

    @classmethod
    def tearDownClass(cls):
        cls.display.stop()

    # Starting and ending the program

    def launch(self, faults=None, env=None, command=None):
        """Starts the program (the fault-making one if faults names a plan, or the command
        given) and returns it; env adds to or overrides the profile's environment (a desktop, a
        scale factor)."""
        if command is not None:
            extra = {}
        elif faults is None:
            command, extra = self.config.program, {}
        else:
            command, extra = self.config.faults, {"COORDINATES_FAULT": faults}
        extra.update(env or {})
        if not command:
            self.skipTest("no command given for the " +
                          ("program" if faults is None else "fault-making program"))
        env = self.profile.program_environment(self.display.full_env(), extra)
        program = RunningProgram(command, env)
        self.addCleanup(self.end, program)
        # Runs before _end: the screen as the failure left it, with the program still there.
        self.addCleanup(self._keep_screen_if_failed)
        return program

    def start(self, faults=None, env=None, scale=1):
        """Starts the program and returns it with its main window, ready for input; scale is the
        factor the window is expected to be shown at."""
        program = self.launch(faults, env)
        window = self.main_window(program, scale)
        return program, window

    def main_window(self, program, scale=1):
        return wait_for_main_window(self.x, self.profile, program, scale=scale)

    def end(self, program):
        """Stops the program if it still runs and waits until its window is gone."""
        program.stop()
        # The next test must not find this run's window.
        wait.until(lambda: not self.profile.find_windows(self.x.env, layout.CAPTION),
                   self.profile.action_timeout, "the window to go away")
        self.x.move_pointer(0, 0)

    def assertExitCode(self, program, code):
        self.assertEqual(program.wait_exit(self.profile.action_timeout), code,
                         f"exit code; stderr: {program.stderr().strip()!r}")

    # Looking at the screen

    def keep_screen(self, shot=None, suffix=""):
        """Saves shot (or the whole screen) where the artifacts go, named after the test."""
        if not self.config.artifacts:
            return None
        shot = shot or self.x.screenshot()
        name = re.sub(r"[^A-Za-z0-9_.-]", "_", self.id()) + suffix + ".png"
        path = self.config.artifacts / name
        shot.save_png(path)
        return path

    def run(self, result=None):
        self._result = result
        return super().run(result)

    def _keep_screen_if_failed(self):
        result = getattr(self, "_result", None)
        if result is None:
            return
        # A failed subtest is recorded under a stand-in that knows its test case.
        if any(getattr(test, "test_case", test) is self
               for test, _ in result.failures + result.errors):
            self.keep_screen(suffix=".failed")

    def settle(self, window):
        """Returns once the program of window (an X window id) has handled and painted the input
        sent before, which should change nothing, before looking."""
        self.x.round_trip(window, self.profile.round_trips)
