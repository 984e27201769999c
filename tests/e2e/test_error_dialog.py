"""The error dialog that a failing button handler brings up, made by the fault-making program
(COORDINATES_FAULT=throw:N fails the Nth drawing operation, nodraw gives a surface that cannot be
drawn on): its owner, text and modality, and what the table of scenarios does not ask of it."""

import unittest

from tests.harness import wait
from tests.harness.case import EndToEndCase
from tests.harness.dialog import ErrorDialog
from tests.harness.pictures import COMPUTER, MATHEMATICAL, UP_TO_THE_SECOND_TICK
from tests.harness.screen import Rect, is_black

FIXED_LINES = "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program."



class DialogCase(EndToEndCase):
    def open_dialog(self, fault, button=1):
        """Starts the fault-making program, presses a button and returns the dialog it brings."""
        program, window = self.start(fault)
        window.press(button)
        return program, window, self.wait_dialog()

    def wait_dialog(self):
        return ErrorDialog.wait_for(self.profile, self.x, self.profile.title_of(self.config.faults))

    def assertTextLayout(self, dialog, message):
        """The dialog's text is message, a blank line, then the two fixed lines."""
        copied = self.profile.dialog_text(self.x, dialog)
        if copied:
            copied = copied.replace("\r\n", "\n").replace("\r", "\n")
            self.assertIn(f"{message}\n\n{FIXED_LINES}", copied)
        shot = dialog.shot()
        self.keep_screen(shot, suffix=".dialog")
        lines = dialog.text_lines(shot)
        self.assertEqual(len(lines), 3, f"text lines: {lines}")
        first, second, third = (line.top for line in lines)
        # Two line breaks after the message: its next line is two line heights down.
        self.assertAlmostEqual(second - first, 2 * (third - second), delta=2)
        return lines


class ErrorDialogTest(DialogCase):
    def test_caption_owner_text_and_modality(self):
        program, window, dialog = self.open_dialog("throw:6")
        # It is found by its caption: the program's file name without extension.
        self.assertEqual(self.x.transient_for(dialog.id), window.id)
        self.assertEqual(list(dialog.buttons()), ["OK", "Cancel"])
        self.assertTextLayout(dialog, "Injected fault.")
        # The main window takes no input while the dialog is open.
        window.press(2)
        self.settle(window.id)
        self.assertTrue(self.x.viewable(dialog.id))
        dialog.key("Return")
        window.wait_picture(UP_TO_THE_SECOND_TICK)
        self.settle(window.id)  # had the press got through, its picture would follow now
        self.assertEqual(UP_TO_THE_SECOND_TICK.failures(window.image_of(window.shot())), [])

    def test_ok_at_the_first_operation_returns_to_the_surface_as_created(self):
        # At a later operation, what was drawn before the fault stays: a row of the table.
        program, window, dialog = self.open_dialog("throw:1")
        dialog.key("Return")  # OK is the default button
        wait.until(lambda: not self.x.exists(dialog.id), self.profile.action_timeout,
                   "the dialog to close")
        wait.until(lambda: window.image_of(window.shot()).all_pixels(Rect(0, 0, 300, 200),
                                                                     is_black),
                   self.profile.action_timeout, "the surface as created")
        self.assertTrue(program.running())
        # The window still answers: the next press draws a whole picture.
        window.press(2)
        window.wait_picture(COMPUTER)
        window.press(1)
        window.wait_picture(MATHEMATICAL)

    def test_a_canvas_that_cannot_draw_is_reported_at_every_press(self):
        first, _, dialog = self.open_dialog("throw:1")
        injected = self.assertTextLayout(dialog, "Injected fault.")
        fixed = dialog.shot().crop(_below(injected[0], injected))
        dialog.key("Escape")
        self.assertExitCode(first, 1)

        program, window, dialog = self.open_dialog("nodraw")
        canvas = self.assertTextLayout(dialog, "Canvas does not allow drawing.")
        # Another message above the same two fixed lines.
        self.assertGreater(canvas[0].width, injected[0].width)
        self.assertEqual(dialog.shot().crop(_below(canvas[0], injected)), fixed)
        dialog.key("Return")
        wait.until(lambda: window.image_of(window.shot()).all_pixels(Rect(0, 0, 300, 200),
                                                                     is_black),
                   self.profile.action_timeout, "the undrawn surface")
        window.press(2)
        self.wait_dialog().key("Escape")
        self.assertExitCode(program, 1)


class ErrorDialogEndsTest(DialogCase):
    def test_alt_f4_on_the_dialog_ends_the_program_with_code_1(self):
        # The window manager's close by the keyboard; the table has the other ways.
        program, window, dialog = self.open_dialog("throw:6", button=2)
        dialog.key("alt+F4")
        self.assertExitCode(program, 1)


def _below(first_line, lines):
    """The text area from the line after first_line down to the last line."""
    top = lines[1].top
    bottom = lines[-1].bottom
    return Rect(first_line.left, top, max(line.width for line in lines[1:]), bottom - top + 1)


if __name__ == "__main__":
    unittest.main()
