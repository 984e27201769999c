"""The page opened as a file (the web archive unpacked and index.html double-clicked)."""
import shutil
import tempfile
import unittest

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.browser import record_csp_violations
from tests.harness.web.case import PageCase
from tests.harness.web.engines import page_with_record
from tests.harness.web.page import ProgramPage


class FilePageTest(PageCase):
    def open_file(self):
        driver = self.browser()
        record_csp_violations(driver)
        scratch = tempfile.mkdtemp(prefix="coordinates-site-")
        self.addCleanup(shutil.rmtree, scratch, True)
        page = ProgramPage(driver, page_with_record(self.site, scratch).resolve().as_uri())
        page.open()
        # A file:// page cannot fetch, and asks for nothing: its .wasm comes from the script
        # beside it, with nothing refused on the way.
        self.addCleanup(self.no_page_errors, driver)
        return page

    def test_it_starts_and_each_click_draws_its_picture(self):
        page = self.open_file()
        self.assertEqual(page.focused(), "Button1")
        for button, picture in (("Button1", MATHEMATICAL), ("Button2", COMPUTER),
                                ("Button1", MATHEMATICAL)):
            with self.subTest(button=button):
                page.click(button)
                page.wait_picture(picture)
                self.assertEqual(page.focused(), button)
        page.keys("Shift+Tab", "Enter")
        page.wait_picture(COMPUTER)
        self.assertEqual(page.script("return window.cspViolations"), [])
        self.save_shot(page, "file-page")


if __name__ == "__main__":
    unittest.main()
