"""Headless Chromium through chromedriver, with the flags a test machine needs."""
import math
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

from .. import fonts


def chromium_path():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError("no chromium on PATH (Debian: apt-get install chromium chromium-driver)")


def new_browser(device_scale=1, width=800, height=600, flags=(), mobile=None, zoom=1):
    """A fresh headless Chromium with a profile of its own; quit() removes the profile.

    mobile: (width, height, device pixel ratio) of a phone or tablet it emulates, touch included.
    zoom: the browser's zoom of every page (Ctrl+plus and Ctrl+minus), kept in the profile as
    Chromium keeps it: as a level, each level 1.2 times the one below.
    """
    profile = tempfile.mkdtemp(prefix="coordinates-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 f"--window-size={width},{height}", "--font-render-hinting=none", *flags):
        options.add_argument(flag)
    if mobile:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": mobile[0], "height": mobile[1], "pixelRatio": mobile[2],
                              "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/120.0 Mobile Safari/537.36"})
    else:
        options.add_argument(f"--force-device-scale-factor={device_scale}")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if zoom != 1:
        options.add_experimental_option(
            "prefs", {"partition": {"default_zoom_level": {"x": math.log(zoom) / math.log(1.2)}}})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    # chromedriver passes its environment on to Chromium: the tests' own fonts (fonts.py).
    service = Service(driver_path, env=fonts.environment(dict(os.environ)))
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_page_load_timeout(30)
    driver.set_script_timeout(30)
    original_quit = driver.quit

    def quit_and_clean():
        try:
            original_quit()
        finally:
            shutil.rmtree(profile, ignore_errors=True)

    driver.quit = quit_and_clean
    return driver


def wait_for(driver, condition, what, timeout=20):
    """Waits until condition(driver) is truthy; fails naming what it waited for."""
    return WebDriverWait(driver, timeout, poll_frequency=0.05).until(
        condition, message=f"waited {timeout} s for {what}")


def record_csp_violations(driver):
    """From the next page on, window.cspViolations lists what the page's policy refused."""
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
        "window.cspViolations = [];"
        "document.addEventListener('securitypolicyviolation', e => window.cspViolations.push("
        "e.violatedDirective + ' ' + e.blockedURI));")})
