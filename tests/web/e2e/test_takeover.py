"""The window the page's HTML carries, before the program runs: it looks as the program's own to
the pixel, and the presses made on it are delivered once the program runs, each once, in order."""
import unittest

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase
from tests.harness.web.console import Console
from tests.harness.web.page import ProgramPage

# Holds the program before its WebAssembly is instantiated, until window.releaseProgram():
# its script has run, the window of the page's HTML is all there is.
HOLD_PROGRAM = """
(function() {
  var released = new Promise(function(resolve) { window.releaseProgram = resolve; });
  ['instantiate', 'instantiateStreaming'].forEach(function(name) {
    var real = WebAssembly[name];
    WebAssembly[name] = function() {
      var args = arguments;
      window.programHeld = true;
      return released.then(function() { return real.apply(WebAssembly, args); });
    };
  });
})();
"""
TAKEN_OVER = ("var w = document.querySelector('.coordinates-window');"
              "return !!w && w.style.visibility == 'visible';")

# The presses made before the program runs, and what the program shows once it has run them.
EARLY_PRESSES = (
    (("Button1",), MATHEMATICAL),
    (("Button2",), COMPUTER),
    (("Button1", "Button2"), COMPUTER),
    (("Button2", "Button1"), MATHEMATICAL),
)


class TakeOverTest(PageCase):
    def held_page(self, faulty=False, query=""):
        """The page loaded with its program held before it runs: the window of its HTML only."""
        driver = self.browser()
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_PROGRAM})
        page = ProgramPage(driver, self.serve(self.faults if faulty else self.site).url +
                           "index.html", self.scale)
        driver.get(page.url + query)
        wait_for(driver, lambda d: d.execute_script("return window.programHeld"),
                 "the program's script to ask for its WebAssembly")
        self.assertFalse(page.script(TAKEN_OVER), "the program ran before it was released")
        self.addCleanup(self.no_page_errors, driver)
        return page

    def release(self, page):
        page.script("window.releaseProgram()")
        wait_for(page.driver, lambda d: d.execute_script(TAKEN_OVER), "the program to take over")

    def test_the_window_shows_the_same_before_and_after_the_program_takes_it_over(self):
        page = self.held_page()
        page.painted()
        before = page.shot()
        self.assertEqual(page.focused(), "Button1")
        self.release(page)
        page.painted()
        after = page.shot()
        self.save_shot(page, "takeover-before")
        differing = sum(a != b for a, b in zip(before.data, after.data))
        self.assertEqual((before.width, before.height), (after.width, after.height))
        self.assertEqual(differing, 0, "bytes of the screenshot that changed as the program took "
                                       "the window over")
        # Taken over, not made again: one window, the buttons and the image of the page's HTML.
        self.assertEqual(page.script(
            "return [document.querySelectorAll('.coordinates-window').length,"
            " document.querySelectorAll('.coordinates-window button').length,"
            " document.querySelectorAll('canvas.coordinates-image').length]"), [1, 2, 1])
        self.assertEqual(page.focused(), "Button1")

    def test_a_page_that_arrives_in_parts_is_taken_over_once(self):
        # On a slow network the page's head, with its script, comes well before its window: the
        # program waits for the window rather than making one of its own beside it.
        driver = self.browser()
        stalled = (b'<div class="coordinates-window"', 0.5)
        page = ProgramPage(driver, self.serve(self.site, stalled=stalled).url + "index.html",
                           self.scale)
        driver.get(page.url)
        wait_for(driver, lambda d: d.execute_script(TAKEN_OVER), "the program to take over")
        self.addCleanup(self.no_page_errors, driver)
        self.assertEqual(page.script(
            "return [document.querySelectorAll('.coordinates-window').length,"
            " document.querySelectorAll('.coordinates-window button').length,"
            " document.querySelectorAll('canvas.coordinates-image').length]"), [1, 2, 1])
        self.assertEqual(page.focused(), "Button1")
        page.click("Button1")
        page.wait_picture(MATHEMATICAL)

    def test_presses_before_the_program_runs_are_delivered_once_in_order(self):
        for presses, picture in EARLY_PRESSES:
            with self.subTest(presses=presses):
                page = self.held_page(faulty=True, query="?fault=count")
                console = Console(page.driver, page.script(
                    "return new URL(document.querySelector('meta[name=coordinates-program]')"
                    ".content, location.href).href"))
                for name in presses:
                    page.click(name)
                page.painted()
                self.assertEqual(console.stderr_lines().count("press"), 0, "pressed too early")
                self.release(page)
                page.wait_picture(picture)
                self.assertEqual(console.stderr_lines().count("press"), len(presses))
                self.assertEqual(page.focused(), presses[-1])
                # The presses after it are the program's own, once each.
                page.click("Button1")
                page.wait_picture(MATHEMATICAL)
                self.assertEqual(console.stderr_lines().count("press"), len(presses) + 1)


if __name__ == "__main__":
    unittest.main()
