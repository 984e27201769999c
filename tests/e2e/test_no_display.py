"""Without a display the program says so in one line and ends with an error code."""

import os
import resource
import signal
import subprocess
import tempfile
import unittest

from tests.harness.config import Config


class NoDisplayTest(unittest.TestCase):
    def test_one_clear_line_on_stderr_and_a_plain_error_exit(self):
        config = Config.from_environment()
        if not config.program:
            self.skipTest("no command given for the program")
        if not config.profile.reports_missing_display:
            self.skipTest(f"on {config.profile.name} the platform reports it, not the program")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        with tempfile.TemporaryDirectory() as folder:
            # Were it to crash, it could leave a core file here.
            result = subprocess.run(
                config.program, env=env, cwd=folder, stdin=subprocess.DEVNULL,
                capture_output=True, timeout=config.profile.startup_timeout,
                preexec_fn=_allow_core_files)
            self.assertEqual(os.listdir(folder), [])
        code = result.returncode
        # Not killed by a signal, not an abort or a crash reported through a shell.
        self.assertGreater(code, 0)
        self.assertNotIn(code, (128 + signal.SIGABRT, 128 + signal.SIGSEGV))
        lines = result.stderr.decode("utf-8", "replace").splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith(config.profile.title_of(config.program) + ": "),
                        lines[0])
        self.assertIn("display", lines[0].lower())
        self.assertEqual(result.stdout, b"")


def _allow_core_files():
    _, hard = resource.getrlimit(resource.RLIMIT_CORE)
    resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))


if __name__ == "__main__":
    unittest.main()
