"""The page's Content-Security-Policy: its own scripts and WebAssembly run, nothing else does."""
import base64
import hashlib
import unittest
from pathlib import Path

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from .test_file_page import PRELOAD_REFUSED
from tests.harness.web.browser import record_csp_violations
from tests.harness.web.case import PageCase
from tests.harness.web.page import ProgramPage

# The one script written into the page (the window's before the program runs) is named by its hash.
POLICY = "script-src 'self' 'wasm-unsafe-eval' 'sha256-{}'; object-src 'none'; base-uri 'none'"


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
                    url, allowed = Path(self.site, "index.html").resolve().as_uri(), PRELOAD_REFUSED
                else:
                    url = self.serve(self.site, precompressed=how != "served").url + "index.html"
                    allowed = ()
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
                self.no_page_errors(driver, allowed)
                if how == "served precompressed":
                    # The brotli copy came, and the browser compiled what it unpacked.
                    sizes = page.script(
                        "var e = performance.getEntriesByType('resource').find("
                        "r => r.name.endsWith('.wasm')); return [e.encodedBodySize, e.decodedBodySize];")
                    self.assertEqual(sizes, [Path(self.site, "coordinates.wasm.br").stat().st_size,
                                             Path(self.site, "coordinates.wasm").stat().st_size])
                # The policy is in force: a script written into the page does not run.
                page.script("var s = document.createElement('script');"
                            "s.textContent = 'window.injected = true'; document.body.append(s);")
                page.painted()
                self.assertIsNone(page.script("return window.injected"))
                self.assertEqual(page.script("return window.cspViolations.length"), 1)
                driver.get_log("browser")  # the refusal just caused


if __name__ == "__main__":
    unittest.main()
