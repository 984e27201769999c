"""Runs a GoogleTest program built for the web in headless Chromium: run_gtest_page.py FOLDER NAME."""
import sys

from tests.harness.web.browser import new_browser, wait_for
from tests.harness.web.server import StaticServer

folder, name = sys.argv[1], sys.argv[2]
server = StaticServer(folder)
browser = new_browser()
try:
    browser.get(f"{server.url}{name}.html")
    code = wait_for(browser, lambda d: d.execute_script(
        "return window.Module && Module.exitCode !== undefined ? [Module.exitCode] : null"),
        f"{name} to end", timeout=120)[0]
    print("\n".join(browser.execute_script("return Module.output")))
finally:
    browser.quit()
    server.close()
sys.exit(code)
