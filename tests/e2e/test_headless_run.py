"""The run command's headless mode (scripts/headless_run.py): both pictures from real presses,
and one clear line with a non-zero exit, within seconds, whenever something does not hold."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from tests.harness.config import Config

# Generous: a run on a busy machine takes a few seconds; a hang must still end the test.
RUN_TIMEOUT = 120


class HeadlessRunTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.config = Config.from_environment()
        if cls.config.profile.name != "linux":
            # The script is the same for both builds; a Wine prefix serves one display at a
            # time, and each case here brings up a display of its own.
            raise unittest.SkipTest("checked with the Linux build")
        if not cls.config.program or not cls.config.faults:
            raise unittest.SkipTest("needs both the program and the fault-making program")

    def headless_run(self, command, env=None):
        shots = Path(self.enterContext(tempfile.TemporaryDirectory()))
        result = subprocess.run(
            [sys.executable, "-m", "scripts.headless_run", "--shots", str(shots), "--", *command],
            env={**os.environ, **(env or {})}, stdin=subprocess.DEVNULL, capture_output=True,
            text=True, timeout=RUN_TIMEOUT)
        return result, shots

    def test_both_pictures_from_real_presses(self):
        result, shots = self.headless_run(self.config.program)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        lines = result.stdout.splitlines()
        self.assertEqual(len(lines), 3, lines)
        for line, name in zip(lines, ("start", "mathematical", "computer")):
            self.assertTrue(line.endswith(str(shots / f"{name}.png")), line)
            self.assertTrue((shots / f"{name}.png").is_file(), name)

    def test_one_line_and_an_error_exit_when_something_fails(self):
        fake_bin = Path(self.enterContext(tempfile.TemporaryDirectory()))
        broken_xvfb = fake_bin / "Xvfb"
        broken_xvfb.write_text("#!/bin/sh\necho 'Fatal server error: no screens' >&2\nexit 1\n")
        broken_xvfb.chmod(0o755)
        cases = (
            ("a press that draws only part of its picture", self.config.faults,
             {"COORDINATES_FAULT": "throw:5"}, "does not show the mathematical picture"),
            ("a first press whose surface cannot draw", self.config.faults,
             {"COORDINATES_FAULT": "nodraw"}, "does not show the mathematical picture"),
            ("a program that ends at start", ["sh", "-c", "echo 'sh: cannot start' >&2; exit 3"],
             {}, "ended with code 3 before showing its window: sh: cannot start"),
            ("an X server that cannot start", self.config.program,
             {"PATH": f"{fake_bin}:{os.environ['PATH']}"}, "Xvfb ended (code 1)"),
        )
        for name, command, env, message in cases:
            with self.subTest(name):
                result, _ = self.headless_run(command, env)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("headless run: "), lines[0])
                self.assertIn(message, lines[0])


if __name__ == "__main__":
    unittest.main()
