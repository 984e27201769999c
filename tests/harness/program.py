"""The program under test as a child process: start, exit code, what it printed."""

import os
import signal
import subprocess
import tempfile


class RunningProgram:
    def __init__(self, command, env):
        self.command = command
        self._stderr = tempfile.TemporaryFile()
        # Its own process group, so that stopping it also stops whatever it started (wine).
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=self._stderr,
                                        start_new_session=True)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout):
        """The exit code; fails if the program is still running after timeout seconds."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.command[-1]} still runs {timeout:g} s later") from None

    def stderr(self):
        self._stderr.seek(0)
        return self._stderr.read().decode("utf-8", "replace")

    def stop(self):
        if self.running():
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait()
        self._stderr.close()
