"""Real input on the compositor: keys through our virtual keyboard, the pointer through our
virtual pointer."""

import select
import subprocess

from .compositor import HEIGHT, WIDTH

ANSWER_TIMEOUT = 10
MODIFIER_KEYS = {"shift": "Shift_L"}


class Inputs:
    def __init__(self, sway, pointer_tool, keyboard_tool):
        # One device of each for the compositor's whole life, as a user's stay plugged in: a
        # client learns of a new device only after it appears, and a keyboard that comes and goes
        # takes the window's keyboard focus away and gives it back each time.
        self.pointer = _Device("virtual pointer", [pointer_tool, str(WIDTH), str(HEIGHT)], sway)
        self.keyboard = _Device("virtual keyboard", [keyboard_tool], sway)
        self.pointer.send("move 0 0")

    def keys(self, *keys, modifiers=()):
        """Presses and releases each key in turn, holding the modifiers (e.g. "shift") meanwhile."""
        for m in modifiers:
            self.keyboard.send(f"down {MODIFIER_KEYS[m]}")
        for key in keys:
            self.keyboard.send(f"key {key}")
        for m in modifiers:
            self.keyboard.send(f"up {MODIFIER_KEYS[m]}")

    def down(self, key):
        self.keyboard.send(f"down {key}")

    def up(self, key):
        self.keyboard.send(f"up {key}")

    def click(self):
        """A left click where the pointer is."""
        self.pointer.send("click")

    def move(self, x, y):
        self.pointer.send(f"move {x} {y}")

    def close(self):
        self.pointer.close()
        self.keyboard.close()


class _Device:
    """One of our input tools, answering each command once the compositor has its events."""

    def __init__(self, name, command, sway):
        self.name = name
        self.process = subprocess.Popen(command, env=sway.client_env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def send(self, command):
        if self.process.poll() is not None:
            raise AssertionError(f"the {self.name} ended ({self.process.returncode}): "
                                 f"{self.process.stderr.read()}")
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], ANSWER_TIMEOUT)
        if not ready:
            raise AssertionError(f"no answer from the {self.name} to \"{command}\" "
                                 f"after {ANSWER_TIMEOUT} s")
        answer = self.process.stdout.readline().strip()
        if answer != "ok":
            raise AssertionError(f"{self.name}, \"{command}\": {answer}")

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=10)
        self.process.stdout.close()
        self.process.stderr.close()
