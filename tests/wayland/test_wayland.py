"""The Qt build as a native Wayland client of a real compositor (headless sway), driven by real
keys and a real pointer (our virtual keyboard and pointer), checked by screenshots (grim)."""

import os
import subprocess
import sys
import time
import unittest

from tests.harness.wayland.compositor import Sway
from tests.harness.wayland.inputs import Inputs
from tests.harness.wayland.program import ACTION_TIMEOUT, Program

from tests.harness import layout
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.wait import until

LOST = "the connection to the display was lost"
# Ending a program must take no longer than this after its window was told to close.
END_LIMIT = 1.0


class Config:
    program = os.environ.get("COORDINATES_WAYLAND_PROGRAM")
    faults = os.environ.get("COORDINATES_WAYLAND_FAULTS")
    pointer = os.environ.get("COORDINATES_WAYLAND_POINTER")
    keyboard = os.environ.get("COORDINATES_WAYLAND_KEYBOARD")
    artifacts = os.environ.get("COORDINATES_WAYLAND_ARTIFACTS", "/tmp/coordinates-wayland")
    closes = int(os.environ.get("COORDINATES_WAYLAND_CLOSES", "200"))


class WaylandCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (Config.program and Config.faults and Config.pointer and Config.keyboard):
            raise unittest.SkipTest("COORDINATES_WAYLAND_PROGRAM, _FAULTS, _POINTER and _KEYBOARD "
                                    "not given")
        cls.sway = Sway(os.path.join(Config.artifacts, cls.__name__))
        cls.inputs = Inputs(cls.sway, Config.pointer, Config.keyboard)

    @classmethod
    def tearDownClass(cls):
        cls.inputs.close()
        cls.sway.stop()

    def start(self, fault=None):
        if fault:
            program = Program(self.sway, [Config.faults], {"COORDINATES_FAULT": fault})
        else:
            program = Program(self.sway, [Config.program])
        self.addCleanup(program.kill)
        return program, program.wait_window()

    def click(self, window, control):
        window.click(self.inputs, control)

    def assertEnds(self, program, code, limit=END_LIMIT):
        started = time.monotonic()
        self.assertEqual(program.wait_end(limit), code, program.stderr())
        return time.monotonic() - started


class WindowTest(WaylandCase):
    def test_client_area_size_and_no_picture_before_a_press(self):
        _, window = self.start()
        self.assertEqual((window.client.width, window.client.height), layout.CLIENT_SIZE)
        shot = window.shot()
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        image = layout.IMAGE
        self.assertTrue(shot.all_pixels(image, lambda c: c == background),
                        "the drawing area shows something before the first press")
        for button in (layout.BUTTON1, layout.BUTTON2):
            self.assertTrue(shot.any_pixel(button, lambda c: c != background), button)

    def test_clicks_draw_each_picture_as_often_as_pressed(self):
        _, window = self.start()
        for button, picture in ((layout.BUTTON1, MATHEMATICAL), (layout.BUTTON2, COMPUTER),
                                (layout.BUTTON2, COMPUTER), (layout.BUTTON1, MATHEMATICAL)):
            with self.subTest(button=button, picture=picture.name):
                self.click(window, button)
                window.wait_picture(picture)

    def test_clicking_the_drawing_area_leaves_the_focus_where_it_was(self):
        for tabs, picture in ((0, MATHEMATICAL), (1, COMPUTER)):
            with self.subTest(tabs=tabs):
                program, window = self.start()
                self.inputs.keys(*["Tab"] * tabs)
                self.click(window, layout.IMAGE)
                self.inputs.keys("Return")
                window.wait_picture(picture)
                program.kill()


class KeyboardTest(WaylandCase):
    def test_focus_and_every_key(self):
        # From the start, with the first button focused: the keys, then what Enter draws.
        cases = (
            ((), MATHEMATICAL),
            (("Tab",), COMPUTER),
            (("Tab", "Tab"), MATHEMATICAL),  # round from the last button to the first
            (("Right",), COMPUTER),
            (("Down",), COMPUTER),
            (("Right", "Left"), MATHEMATICAL),
            (("Down", "Up"), MATHEMATICAL),
            (("Escape",), MATHEMATICAL),  # does nothing: the window stays, the focus too
        )
        for keys, picture in cases:
            with self.subTest(keys=keys):
                program, window = self.start()
                if keys:
                    self.inputs.keys(*keys)
                self.inputs.keys("Return")
                window.wait_picture(picture)
                self.assertTrue(program.running())
                program.kill()

    def test_shift_tab_goes_back_and_space_presses(self):
        program, window = self.start()
        self.inputs.keys("Tab")
        self.inputs.keys("Tab", modifiers=("shift",))
        self.inputs.keys("space")
        window.wait_picture(MATHEMATICAL)
        self.inputs.keys("Tab", modifiers=("shift",))  # from the first back round to the last
        self.inputs.keys("space")
        window.wait_picture(COMPUTER)


class CloseTest(WaylandCase):
    def test_every_close_ends_the_program_within_a_second_with_code_0(self):
        # Half with no input at all, half after keys and clicks (which made Qt's exit hang more).
        late, slowest = [], 0.0
        for n in range(Config.closes):
            program, window = self.start()
            if n % 2:
                self.inputs.keys("Tab", "Return")
                self.click(window, layout.BUTTON1)
                window.wait_picture(MATHEMATICAL)
            window.close()
            started = time.monotonic()
            try:
                code = program.wait_end(END_LIMIT)
            except AssertionError:
                late.append(n)
                program.kill()
                continue
            slowest = max(slowest, time.monotonic() - started)
            self.assertEqual(code, 0, program.stderr())
            program.kill()
        print(f"\n{Config.closes - len(late)} of {Config.closes} closes ended within "
              f"{END_LIMIT:g} s with code 0 (slowest {slowest * 1000:.0f} ms)", file=sys.stderr)
        self.assertEqual(late, [], "closes after which the program did not end in time")


class ErrorDialogTest(WaylandCase):
    def dialog(self, program):
        """The error dialog's view: the program's second window, captioned with its file name."""
        def shown():
            return [v for v in program.views() if v.get("name") == "coordinates_faults"]
        return until(shown, ACTION_TIMEOUT, "the error dialog")[0]

    def test_ok_returns_to_the_window_and_it_still_answers(self):
        for answer in (("Return",), ("Tab", "Tab", "Return")):  # OK is the default, and Tab cycles
            with self.subTest(answer=answer):
                program, window = self.start("throw:6")
                self.click(window, layout.BUTTON1)
                dialog = self.dialog(program)
                self.assertTrue(dialog["focused"], "the dialog does not have the focus")
                self.inputs.keys(*answer)
                until(lambda: not [v for v in program.views() if v["id"] == dialog["id"]],
                      ACTION_TIMEOUT, "the dialog to close")
                self.assertTrue(program.running())
                self.click(window, layout.BUTTON2)
                window.wait_picture(COMPUTER)
                window.close()
                self.assertEnds(program, 0)

    def test_cancel_escape_or_closing_the_dialog_end_the_program_with_code_1(self):
        ways = {
            "Tab to Cancel, Space": lambda dialog: self.inputs.keys("Tab", "space"),
            "Escape": lambda dialog: self.inputs.keys("Escape"),
            "closed by the compositor": lambda dialog: self.sway.msg(f"[con_id={dialog['id']}] kill"),
        }
        for way, act in ways.items():
            with self.subTest(way=way):
                program, window = self.start("throw:6")
                self.click(window, layout.BUTTON2)
                act(self.dialog(program))
                self.assertEnds(program, 1)


class LostCompositorTest(WaylandCase):
    def setUp(self):
        # Each case ends its compositor: a fresh one for each.
        type(self).inputs.close()
        type(self).sway.stop()
        type(self).sway = Sway(os.path.join(Config.artifacts, type(self).__name__))
        type(self).inputs = Inputs(type(self).sway, Config.pointer, Config.keyboard)

    def check_lost(self, program):
        self.sway.exit()
        self.assertEnds(program, 1, limit=5)
        self.assertEqual(program.stderr().splitlines(), [f"{program.app_id}: {LOST}"])

    def test_idle_window(self):
        program, _ = self.start()
        self.check_lost(program)

    def test_while_the_error_dialog_is_open(self):
        program, window = self.start("throw:6")
        self.click(window, layout.BUTTON1)
        ErrorDialogTest.dialog(self, program)
        self.check_lost(program)


class NoCompositorTest(WaylandCase):
    def test_one_line_that_names_the_socket_tried(self):
        env = self.sway.client_env
        env["WAYLAND_DISPLAY"] = "wayland-none"
        result = subprocess.run([Config.program], env=env, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 1)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "wayland-none")
        self.assertEqual(result.stderr.decode().splitlines(),
                         [f"coordinates: no display to connect to (no Wayland compositor at {socket})"])


if __name__ == "__main__":
    unittest.main()
