"""A test case on the program's page, served on 127.0.0.1, in the setting's browser engine."""
import os
import unittest
from pathlib import Path
from typing import NamedTuple

from selenium.common.exceptions import WebDriverException

from .browser import new_browser
from .page import ProgramPage
from .server import StaticServer


class _SharedBrowser(NamedTuple):
    settings: list  # new_browser's arguments, sorted by name
    driver: object


def fresh_tab(driver):
    """Leaves driver on a blank page with the focus and the browser's log read, nothing of the
    page before left (in Chromium a new tab, every other closed: see engines.py)."""
    driver.engine.fresh_page()


class PageCase(unittest.TestCase):
    """SITE (the program's folder) and FAULTS (the test-only program's) come from run_web.py.

    The tests of a class share one browser while they ask for the same settings, each on a
    fresh tab: starting the browser is most of a short test's time."""

    site = os.environ.get("COORDINATES_WEB_SITE", "")
    faults = os.environ.get("COORDINATES_WEB_FAULTS", "")
    scale = 1

    @classmethod
    def tearDownClass(cls):
        cls._drop_browser()
        super().tearDownClass()

    @classmethod
    def _drop_browser(cls):
        shared = cls.__dict__.get("_shared")
        if shared:
            cls._shared = None
            try:
                shared.driver.quit()
            except WebDriverException:
                pass  # gone already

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
        """The class's browser for these settings (see new_browser) on a fresh tab."""
        kwargs.setdefault("device_scale", self.scale)
        kwargs.setdefault("width", 640)
        kwargs.setdefault("height", 600)
        settings = sorted(kwargs.items())
        cls = type(self)
        shared = cls.__dict__.get("_shared")
        if shared and shared.settings == settings:
            try:
                fresh_tab(shared.driver)
                return shared.driver
            except WebDriverException:
                pass  # a browser that went away: start another
        cls._drop_browser()
        cls._shared = _SharedBrowser(settings, new_browser(**kwargs))
        return cls._shared.driver

    def save_shot(self, page, name):
        """A screenshot of a ProgramPage or a driver to look at, in build/web/screenshots/."""
        folder = Path(self.site).resolve().parent / "screenshots"
        folder.mkdir(exist_ok=True)
        getattr(page, "driver", page).engine.shot().save_png(folder / f"{name}.png")

    def no_page_errors(self, driver, allowed=()):
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"
                  and not any(a in e["message"] for a in allowed)]
        self.assertEqual(errors, [], "the page reported errors")
