"""Real input on the compositor: keys through wtype, the pointer through our virtual pointer."""

import select
import subprocess

from .compositor import HEIGHT, WIDTH

# wtype's virtual keyboard needs a moment after it appears before the compositor passes its
# first key on; keys sent sooner are lost.
WTYPE_SETTLE_MS = 300
ANSWER_TIMEOUT = 10


class Inputs:
    def __init__(self, sway, pointer_tool):
        self.sway = sway
        # One pointer device for the compositor's whole life: a client learns of a new pointer
        # only after it appears, so a device made for each click would lose the click.
        self.pointer = subprocess.Popen([pointer_tool, str(WIDTH), str(HEIGHT)],
                                        env=sway.client_env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self._pointer("move 0 0")

    def keys(self, *keys, modifiers=()):
        """Presses and releases each key in turn, holding the modifiers (e.g. "shift") meanwhile."""
        command = ["wtype", "-s", str(WTYPE_SETTLE_MS)]
        for m in modifiers:
            command += ["-M", m]
        for key in keys:
            command += ["-k", key]
        for m in modifiers:
            command += ["-m", m]
        result = subprocess.run(command, env=self.sway.client_env, capture_output=True, timeout=20)
        if result.returncode != 0:
            raise AssertionError(f"wtype failed ({result.returncode}): "
                                 f"{result.stderr.decode(errors='replace')}")

    def click(self):
        """A left click where the pointer is."""
        self._pointer("click")

    def move(self, x, y):
        self._pointer(f"move {x} {y}")

    def _pointer(self, command):
        if self.pointer.poll() is not None:
            raise AssertionError(f"the virtual pointer ended ({self.pointer.returncode}): "
                                 f"{self.pointer.stderr.read()}")
        self.pointer.stdin.write(command + "\n")
        self.pointer.stdin.flush()
        ready, _, _ = select.select([self.pointer.stdout], [], [], ANSWER_TIMEOUT)
        if not ready:
            raise AssertionError(f"no answer from the virtual pointer to \"{command}\" "
                                 f"after {ANSWER_TIMEOUT} s")
        answer = self.pointer.stdout.readline().strip()
        if answer != "ok":
            raise AssertionError(f"virtual pointer, \"{command}\": {answer}")

    def close(self):
        self.pointer.stdin.close()
        try:
            self.pointer.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.pointer.kill()
            self.pointer.wait(timeout=10)
        self.pointer.stdout.close()
        self.pointer.stderr.close()
