"""The Windows build in Wine's virtual desktop (explorer /desktop), where Wine itself draws the
frames and the taskbar: the focus a button had comes back to it after minimise and restore."""

import subprocess
import unittest

from tests.harness import layout, wait
from tests.harness.case import EndToEndCase
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.program import RunningProgram
from tests.harness.screen import Rect, is_dark

DESKTOP_NAME = "shell"  # the name that gives it a taskbar
DESKTOP_SIZE = (800, 600)  # small enough for openbox's frame around it on the 1024 x 768 screen
TASKBAR_HEIGHT = 20


class WineDesktopTest(EndToEndCase):
    def setUp(self):
        if self.profile.name != "wine":
            self.skipTest("Wine's virtual desktop belongs to the Windows build")
        if not self.config.program:
            self.skipTest("no command given for the program")

    def start_in_desktop(self):
        *launcher, exe = self.config.program
        command = launcher + ["explorer", f"/desktop={DESKTOP_NAME},%dx%d" % DESKTOP_SIZE, exe]
        program = RunningProgram(command, self.profile.program_environment(
            self.display.full_env(), {}))
        self.addCleanup(self.end, program)
        self.addCleanup(self._keep_screen_if_failed)

        def window():
            if not program.running():
                raise AssertionError(f"ended with code {program.process.returncode}: "
                                     f"{program.stderr().strip()}")
            found = self.profile.find_windows(self.x.env, layout.CAPTION)
            return found[0] if len(found) == 1 else None
        self.window = wait.until(window, self.profile.startup_timeout,
                                 f'the window "{layout.CAPTION}" in the virtual desktop')
        self.desktop = self._desktop()
        wait.until(lambda: self.buttons()[0] != self.buttons()[1], self.profile.action_timeout,
                   "the window to paint its buttons with the focus on one")
        return program

    def _desktop(self):
        out = subprocess.run(["xdotool", "search", "--name", f"^{DESKTOP_NAME} - Wine desktop$"],
                             env=self.x.env, capture_output=True, text=True,
                             timeout=self.profile.action_timeout).stdout.split()
        self.assertEqual(len(out), 1, "the virtual desktop's window")
        return self.x.client_rect(int(out[0]))

    def client(self):
        """The client area: Wine's window here is the outer one, Windows' frame drawn inside."""
        outer = self.x.client_rect(self.window)
        side = (outer.width - layout.CLIENT_SIZE[0]) // 2
        top = outer.height - layout.CLIENT_SIZE[1] - side
        return Rect(outer.left + side, outer.top + top, *layout.CLIENT_SIZE)

    def on_screen(self):
        outer = self.x.client_rect(self.window)
        return outer.left >= self.desktop.left and outer.top >= self.desktop.top

    def buttons(self):
        shot = self.x.screenshot().sub(self.client())
        return shot.crop(layout.BUTTON1), shot.crop(layout.BUTTON2)

    def image(self):
        return self.x.screenshot().sub(self.client()).sub(layout.IMAGE)

    def click(self, rect):
        client = self.client()
        self.x.click(client.left + rect.left + rect.width // 2,
                     client.top + rect.top + rect.height // 2)

    def keys(self, *keys):
        """Real key presses to whatever has the focus in the desktop."""
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], env=self.x.env, check=True,
                       timeout=self.profile.action_timeout)

    def wait_picture(self, picture):
        wait.until(lambda: not picture.failures(self.image()), self.profile.action_timeout,
                   f"the {picture.name} picture")

    def minimise(self):
        # Alt+Space is openbox's, for the desktop's own window: open the system menu from the
        # window's icon at the left end of the title bar instead, then its Minimise.
        client, outer = self.client(), self.x.client_rect(self.window)
        self.x.click(client.left + 9, (outer.top + client.top) // 2)
        self.settle(self.window)
        self.keys("n")

    def restore_from_taskbar(self):
        # The window's task button: the rightmost text on the taskbar (the Start button's is left).
        shot = self.x.screenshot()
        row = self.desktop.top + self.desktop.height - TASKBAR_HEIGHT // 2
        text = [x for x in range(self.desktop.left, self.desktop.left + self.desktop.width)
                if is_dark(shot.pixel(x, row))]
        self.assertTrue(text, "no text on the taskbar")
        self.x.click(text[-1], row)

    def test_minimise_and_restore_give_the_focus_back_to_the_button_that_had_it(self):
        self.start_in_desktop()
        buttons = {1: layout.BUTTON1, 2: layout.BUTTON2}
        pictures = {1: MATHEMATICAL, 2: COMPUTER}
        for first, second in ((1, 2), (2, 1)):
            with self.subTest(clicked=(first, second)):
                self.click(buttons[first])
                self.wait_picture(pictures[first])
                self.click(buttons[second])
                self.wait_picture(pictures[second])
                self.settle(self.window)
                looks = self.buttons()
                self.minimise()
                wait.until(lambda: not self.on_screen(), self.profile.action_timeout,
                           "the window to be minimised")
                self.restore_from_taskbar()
                wait.until(self.on_screen, self.profile.action_timeout,
                           "the window to come back from the taskbar")
                wait.until(lambda: self.buttons() == looks, self.profile.action_timeout,
                           f"button {second} to be drawn with the focus again")
                self.keys("Return")
                self.settle(self.window)
                self.assertEqual(pictures[second].failures(self.image()), [],
                                 f"Enter after restoring should press button {second}")


if __name__ == "__main__":
    unittest.main()
