"""The page's Content-Security-Policy: its own scripts and WebAssembly run, nothing else does."""
import base64
import hashlib
import shutil
import tempfile
import unittest
from pathlib import Path

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.browser import record_csp_violations
from tests.harness.web.case import PageCase
from tests.harness.web.engines import page_with_record
from tests.harness.web.page import ProgramPage

# The one script written into the page (the window's before the program runs) is named by its hash.
POLICY = ("script-src 'self' 'sha256-{}' 'strict-dynamic' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'")


def policy_for(inline_scripts):
    """The page's policy when it allows exactly these scripts written into it, and no others."""
    if len(inline_scripts) != 1:
        raise AssertionError(f"the page carries {len(inline_scripts)} inline scripts, not one")
    digest = hashlib.sha256(inline_scripts[0].encode()).digest()
    return POLICY.format(base64.b64encode(digest).decode())


class ContentSecurityPolicyTest(PageCase):
    def test_the_program_runs_under_its_policy_with_nothing_refused(self):
        for how in ("served", "served precompressed", "file"):
            with self.subTest(how=how):
                driver = self.browser()
                record_csp_violations(driver)
                if how == "file":
                    scratch = tempfile.mkdtemp(prefix="coordinates-site-")
                    self.addCleanup(shutil.rmtree, scratch, True)
                    url = page_with_record(self.site, scratch).resolve().as_uri()
                else:
                    url = self.serve(self.site, precompressed=how != "served").url + "index.html"
                page = ProgramPage(driver, url)
                page.open()
                policy, inline = page.script(
                    "return [document.querySelector('meta[http-equiv=Content-Security-Policy]')"
                    ".content, [...document.scripts].filter(s => !s.src).map(s => s.text)]")
                self.assertEqual(policy, policy_for(inline))
                self.assertNotIn("unsafe", policy.replace("'wasm-unsafe-eval'", ""))
                page.click("Button1")
                page.wait_picture(MATHEMATICAL)
                page.click("Button2")
                page.wait_picture(COMPUTER)
                self.assertEqual(page.script("return window.cspViolations"), [])
                self.no_page_errors(driver)
                if how == "served":
                    # The preload that the page's script adds is let through and used, and the
                    # .wasm it fetched and compiled is the program's: each is fetched once.
                    fetched = page.script("return performance.getEntriesByType('resource')"
                                          ".map(e => e.name.replace(/^.*\\//, ''))")
                    self.assertEqual(fetched.count("coordinates.js"), 1, fetched)
                    self.assertEqual(fetched.count("coordinates.wasm"), 1, fetched)
                if how == "served precompressed":
                    # A compressed copy came, and the browser compiled what it unpacked
                    sizes = page.script(
                        "var e = performance.getEntriesByType('resource').find("
                        "r => r.name.endsWith('.wasm')); return [e.encodedBodySize, e.decodedBodySize];")
                    # (brotli where the engine takes it over http, else gzip: WebKitGTK's).
                    raw = Path(self.site, "coordinates.wasm").stat().st_size
                    self.assertIn(sizes, [[Path(self.site, "coordinates.wasm" + s).stat().st_size,
                                           raw] for s in (".br", ".gz")])
                # The policy is in force: script written into the page as markup does not run.
                page.script("document.body.insertAdjacentHTML('beforeend', '<img src=\"data:,\"'"
                            " + ' onerror=\"window.injected = true\">');")
                page.painted()
                self.assertIsNone(page.script("return window.injected"))
                self.assertEqual(page.script("return window.cspViolations.length"), 1)
                driver.get_log("browser")  # the refusal just caused


if __name__ == "__main__":
    unittest.main()
