"""The page in an <iframe> of a longer course page: no focus taken, no scroll, no keyboard trap;
from the host's origin, another, and sandboxed as a platform embeds what it does not trust."""
import shutil
import tempfile
import unittest
from pathlib import Path

from tests.harness import layout
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from selenium.webdriver.common.by import By
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase
from tests.harness.web.page import ProgramPage

HOST = """<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>Урок</title><link rel="icon" href="data:,"></head>
<body style="margin: 8px">
<label>Ответ: <input id="answer" autofocus></label>
<div style="height: 2000px">Текст урока, 2 000 пикселей.</div>
<iframe id="program" src="{src}" title="Велдрана" width="405" height="340"{sandbox}></iframe>
<p><a id="after" href="#after">Дальше</a></p>
<div style="height: 1000px"></div>
</body></html>
"""


# Where the frame's page comes from: the host's origin, another, or an opaque one (a sandbox
# without allow-same-origin, whose page may fetch nothing from a server that allows no origin).
ORIGINS = ("same", "other", "sandboxed")
# A sandboxed frame's hint to fetch the .wasm early is refused as any fetch from it is.
SANDBOX_REFUSED = ("coordinates.wasm' from origin 'null' has been blocked by CORS policy",
                   "coordinates.wasm - Failed to load resource")


# What WebKitGTK 2.50 and its driver do otherwise with a frame, whatever the page does: its
# document.hasFocus() is true in every frame of the focused window, Tab from the host does not
# enter the frame, a click in the frame leaves the host's focus where it was, and the driver's
# switch into a frame scrolls the host to it (a page loaded without the driver does not scroll).
WEBKIT_FRAME_FOCUS = "WebKitGTK's focus across frames (see WEBKIT_FRAME_FOCUS)"


class EmbeddedTest(PageCase):
    def skip_focus_in(self, driver):
        if driver.engine.name == "webkit":
            self.skipTest(WEBKIT_FRAME_FOCUS)
    def open_host(self, origin):
        """The host page and, in its frame, the program: from the host's origin, another, or a
        sandbox's opaque one."""
        if origin == "same":
            folder = Path(tempfile.mkdtemp(prefix="coordinates-host-"))
            self.addCleanup(shutil.rmtree, folder, True)
            shutil.copytree(self.site, folder, dirs_exist_ok=True)
            host = server = self.serve(folder)
        else:
            folder = Path(tempfile.mkdtemp(prefix="coordinates-host-"))
            self.addCleanup(shutil.rmtree, folder, True)
            server, host = self.serve(self.site), self.serve(folder)
        sandbox = ' sandbox="allow-scripts"' if origin == "sandboxed" else ""
        Path(folder, "host.html").write_text(HOST.format(src=server.url + "index.html",
                                                         sandbox=sandbox), "utf-8")
        driver = self.browser(height=700)
        driver.get(host.url + "host.html")
        page = ProgramPage(driver, "")
        self.in_frame(driver, lambda: wait_for(driver, lambda d: d.execute_script(
            "var w = document.querySelector('.coordinates-window');"
            "return w && w.style.visibility == 'visible';"), "the program's window in the frame"))
        # Whatever the page does once shown has been done two tasks later (a frame off the screen
        # from another origin gets no animation frames).
        self.in_frame(driver, lambda: driver.execute_async_script(
            "var done = arguments[0]; setTimeout(() => setTimeout(done))"))
        self.addCleanup(self.no_page_errors, driver, SANDBOX_REFUSED if origin == "sandboxed" else ())
        return driver, page

    def in_frame(self, driver, action):
        driver.switch_to.frame(driver.find_element(By.ID, "program"))
        try:
            return action()
        finally:
            driver.switch_to.default_content()

    def focus(self, driver, page):
        """What has the focus: the host's element by id, or 'frame:' and the program's element."""
        host = driver.execute_script("return document.activeElement.id || "
                                     "document.activeElement.tagName.toLowerCase()")
        if host != "program":
            return host
        return "frame:" + self.in_frame(driver, page.focused)

    def frame_origin(self, driver):
        return driver.execute_script(
            "var f = document.getElementById('program'), r = f.getBoundingClientRect();"
            "return [Math.round(r.left + f.clientLeft), Math.round(r.top + f.clientTop)];")

    def click_in_frame(self, driver, page, x, y):
        """A real click at (x, y) of the frame's client area, once the frame is in the viewport
        and stays where it is: WebKitGTK's driver scrolls the host to the frame as it switches
        into it, and a rendering update later WebKit scrolls it back to the host's focused input;
        a click placed between the two lands on the host's text."""
        def settled(d):
            # Where the frame is now and after two animation frames (a scroll then has been
            # drawn), or None while it moves or is out of the viewport.
            places = d.execute_async_script(
                "var done = arguments[0], f = document.getElementById('program');"
                "var at = () => { var r = f.getBoundingClientRect();"
                "  return [Math.round(r.left + f.clientLeft), Math.round(r.top + f.clientTop)]; };"
                "var first = at();"
                "requestAnimationFrame(() => requestAnimationFrame(() =>"
                "  done([first, at(), innerHeight])));")
            (left, top), now, height = places[0], places[1], places[2]
            if [left, top] == now and 0 <= top and top + 340 <= height:
                return left, top
            # At once, not smoothly: WebKitGTK scrolls smoothly.
            d.execute_script("var f = document.getElementById('program');"
                             "scrollTo({top: scrollY + f.getBoundingClientRect().top,"
                             " behavior: 'instant'});")
            return None

        left, top = wait_for(driver, settled, "the frame in the viewport, not moving", 10)
        page.click_at(left + x, top + y)

    def wait_picture_in_frame(self, driver, page, picture):
        image = layout.IMAGE

        def shows(_):
            self.in_frame(driver, page.painted)
            # Where the frame is now: WebKitWebDriver's switch into it may have scrolled it.
            left, top = self.frame_origin(driver)
            shot = page.shot()
            return not picture.failures(shot.sub(image.moved(left, top)))

        wait_for(driver, shows, f"the {picture.name} picture in the frame", 10)

    def test_loading_leaves_the_host_scroll_and_focus_alone(self):
        for origin in ORIGINS:
            with self.subTest(origin=origin):
                driver, page = self.open_host(origin)
                self.skip_focus_in(driver)
                self.assertEqual(driver.execute_script("return window.scrollY"), 0)
                self.assertEqual(self.focus(driver, page), "answer")
                self.assertFalse(self.in_frame(driver, lambda: driver.execute_script(
                    "return document.hasFocus()")))

    def test_tab_enters_at_button1_and_tab_and_shift_tab_leave_the_frame(self):
        # Keys from the host's input, and what has the focus after each.
        steps = (("Tab", "frame:Button1"), ("Tab", "frame:Button2"), ("Tab", "after"),
                 ("Shift+Tab", "frame:Button2"), ("Shift+Tab", "frame:Button1"),
                 ("Shift+Tab", "answer"), ("Tab", "frame:Button1"), ("Right", "frame:Button2"),
                 ("Right", "frame:Button1"), ("Left", "frame:Button2"), ("Down", "frame:Button1"),
                 ("Up", "frame:Button2"), ("Enter", "frame:Button2"))
        for origin in ORIGINS:
            with self.subTest(origin=origin):
                driver, page = self.open_host(origin)
                self.skip_focus_in(driver)
                for number, (key, expected) in enumerate(steps):
                    page.keys(key)
                    self.assertEqual(self.focus(driver, page), expected, f"after key {number + 1}")
                self.wait_picture_in_frame(driver, page, COMPUTER)

    def test_clicks_in_the_frame_focus_button1_first_and_draw_both_pictures(self):
        for origin in ORIGINS:
            with self.subTest(origin=origin):
                driver, page = self.open_host(origin)
                self.skip_focus_in(driver)
                # The first click, on the drawing area, gives the frame the focus.
                self.click_in_frame(driver, page, 150, 100)
                self.assertEqual(self.focus(driver, page), "frame:Button1")
                for button, picture in (("Button1", MATHEMATICAL), ("Button2", COMPUTER)):
                    rect = getattr(layout, button.upper())
                    self.click_in_frame(driver, page, rect.left + rect.width // 2,
                                        rect.top + rect.height // 2)
                    self.wait_picture_in_frame(driver, page, picture)
                    self.assertEqual(self.focus(driver, page), "frame:" + button)
                self.save_shot(page, f"embedded-{origin}-origin-{driver.engine.name}")

    def test_each_button_clicked_in_the_frame_draws_its_picture(self):
        for origin in ORIGINS:
            with self.subTest(origin=origin):
                driver, page = self.open_host(origin)
                for button, picture in (("Button1", MATHEMATICAL), ("Button2", COMPUTER),
                                        ("Button1", MATHEMATICAL)):
                    rect = getattr(layout, button.upper())
                    self.click_in_frame(driver, page, rect.left + rect.width // 2,
                                        rect.top + rect.height // 2)
                    self.wait_picture_in_frame(driver, page, picture)
                self.save_shot(page, f"embedded-pictures-{origin}-origin-{driver.engine.name}")


if __name__ == "__main__":
    unittest.main()
