"""When the page cannot start, its client area says in one plain message what is missing."""
import shutil
import tempfile
import unittest
from pathlib import Path

from tests.harness.screen import Rect, is_dark
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase
from tests.harness.web.engines import page_with_record
from tests.harness.web.png import shot_from_png

# Something the window needs as it is made, refused by the browser: a script error at start.
BREAK_START = ("window.ResizeObserver = function() {"
               " throw new TypeError('ResizeObserver blocked by the browser'); };")

# How the start is broken (and the screenshot's name), and words the message must hold.
CASES = (
    ("no WebAssembly (JIT off)", "no-wasm", "WebAssembly", "другом браузере"),
    ("the .wasm request unanswered", "unanswered-wasm", "«coordinates.wasm»",
     "подключение к сети"),
    ("the server without coordinates.wasm", "no-wasm-on-server", "«coordinates.wasm»",
     "404", "выложена не целиком"),
    ("from a file, without coordinates.wasm.js", "file-without-wasm-js", "«coordinates.wasm.js»",
     "Распакуйте архив"),
    ("a script error at start", "script-error", "ошибки в браузере", "бновите страницу"),
)
# Chromium's own ways to break the start too: what its DevTools block.
CHROMIUM_CASES = (
    ("the .wasm fetch blocked", "blocked-wasm", "«coordinates.wasm»", "бновите страницу"),
)
# What the console may say besides the message, for each case: the failed request's own report
# (none where WebAssembly is missing: the message says it all).
REPORTED = {"no WebAssembly": (), "a script error": ("coordinates did not start",
                                                   "ResizeObserver blocked")}


class StartFailureTest(PageCase):
    def site_copy(self):
        folder = Path(tempfile.mkdtemp(prefix="coordinates-site-"))
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copytree(self.site, folder, dirs_exist_ok=True)
        for compressed in folder.glob("*.html.*"):
            compressed.unlink()
        return folder

    def start_broken(self, how):
        url = self.serve(self.site).url + "index.html"
        if how.startswith("no WebAssembly"):
            return self.browser(wasm=False), url
        driver = self.browser()
        if how.startswith("the .wasm fetch"):
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*.wasm"]})
        elif how.startswith("the .wasm request"):
            url = self.serve(self.site, dropped=(".wasm",)).url + "index.html"
        elif how.startswith("the server without"):
            folder = self.site_copy()
            Path(folder, "coordinates.wasm").unlink()
            url = self.serve(folder).url + "index.html"
        elif how.startswith("from a file"):
            folder = self.site_copy()
            page = page_with_record(folder, folder)
            Path(folder, "coordinates.wasm.js").unlink()
            url = page.as_uri()
        else:
            folder = self.site_copy()
            Path(folder, "break-start.js").write_text(BREAK_START)
            page = Path(folder, "index.html")
            page.write_text(page.read_text("utf-8").replace(
                "<head>", '<head><script src="break-start.js"></script>', 1), "utf-8")
            url = self.serve(folder).url + "index.html"
        return driver, url

    def test_each_missing_part_gets_its_message_in_the_client_area(self):
        engine = self.browser().engine.name
        for how, shot_name, *words in CASES + (CHROMIUM_CASES if engine == "chromium" else ()):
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
                wait_for(driver, lambda d: shot_from_png(d.get_screenshot_as_png()).any_pixel(
                    Rect(0, 0, 405, 60), is_dark), "the message's text on screen", 10)
                self.save_shot(driver, f"start-failure-{shot_name}-{engine}")
                # Nothing uncaught beside the message; where a file is missing, its request's
                # failure is reported as the browser reports any.
                allowed = next((v for k, v in REPORTED.items() if how.startswith(k)),
                               ("coordinates", "Failed to load", "net::", "404", "WebAssembly"))
                self.no_page_errors(driver, allowed)


if __name__ == "__main__":
    unittest.main()
