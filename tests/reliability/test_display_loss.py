"""Losing the display under a running program ends it at once with a clear message on stderr and
an error code: no crash, no abort, no core dump, whether the window is idle or the error dialog
is open, and whether the X server dies or only the program's connection to it is closed."""

import signal
import subprocess
import unittest

from .session import Session
from tests.harness import wait
from tests.harness.config import Config
from tests.harness.pictures import MATHEMATICAL

MESSAGE = "the connection to the display was lost"


class DisplayLossTest(unittest.TestCase):
    """Each test takes its display away, so each gets a display of its own."""

    @classmethod
    def setUpClass(cls):
        cls.config = Config.from_environment()
        cls.profile = cls.config.profile
        if cls.profile.name != "linux":
            raise unittest.SkipTest("there the X connection is Wine's, not the program's")

    def setUp(self):
        self.session = Session(self.profile)
        self.addCleanup(self.session.stop)
        self.x = self.session.x

    def start(self, faults=None):
        command = self.config.faults if faults else self.config.program
        if not command:
            self.skipTest("no command given for the program")
        program, window = self.session.start(command, {"COORDINATES_FAULT": faults} if faults
                                             else {})
        self.addCleanup(program.stop)
        return program, window

    def kill_server(self, window):
        self.session.stop()

    def kill_connection(self, window):
        # What xkill does: the server closes the connection of the client owning the window.
        subprocess.run(["xkill", "-id", str(window)], env=self.x.env, check=True,
                       capture_output=True)

    def idle_after_a_press(self):
        program, window = self.start()
        window.press(1)
        window.wait_picture(MATHEMATICAL)
        return program, window.id

    def error_dialog_open(self):
        program, window = self.start(faults="throw:1")
        window.press(1)
        title = self.profile.title_of(self.config.faults)
        dialog = wait.until(lambda: self.profile.find_windows(self.x.env, title),
                            self.profile.action_timeout, "the error dialog")[0]
        return program, dialog

    def assertLosingTheDisplayEndsCleanly(self, state, lose):
        program, window = state()
        lose(window)
        code = program.wait_exit(self.profile.action_timeout)
        stderr = program.stderr()
        # A process ended by a signal (an abort, a crash) has the signal's number, negated.
        ending = (f"killed by {signal.Signals(-code).name}" if code < 0 else f"exit code {code}")
        self.assertEqual(code, 1, f"{ending}; stderr: {stderr!r}")
        title = self.profile.title_of(program.command)
        self.assertIn(f"{title}: {MESSAGE}", stderr.splitlines(), stderr)
        self.assertNotIn("Sanitizer", stderr)

    def test_killed_server_while_idle(self):
        self.assertLosingTheDisplayEndsCleanly(self.idle_after_a_press, self.kill_server)

    def test_killed_server_while_the_error_dialog_is_open(self):
        self.assertLosingTheDisplayEndsCleanly(self.error_dialog_open, self.kill_server)

    def test_killed_connection_while_idle(self):
        self.assertLosingTheDisplayEndsCleanly(self.idle_after_a_press, self.kill_connection)

    def test_killed_connection_while_the_error_dialog_is_open(self):
        self.assertLosingTheDisplayEndsCleanly(self.error_dialog_open, self.kill_connection)

if __name__ == "__main__":
    unittest.main()
