"""A test case with a fresh headless Chromium on the program's page, served on 127.0.0.1."""
import os
import unittest
from pathlib import Path

from .browser import new_browser
from .page import ProgramPage
from .server import StaticServer


class PageCase(unittest.TestCase):
    """SITE (the program's folder) and FAULTS (the test-only program's) come from run_web.py."""

    site = os.environ.get("COORDINATES_WEB_SITE", "")
    faults = os.environ.get("COORDINATES_WEB_FAULTS", "")
    scale = 1

    def open(self, faulty=False, query=""):
        folder = self.faults if faulty else self.site
        if not folder or not Path(folder, "index.html").exists():
            self.fail(f"no page in {folder!r}: build the web preset")
        server = StaticServer(folder)
        self.addCleanup(server.close)
        driver = new_browser(device_scale=self.scale, width=640, height=600)
        self.addCleanup(driver.quit)
        page = ProgramPage(driver, server.url, self.scale)
        page.open(query)
        self.addCleanup(self._no_page_errors, driver)
        return page

    def _no_page_errors(self, driver):
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the page reported errors")
