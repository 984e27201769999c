"""When the page cannot start, its client area says in one plain message what is missing."""
import shutil
import tempfile
import unittest
from pathlib import Path

from tests.harness.screen import Rect, is_dark
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase
from tests.harness.web.png import shot_from_png

# Something the window needs as it is made, refused by the browser: a script error at start.
BREAK_START = ("window.ResizeObserver = function() {"
               " throw new TypeError('ResizeObserver blocked by the browser'); };")

# How the start is broken (and the screenshot's name), and words the message must hold.
CASES = (
    ("no WebAssembly (JIT off)", "no-wasm", "WebAssembly", "другом браузере"),
    ("the .wasm fetch blocked", "blocked-wasm", "«coordinates.wasm»", "бновите страницу"),
    ("from a file, without coordinates.wasm.js", "file-without-wasm-js", "«coordinates.wasm.js»",
     "Распакуйте архив"),
    ("a script error at start", "script-error", "ошибки в браузере", "бновите страницу"),
)


class StartFailureTest(PageCase):
    def start_broken(self, how):
        url = self.serve(self.site).url + "index.html"
        if how.startswith("no WebAssembly"):
            return self.browser(flags=("--js-flags=--jitless",)), url
        driver = self.browser()
        if how.startswith("the .wasm fetch"):
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*.wasm"]})
        elif how.startswith("from a file"):
            folder = Path(tempfile.mkdtemp(prefix="coordinates-site-"))
            self.addCleanup(shutil.rmtree, folder, True)
            shutil.copytree(self.site, folder, dirs_exist_ok=True)
            Path(folder, "coordinates.wasm.js").unlink()
            url = Path(folder, "index.html").as_uri()
        else:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": BREAK_START})
        return driver, url

    def test_each_missing_part_gets_its_message_in_the_client_area(self):
        for how, shot_name, *words in CASES:
            with self.subTest(how=how):
                driver, url = self.start_broken(how)
                driver.get(url)
                wait_for(driver, lambda d: d.execute_script(
                    "return document.querySelector('.coordinates-start-failure [role=alert]')"),
                    "the message that the program cannot start", 20)
                found = driver.execute_script(
                    "var m = document.querySelectorAll('[role=alert]'), r = m[0]."
                    "getBoundingClientRect(); return [m.length, m[0].textContent, document."
                    "documentElement.lang, [r.left, r.top, r.right, r.bottom], typeof WebAssembly,"
                    "[...document.querySelectorAll('.coordinates-window button')]"
                    ".filter(b => b.checkVisibility()).length];")
                count, text, lang, (left, top, right, bottom), wasm, buttons = found
                self.assertEqual((count, lang, buttons), (1, "ru", 0))
                for word in words:
                    self.assertIn(word, text)
                self.assertTrue(0 <= left and 0 <= top and right <= 405 and bottom <= 340,
                                f"the message lies outside the client area: {found}")
                self.assertEqual(wasm == "undefined", how.startswith("no WebAssembly"))
                shot = shot_from_png(driver.get_screenshot_as_png())
                self.assertTrue(shot.any_pixel(Rect(0, 0, 405, 60), is_dark), "no text on screen")
                self.save_shot(driver, "start-failure-" + shot_name)


if __name__ == "__main__":
    unittest.main()
