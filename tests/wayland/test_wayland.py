"""What only the Wayland build must do, on the Wayland driver's headless sway (the table of user
scenarios, tests/scenarios, covers the rest): end promptly however it is told to, hundreds of
times over, and end in one line when the compositor goes or was never there."""

import os
import subprocess
import sys
import time
import unittest

from tests.harness.drivers.wayland import VARIABLES, from_environment
from tests.harness.pictures import MATHEMATICAL
from tests.harness.play import wait_shows
from tests.harness.wait import until

LOST = "the connection to the display was lost"
# Ending a program must take no longer than this after it was told to end: Qt's exit used to
# hang on Wayland now and then.
END_LIMIT = 1.0
CLOSES = int(os.environ.get("COORDINATES_WAYLAND_CLOSES", "200"))


class WaylandCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not all(os.environ.get(v) for v in VARIABLES):
            raise unittest.SkipTest(f"{', '.join(VARIABLES)} not given")
        cls.driver = from_environment("wayland")

    @classmethod
    def tearDownClass(cls):
        cls.driver.close()

    def start(self, faults=None):
        session = self.driver.start(faults)
        self.addCleanup(session.kill)
        return session

    def dialog(self, session):
        until(session.dialog_shown, session.action_timeout, "the error dialog")


class CloseTest(WaylandCase):
    def test_every_close_ends_the_program_within_a_second_with_code_0(self):
        # Half with no input at all, half after keys and clicks (which made Qt's exit hang more).
        late, slowest = [], 0.0
        for n in range(CLOSES):
            session = self.start()
            if n % 2:
                session.key("Tab")
                session.key("Enter")
                session.click("Button1")
                wait_shows(session, MATHEMATICAL)
            session.close_window()
            started = time.monotonic()
            try:
                code = session.wait_exit(END_LIMIT)
            except AssertionError:
                late.append(n)
                session.kill()
                continue
            slowest = max(slowest, time.monotonic() - started)
            self.assertEqual(code, 0, session.stderr())
            session.kill()
        print(f"\n{CLOSES - len(late)} of {CLOSES} closes ended within {END_LIMIT:g} s with "
              f"code 0 (slowest {slowest * 1000:.0f} ms)", file=sys.stderr)
        self.assertEqual(late, [], "closes after which the program did not end in time")


class ErrorDialogEndTest(WaylandCase):
    def test_each_answer_ends_the_program_within_a_second(self):
        for how, code in (("OK", 0), ("Cancel", 1), ("Escape", 1), ("close", 1)):
            with self.subTest(how=how):
                session = self.start("throw:6")
                session.click("Button1")
                self.dialog(session)
                session.answer_dialog(how)
                if how == "OK":
                    session.close_window()
                self.assertEqual(session.wait_exit(END_LIMIT), code, session.stderr())


class LostCompositorTest(WaylandCase):
    # Each case ends its compositor: a driver, and so a compositor, for each.
    @classmethod
    def setUpClass(cls):
        if not all(os.environ.get(v) for v in VARIABLES):
            raise unittest.SkipTest(f"{', '.join(VARIABLES)} not given")

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.driver = from_environment("wayland")
        self.addCleanup(self.driver.close)

    def check_lost(self, session):
        self.driver.sway.exit()
        self.assertEqual(session.wait_exit(5), 1, session.stderr())
        name = os.path.basename(session.program.command[-1])
        self.assertEqual(session.stderr().splitlines(), [f"{name}: {LOST}"])

    def test_idle_window(self):
        self.check_lost(self.start())

    def test_while_the_error_dialog_is_open(self):
        session = self.start("throw:6")
        session.click("Button1")
        self.dialog(session)
        self.check_lost(session)


class NoCompositorTest(WaylandCase):
    def test_one_line_that_names_the_socket_tried(self):
        env = self.driver.sway.client_env
        env["WAYLAND_DISPLAY"] = "wayland-none"
        result = subprocess.run([self.driver.program], env=env, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 1)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "wayland-none")
        self.assertEqual(result.stderr.decode().splitlines(),
                         [f"coordinates: no display to connect to (no Wayland compositor at {socket})"])


if __name__ == "__main__":
    unittest.main()
