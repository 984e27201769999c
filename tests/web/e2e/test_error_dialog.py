"""The error dialog of the test-only page, whose surface fails as its address says (?fault=...):
its look, and the page after each answer. Which answers end the program with which code is the
scenario table's (tests/harness/scenarios.py)."""
import unittest

from tests.harness import layout
from tests.harness.pictures import MATHEMATICAL
from tests.harness.screen import is_red, is_white
from selenium.webdriver.common.by import By
from tests.harness.web.case import PageCase

CHOICES = ["", "Press OK to ignore and risk data corruption.", "Press Cancel to kill the program."]
ENDED = "The program has ended with exit code 1."


class ErrorDialogTest(PageCase):
    def test_the_dialog_shows_the_error_with_an_error_sign_and_ok_focused(self):
        for fault, message in (("throw:3", "Injected fault."),
                               ("nodraw", "Canvas does not allow drawing.")):
            with self.subTest(fault=fault):
                page = self.open(faulty=True, query=f"?fault={fault}")
                page.click("Button1")
                dialog = page.wait_dialog()
                self.assertEqual(dialog.find_element(By.CSS_SELECTOR, ".title span").text,
                                 "coordinates_faults")
                self.assertEqual(dialog.find_element(By.TAG_NAME, "p").text.split("\n"),
                                 [message] + CHOICES)
                sign = dialog.find_element(By.CSS_SELECTOR, ".sign")
                self.assertEqual(sign.get_attribute("aria-label"), "Error")
                self.assertTrue(sign.is_displayed())
                answers = [b.text for b in dialog.find_elements(By.CSS_SELECTOR, ".answers button")]
                self.assertEqual(answers, ["OK", "Cancel"])
                self.assertEqual(page.script("return document.activeElement.textContent"), "OK")
                self.assertTrue(page.script("return document.querySelector('dialog').matches(':modal')"))

    def test_ok_returns_to_the_window_as_it_was(self):
        # Enter on OK is a row of the table; its row of a click on OK ends by closing the
        # window, which a page cannot, so the click is checked here.
        for answer in ("click", "Space"):
            with self.subTest(answer=answer):
                page = self.open(faulty=True, query="?fault=throw:3")
                page.click("Button1")
                dialog = page.wait_dialog()
                # Of the picture, the white surface and the x axis were drawn before the fault.
                if answer == "click":
                    dialog.find_element(By.CSS_SELECTOR, ".ok").click()
                else:
                    page.keys(answer)
                page.painted()
                self.assertIsNone(page.dialog())
                self.assertIsNone(page.ended())
                self.assertEqual(page.focused(), "Button1")
                image = page.image_shot()
                self.assertTrue(is_red(image.pixel(25, 100)), "the x axis is missing")
                self.assertTrue(is_white(image.pixel(150, 25)), "the y axis was drawn")
                self.assertEqual(page.rect_of(".coordinates-window button", 0), layout.BUTTON1)
                # The window goes on taking input.
                page.click("Button1")
                page.wait_picture(MATHEMATICAL)


class ErrorDialogEndsTest(PageCase):
    def assert_ended(self, page):
        text, code = page.wait_ended()
        self.assertEqual((text, code), (ENDED, 1))
        self.assertIsNone(page.dialog())
        page.painted()
        before = page.image_shot().data
        page.click("Button2")
        page.keys("Tab", "Enter", "Space")
        page.painted()
        self.assertEqual(page.image_shot().data, before, "the ended program took input")
        self.assertTrue(all(not b.is_enabled() for b in page.buttons()))

    def test_cancel_from_the_keyboard_ends_the_program_and_the_page_takes_no_more_input(self):
        page = self.open(faulty=True, query="?fault=throw:2")
        page.click("Button1")
        page.wait_dialog()
        page.keys("Tab", "Enter")
        self.assert_ended(page)


if __name__ == "__main__":
    unittest.main()
