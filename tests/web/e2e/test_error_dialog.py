"""The error dialog of the test-only page, whose surface fails as its address says (?fault=...):
its look, and the page once the program ended. What each answer does is the table's
(tests/harness/scenarios.py), for every platform."""
import unittest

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

    def test_once_the_program_ended_the_page_takes_no_more_input(self):
        page = self.open(faulty=True, query="?fault=throw:2")
        page.click("Button1")
        page.wait_dialog()
        page.keys("Tab", "Enter")
        self.assert_ended(page)


if __name__ == "__main__":
    unittest.main()
