"""What Orca, Debian's screen reader, says of the Qt build: the window and the focused button at
start, then after Space on either button the picture's labels, each press once. Orca speaks
through Speech Dispatcher to espeak-ng, which writes what it is given to a file
(tests/a11y/speech/)."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest

from tests.harness import wait
from tests.harness.display import VirtualDisplay

from .bus import AccessibilityBus, end_group

PROGRAM = os.environ.get("COORDINATES_A11Y_PROGRAM")
SPEECH = os.path.join(os.path.dirname(__file__), "speech")
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TIMEOUT = 30
BUTTON1 = "Математическая система координат push button."
BUTTON2 = "Компьютерная система координат push button."
MATHEMATICAL = "notification -150, -100, -50, 0, 50, 100, 50, 0, -50, -100."
COMPUTER = "notification 0, 50, 100, 150, 200, 250, 50, 100, 150."


class OrcaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not PROGRAM:
            raise unittest.SkipTest("COORDINATES_A11Y_PROGRAM not given")
        cls.display = VirtualDisplay()
        cls.display.start()
        cls.addClassCleanup(cls.display.stop)
        cls.bus = AccessibilityBus(cls.display.full_env(), wait.until)
        cls.addClassCleanup(cls.bus.stop)

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="coordinates-orca-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)
        for sub in ("run", "config/speech-dispatcher/modules", "home", "prefs", "log"):
            os.makedirs(os.path.join(self.dir, sub), mode=0o700, exist_ok=True)
        for name, into in (("speechd.conf", "config/speech-dispatcher"),
                           ("espeak-ng-file.conf", "config/speech-dispatcher/modules")):
            with open(os.path.join(SPEECH, name), encoding="utf-8") as source:
                text = source.read().replace("@DIR@", self.dir)
            with open(os.path.join(self.dir, into, name), "w", encoding="utf-8") as target:
                target.write(text)
        self.speech = os.path.join(self.dir, "speech.txt")
        # Orca in English, so that what it adds to our texts ("push button") is known.
        self.env = dict(self.bus.env, XDG_RUNTIME_DIR=os.path.join(self.dir, "run"),
                        XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                        HOME=os.path.join(self.dir, "home"), LANG="C.UTF-8", LANGUAGE="")
        self.addCleanup(self.stop_speech_dispatcher)
        self.spawn(["/usr/bin/python3", "-m", "tests.a11y.orca_alone",
                    os.path.join(self.dir, "prefs")], cwd=ROOT)
        self.hear("Screen reader on.", "Orca to start")

    def spawn(self, command, cwd=None, **extra):
        process = subprocess.Popen(command, env=dict(self.env, **extra), cwd=cwd,
                                   stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        self.addCleanup(end_group, process)
        return process

    def stop_speech_dispatcher(self):
        # Spawned by Orca's client, it leaves Orca's session; its pid file says where it is.
        pid_file = os.path.join(self.dir, "run", "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file, encoding="ascii") as pid:
                os.kill(int(pid.read().strip()), signal.SIGTERM)
        except (OSError, ValueError):
            pass

    def said(self):
        try:
            with open(self.speech, encoding="utf-8") as speech:
                return [line.rstrip("\n") for line in speech]
        except FileNotFoundError:
            return []

    def hear(self, line, what, count=1):
        """Waits until espeak-ng has been given line count times; returns everything said."""
        try:
            return wait.until(lambda: self.said().count(line) >= count and self.said(),
                              TIMEOUT, f"Orca to say \"{line}\" ({what})")
        except AssertionError as error:
            raise AssertionError(f"{error}; it said {self.said()}") from None

    def key(self, name):
        subprocess.run(["xdotool", "key", name], env=self.display.full_env(), check=True,
                       timeout=10)

    def test_space_on_either_button_says_the_picture_once_after_the_focus(self):
        self.spawn([PROGRAM], QT_QPA_PLATFORM="xcb")
        self.hear(BUTTON1, "the focused button at start")
        self.key("space")
        self.hear(MATHEMATICAL, "the mathematical picture after Space")
        self.key("Tab")
        self.hear(BUTTON2, "the other button after Tab")
        self.key("space")
        self.hear(COMPUTER, "the computer picture after Space")
        # The same button again: the picture stays, the press is said again.
        self.key("space")
        said = self.hear(COMPUTER, "the computer picture after Space again", count=2)
        self.key("Tab")
        said = self.hear(BUTTON1, "the first button after Tab", count=2)
        notifications = [line for line in said if line.startswith("notification")]
        self.assertEqual(notifications, [MATHEMATICAL, COMPUTER, COMPUTER], said)
        # Nothing before the first press; each after its button was said.
        self.assertLess(said.index(BUTTON1), said.index(MATHEMATICAL))
        self.assertLess(said.index(BUTTON2), said.index(COMPUTER))
        with open(os.path.join(self.dir, "last.wav"), "rb") as wav:
            self.assertEqual(wav.read(4), b"RIFF", "espeak-ng spoke nothing into its file")


if __name__ == "__main__":
    unittest.main()
