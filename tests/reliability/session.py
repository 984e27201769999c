"""The program on a private display of its own, for the runs here that end or outlast the display
the end-to-end tests share: everything but this start-up comes from the end-to-end harness."""


from tests.harness.app import wait_for_main_window
from tests.harness.display import VirtualDisplay
from tests.harness.program import RunningProgram
from tests.harness.xwin import X, Openbox


class Session:
    """A display with openbox, and at most one program on it at a time."""

    def __init__(self, profile, artifacts=None):
        self.profile = profile
        self.display = VirtualDisplay(artifacts)
        self.display.start()
        self.x = X(self.display.full_env(), profile.action_timeout)
        self.wm = Openbox(self.x)

    def start(self, command, extra_env=None, startup_timeout=None):
        """Starts command and returns it with its main window, ready for input."""
        env = self.profile.program_environment(self.display.full_env(), extra_env or {})
        program = RunningProgram(command, env)

        try:
            window = wait_for_main_window(self.x, self.profile, program, startup_timeout)
        except BaseException:
            program.stop()
            raise
        return program, window

    def stop(self):
        self.display.stop()
