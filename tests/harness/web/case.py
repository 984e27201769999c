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
        server = self.serve(folder)
        page = ProgramPage(self.browser(), server.url, self.scale)
        page.open(query)
        self.addCleanup(self.no_page_errors, page.driver)
        return page

    def serve(self, folder, **kwargs):
        server = StaticServer(folder, **kwargs)
        self.addCleanup(server.close)
        return server

    def browser(self, **kwargs):
        kwargs.setdefault("device_scale", self.scale)
        kwargs.setdefault("width", 640)
        kwargs.setdefault("height", 600)
        driver = new_browser(**kwargs)
        self.addCleanup(driver.quit)
        return driver

    def save_shot(self, page, name):
        """A screenshot of a ProgramPage or a driver to look at, in build/web/screenshots/."""
        folder = Path(self.site).resolve().parent / "screenshots"
        folder.mkdir(exist_ok=True)
        getattr(page, "driver", page).save_screenshot(str(folder / f"{name}.png"))

    def no_page_errors(self, driver, allowed=()):
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"
                  and not any(a in e["message"] for a in allowed)]
        self.assertEqual(errors, [], "the page reported errors")
